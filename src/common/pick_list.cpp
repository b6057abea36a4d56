/*
 * Gives every PickList an accessible interface of its own and keeps its entry view's selection on
 * the entry shown. A factory, installed by the first constructor, answers Qt's lookup for the
 * PickList class with a PickListAccessible. That interface reports the current text as value and
 * exposes the entry view and, for an editable list, its line edit as children. Index changes,
 * hidePopup and each handing-out of the view all run selectShownEntry.
 */
#include "common/pick_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace {

class PickListAccessible : public QAccessibleWidget {
public:
    explicit PickListAccessible(PickList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return pickList()->currentText();
        return QAccessibleWidget::text(t);
    }

    // Editable follows the widget on each query; expandable is set unconditionally.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = pickList()->isEditable();
        s.expandable = true;
        return s;
    }

    // Child 0 is the list of entries (the open list is its window), child 1
    // of an editable list its text field, as with Qt's own combo box.
    int childCount() const override { return pickList()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) {
            pickList()->selectShownEntry();
            return QAccessible::queryAccessibleInterface(pickList()->view());
        }
        if (index == 1 && pickList()->isEditable())
            return QAccessible::queryAccessibleInterface(pickList()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == pickList()->view())
            return 0;
        if (pickList()->isEditable() && child->object() == pickList()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Only the text field is found under a point; without one, child(1) is null and so is the
        // result.
        QAccessibleInterface* field = child(1);
        return field && field->rect().contains(x, y) ? field : nullptr;
    }

    // The editable list passes its focus on to the text field, where the
    // caret is.
    QAccessibleInterface* focusChild() const override { return child(1); }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            pickList()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PickList* pickList() const { return static_cast<PickList*>(widget()); }
};

QAccessibleInterface* pickListAccessible(const QString& className, QObject* object)
{
    // Any other class name returns null, leaving the object to other factories or Qt's defaults.
    if (className == QLatin1String(PickList::staticMetaObject.className()))
        return new PickListAccessible(static_cast<PickList*>(object));
    return nullptr;
}

} // namespace

PickList::PickList(QWidget* parent) : QComboBox(parent)
{
    // Before any list exists a screen reader could ask about.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pickListAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Index changes made by code or by the user both arrive here, keeping the selection in step.
    connect(this, &QComboBox::currentIndexChanged, this, &PickList::selectShownEntry);
}

void PickList::hidePopup()
{
    QComboBox::hidePopup();
    // Closing without choosing would leave the highlighted entry selected; this puts the selection
    // back on the shown entry.
    selectShownEntry();
}

void PickList::selectShownEntry()
{
    if (view()->isVisible())
        return;
    QItemSelectionModel* selection = view()->selectionModel();
    const QModelIndex shown = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    const QModelIndexList selected = selection->selectedIndexes();
    // Returns early when the selection is exactly the shown entry, or when it is empty and no
    // entry is shown, as with current index -1.
    if (shown.isValid() ? selected == QModelIndexList{shown} : selected.isEmpty())
        return;
    // Selecting, not making the entry current, which would report it as
    // highlighted.
    if (shown.isValid())
        selection->select(shown, QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
}
