#include "app/tarvo_app.h"
#include "test_env.h"
#include "vehicles/vehicle_window.h"

#include <QMenuBar>
#include <QShortcut>
#include <QtTest>

// Every window of the program can be worked by keyboard: each menu title and
// entry has its own underlined letter, F10 opens the first menu, and no key is
// claimed twice in a window (Qt would then run neither command). The menus
// are found as the running program has them, so entries added later are checked too.
class TestMenuKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyEntryHasItsOwnLetter();
    void f10OpensFirstMenu();
    void noKeyIsClaimedTwice();

private:
    QList<QMenuBar*> menuBars() const;
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TarvoApp> m_app;
};

namespace {

QString plain(const QAction* action)
{
    return action->text().remove(u'&');
}

// Each entry of a menu bar or menu with its letter, and no letter twice.
void checkLetters(const QString& where, const QList<QAction*>& actions)
{
    QMap<QKeySequence, QString> letters;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(where + ": no letter in " + plain(action)));
        QVERIFY2(!letters.contains(letter),
                 qPrintable(where + ": " + plain(action) + " and " + letters.value(letter) +
                            " share " + letter.toString()));
        letters.insert(letter, plain(action));
    }
}

// The window whose keys a command takes: menus are windows of their own, but
// their keys belong to the window of the menu bar.
QWidget* ownerWindow(QObject* object)
{
    for (QObject* parent = object->parent(); parent; parent = parent->parent())
        if (auto* widget = qobject_cast<QWidget*>(parent);
            widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            return widget;
    return nullptr;
}

} // namespace

void TestMenuKeys::init()
{
    m_env = std::make_unique<TestEnv>();
    m_app = std::make_unique<TarvoApp>(m_env->context);
    m_env->prompts.expectModal(QStringLiteral("TFormFreeware"));
    m_app->show();
    QTRY_VERIFY(m_env->prompts.finished());
}

void TestMenuKeys::cleanup()
{
    m_app.reset();
    m_env.reset();
}

QList<QMenuBar*> TestMenuKeys::menuBars() const
{
    QList<QMenuBar*> bars;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            bars << bar;
    return bars;
}

void TestMenuKeys::everyEntryHasItsOwnLetter()
{
    QStringList windows;
    for (QMenuBar* bar : menuBars()) {
        const QString window = bar->window()->objectName();
        windows << window;
        checkLetters(window, bar->actions());
        for (const QAction* title : bar->actions())
            if (title->menu())
                checkLetters(window + " > " + plain(title), title->menu()->actions());
    }
    // The walk reached the windows that have menus.
    for (const char* name : {"TFormKfz", "TFormBuchen", "TFormAuswertung", "TFormReifen",
                             "TFormRechner", "TFormrestwert"})
        QVERIFY2(windows.contains(QLatin1String(name)), name);
    QVERIFY_PROMPTS(m_env->prompts);
}

void TestMenuKeys::f10OpensFirstMenu()
{
    for (QMenuBar* bar : menuBars()) {
        QWidget* window = bar->window();
        window->show();
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QTest::keyClick(window, Qt::Key_F10);
        QMenu* first = bar->actions().first()->menu();
        QTRY_VERIFY2(QApplication::activePopupWidget() == first, qPrintable(window->objectName()));
        first->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        window->hide();
    }
    QVERIFY_PROMPTS(m_env->prompts);
}

void TestMenuKeys::noKeyIsClaimedTwice()
{
    QMap<QWidget*, QMap<QKeySequence, QString>> claimed;
    const auto claim = [&claimed](QObject* owner, const QKeySequence& key, const QString& what) {
        QWidget* window = ownerWindow(owner);
        if (key.isEmpty() || !window)
            return;
        QVERIFY2(!claimed[window].contains(key),
                 qPrintable(window->objectName() + ": " + key.toString() + " for " + what +
                            " and " + claimed[window].value(key)));
        claimed[window].insert(key, what);
    };
    // From the windows without parent, so that each command is met once.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->parentWidget())
            continue;
        for (QAction* action : widget->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts())
                claim(action, key, plain(action));
        for (QShortcut* shortcut : widget->findChildren<QShortcut*>())
            claim(shortcut, shortcut->key(), shortcut->objectName());
    }
    QVERIFY_PROMPTS(m_env->prompts);
}

TARVO_TEST_MAIN(TestMenuKeys)
#include "test_menu_keys.moc"
