/*
 * Shows the installed Markdown guide in one shared top-level window and works out which section a
 * widget's help opens at. guidePath finds the file, and HelpWindow::load reads it through
 * common::readGuide once per interface language, tagging each heading with its section's anchor.
 * showSection and in-guide links turn an id into an anchor with common::sectionAnchor before
 * scrolling. helpSectionFor walks from a widget up through its parents, taking a helpSection
 * property or a kTopics row, and falls back to the lower-cased application name. The
 * application-wide F1 filter and showHelpForFocus both end in showHelpFor, which reuses the single
 * window from instance().
 */
#include "helpwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "common/guide.h"
#include "common/ui/dialogunits.h"
#include "common/ui/language.h"
#include "common/ui/toolkit.h"

namespace tk {

namespace {

// Which section of the guide explains which window or dialog, by program and objectName.
// The program's own section stands behind every window it does not list.
struct HelpTopic {
    const char* program;
    const char* objectName;
    const char* section;
};

// Both fields must match, the program against QApplication::applicationName and the objectName
// against the widget's, because one objectName appears under several programs; several dialogs may
// share one section. helpSectionIds reports every section here together with each program's
// lower-cased name.
constexpr HelpTopic kTopics[] = {
    {"Mecora", "Dialog130", "key-input"},           {"Mecora", "Dialog131", "key-conditions"},
    {"Mecora", "Dialog142", "key-main-dimensions"}, {"Mecora", "Dialog132", "key-main-dimensions"},
    {"Mecora", "Dialog146", "key-main-dimensions"}, {"Mecora", "Dialog135", "key-preview"},
    {"Mecora", "Dialog134", "key-check"},           {"Mecora", "Dialog147", "spring-design"},
    {"Mecora", "Dialog137", "spring-design"},       {"Mecora", "Dialog138", "spring-design"},
    {"Mecora", "Dialog148", "spring-design"},       {"Mecora", "Dialog149", "spring-design"},
    {"Splinex", "frmSplinex", "splinex-window"},    {"Cogalloc", "Form1", "cogalloc-window"},
    {"Tripeg", "Form1", "tripeg-window"},           {"Keybear", "Form1", "keybear-window"},
};

// The "-help" suffix on the application name keeps these settings apart from the program's own;
// only the window size is stored here, written by closeEvent and read by the constructor.
QSettings settingsStore()
{
    return QSettings(QStringLiteral("MechDesignSuite"), QApplication::applicationName() + QStringLiteral("-help"));
}

// A function-local QPointer clears itself once the window is deleted, for instance by the
// deleteLater queued on aboutToQuit, so instance() then builds a fresh one instead of returning a
// dangling pointer.
QPointer<HelpWindow>& theHelpWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

}  // namespace

// A non-empty SUITE_GUIDE_DIR replaces the folder derived from the executable's directory. If the
// file for "en" is missing but the "zh" one exists, the Chinese path is returned; if neither
// exists the result is empty, which load treats as a missing guide.
QString guidePath(const QString& language)
{
    // The tests, deeper in the build tree than the programs, name the folder.
    const QString named = qEnvironmentVariable("SUITE_GUIDE_DIR");
    const std::filesystem::path folder =
        !named.isEmpty()
            ? std::filesystem::path(named.toStdString())
            : common::guideFolder(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    const std::string name = common::guideFileName(language.toStdString());
    const QString path = QString::fromStdString((folder / name).string());
    if (QFile::exists(path))
        return path;
    // A language whose guide is not written yet reads the Chinese one.
    const QString chinese = QString::fromStdString((folder / common::guideFileName("zh")).string());
    return QFile::exists(chinese) ? chinese : QString();
}

struct HelpWindow::Sections {
    common::Guide guide;
};

// Owns sections_ and deletes it in the destructor. Switching WA_DeleteOnClose off makes closing
// only hide the window, so the loaded guide and loadedLanguage_ survive until the next
// showSection.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), sections_(new Sections)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("guide"));
    // Links are followed here: a section of the guide in this window, anything else outside.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);

    const QSize size = settingsStore().value(QStringLiteral("size")).toSize();
    // With no valid saved size (nothing stored yet), the window falls back to
    // DialogUnits::of(font()).size(360, 300), so its default scales with the font.
    resize(size.isValid() ? size : DialogUnits::of(font()).size(360, 300));
}

HelpWindow::~HelpWindow() { delete sections_; }

HelpWindow* HelpWindow::instance()
{
    QPointer<HelpWindow>& window = theHelpWindow();
    if (!window) {
        window = new HelpWindow;
        // It belongs to no window: it closes with the program.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.data(), &QObject::deleteLater);
    }
    return window;
}

// Returns at once when the guide of the current uiLanguage is already in the browser, so only a
// language change makes it read the file again. On a missing or unreadable file it warns over the
// active window and leaves the previous content and loadedLanguage_ as they were.
bool HelpWindow::load()
{
    const QString language = uiLanguage();
    if (loadedLanguage_ == language)
        return true;
    const QString path = guidePath(language);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        message(QApplication::activeWindow(),
                QCoreApplication::translate("HelpWindow", "找不到用户指南。请重新安装本软件。"), windowTitle(),
                Icon::Warning);
        return false;
    }
    sections_->guide = common::readGuide(file.readAll().toStdString());
    const QFileInfo info(path);
    // The search paths and base URL point at the guide's folder so relative picture paths in the
    // Markdown resolve there; followLink resolves relative non-anchor links against the same base.
    browser_->setSearchPaths({info.absolutePath()});
    browser_->document()->setBaseUrl(QUrl::fromLocalFile(info.absolutePath() + QLatin1Char('/')));
    browser_->setMarkdown(QString::fromStdString(sections_->guide.markdown));

