#include "mainframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "common/ui/language.h"
#include "mecora/shell/ui/childframe.h"
#include "mecora/shell/ui/images.h"
#include "mecora/shell/ui/mecoraapp.h"
#include "mecora/shell/ui/windowmenu.h"
#include "mecora/view/ui/mecoraview.h"
#include "mecora/view/ui/opendocument.h"

namespace mecora {

CMainFrame::CMainFrame(CMecoraApp& app) : m_app(app), m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(applicationIcon());
    resize(800, 600);
    m_mdiArea->setObjectName(QStringLiteral("MdiClient"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_mdiArea);

    createActions();
    m_menus128 = buildMenus(menu128());
    m_menus129 = buildMenus(menu129());
    createToolBar();
    createStatusBar();
    // The Window menu of menu 129 ends with the list of open windows.
    const auto popups129 = menu129();
    for (std::size_t i = 0; i < popups129.size(); ++i)
        if (std::ranges::find(popups129[i].items, kWindowNew) != popups129[i].items.end())
            m_windowList = new WindowList(*m_mdiArea, *m_menus129.at(static_cast<qsizetype>(i)), *this);

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { updateCommands(); });
    qApp->installEventFilter(this);
    updateCommands();
}

CMainFrame::~CMainFrame() { qApp->removeEventFilter(this); }

void CMainFrame::createActions()
{
    // A caption's mnemonic and trailing dots, which a tooltip leaves out: "(&A)" in Chinese,
    // a bare "&" before the letter in English.
    static const QRegularExpression notInTooltip(QStringLiteral("\\(&.\\)|&(?=[^&])|\\.\\.\\.$"));
    for (const Command& command : commandTable()) {
        auto* act = new QAction(this);
        act->setObjectName(QStringLiteral("ID_%1").arg(command.id));
        act->setData(command.id);
        QString text = commandText(command.caption);
        if (*command.accelerator)
            text += QLatin1Char('\t') + QString::fromUtf8(command.accelerator);
        act->setText(text);
        // A single space for commands without a prompt: the message pane then shows nothing
        // while the pointer is on them, and "就绪" only once it leaves the menu.
        act->setStatusTip(*command.prompt ? commandText(command.prompt) : QStringLiteral(" "));
        // Without a tooltip of its own a button shows its caption, less the mnemonic and dots.
        QString tip = commandText(*command.tooltip ? command.tooltip : command.caption);
        tip.remove(notInTooltip);
        act->setToolTip(tip);
        act->setCheckable(command.checked != nullptr);
        act->setIcon(toolbarImage(command.id));
        act->setIconVisibleInMenu(false);
        const int id = command.id;
        connect(act, &QAction::triggered, this, [this, id] { route(id); });
        // Actions belong to the frame itself, so their accelerators work whichever menu is shown.
        addAction(act);
        m_actions.insert(id, act);
    }
    QHash<int, QList<QKeySequence>> keys;
    for (const Accelerator& a : accelerators128())
        keys[a.id].append(QKeySequence(QString::fromLatin1(a.keys)));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (QAction* act = m_actions.value(it.key()))
            act->setShortcuts(it.value());
}

QList<QMenu*> CMainFrame::buildMenus(std::span<const MenuPopup> popups)
{
    QList<QMenu*> menus;
    for (const MenuPopup& popup : popups) {
        auto* menu = new QMenu(commandText(popup.caption), this);
        for (int id : popup.items) {
            if (id == 0) {
                menu->addSeparator();
                continue;
            }
            menu->addAction(m_actions.value(id));
            // The Language menu follows the user guide in both help menus.
            if (id == kHelpGuide) {
                if (!m_languageMenu)
                    m_languageMenu = tk::languageMenu(this);
                menu->addMenu(m_languageMenu);
            }
            // The recent-file placeholder stands for all four entries.
            if (id == kRecentFileFirst)
                for (int i = 1; i < kRecentFileCount; ++i)
                    menu->addAction(m_actions.value(id + i));
        }
        connect(menu, &QMenu::aboutToShow, this, [this] { updateCommands(); });
        menus.append(menu);
    }
    return menus;
}

void CMainFrame::createToolBar()
{
    m_wndToolBar = new QToolBar(tr("工具栏"), this);
    m_wndToolBar->setObjectName(QStringLiteral("ToolBar%1").arg(kMainToolBar));
    m_wndToolBar->setIconSize(QSize(16, 15));
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : toolbar128()) {
        if (id == 0)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(m_actions.value(id));
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    // The idle text is a normal widget: a prompt hides it, and it shows again when the
    // prompt is cleared.
    m_idlePane = new QLabel(tr("就绪"));
    m_idlePane->setObjectName(QStringLiteral("MessagePane"));
    bar->addWidget(m_idlePane, 1);
    for (const char* name : {QT_TR_NOOP("大写"), QT_TR_NOOP("数字"), QT_TR_NOOP("滚动")}) {
        auto* pane = new QLabel(tr(name));
        pane->setObjectName(QStringLiteral("Indicator"));
        pane->setAlignment(Qt::AlignCenter);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(pane->text()) + 12);
        pane->setEnabled(false);  // greyed until the lock is known to be on
        bar->addPermanentWidget(pane);
        m_indicators.append(pane);
    }
}

