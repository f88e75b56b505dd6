#pragma once
// The one place where the programs ask the user something: message boxes, prompt boxes,
// file dialogs, modal runs of dialogs and popup menus all go through the current Toolkit.
// The programs use QtToolkit; tests install a ScriptedToolkit (common/testing) that records
// every question and answers it from a script, so whole chains of dialogs run headless.

#include <QString>
#include <optional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

namespace tk {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Reply { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString caption;  // empty: the application's name
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

struct FileDialog {
    QString title;                 // empty: the platform's own title
    QString filter;                // Qt filter text, e.g. "文本文件 (*.txt);;所有文件 (*)"; empty: all files
    QString defaultSuffix;         // added when the typed name has none; empty: nothing added
    QString initialName;           // file name or path offered at first
    bool confirmOverwrite = true;  // save dialogs: ask before replacing an existing file
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    virtual Reply message(QWidget* parent, const Message& message) = 0;
    // The text typed, or nothing when the user cancelled.
    virtual std::optional<QString> prompt(QWidget* parent, const QString& prompt, const QString& title,
                                          const QString& defaultText) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> saveFileName(QWidget* parent, const FileDialog& dialog) = 0;
    virtual std::optional<QString> openFileName(QWidget* parent, const FileDialog& dialog) = 0;
    // Runs the dialog modally and returns its result (QDialog::Accepted or Rejected,
    // or whatever the dialog passed to done()).
    virtual int runModal(QDialog* dialog) = 0;
    // Shows the menu at a global position until the user picks an item or dismisses it;
    // returns the picked action, or nullptr when the menu was dismissed.
    virtual QAction* popupMenu(QMenu* menu, const QPoint& globalPos) = 0;
};

// The toolkit in use: the Qt one unless a test installed another.
Toolkit& current();
// Installs `toolkit` (not owned; nullptr restores the Qt one) and returns the previous one.
Toolkit* install(Toolkit* toolkit);

// Shorthands for the current toolkit.
Reply message(QWidget* parent, const QString& text, const QString& caption = {}, Icon icon = Icon::None,
              Buttons buttons = Buttons::Ok);
std::optional<QString> prompt(QWidget* parent, const QString& promptText, const QString& title,
                              const QString& defaultText = {});
std::optional<QString> saveFileName(QWidget* parent, const FileDialog& dialog);
std::optional<QString> openFileName(QWidget* parent, const FileDialog& dialog);
int runModal(QDialog* dialog);
QAction* popupMenu(QMenu* menu, const QPoint& globalPos);

// The real dialogs of Qt.
class QtToolkit : public Toolkit {
public:
    Reply message(QWidget* parent, const Message& message) override;
    std::optional<QString> prompt(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& defaultText) override;
    std::optional<QString> saveFileName(QWidget* parent, const FileDialog& dialog) override;
    std::optional<QString> openFileName(QWidget* parent, const FileDialog& dialog) override;
    int runModal(QDialog* dialog) override;
    QAction* popupMenu(QMenu* menu, const QPoint& globalPos) override;
};

}  // namespace tk
