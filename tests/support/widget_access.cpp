/*
 * Finds a window's controls by objectName with findChild, which searches every level below the
 * window, and works them through QTest, QAction or QAccessible. edit and combo stop the test run
 * with qFatal when no control of that name exists.
 */
#include "widget_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

QLineEdit* edit(QWidget& window, const char* name)
{
    auto* found = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no line edit %s", name);
    return found;
}

QComboBox* combo(QWidget& window, const char* name)
{
    auto* found = window.findChild<QComboBox*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no combo box %s", name);
    return found;
}

void click(QWidget& window, const char* name)
{
    QTest::mouseClick(window.findChild<QAbstractButton*>(QString::fromLatin1(name)),
                      Qt::LeftButton);
}

void trigger(QWidget& window, const char* name)
{
    window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
}

void clickHeader(QTreeWidget& list, int column)
{
    QHeaderView* header = list.header();
    // sectionViewportPosition already allows for scrolling and moved sections, so adding half the
    // section width hits the middle of the logical column even after the user has reordered
    // columns.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

QStringList columnTexts(const QTreeWidget& list, int column)
{
    QStringList texts;
    // Only top-level items are read, so child rows of a tree are left out.
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        texts << list.topLevelItem(row)->text(column);
    return texts;
}

QString spokenName(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}