    // Each heading, in order, carries its anchor; links and ids are turned into anchors
    // (sectionAnchor) before the window scrolls, so an id never meets another's anchor.
    auto section = sections_->guide.sections.begin();
    // Heading blocks and guide.sections are paired by position alone, so this relies on readGuide
    // listing sections in the order of the Markdown headings; whichever side runs out first leaves
    // the rest untagged. mergeCharFormat keeps the heading's own formatting and only adds the
    // anchor name.
    for (QTextBlock block = browser_->document()->begin();
         block.isValid() && section != sections_->guide.sections.end(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorNames({QString::fromStdString(section->anchor)});
        cursor.mergeCharFormat(format);
        ++section;
    }
    setWindowTitle(QCoreApplication::translate("HelpWindow", "用户指南") + QStringLiteral(" - ") +
                   QApplication::applicationName());
    loadedLanguage_ = language;
    return true;
}

bool HelpWindow::showSection(const QString& section)
{
    if (!load())
        return false;
    show();
    raise();
    activateWindow();
    // Whatever sectionAnchor returns is handed to scrollTo, where an empty anchor means the top of
    // the guide.
    scrollTo(QString::fromStdString(common::sectionAnchor(sections_->guide, section.toStdString())));
    return true;
}

void HelpWindow::scrollTo(const QString& anchor)
{
    // The anchor is recorded before scrolling so shownAnchor reports it even if scrollToAnchor
    // finds nothing. The empty case resets the cursor and the scroll bar itself instead of calling
    // scrollToAnchor.
    shownAnchor_ = anchor;
    if (anchor.isEmpty()) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->verticalScrollBar()->setValue(0);
        return;
    }
    browser_->scrollToAnchor(anchor);
}

void HelpWindow::followLink(const QUrl& url)
{
    // A link that is only a fragment ("#id") stays in this window and goes through sectionAnchor
    // like a section id. Any other link goes to the desktop's handler, with relative paths
    // resolved against the guide folder.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        scrollTo(QString::fromStdString(common::sectionAnchor(sections_->guide, url.fragment().toStdString())));
        return;
    }
    QDesktopServices::openUrl(url.isRelative() ? browser_->document()->baseUrl().resolved(url) : url);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    // The size is saved on each close; because the window is only hidden, the same object with the
    // same content reappears next time.
    settingsStore().setValue(QStringLiteral("size"), size());
    QWidget::closeEvent(event);
}

// At each level the helpSection property wins over the table, and the first level with either
// answer ends the walk. Example: a line edit in a dialog whose objectName matches a row for the
// running program yields that row's section; with no match up to the top, the program name
// lower-cased is returned. A null widget goes straight to that fallback.
QString helpSectionFor(const QWidget* widget)
{
    const QString program = QApplication::applicationName();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString own = w->property("helpSection").toString();
        if (!own.isEmpty())
            return own;
        for (const HelpTopic& topic : kTopics)
            if (program == QLatin1String(topic.program) && w->objectName() == QLatin1String(topic.objectName))
                return QString::fromLatin1(topic.section);
    }
    return program.toLower();
}

QStringList helpSectionIds()
{
    QStringList ids;
    for (const HelpTopic& topic : kTopics) {
        ids << QString::fromLatin1(topic.section) << QString::fromLatin1(topic.program).toLower();
        // Removing duplicates after each pair keeps first-seen order, so a section shared by
        // several rows and each program name appear once.
        ids.removeDuplicates();
    }
    return ids;
}

void showHelpFor(const QWidget* widget)
{
    // F1 in the guide itself leaves it where it is.
    if (widget && widget->window() == HelpWindow::instance()) {
        HelpWindow::instance()->raise();
        return;
    }
    // Every other widget, null included, opens the guide at helpSectionFor's section.
    HelpWindow::instance()->showSection(helpSectionFor(widget));
}

void showHelpForFocus()
{
    const QWidget* focus = QApplication::focusWidget();
    // Falls back from the focus widget to the active modal widget, then to the active window; if
    // all are null, showHelpFor gets null and the program's own section opens.
    if (!focus)
        focus = QApplication::activeModalWidget();
    if (!focus)
        focus = QApplication::activeWindow();
    showHelpFor(focus);
}

namespace {

// Installed on the QApplication, so it sees every event before the target object does. Only F1
// with no modifier aimed at a widget is consumed; other keys, and F1 with a modifier, pass on.
class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
            // The key goes to the widget with the focus: its window or dialog says which section.
            showHelpFor(static_cast<QWidget*>(watched));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Parenting the filter to the application ties its lifetime to the application's.
void installHelpKey(QApplication& app) { app.installEventFilter(new HelpKey(&app)); }

}  // namespace tk
