#include "common/pick_list.h"

#include <QAccessibleWidget>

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

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = pickList()->isEditable();
        s.expandable = true;
        return s;
    }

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
}
