#pragma once
// CMecoraApp: starts the workbench, keeps its open documents, the recent-file list and the
// print preview's page count, and handles the application's commands (new, open, recent
// files, printer set-up, exit, about) and the documents' own (close, save, save as).

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace mecora {

class CChildFrame;
class CMainFrame;
class OpenDocument;

class CMecoraApp {
    Q_DECLARE_TR_FUNCTIONS(CMecoraApp)

public:
    // Where the recent files and the preview page count are kept.
    static constexpr const char* kSettingsOrganization = "Local AppWizard-Generated Applications";
    static constexpr const char* kSettingsApplication = "Mecora";

    enum class Start {
        Run,     // the main frame is shown: run the event loop
        Done,    // the command line's job is done (the print switch): end with success
        Failed,  // start-up failed (a file that cannot be opened or printed): end with failure
    };

    CMecoraApp();
    ~CMecoraApp();
    CMecoraApp(const CMecoraApp&) = delete;
    CMecoraApp& operator=(const CMecoraApp&) = delete;

    // Reads the settings, makes the main frame and carries out the command line (the
    // arguments after the program's name): nothing, a file to open, or "/p FILE" to print.
    Start InitInstance(const QStringList& arguments);
    // Writes the settings back. Called at the end of the program (and by the destructor if
    // it was not called before).
    void ExitInstance();

    CMainFrame* mainFrame() const { return m_pMainWnd.get(); }
    const std::vector<std::unique_ptr<OpenDocument>>& documents() const { return m_documents; }
    const QStringList& recentFiles() const { return m_recentFiles; }

    // Application commands.
    OpenDocument* OnFileNew();
    void OnFileOpen();
    void OnFileMruFile(int id);
    void OnFilePrintSetup();
    void OnAppExit();
    void OnAppAbout();
    // Opens a document file in a new window, or activates the window of the same file when
    // it is open already. Null (after the open-failure message) when it cannot be opened.
    // The path is taken by value: it may be an entry of the recent-file list, which opening
    // rearranges.
    OpenDocument* OpenDocumentFile(QString path);

    // Document commands.
    void OnFileClose(OpenDocument& document);
    bool OnFileSave(OpenDocument& document);
    bool OnFileSaveAs(OpenDocument& document);

    // One more window on a document.
    CChildFrame* createFrame(OpenDocument& document);

    // Asks whether to save a changed document; false when the user cancels.
    bool SaveModified(OpenDocument& document);
    bool SaveAllModified();
    void CloseAllDocuments();

    // From the child frames.
    bool CanCloseFrame(CChildFrame& frame);
    void OnFrameClosed(CChildFrame& frame);
    void frameStateChanged();

private:
    void loadSettings();
    void addToRecentFiles(const QString& path);
    void removeFromRecentFiles(const QString& path);
    void closeDocument(OpenDocument& document);
    void updateFrameTitles(OpenDocument& document);
    void updateFrame();

    std::unique_ptr<CMainFrame> m_pMainWnd;
    std::vector<std::unique_ptr<OpenDocument>> m_documents;
    QStringList m_recentFiles;
    int m_nextUntitled = 1;
    bool m_started = false;
};

}  // namespace mecora
