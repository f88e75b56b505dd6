#include "frmsplinex.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <vector>

#include "childwindow.h"
#include "common/ui/helpwindow.h"
#include "frmabout.h"
#include "frminvolute.h"
#include "frmparameter.h"
#include "pictures.h"

namespace splinex {

// A menu entry: a caption of "-" is a separator; entries without a command (other than
// submenus) stay greyed out, as nothing in this program stands behind them.
struct frmSplinex::MenuItem {
    const char* name;
    const char* caption;
    const char* shortcut;
    Command command;
    std::vector<MenuItem> items;  // a submenu
};

struct frmSplinex::ToolButton {
    const char* key;
    const char* tooltip;
    ToolImage image;
    Command command;
};

namespace {

const char* const kShaftCaption = "圆柱直齿渐开线花键轴参数输入";
const char* const kHubCaption = "圆柱直齿渐开线花键孔参数输入";

}  // namespace

frmSplinex::frmSplinex(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmSplinex"));
    setWindowTitle(QStringLiteral("Splinex"));
    setWindowIcon(applicationIcon());
    area_ = new QMdiArea;
    area_->setObjectName(QStringLiteral("MDIForm"));
    area_->setBackground(QColor(0x00, 0x40, 0x40));
    // On a small screen the result form is larger than the area: let it scroll into view.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    buildMenus();
    buildToolbar();
    resize(1024, 768);
}

void frmSplinex::buildMenus()
{
    using C = Command;
    const std::vector<MenuItem> menus = {
        {"mnuFile",
         "文件（&F）",
         nullptr,
         C::None,
         {
             {"mnuOpen", "打开（&O）....", "Ctrl+O", C::None, {}},
             {"mnuSave", "保存（&S）....", "Ctrl+S", C::None, {}},
             {"mnuAsSave", "另存为（&E）....", "Ctrl+E", C::None, {}},
             {"mnu0", "-", nullptr, C::None, {}},
             {"mnuPrint", "打印（&P）....", "Ctrl+P", C::None, {}},
             {"mnu1", "-", nullptr, C::None, {}},
             {"mnuQuit", "退出（&Q）", "Ctrl+Q", C::Quit, {}},
         }},
        {"mnuEdit",
         "编辑（&E）",
         nullptr,
         C::None,
         {
             {"mnuCut", "剪切（&X）     ", "Ctrl+X", C::None, {}},
             {"mnuCopy", "复制（&C）     ", "Ctrl+C", C::None, {}},
             {"mnuAffix", "粘贴（&V）     ", "Ctrl+V", C::None, {}},
             {"mnu4", "-", nullptr, C::None, {}},
             {"mnuAll", "全选（&A）     ", "Ctrl+A", C::None, {}},
         }},
        {"mnuRun",
         "花键计算（&R）",
         nullptr,
         C::None,
         {
             {"mnuInvolute",
              "公制渐开线花键",
              nullptr,
              C::None,
              {
                  {"mnuGBInvoluteZ", "渐开线花键轴....", "F5", C::Shaft, {}},
                  {"mnuGBInvoluteK", "渐开线花键孔....", "F6", C::Hub, {}},
              }},
             {"mnu2", "-", nullptr, C::None, {}},
             {"mnuJKX",
              "其它国家渐开线花键",
              nullptr,
              C::None,
              {
                  {"mnuJKXZ", "渐开线花键轴....", "F7", C::None, {}},
                  {"mnuJKXK", "渐开线花键孔....", "F8", C::None, {}},
              }},
         }},
        {"mnuTools",
         "工具（&T）",
         nullptr,
         C::None,
         {
             {"mnuCalc", "计算器", nullptr, C::None, {}},
             {"mnuArc", "角度/弧度转换", nullptr, C::None, {}},
             {"mnu3", "-", nullptr, C::None, {}},
             {"mnulasdj", "选项（&O）....", nullptr, C::None, {}},
         }},
        {"mnuHelps",
         "帮助（&H）",
         nullptr,
         C::None,
         {
             {"mnuHelp", "内容？", "F1", C::Help, {}},
             {"mnuAbout", "关于花键计算（&A）....", nullptr, C::About, {}},
         }},
    };
    for (const MenuItem& item : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(item.caption));
        menu->setObjectName(QString::fromUtf8(item.name));
        menu->menuAction()->setObjectName(QString::fromUtf8(item.name));
        addItems(menu, item.items);
    }
    mnuFile_ = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    mnuRun_ = menuBar()->findChild<QMenu*>(QStringLiteral("mnuRun"));
    // The file menu lists the open forms at its end, so that a hidden one can be brought forward.
    connect(mnuFile_, &QMenu::aboutToShow, this, [this] { listWindows(); });
}

