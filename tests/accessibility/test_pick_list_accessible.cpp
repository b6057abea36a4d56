// A pick list as assistive technology sees it through Qt's accessibility
// interfaces: named by its caption, with the entry shown as its value, the
// list of entries as its first child with the entry shown selected there, the
// text field of an editable list as its second child, and a value change
// reported when another entry is chosen.

#include "common/pick_list.h"
#include "test_env.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFormLayout>
#include <QLineEdit>
#include <QtTest>

namespace {

const QStringList kFuels{"Diesel", "Benzin", "Autogas", "Elektro"};

// A form with one pick list captioned "Kraftstoffart", showing "Benzin".
struct Form {
    explicit Form(bool editable)
    {
        list->setEditable(editable);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItems(kFuels);
        list->setCurrentIndex(1);
        auto* layout = new QFormLayout(&window);
        layout->addRow(QStringLiteral("Kraftstoffart"), list);
        window.show();
    }
    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(list); }
    QAccessibleInterface* entryList() const { return accessible()->child(0); }

    QWidget window;
    PickList* list = new PickList(&window);
};

// Both say so when there is no list of entries, which the comparison shows.
QStringList entriesOf(QAccessibleInterface* entryList)
{
    if (!entryList)
        return {"(no list of entries)"};
    QStringList entries;
    for (int i = 0; i < entryList->childCount(); ++i)
        entries << entryList->child(i)->text(QAccessible::Name);
    return entries;
}

QStringList selectedEntriesOf(QAccessibleInterface* entryList)
{
    if (!entryList)
        return {"(no list of entries)"};
    QStringList selected;
    for (int i = 0; i < entryList->childCount(); ++i)
        if (entryList->child(i)->state().selected)
            selected << entryList->child(i)->text(QAccessible::Name);
    return selected;
}

// The value changes reported while a recorder exists.
class ValueChanges {
public:
    ValueChanges() { QAccessible::installUpdateHandler(&ValueChanges::record); }
    ~ValueChanges()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_changes.clear();
    }
    // Each as the object's name and the new value.
    QStringList changes() const { return s_changes; }

private:
    static void record(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::ValueChanged)
            s_changes << event->object()->objectName() + ": " +
                             static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    }
    static inline QStringList s_changes;
};

} // namespace

class TestPickListAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void namedByCaptionWithEntryAsValue_data();
    void namedByCaptionWithEntryAsValue();
    void entryListHoldsTheEntriesWithTheShownOneSelected_data();
    void entryListHoldsTheEntriesWithTheShownOneSelected();
    void selectionFollowsTheEntryShown();
    void closingTheOpenListWithoutChoosingKeepsTheEntrySelected();
    void editableListHasItsTextFieldAsSecondChild();
    void choosingAnotherEntryReportsTheNewValue();
};

void TestPickListAccessible::initTestCase()
{
    // Qt's bridge joins the accessibility bus a moment after the start; only
    // then do its widgets report their changes, and item views keep their
    // accessible entries up to date.
    QTRY_VERIFY2(QAccessible::isActive(), "no accessibility bus: run on_private_desktop.sh");
}

void TestPickListAccessible::namedByCaptionWithEntryAsValue_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("fixed entries") << false;
    QTest::newRow("editable") << true;
}

void TestPickListAccessible::namedByCaptionWithEntryAsValue()
{
    QFETCH(bool, editable);
    Form form(editable);
    QAccessibleInterface* accessible = form.accessible();
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    QCOMPARE(accessible->text(QAccessible::Name), "Kraftstoffart");
    QCOMPARE(accessible->text(QAccessible::Value), "Benzin");
    QCOMPARE(accessible->state().editable, editable);
    // A name given to the list wins over its label, as with the text fields.
    form.list->setAccessibleName("Antrieb");
    QCOMPARE(accessible->text(QAccessible::Name), "Antrieb");
}

void TestPickListAccessible::entryListHoldsTheEntriesWithTheShownOneSelected_data()
{
    namedByCaptionWithEntryAsValue_data();
}

