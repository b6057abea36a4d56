#pragma once
// F10 opens a window's first menu, as on every desktop; from there the arrow
// keys and the underlined letters reach every entry without the mouse.

class QMenuBar;
class QWidget;

void openFirstMenuOnF10(QWidget& window, QMenuBar& bar);
