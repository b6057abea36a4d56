/*
 * Each expect call appends an Expected entry to a FIFO queue. Each overridden prompt logs what was
 * shown, takes the front entry through next(), checks kind, text and answer against it, and
 * returns the scripted answer. Mismatches go through fail(), which records the problem for
 * problems() and fails the running QTest function. openUrl and showHelp only record their
 * arguments and use no queue entry.
 */
#include "scripted_prompts.h"

#include <QDialog>
#include <QPrinter>
#include <QTest>

namespace {

// Names a kind for the log and failure texts; Plain breaks out of the switch, so it and any
// unlisted value give plain.
QString kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QStringLiteral("information");
    case MessageKind::Warning:
        return QStringLiteral("warning");
    case MessageKind::Error:
        return QStringLiteral("error");
    case MessageKind::Confirmation:
        return QStringLiteral("confirmation");
    case MessageKind::Plain:
        break;
    }
    return QStringLiteral("plain");
}

} // namespace

ScriptedPrompts& ScriptedPrompts::expectMessage(MessageKind kind, const QString& text,
                                                Answer answer, std::optional<QString> title)
{
    Expected e;
    e.type = Type::Message;
    e.text = text;
    e.kind = kind;
    e.answer = answer;
    e.title = std::move(title);
    m_queue.push_back(std::move(e));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectInput(const QString& label, std::optional<QString> answer)
{
    Expected e;
    e.type = Type::Input;
    e.text = label;
    e.value = std::move(answer);
    m_queue.push_back(std::move(e));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectOpenFile(const QString& answer)
{
    Expected e;
    e.type = Type::OpenFile;
    e.text = QStringLiteral("open file");
    e.value = answer;
    m_queue.push_back(std::move(e));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectSaveFile(const QString& answer)
{
    Expected e;
    e.type = Type::SaveFile;
    e.text = QStringLiteral("save file");
    e.value = answer;
    m_queue.push_back(std::move(e));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectFolder(const QString& answer)
{
    Expected e;
    e.type = Type::Folder;
    e.text = QStringLiteral("folder");
    e.value = answer;
    m_queue.push_back(std::move(e));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectPrinter(bool accept, std::function<void(QPrinter&)> setup)
{
    Expected e;
    e.type = Type::Printer;
    e.text = QStringLiteral("printer");
    // The printer entry reuses the answer field: choosePrinter accepts only when it is Ok.
    e.answer = accept ? Answer::Ok : Answer::Cancel;
    e.printerSetup = std::move(setup);
    m_queue.push_back(std::move(e));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectModal(const QString& objectName, ModalAction action)
{
    Expected e;
    e.type = Type::Modal;
    e.text = objectName;
    e.modalAction = std::move(action);
    m_queue.push_back(std::move(e));
    return *this;
}

bool ScriptedPrompts::finished() const
{
    // A queue with leftovers or any recorded problem counts as not finished, even if every prompt
    // matched.
    return m_queue.empty() && m_problems.isEmpty();
}

QString ScriptedPrompts::problems() const
{
    QStringList all = m_problems;
    // Entries still queued were never shown; they are listed after the recorded problems.
    for (const Expected& e : m_queue)
        all << QStringLiteral("expected but not shown: %1").arg(e.text);
    // The shown line is always added, so any failure message carries the full log.
    all << QStringLiteral("shown: %1").arg(log.join(QStringLiteral(" / ")));
    return all.join(u'\n');
}

void ScriptedPrompts::fail(const QString& problem)
{
    m_problems << problem;
    // qFail marks the running test function failed but does not return from it, so callers go on
    // and hand back a fallback answer.
    QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
}

std::optional<ScriptedPrompts::Expected> ScriptedPrompts::next(Type type, const QString& what)
{
    if (m_queue.empty()) {
        fail(QStringLiteral("unexpected prompt: %1").arg(what));
        return std::nullopt;
    }
    // The front entry is removed before its type is checked, so a mismatch consumes it and the
    // next prompt is compared with the entry after it.
    Expected e = m_queue.front();
    m_queue.pop_front();
    if (e.type != type) {
        fail(QStringLiteral("expected \"%1\", got \"%2\"").arg(e.text, what));
        return std::nullopt;
    }
    return e;
}

Answer ScriptedPrompts::message(QWidget*, MessageKind kind, const QString& title,
                                const QString& text, MessageButtons buttons)
{
    log << kindName(kind) + u'|' + title + u'|' + text;
    const auto e = next(Type::Message, text);
    // Used when the script has nothing: Ok for an Ok-only box, otherwise No.
    const Answer fallback = buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
    if (!e)
        return fallback;
    if (e->text != text || e->kind != kind)
        fail(QStringLiteral("expected %1 \"%2\", got %3 \"%4\"")
                 .arg(kindName(e->kind), e->text, kindName(kind), text));
    if (e->title && *e->title != title)
        fail(QStringLiteral("expected title \"%1\", got \"%2\"").arg(*e->title, title));
    lastButtons = buttons;
    // The scripted answer must be one the box offers: Ok only with Ok buttons, Cancel only with
    // YesNoCancel, anything else only with a box that is not Ok-only. For example, No against
    // YesNoCancel fits, and No against Ok fails.
    const bool fits = e->answer == Answer::Ok       ? buttons == MessageButtons::Ok
                      : e->answer == Answer::Cancel ? buttons == MessageButtons::YesNoCancel
                                                    : buttons != MessageButtons::Ok;
    if (!fits)
        fail(QStringLiteral("answer does not fit the buttons of \"%1\"").arg(text));
    // The scripted answer is returned even after a mismatch, so the code under test runs on.
    return e->answer;
}

bool ScriptedPrompts::input(QWidget*, const QString& title, const QString& label, QString& value)
{
    log << QStringLiteral("input|") + title + u'|' + label;
    // Keeps the proposal filled in by the code under test before the script may overwrite value.
    lastInputValue = value;
    const auto e = next(Type::Input, label);
    if (!e)
        return false;
    if (e->text != label)
        fail(QStringLiteral("expected input \"%1\", got \"%2\"").arg(e->text, label));
    // nullopt means Cancel: false is returned and value keeps the proposal.
    if (!e->value)
        return false;
    value = *e->value;
    return true;
}

QString ScriptedPrompts::openFileName(QWidget*, const QString& title, const QString& dir,
                                      const QString& filter)
{
    log << QStringLiteral("open|") + title + u'|' + dir;
    lastDialogDir = dir;
    lastDialogFilter = filter;
    const auto e = next(Type::OpenFile, QStringLiteral("open file"));
    // File and folder entries always hold a value; an empty one returns an empty name, which reads
    // as cancel.
    return e ? e->value.value_or(QString()) : QString();
}

QString ScriptedPrompts::saveFileName(QWidget*, const QString& title, const QString& proposal,
                                      const QString& filter)
{
    log << QStringLiteral("save|") + title + u'|' + proposal;
    lastDialogDir = proposal;
    lastDialogFilter = filter;
    const auto e = next(Type::SaveFile, QStringLiteral("save file"));
    return e ? e->value.value_or(QString()) : QString();
}

QString ScriptedPrompts::chooseFolder(QWidget*, const QString& title, const QString& dir)
{
    log << QStringLiteral("folder|") + title + u'|' + dir;
    lastDialogDir = dir;
    const auto e = next(Type::Folder, QStringLiteral("folder"));
    return e ? e->value.value_or(QString()) : QString();
}

bool ScriptedPrompts::choosePrinter(QWidget*, QPrinter& printer)
{
    log << QStringLiteral("printer||");
    const auto e = next(Type::Printer, QStringLiteral("printer"));
    // Cancelled or unexpected: returns false without running the setup, so the printer stays as it
    // was.
    if (!e || e->answer != Answer::Ok)
        return false;
    if (e->printerSetup)
        e->printerSetup(printer);
    return true;
}

void ScriptedPrompts::openUrl(const QUrl& url)
{
    openedUrls << url.toString();
}

void ScriptedPrompts::showHelp(QWidget*, int topic)
{
    helpTopics << topic;
}

int ScriptedPrompts::execModal(QDialog& dialog)
{
    log << QStringLiteral("modal||") + dialog.objectName();
    const auto e = next(Type::Modal, dialog.objectName());
    if (!e)
        return QDialog::Rejected;
    if (e->text != dialog.objectName())
        fail(QStringLiteral("expected window %1, got %2").arg(e->text, dialog.objectName()));
    // Preset to Rejected, so a dialog the action never accepts reports rejection; show() rather
    // than exec() keeps control here for the action.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (e->modalAction)
        e->modalAction(dialog);
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}
