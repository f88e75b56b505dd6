/*
 * Owns the open documents and, through the main frame created in InitInstance, their windows: each
 * OpenDocument is held by unique_ptr in m_documents, and each of its views sits in a CChildFrame
 * inside the main frame's multiple-document area. Every change to what is open, saved or titled
 * ends in updateFrame, which has the main frame re-grey commands and refresh the recent-file
 * items. The recent-file list is kept newest first, as absolute paths, with one entry per file; it
 * is read from QSettings at start and written back by ExitInstance. InitInstance must run before
 * any command, since most of them use m_pMainWnd.
 */
#include "mecoraapp.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QSettings>

#include "common/ui/toolkit.h"
#include "mecora/document/docfile.h"
#include "mecora/shell/ui/aboutdlg.h"
#include "mecora/shell/ui/childframe.h"
#include "mecora/shell/ui/mainframe.h"
#include "mecora/view/ui/mecoraview.h"
#include "mecora/view/ui/opendocument.h"
#include "mecora/view/ui/printsettings.h"

namespace mecora {

namespace {

// Title of every message box this file shows.
const QString kCaption = QStringLiteral("Mecora");

// The one kind of document, as its seven newline-separated fields: window title (none),
// base name of new documents, type name, file-dialog filter (none), extension (none, so a
// saved name gets none added), file-type id and file-type name. The program itself registers
// nothing with the desktop (the installed MIME type does that), so only the base name is used.
const QString kDocTemplate = QStringLiteral("\nMecora\nMecora\n\n\nMecora.Document\nMecora Document");
// The second newline-separated field, so new documents are named "Mecora1", "Mecora2" and so on.
const QString kNewDocumentBaseName = kDocTemplate.section(u'\n', 1, 1);

// Each call opens a fresh store on the same organization and application, so loadSettings and
// ExitInstance meet the same keys.
QSettings settingsStore()
{
    return QSettings(QString::fromLatin1(CMecoraApp::kSettingsOrganization),
                     QString::fromLatin1(CMecoraApp::kSettingsApplication));
}

// The same file under another spelling of its name is the same document.
QString samePathKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that no longer exists; the absolute path then still
    // lets a vanished recent entry match the path that failed to open.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

CMecoraApp::CMecoraApp() = default;

// ExitInstance runs only if InitInstance did and ExitInstance has not run since. Documents are
// closed without any question while the main frame still exists, because closeDocument closes
// their windows and refreshes the frame.
CMecoraApp::~CMecoraApp()
{
    if (m_started)
        ExitInstance();
    CloseAllDocuments();
    m_pMainWnd.reset();
}

CMecoraApp::Start CMecoraApp::InitInstance(const QStringList& arguments)
{
    // Before the main frame, whose constructor refreshes the recent-file items from m_recentFiles.
    loadSettings();
    m_started = true;
    m_pMainWnd = std::make_unique<CMainFrame>(*this);

    // Example: "-p a.mec" opens, prints and closes a.mec without ever showing the main frame; any
    // further arguments are ignored.
    if (arguments.size() >= 2 && (arguments[0] == QLatin1String("/p") || arguments[0] == QLatin1String("-p"))) {
        OpenDocument* document = OpenDocumentFile(arguments[1]);
        if (!document)
            return Start::Failed;
        // A print that failed was told to the user; the program still ends, but not as
        // though the page had been printed.
        const bool printed = document->views().constFirst()->OnFilePrintDirect();
        CloseAllDocuments();
        return printed ? Start::Done : Start::Failed;
    }
    // Only the first argument is opened; the rest are ignored.
    if (!arguments.isEmpty()) {
        if (!OpenDocumentFile(arguments[0]))
            return Start::Failed;
    } else {
        OnFileNew();
    }
    m_pMainWnd->show();
    return Start::Run;
}

void CMecoraApp::loadSettings()
{
    QSettings settings = settingsStore();
    // Empty slots are skipped, so File1 empty and File2 "x" load as the one-entry list ["x"].
    m_recentFiles.clear();
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = settings.value(QStringLiteral("Recent File List/File%1").arg(i)).toString();
        if (!file.isEmpty())
            m_recentFiles.append(file);
    }
    setPreviewPages(settings.value(QStringLiteral("Settings/PreviewPages"), 1).toInt());
}

void CMecoraApp::ExitInstance()
{
    // Keeps the destructor from writing the settings a second time.
    m_started = false;
    QSettings settings = settingsStore();
    // Slots past the list's end are removed so a shorter list leaves no entries from an earlier
    // run.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString key = QStringLiteral("Recent File List/File%1").arg(i);
        if (i <= m_recentFiles.size())
            settings.setValue(key, m_recentFiles.at(i - 1));
        else
            settings.remove(key);
    }
    settings.setValue(QStringLiteral("Settings/PreviewPages"), previewPages());
}