QString CMainFrame::messagePaneText() const
{
    const QString message = statusBar()->currentMessage();
    return message.isEmpty() ? m_idlePane->text() : message;
}

CChildFrame* CMainFrame::activeChild() const
{
    // The current window stays current while the application is inactive, unlike the
    // active one; menus and commands must not change when the user looks elsewhere.
    return qobject_cast<CChildFrame*>(m_mdiArea->currentSubWindow());
}

CommandContext CMainFrame::context(int id)
{
    CommandContext c{m_app, *this};
    c.id = id;
    c.child = activeChild();
    c.view = c.child ? c.child->view() : nullptr;
    c.document = c.view ? c.view->document() : nullptr;
    if (!c.document) {
        c.view = nullptr;
        c.child = nullptr;
    }
    return c;
}

bool CMainFrame::route(int id)
{
    const Command* command = findCommand(id);
    CommandContext c = context(id);
    if (!command || !isAvailable(*command, c))
        return false;
    command->handler(c);
    // The handler may have closed this frame's last window or the program.
    updateCommands();
    return true;
}

void CMainFrame::addChild(CChildFrame* child)
{
    m_mdiArea->addSubWindow(child);
    child->showMaximized();
    m_mdiArea->setActiveSubWindow(child);
    updateCommands();
}

void CMainFrame::updateCommands()
{
    const CommandContext c = context();
    for (const Command& command : commandTable()) {
        QAction* act = m_actions.value(command.id);
        CommandContext own = c;
        own.id = command.id;
        act->setEnabled(isAvailable(command, own));
        if (command.checked)
            act->setChecked(command.checked(own));
    }
    updateRecentFiles();
    showMenu(c.child ? kMenuDocument : kMenuNoDocument);
    updateCaption();
}

void CMainFrame::updateRecentFiles()
{
    const QStringList& files = m_app.recentFiles();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* act = m_actions.value(kRecentFileFirst + i);
        if (i < files.size()) {
            act->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files.at(i)));
            act->setVisible(true);
        } else {
            // An empty list leaves the greyed placeholder.
            act->setText(commandText(findCommand(kRecentFileFirst)->caption));
            act->setVisible(i == 0);
        }
    }
}

void CMainFrame::showMenu(int menuId)
{
    if (menuId == m_currentMenu)
        return;
    m_currentMenu = menuId;
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QMenu* menu : menuId == kMenuDocument ? m_menus129 : m_menus128)
        bar->addMenu(menu);
}

void CMainFrame::updateCaption()
{
    // The active document's title follows the program's name; a maximized child has no
    // caption of its own, so its title is shown in brackets, as the frame does by itself.
    CChildFrame* child = activeChild();
    if (!child || !child->view() || !child->view()->document()) {
        setWindowTitle(QStringLiteral("Mecora"));
        return;
    }
    const QString& title = child->windowTitle();
    setWindowTitle(child->isMaximized() ? QStringLiteral("Mecora - [%1]").arg(title)
                                        : QStringLiteral("Mecora - %1").arg(title));
}

void CMainFrame::OnWindowNew()
{
    CommandContext c = context();
    if (c.document)
        m_app.createFrame(*c.document);
}

void CMainFrame::OnWindowCascade() { cascadeWindows(*m_mdiArea); }

void CMainFrame::OnWindowTile() { tileWindows(*m_mdiArea); }

void CMainFrame::OnWindowArrange() { arrangeIcons(*m_mdiArea); }

void CMainFrame::OnViewToolBar() { m_wndToolBar->setVisible(!m_wndToolBar->isVisible()); }

void CMainFrame::OnViewStatusBar() { statusBar()->setVisible(!statusBar()->isVisible()); }

bool CMainFrame::isToolBarShown() const { return !m_wndToolBar->isHidden(); }

bool CMainFrame::isStatusBarShown() const { return !statusBar()->isHidden(); }

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_app.SaveAllModified()) {
        m_app.CloseAllDocuments();
        event->accept();
    } else {
        event->ignore();
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress)
        updateLockIndicators(static_cast<QKeyEvent*>(event)->nativeModifiers());
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::updateLockIndicators(quint32 nativeModifiers)
{
    // Only the X11 key state tells the locks (its Lock and Mod2 bits); elsewhere the
    // indicators stay greyed.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_indicators.at(0)->setEnabled(nativeModifiers & 0x02);
    m_indicators.at(1)->setEnabled(nativeModifiers & 0x10);
}

}  // namespace mecora
