#pragma once
// Process-wide settings made once before the first window: names, locale and
// Qt's own German texts.

class QApplication;
class QCoreApplication;

void setUpProgram(QApplication& app);

// Qt's own texts in German; part of setUpProgram, and all the command line needs.
void installGermanQtTexts(QCoreApplication& app);