void frmSplinex::addItems(QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (QString::fromUtf8(item.caption) == QLatin1String("-")) {
            menu->addSeparator()->setObjectName(QString::fromUtf8(item.name));
            continue;
        }
        if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(item.caption));
            sub->setObjectName(QString::fromUtf8(item.name));
            addItems(sub, item.items);
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        action->setEnabled(item.command != Command::None);
        const Command command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
    }
}

void frmSplinex::buildToolbar()
{
    const ToolButton buttons[] = {
        {"barOpen", "打开", ToolImage::Open, Command::None},
        {"barSave", "保存", ToolImage::Save, Command::None},
        {"barCopy", "复制", ToolImage::Copy, Command::None},
        {"barCut", "剪切", ToolImage::Cut, Command::None},
        {"barAffix", "粘贴", ToolImage::Paste, Command::None},
        {"barGBInvZ", "公制外花键", ToolImage::ExternalSpline, Command::Shaft},
        {"barGBInvK", "公制内花键", ToolImage::InternalSpline, Command::Hub},
        {"barExit", "离开", ToolImage::Exit, Command::Quit},
    };
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(24, 24));
    for (const ToolButton& button : buttons) {
        QAction* action = toolbar_->addAction(toolIcon(button.image), QString::fromUtf8(button.tooltip));
        action->setObjectName(QString::fromUtf8(button.key));
        action->setToolTip(QString::fromUtf8(button.tooltip));
        action->setEnabled(button.command != Command::None);
        const Command command = button.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
    }
}

void frmSplinex::run(Command command)
{
    switch (command) {
    case Command::None: break;
    case Command::Quit: close(); break;
    case Command::Shaft: openParameterForm(kShaft); break;
    case Command::Hub: openParameterForm(kHub); break;
    case Command::Help: tk::showHelpForFocus(); break;
    case Command::About: showAbout(); break;
    }
}

void frmSplinex::setSplineEntryEnabled(bool enabled)
{
    mnuRun_->menuAction()->setEnabled(enabled);
    // The shortcuts F5 and F6 live on the actions themselves: they follow the menu.
    for (const char* name : {"mnuGBInvoluteZ", "mnuGBInvoluteK", "barGBInvZ", "barGBInvK"})
        findChild<QAction*>(QString::fromUtf8(name))->setEnabled(enabled);
}

void frmSplinex::openParameterForm(std::uint8_t styles)
{
    parameters.styles = styles;
    auto* form = new frmparameter(*this, styles);
    form->setWindowTitle(QString::fromUtf8(styles == kShaft ? kShaftCaption : kHubCaption));
    auto* frame = new FormWindow(area_, form, FormWindow::Fixed);
    frame->show();
    form->focusFirstBox();
}

void frmSplinex::openResultForm()
{
    auto* form = new frminvolute(*this);
    auto* frame = new FormWindow(area_, form, FormWindow::Fixed);
    frame->show();
}

void frmSplinex::showAbout()
{
    // One About box is enough: bring the open one forward.
    for (QMdiSubWindow* window : area_->subWindowList())
        if (window->widget() && window->widget()->objectName() == QLatin1String("frmAbout")) {
            area_->setActiveSubWindow(window);
            return;
        }
    auto* frame = new FormWindow(area_, new frmAbout, FormWindow::Closable);
    frame->show();
}

void frmSplinex::listWindows()
{
    for (QAction* action : windowList_) {
        mnuFile_->removeAction(action);
        delete action;
    }
    windowList_.clear();
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    if (windows.isEmpty())
        return;
    windowList_.push_back(mnuFile_->addSeparator());
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        QAction* action = mnuFile_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == area_->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, window] { area_->setActiveSubWindow(window); });
        windowList_.push_back(action);
    }
}

}  // namespace splinex
