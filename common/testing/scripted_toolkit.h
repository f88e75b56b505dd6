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
// Every modal dialog is shown and saved as a screenshot named after the test and the dialog.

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

    // What was asked, in order.
    std::vector<tk::Message> messages;
    QStringList prompts;       // the prompt texts
    QStringList promptTitles;  // the prompt boxes' titles
    std::vector<tk::FileDialog> fileDialogs;
    QStringList modalDialogs;  // objectName of every dialog run modally
    QStringList unexpected;    // questions the script had no answer for

    QStringList messageTexts() const;
    // True when every scripted answer was used.
    bool scriptUsedUp() const;

    tk::Reply message(QWidget* parent, const tk::Message& message) override;
    std::optional<QString> prompt(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& defaultText) override;
    std::optional<QString> saveFileName(QWidget* parent, const tk::FileDialog& dialog) override;
    std::optional<QString> openFileName(QWidget* parent, const tk::FileDialog& dialog) override;
    int runModal(QDialog* dialog) override;
    QAction* popupMenu(QMenu* menu, const QPoint& globalPos) override;

private:
    std::optional<QString> nextFile(const tk::FileDialog& dialog, const char* kind);

    tk::Toolkit* previous_;
    std::deque<tk::Reply> messageReplies_;
    std::deque<std::optional<QString>> promptReplies_;
    std::deque<std::optional<QString>> fileReplies_;
    std::deque<std::function<void(QDialog*)>> modalHandlers_;
    std::deque<std::optional<QString>> popupReplies_;
};

// The name of the running test, for screenshot file names: "Suite_Test".
QString currentTestName();

}  // namespace testing_support
