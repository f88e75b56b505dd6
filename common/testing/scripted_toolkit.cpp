/*
 * Answers a window's questions from queued answers during a test and reports to gtest what went
 * wrong. The constructor installs this object through tk::install and the destructor puts the
 * previous toolkit back, then fails the running test for unanswered questions or unused answers.
 * Each question method records what was asked, with the asking window found by askerOf, and takes
 * the front answer of its own queue, so a prompt answer is never used by a file dialog. runModal
 * keeps the running dialogs in running_, innermost last, so a question without a parent is put
 * down to the dialog running it.
 */
#include "scripted_toolkit.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <gtest/gtest.h>

#include "common/ui/app.h"

namespace testing_support {

namespace {

std::optional<QString> take(std::deque<std::optional<QString>>& answers)
{
    // Callers check that the queue is not empty first. The answer is swapped out before pop_front,
    // which then drops an emptied element.
    std::optional<QString> answer;
    answer.swap(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

QString currentTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return QStringLiteral("outside_test");
    QString name = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('_') + QString::fromUtf8(info->name());
    // Parameterized tests carry slashes, which cannot stand in a file name: suite "Inst/Suite" and
    // test "Case/0" give "Inst_Suite_Case_0".
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

ScriptedToolkit::ScriptedToolkit() : previous_(tk::install(this)) {}

ScriptedToolkit::~ScriptedToolkit()
{
    // The previous toolkit is back before anything is reported, also outside a test.
    tk::install(previous_);
    // Outside a test (a helper program, a static) there is nobody to tell.
    if (!::testing::UnitTest::GetInstance()->current_test_info())
        return;
    if (!unexpected.isEmpty())
        ADD_FAILURE() << "the script had no answer for:\n  " << unexpected.join(QStringLiteral("\n  ")).toStdString();
    if (!scriptUsedUp())
        ADD_FAILURE() << "scripted answers were never asked for: " << leftoverAnswers().toStdString();
}

void ScriptedToolkit::dropUnusedAnswers()
{
    // Only answers go; the recorded questions and unexpected stay for the destructor's check.
    messageReplies_.clear();
    promptReplies_.clear();
    fileReplies_.clear();
    modalHandlers_.clear();
    popupReplies_.clear();
}

QString ScriptedToolkit::leftoverAnswers() const
{
    QStringList left;
    const auto count = [&left](std::size_t n, const char* kind) {
        // Kinds with nothing left are left out: "2 prompt answer(s), 1 modal handler(s)".
        if (n)
            left << QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(kind);
    };
    count(messageReplies_.size(), "message answer(s)");
    count(promptReplies_.size(), "prompt answer(s)");
    count(fileReplies_.size(), "file answer(s)");
    count(modalHandlers_.size(), "modal handler(s)");
    count(popupReplies_.size(), "popup answer(s)");
    return left.join(QStringLiteral(", "));
}

QString ScriptedToolkit::askerOf(QWidget* parent) const
{
    const QWidget* window = parent ? parent->window() : nullptr;
    // A question with no parent belongs to the innermost modal dialog running now; with nothing
    // running the asker is empty.
    if (!window && !running_.isEmpty())
        window = running_.last();
    if (!window)
        return {};
    return window->objectName().isEmpty() ? QString::fromUtf8(window->metaObject()->className()) : window->objectName();
}

void ScriptedToolkit::record(const char* kind, const QString& text, QWidget* parent)
{
    questions.push_back({QString::fromUtf8(kind), text, askerOf(parent)});
}

QStringList ScriptedToolkit::askedBy(const QString& dialog) const
{
    QStringList texts;
    for (const Question& q : questions)
        if (q.askedBy == dialog)
            texts << q.text;
    return texts;
}

void ScriptedToolkit::answerMessage(tk::Reply reply) { messageReplies_.push_back(reply); }
void ScriptedToolkit::answerPrompt(std::optional<QString> reply) { promptReplies_.push_back(std::move(reply)); }
void ScriptedToolkit::answerFile(std::optional<QString> path) { fileReplies_.push_back(std::move(path)); }
void ScriptedToolkit::onModal(std::function<void(QDialog*)> handler) { modalHandlers_.push_back(std::move(handler)); }
void ScriptedToolkit::answerPopup(std::optional<QString> itemText) { popupReplies_.push_back(std::move(itemText)); }

QStringList ScriptedToolkit::messageTexts() const
{
    QStringList texts;
    for (const tk::Message& m : messages)
        texts << m.text;
    return texts;
}

bool ScriptedToolkit::scriptUsedUp() const
{
    return messageReplies_.empty() && promptReplies_.empty() && fileReplies_.empty() && modalHandlers_.empty() &&
           popupReplies_.empty();
}

tk::Reply ScriptedToolkit::message(QWidget* parent, const tk::Message& m)
{
    messages.push_back(m);
    record("message", m.text, parent);
    // OK-only boxes take nothing from the queue, so an answer scripted for a later Yes/No box is
    // not used up by a notice before it.
    if (m.buttons == tk::Buttons::Ok)
        return tk::Reply::Ok;
    if (!messageReplies_.empty()) {
        const tk::Reply reply = messageReplies_.front();
        messageReplies_.pop_front();
        return reply;
    }
    unexpected << QStringLiteral("message box without a scripted answer: ") + m.text;
    // Unscripted, a Yes/No box gets No and any other box with a choice gets Cancel.
    return m.buttons == tk::Buttons::YesNo ? tk::Reply::No : tk::Reply::Cancel;
}

std::optional<QString> ScriptedToolkit::prompt(QWidget* parent, const QString& promptText, const QString& title,
                                               const QString&)
{
    prompts << promptText;
    record("prompt", promptText, parent);
    promptTitles << title;
    if (promptReplies_.empty()) {
        unexpected << QStringLiteral("prompt without a scripted answer: ") + promptText;
        return std::nullopt;
    }
    return take(promptReplies_);
}

// Save and open dialogs draw from the same queue, so file answers are scripted in the order the
// dialogs come, whatever their kind.
std::optional<QString> ScriptedToolkit::nextFile(QWidget* parent, const tk::FileDialog& dialog, const char* kind)
{
    fileDialogs.push_back(dialog);
    record(kind, dialog.title, parent);
    if (fileReplies_.empty()) {
        unexpected << QString::fromUtf8(kind) + QStringLiteral(" file dialog without a scripted answer: ") +
                          dialog.title;
        return std::nullopt;
    }
    return take(fileReplies_);
}

std::optional<QString> ScriptedToolkit::saveFileName(QWidget* parent, const tk::FileDialog& dialog)
{
    return nextFile(parent, dialog, "save");
}

std::optional<QString> ScriptedToolkit::openFileName(QWidget* parent, const tk::FileDialog& dialog)
{
    return nextFile(parent, dialog, "open");
}

int ScriptedToolkit::runModal(QDialog* dialog)
{
    const QString name =
        dialog->objectName().isEmpty() ? QString::fromUtf8(dialog->metaObject()->className()) : dialog->objectName();
    modalDialogs << name;
    // A dialog is asked for by whatever runs it: its parent window, or the dialog running now.
    record("modal", name, dialog->parentWidget());
    running_ << dialog;
    bool finished = false;
    // The lambda writes a local; the connection is removed before returning so a later finished
    // signal cannot reach it.
    const auto connection = QObject::connect(dialog, &QDialog::finished, dialog, [&finished] { finished = true; });
    // Starts as Rejected so a result is defined before the handler runs.
    dialog->setResult(QDialog::Rejected);
    tk::saveScreenshot(dialog, currentTestName() + QLatin1Char('_') + name);
    dialog->show();
    // Events pending after show are handled before the handler clicks anything.
    QApplication::processEvents();
    if (modalHandlers_.empty()) {
        unexpected << QStringLiteral("modal dialog without a scripted handler: ") + name;
    } else {
        // Taken off the queue before it runs, so a modal dialog that the handler opens in turn
        // gets the next handler.
        auto handler = std::move(modalHandlers_.front());
        modalHandlers_.pop_front();
        handler(dialog);
        if (!finished)
            unexpected << QStringLiteral("modal dialog left open by its handler: ") + name;
    }
    // A dialog still open, with no handler or left open by one, is rejected here and so returns
    // Rejected.
    if (!finished)
        dialog->reject();
    QObject::disconnect(connection);
    running_.removeAll(dialog);
    dialog->hide();
    return dialog->result();
}

QAction* ScriptedToolkit::popupMenu(QMenu* menu, const QPoint&)
{
    record("popup", menu->title(), menu->parentWidget());
    if (popupReplies_.empty()) {
        unexpected << QStringLiteral("popup menu without a scripted answer");
        return nullptr;
    }
    const std::optional<QString> reply = take(popupReplies_);
    // nullopt is a scripted dismissal: no item, and nothing noted as unexpected.
    if (!reply)
        return nullptr;
    // Only the menu's own items are searched, by exact text; the first match wins.
    for (QAction* action : menu->actions())
        if (action->text() == *reply)
            return action;
    unexpected << QStringLiteral("popup menu has no item ") + *reply;
    return nullptr;
}

}  // namespace testing_support