void CMecoraApp::addToRecentFiles(const QString& path)
{
    // Any entry for the same file is dropped first, so re-adding b to [a, b, c] gives [b, a, c];
    // when the list is already full, adding a new file drops the last entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    removeFromRecentFiles(absolute);
    m_recentFiles.prepend(absolute);
    while (m_recentFiles.size() > kRecentFileCount)
        m_recentFiles.removeLast();
}

void CMecoraApp::removeFromRecentFiles(const QString& path)
{
    const QString key = samePathKey(path);
    m_recentFiles.removeIf([&key](const QString& file) { return samePathKey(file) == key; });
}

CChildFrame* CMecoraApp::createFrame(OpenDocument& document)
{
    // Titles are set before addChild, which maximizes and activates the window, so it appears
    // numbered.
    auto* view = new CMecoraView(&document);
    auto* frame = new CChildFrame(*this, view);
    updateFrameTitles(document);
    m_pMainWnd->addChild(frame);
    return frame;
}

void CMecoraApp::updateFrameTitles(OpenDocument& document)
{
    // Several windows on one document are told apart by a number after the title.
    const QList<CMecoraView*>& views = document.views();
    // With two views "Mecora1" becomes "Mecora1:1" and "Mecora1:2"; a lone view keeps the bare
    // title. Views without a frame are skipped.
    for (qsizetype i = 0; i < views.size(); ++i) {
        if (CChildFrame* frame = CChildFrame::of(views[i]))
            frame->setWindowTitle(views.size() == 1 ? document.title()
                                                    : QStringLiteral("%1:%2").arg(document.title()).arg(i + 1));
    }
    updateFrame();
}

void CMecoraApp::updateFrame()
{
    if (m_pMainWnd)
        m_pMainWnd->updateCommands();
}

void CMecoraApp::frameStateChanged() { updateFrame(); }

OpenDocument* CMecoraApp::OnFileNew()
{
    // The counter only grows, so a closed untitled name is never reused.
    auto document = std::make_unique<OpenDocument>(std::make_unique<CMecoraDoc>(),
                                                   kNewDocumentBaseName + QString::number(m_nextUntitled++));
    OpenDocument* raw = document.get();
    m_documents.push_back(std::move(document));
    createFrame(*raw);
    return raw;
}

void CMecoraApp::OnFileOpen()
{
    const auto path = tk::openFileName(m_pMainWnd.get(), tk::FileDialog{tr("打开"), {}, {}, {}, false});
    if (path)
        OpenDocumentFile(*path);
}

void CMecoraApp::OnFileMruFile(int id)
{
    // A recent-file command id maps to its list position; the greyed placeholder of an empty list
    // gives an index past the end and does nothing.
    const int index = id - kRecentFileFirst;
    if (index >= 0 && index < m_recentFiles.size())
        OpenDocumentFile(m_recentFiles.at(index));
}

