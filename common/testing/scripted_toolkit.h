#pragma once
// A toolkit for tests: it records every question a window asks and answers it from a script
// that the test writes in advance, so a test can walk whole chains of modal dialogs headless.
//
//     ScriptedToolkit script;                       // installed until it goes out of scope
//     script.answerPrompt("12");                    // the next prompt box gets "12"
//     script.onModal([](QDialog* d) { ...click... }); // the next modal dialog runs this
//     window.findChild<QPushButton*>("Command1")->click();
//     EXPECT_EQ(script.messageTexts(), QStringList{"..."});
//     EXPECT_TRUE(script.unexpected.isEmpty());
//
// Answers are used in order, each by the next question of its kind. A question without an
// answer is noted in `unexpected` and answered with a refusal (cancel, no file, dialog
// rejected, menu dismissed). A message box with only an OK button is recorded but takes
// no answer: scripted message answers go to the boxes that offer a choice.
// Every question is recorded with the dialog that asked it (`questions`, `askedBy`), so a
// test of a chain of dialogs can tell which step refused what.
// Every modal dialog is shown and saved as a screenshot named after the test and the dialog.
//
// When the script goes out of scope it fails the running test if a question went
// unanswered or an answer was never used: a wizard that skipped a step or asked one
// question too many does not pass quietly. A test that provokes such a question on
// purpose checks `unexpected` and then calls `forgiveUnexpected()`; one that scripts
// answers it may not need calls `dropUnusedAnswers()`.

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "common/testing/qt_printers.h"
#include "common/ui/toolkit.h"

namespace testing_support {

class ScriptedToolkit : public tk::Toolkit {
public:
    ScriptedToolkit();
    ~ScriptedToolkit() override;
    ScriptedToolkit(const ScriptedToolkit&) = delete;
    ScriptedToolkit& operator=(const ScriptedToolkit&) = delete;

    // The script.
    void answerMessage(tk::Reply reply);
    void answerPrompt(std::optional<QString> reply);  // nullopt: the user cancels
    void answerFile(std::optional<QString> path);     // nullopt: the user cancels
    void onModal(std::function<void(QDialog*)> handler);
    void answerPopup(std::optional<QString> itemText);  // nullopt: the menu is dismissed

    // One question as it was asked: its kind ("message", "prompt", "save", "open", "modal",
    // "popup"), its text (the message, the prompt, the file dialog's title, the dialog's
    // name) and the dialog or window that asked it (its objectName, else its class name;
    // empty when nothing of the program was open).
    struct Question {
        QString kind;
        QString text;
        QString askedBy;
    };

    // What was asked, in order.
    std::vector<tk::Message> messages;
    QStringList prompts;       // the prompt texts
    QStringList promptTitles;  // the prompt boxes' titles
    std::vector<tk::FileDialog> fileDialogs;
    QStringList modalDialogs;         // objectName of every dialog run modally
    QStringList unexpected;           // questions the script had no answer for
    std::vector<Question> questions;  // every question of every kind, in order

    QStringList messageTexts() const;
    // The texts of the questions that one dialog or window asked, in order.
    QStringList askedBy(const QString& dialog) const;
    // True when every scripted answer was used.
    bool scriptUsedUp() const;

    // The test has looked at what went unanswered: do not fail it for that at the end.
    void forgiveUnexpected() { unexpected.clear(); }
    // Answers the test scripted in case they were needed and that may stay unused.
    void dropUnusedAnswers();

    tk::Reply message(QWidget* parent, const tk::Message& message) override;
    std::optional<QString> prompt(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& defaultText) override;
    std::optional<QString> saveFileName(QWidget* parent, const tk::FileDialog& dialog) override;
    std::optional<QString> openFileName(QWidget* parent, const tk::FileDialog& dialog) override;
    int runModal(QDialog* dialog) override;
    QAction* popupMenu(QMenu* menu, const QPoint& globalPos) override;

private:
    std::optional<QString> nextFile(QWidget* parent, const tk::FileDialog& dialog, const char* kind);
    void record(const char* kind, const QString& text, QWidget* parent);
    QString askerOf(QWidget* parent) const;
    QString leftoverAnswers() const;

    tk::Toolkit* previous_;
    std::deque<tk::Reply> messageReplies_;
    std::deque<std::optional<QString>> promptReplies_;
    std::deque<std::optional<QString>> fileReplies_;
    std::deque<std::function<void(QDialog*)>> modalHandlers_;
    std::deque<std::optional<QString>> popupReplies_;
    QList<QDialog*> running_;  // the modal dialogs running now, innermost last
};

// The name of the running test, for screenshot file names: "Suite_Test".
QString currentTestName();

}  // namespace testing_support
