/*
 * Binds F10 as a shortcut owned by the window; triggering it activates the menu bar's first
 * action, if the bar has one.
 */
#include "common/menu_key.h"

#include <QMenuBar>
#include <QShortcut>

void openFirstMenuOnF10(QWidget& window, QMenuBar& bar)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    key->setObjectName(QStringLiteral("MenuKey"));
    QObject::connect(key, &QShortcut::activated, &bar, [&bar] {
        if (QAction* first = bar.actions().value(0))
            bar.setActiveAction(first);
    });
}