void TestPickListAccessible::entryListHoldsTheEntriesWithTheShownOneSelected()
{
    QFETCH(bool, editable);
    Form form(editable);
    QAccessibleInterface* accessible = form.accessible();
    QCOMPARE(accessible->childCount(), editable ? 2 : 1);
    QAccessibleInterface* entryList = form.entryList();
    QVERIFY(entryList);
    QCOMPARE(entryList->object(), form.list->view());
    QCOMPARE(entryList->role(), QAccessible::List);
    QCOMPARE(accessible->indexOfChild(entryList), 0);
    // The open list is a window of its own; its entries still hang under the pick list.
    QCOMPARE(entryList->parent(), accessible);
    QCOMPARE(entriesOf(entryList), kFuels);
    QCOMPARE(selectedEntriesOf(entryList), QStringList{"Benzin"});
    QCOMPARE(entryList->child(1)->role(), QAccessible::ListItem);
}

void TestPickListAccessible::selectionFollowsTheEntryShown()
{
    Form form(false);
    form.list->setCurrentIndex(3);
    QCOMPARE(selectedEntriesOf(form.entryList()), QStringList{"Elektro"});
    form.list->setCurrentIndex(-1);
    QCOMPARE(selectedEntriesOf(form.entryList()), QStringList());
    QCOMPARE(form.accessible()->text(QAccessible::Value), QString());
    form.list->addItem("Wasserstoff");
    form.list->setCurrentText("Wasserstoff");
    QCOMPARE(selectedEntriesOf(form.entryList()), QStringList{"Wasserstoff"});
    // New entries: the first is shown and selected.
    form.list->clear();
    form.list->addItems({"Euro 5", "Euro 6"});
    QCOMPARE(selectedEntriesOf(form.entryList()), QStringList{"Euro 5"});
    // The program fills some lists with their signals blocked; a screen reader
    // still finds the entry shown selected.
    {
        const QSignalBlocker blocked(form.list);
        form.list->setCurrentIndex(1);
    }
    QCOMPARE(selectedEntriesOf(form.entryList()), QStringList{"Euro 6"});
}

void TestPickListAccessible::closingTheOpenListWithoutChoosingKeepsTheEntrySelected()
{
    Form form(false);
    form.list->showPopup();
    QAbstractItemView* view = form.list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // A reader follows the highlighted entry in the open list.
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(selectedEntriesOf(form.entryList()), QStringList{"Autogas"});
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(form.list->currentText(), "Benzin");
    QCOMPARE(selectedEntriesOf(form.entryList()), QStringList{"Benzin"});
}

void TestPickListAccessible::editableListHasItsTextFieldAsSecondChild()
{
    Form form(true);
    QAccessibleInterface* accessible = form.accessible();
    QAccessibleInterface* field = accessible->child(1);
    QVERIFY(field);
    QCOMPARE(field->object(), form.list->lineEdit());
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(accessible->indexOfChild(field), 1);
    QCOMPARE(accessible->focusChild(), field);
    const QPoint inField = field->rect().center();
    QCOMPARE(accessible->childAt(inField.x(), inField.y()), field);
    // Typed text that is no entry is what the field and the value say.
    form.list->lineEdit()->selectAll();
    QTest::keyClicks(form.list->lineEdit(), "Wasserstoff");
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
             "Wasserstoff");
    QCOMPARE(accessible->text(QAccessible::Value), "Wasserstoff");

    // A list that cannot be typed in has no text field and nothing with the focus beneath it.
    Form fixed(false);
    QCOMPARE(fixed.accessible()->child(1), nullptr);
    QCOMPARE(fixed.accessible()->focusChild(), nullptr);
    QCOMPARE(fixed.accessible()->childAt(inField.x(), inField.y()), nullptr);
}

void TestPickListAccessible::choosingAnotherEntryReportsTheNewValue()
{
    Form form(false);
    form.list->setObjectName("ComboBox1");
    ValueChanges recorder;
    QTest::keyClick(form.list, Qt::Key_Up);
    QCOMPARE(form.list->currentText(), "Diesel");
    QCOMPARE(recorder.changes(), QStringList{"ComboBox1: Diesel"});
    QCOMPARE(selectedEntriesOf(form.entryList()), QStringList{"Diesel"});
}

TARVO_TEST_MAIN(TestPickListAccessible)
#include "test_pick_list_accessible.moc"