OpenDocument* CMecoraApp::OpenDocumentFile(QString path)
{
    const QString key = samePathKey(path);
    for (const auto& document : m_documents) {
        // Untitled documents have no path and never match; a document without views has no window
        // to activate.
        if (document->path().isEmpty() || samePathKey(document->path()) != key || document->views().isEmpty())
            continue;
        if (CChildFrame* child = CChildFrame::of(document->views().constFirst()))
            m_pMainWnd->mdiArea()->setActiveSubWindow(child);
        addToRecentFiles(path);
        updateFrame();
        return document.get();
    }

    OpenResult opened = openDocument(path.toStdString());
    if (!opened.doc) {
        // A file that cannot be opened leaves the recent-file list before the warning.
        removeFromRecentFiles(path);
        updateFrame();
        tk::message(m_pMainWnd.get(), QString::fromStdString(openFailureMessage(path.toStdString(), opened.error)),
                    kCaption, tk::Icon::Warning);
        return nullptr;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    auto document = std::make_unique<OpenDocument>(std::move(opened.doc), QFileInfo(path).fileName(), absolute);
    OpenDocument* raw = document.get();
    m_documents.push_back(std::move(document));
    addToRecentFiles(absolute);
    createFrame(*raw);
    // After the frame exists, so the new view shows the loaded contents.
    raw->UpdateAllViews();
    return raw;
}

void CMecoraApp::OnFileClose(OpenDocument& document)
{
    // Closes only when SaveModified agrees: unchanged, saved, or the user chose not to save.
    if (SaveModified(document))
        closeDocument(document);
}

bool CMecoraApp::OnFileSave(OpenDocument& document)
{
    // An untitled document is saved through Save As.
    if (document.path().isEmpty())
        return OnFileSaveAs(document);
    if (!saveDocument(document.doc(), document.path().toStdString())) {
        tk::message(m_pMainWnd.get(), QString::fromStdString(saveFailureMessage(document.path().toStdString())),
                    kCaption, tk::Icon::Warning);
        return false;
    }
    addToRecentFiles(document.path());
    updateFrame();
    return true;
}

bool CMecoraApp::OnFileSaveAs(OpenDocument& document)
{
    // An untitled document offers its title, such as "Mecora3", as the file name.
    const QString offered = document.path().isEmpty() ? document.title() : document.path();
    const auto path = tk::saveFileName(m_pMainWnd.get(), tk::FileDialog{tr("另存为"), {}, {}, offered, true});
    if (!path)
        return false;
    if (!saveDocument(document.doc(), path->toStdString())) {
        tk::message(m_pMainWnd.get(), QString::fromStdString(saveFailureMessage(path->toStdString())), kCaption,
                    tk::Icon::Warning);
        return false;
    }
    // The path changes only after a successful write, so a failed Save As leaves the document as
    // it was.
    document.setPath(QFileInfo(*path).absoluteFilePath());
    addToRecentFiles(*path);
    updateFrameTitles(document);
    return true;
}

void CMecoraApp::OnFilePrintSetup()
{
    // The dialog edits the shared printer object itself.
    QPageSetupDialog dialog(&sharedPrinter(), m_pMainWnd.get());
    dialog.setObjectName(QStringLiteral("PrintSetupDialog"));
    dialog.setWindowTitle(tr("打印设置"));
    tk::runModal(&dialog);
}

void CMecoraApp::OnAppExit()
{
    // close() goes through CMainFrame::closeEvent, which asks about every changed document and is
    // refused on Cancel.
    if (m_pMainWnd)
        m_pMainWnd->close();
}

void CMecoraApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainWnd.get());
    tk::runModal(&dialog);
}

bool CMecoraApp::SaveModified(OpenDocument& document)
{
    if (!document.doc().IsModified())
        return true;
    const tk::Reply reply = tk::message(m_pMainWnd.get(), tr("是否保存对“%1”的更改？").arg(document.title()), kCaption,
                                        tk::Icon::Question, tk::Buttons::YesNoCancel);
    // A failed or cancelled save counts as Cancel; No discards the changes and lets the caller go
    // on.
    if (reply == tk::Reply::Yes)
        return OnFileSave(document);
    return reply == tk::Reply::No;
}

bool CMecoraApp::SaveAllModified()
{
    // Stops at the first Cancel; documents asked before it may already be saved.
    for (const auto& document : m_documents)
        if (!SaveModified(*document))
            return false;
    return true;
}

void CMecoraApp::closeDocument(OpenDocument& document)
{
    // Each window is closed without a further question, then the document goes.
    const QList<CMecoraView*> views = document.views();
    for (CMecoraView* view : views) {
        CChildFrame* child = CChildFrame::of(view);
        view->SetDocument(nullptr);
        if (child)
            child->closeQuietly();
    }
    std::erase_if(m_documents, [&document](const auto& d) { return d.get() == &document; });
    updateFrame();
}

void CMecoraApp::CloseAllDocuments()
{
    // closeDocument erases the front entry, so the loop ends once every document is gone.
    while (!m_documents.empty())
        closeDocument(*m_documents.front());
}

bool CMecoraApp::CanCloseFrame(CChildFrame& frame)
{
    OpenDocument* document = frame.view()->document();
    // Only the last window on a document asks about saving; a detached view closes freely.
    if (!document || document->views().size() > 1)
        return true;
    return SaveModified(*document);
}

void CMecoraApp::OnFrameClosed(CChildFrame& frame)
{
    OpenDocument* document = frame.view()->document();
    if (!document)
        return;
    frame.view()->SetDocument(nullptr);
    // The document goes with its last view; otherwise the remaining windows are renumbered, so
    // "Mecora1:2" alone becomes "Mecora1".
    if (document->views().isEmpty())
        std::erase_if(m_documents, [document](const auto& d) { return d.get() == document; });
    else
        updateFrameTitles(*document);
    updateFrame();
}

}  // namespace mecora
