#pragma once
// CMainFrame: the workbench's main window. Child frames live in its multiple-document area;
// its menu bar, toolbar and accelerators are built from the command table, and every
// command goes through route(). It shows menu 128 while no document is open and menu 129
// while one is active.

#include <QHash>
#include <QList>
#include <QMainWindow>

#include "mecora/shell/ui/commands.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace mecora {

class CChildFrame;
class CMecoraApp;
class WindowList;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CMecoraApp& app);
    ~CMainFrame() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QToolBar* toolBar() const { return m_wndToolBar; }
    // The open windows at the end of the Window menu.
    WindowList* windowList() const { return m_windowList; }

    // The active child frame, its view and document (null when none is open).
    CChildFrame* activeChild() const;
    CommandContext context(int id = 0);

    // Runs a command if it is available now; false when it is greyed.
    bool route(int id);
    // The action that stands for a command in the menus, toolbar and accelerators.
    QAction* action(int id) const { return m_actions.value(id); }
    // Which menu is shown: kMenuNoDocument or kMenuDocument.
    int currentMenu() const { return m_currentMenu; }

    // Puts a new child frame showing `view` into the frame, maximized, and activates it.
    void addChild(CChildFrame* child);

    // Greys what cannot run now, sets the check marks, the recent-file items, the menu bar
    // and the caption. Called whenever what is open or active changes.
    void updateCommands();

    // Handlers of the main frame's own commands.
    void OnWindowNew();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnViewToolBar();
    void OnViewStatusBar();
    bool isToolBarShown() const;
    bool isStatusBarShown() const;

    // The status bar's message pane: "就绪", or the prompt under the pointer.
    QString messagePaneText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    QList<QMenu*> buildMenus(std::span<const MenuPopup> popups);
    void createToolBar();
    void createStatusBar();
    void showMenu(int menuId);
    void updateRecentFiles();
    void updateCaption();
    void updateLockIndicators(quint32 nativeModifiers);

    CMecoraApp& m_app;
    QMdiArea* m_mdiArea;
    QToolBar* m_wndToolBar = nullptr;
    QLabel* m_idlePane = nullptr;
    QList<QLabel*> m_indicators;
    QHash<int, QAction*> m_actions;
    QList<QMenu*> m_menus128;
    QList<QMenu*> m_menus129;
    QMenu* m_languageMenu = nullptr;  // in the help menu of both menu bars
    int m_currentMenu = 0;
    WindowList* m_windowList = nullptr;
};

}  // namespace mecora
