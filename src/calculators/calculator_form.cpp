/*
 * Builds the widgets both calculator windows share and places them in a caller's grid or dialog.
 * addLineEdit and addComboBox create a field, then addCaptioned puts its caption in the given
 * column and the field, with an optional unit, in the next. Each captioned field therefore takes
 * two grid columns. New widgets take the grid's parent widget as Qt parent, so a nested grid must
 * already sit in a layout installed on a widget before fields are added to it. addCalculatorMenu
 * installs the menu bar on the window's top layout and returns the actions for the caller to
 * connect.
 */
#include "calculators/calculator_form.h"

#include "common/menu_key.h"
#include "common/pick_list.h"
#include "common/prompts.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The Used style only sets the palette's window text colour to dark red; Plain keeps the label's
// inherited palette.
QLabel* makeCaption(QWidget* parent, const QString& text, CaptionStyle style)
{
    auto* label = new QLabel(text, parent);
    if (style == CaptionStyle::Used) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
        label->setPalette(palette);
    }
    return label;
}

namespace {

// With a unit, the field and the unit share one horizontal cell. The field's stretch of 1 gives it
// all the spare width and keeps the unit at its own size. The buddy lets a mnemonic in the caption
// move focus to the field.
void addCaptioned(QGridLayout& grid, int row, int column, QWidget* field, const QString& caption,
                  CaptionStyle style, QLabel* unit = nullptr)
{
    QLabel* label = makeCaption(grid.parentWidget(), caption, style);
    label->setBuddy(field);
    field->setAccessibleName(caption);
    grid.addWidget(label, row, column);
    if (!unit) {
        grid.addWidget(field, row, column + 1);
        return;
    }
    auto* cell = new QHBoxLayout;
    cell->addWidget(field, 1);
    cell->addWidget(unit);
    grid.addLayout(cell, row, column + 1);
}

} // namespace

QLineEdit* addLineEdit(QGridLayout& grid, int row, int column, const QString& objectName,
                       const QString& caption, CaptionStyle style, QLabel* unit)
{
    auto* edit = new QLineEdit(grid.parentWidget());
    edit->setObjectName(objectName);
    addCaptioned(grid, row, column, edit, caption, style, unit);
    return edit;
}

RegistrationFields addRegistrationDate(QGridLayout& grid, int row)
{
    // The caption sits in column 0 like the other rows; the month and year go into a nested grid
    // in column 1.
    grid.addWidget(makeCaption(grid.parentWidget(), QStringLiteral("Erstzulassung")), row, 0);
    auto* date = new QGridLayout;
    // The nested grid is put into the outer one before its fields are made. Only then does its
    // parentWidget() return the window, which the new edits and captions take as parent.
    grid.addLayout(date, row, 1);
    RegistrationFields fields{
        addLineEdit(*date, 0, 0, QStringLiteral("EditMonat"), QStringLiteral("Monat")),
        addLineEdit(*date, 0, 2, QStringLiteral("EditJahr"), QStringLiteral("Jahr"))};
    // Allows four digit widths for the month and six for the year, plus 12 pixels each. A font
    // whose zero is 7 pixels wide gives 40 and 54.
    fields.month->setMaximumWidth(fields.month->fontMetrics().horizontalAdvance(u'0') * 4 + 12);
    fields.year->setMaximumWidth(fields.year->fontMetrics().horizontalAdvance(u'0') * 6 + 12);
    // Jahr takes columns 2 and 3, so the stretch in column 4 keeps both fields to the left.
    date->setColumnStretch(4, 1);
    return fields;
}

QComboBox* addComboBox(QGridLayout& grid, int row, int column, const QString& objectName,
                       const QString& caption, const QStringList& items, bool editable,
                       CaptionStyle style)
{
    auto* combo = new PickList(grid.parentWidget());
    combo->setObjectName(objectName);
    combo->setEditable(editable);
    // Typed text is taken as it stands and never becomes an entry of the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    // No entry is chosen at first, so the field starts empty until a vehicle or a file sets its
    // text.
    combo->setCurrentIndex(-1);
    addCaptioned(grid, row, column, combo, caption, style);
    return combo;
}

// A maxLength of 4 gives the pattern [0-9]{0,4}; 0 or less gives [0-9]*, any count of digits. The
// validator is a child of the edit and goes with it.
void acceptDigitsOnly(QLineEdit* edit, int maxLength)
{
    // A validator rules typing only; a maximum length would also cut set texts.
    const QString digits =
        maxLength > 0 ? QStringLiteral("[0-9]{0,%1}").arg(maxLength) : QStringLiteral("[0-9]*");
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(digits), edit));
}

QToolButton* makeCalculateButton(QWidget* parent, const QString& objectName, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    // The button shows only an icon, so the hint serves both as its tooltip and as its accessible
    // name.
    button->setIcon(parent->style()->standardIcon(QStyle::SP_MediaPlay));
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    // Push buttons in a QDialog are auto-default unless this is turned off.
    button->setAutoDefault(false);
    return button;
}

CalculatorMenu addCalculatorMenu(QDialog& window, QVBoxLayout& layout, bool helpSeparator)
{
    auto* bar = new QMenuBar(&window);
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    CalculatorMenu menu{};
    menu.open = file->addAction(QStringLiteral("Ö&ffnen"));
    menu.save = file->addAction(QStringLiteral("&Speichern"));
    menu.print = file->addAction(QStringLiteral("&Drucken"));
    file->addSeparator();
    menu.quit = file->addAction(QStringLiteral("&Beenden"));
    QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
    menu.help = help->addAction(QStringLiteral("&Inhalt"));
    menu.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menu.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The contents are the window's help topic: F1 anywhere opens them.
    menu.help->setShortcut(QKeySequence(Qt::Key_F1));
    if (helpSeparator)
        help->addSeparator();
    menu.open->setObjectName(QStringLiteral("Oeffnen1"));
    menu.save->setObjectName(QStringLiteral("Speichern1"));
    menu.print->setObjectName(QStringLiteral("Drucken1"));
    menu.quit->setObjectName(QStringLiteral("Beenden1"));
    menu.help->setObjectName(QStringLiteral("Inhalt1"));
    // The menu bar goes above the layout's contents rather than into a grid row.
    layout.setMenuBar(bar);
    openFirstMenuOnF10(window, *bar);
    return menu;
}

void showCalculationMessage(Prompts& prompts, QWidget* parent, const CalculationMessage& message)
{
    // The array is indexed by the message kind's enumerator value, so its order must stay that of
    // the kind: plain, information, warning, error. The message has no title and only an OK
    // button.
    static const MessageKind kinds[] = {MessageKind::Plain, MessageKind::Information,
                                        MessageKind::Warning, MessageKind::Error};
    prompts.message(parent, kinds[int(message.kind)], QString(), message.text, MessageButtons::Ok);
}
