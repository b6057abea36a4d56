#pragma once
// Finding and working a window's controls by objectName, as the window tests do.

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QWidget;

// The line edit or combo box of that name; the test stops when there is none.
QLineEdit* edit(QWidget& window, const char* name);
QComboBox* combo(QWidget& window, const char* name);
// A mouse click on the button of that name.
void click(QWidget& window, const char* name);
// Triggers the menu or toolbar action of that name.
void trigger(QWidget& window, const char* name);
// A mouse click on the header of a list's column, as a user sorts by it.
void clickHeader(QTreeWidget& list, int column);
// The texts of a list's column, top to bottom.
QStringList columnTexts(const QTreeWidget& list, int column);
// The name a screen reader announces for a control.
QString spokenName(QWidget* control);
