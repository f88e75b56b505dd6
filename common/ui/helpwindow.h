#pragma once
// The user guide inside the programs: a window that shows the installed guide (Markdown
// with its pictures) at a section, follows the links between its sections and remembers its
// size; and F1, which opens it at the section of the window or dialog that has the focus.

#include <QString>
#include <QStringList>
#include <QWidget>

class QApplication;
class QTextBrowser;

namespace tk {

// Where the guide of a language ("zh", "en") is: beside the programs, as installed
// (<bin>/../share/doc/...) or as the build puts it next to the build tree. Empty when it is
// in neither place.
QString guidePath(const QString& language);

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // The program's help window, made the first time it is asked for.
    static HelpWindow* instance();

    // Loads the guide of the current language (once), shows the window in front and scrolls
    // to the section of that id or anchor (the top when it names none). False, after saying
    // so, when the guide is not installed.
    bool showSection(const QString& section);

    QTextBrowser* browser() const { return browser_; }
    // The anchor of the section last scrolled to; empty at the top.
    QString shownAnchor() const { return shownAnchor_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool load();
    void followLink(const QUrl& url);
    void scrollTo(const QString& anchor);

    QTextBrowser* browser_;
    QString loadedLanguage_;
    QString shownAnchor_;
    struct Sections;
    Sections* sections_;
};

// The guide's section for a widget: the first among it and its parents that names one, by
// its "helpSection" property or by the program's table of windows and dialogs (by objectName);
// the program's own section when none does.
QString helpSectionFor(const QWidget* widget);

// Every section the programs open by id: their own and those of their windows and dialogs.
QStringList helpSectionIds();

// Opens the guide at the section of the widget (helpSectionFor).
void showHelpFor(const QWidget* widget);
// Opens the guide at the section of the widget with the focus (or of the active window).
void showHelpForFocus();

// F1 anywhere in the program, inside modal dialogs too, opens the guide at the section of
// the window or dialog that has the focus. initApplication installs it.
void installHelpKey(QApplication& app);

}  // namespace tk
