#include "commands.h"

#include <algorithm>

#include "common/ui/helpwindow.h"
#include "mecora/key/ui/keycheckdialog.h"
#include "mecora/key/ui/keydesigncommand.h"
#include "mecora/key/ui/keyexport.h"
#include "mecora/shell/ui/childframe.h"
#include "mecora/shell/ui/mainframe.h"
#include "mecora/shell/ui/mecoraapp.h"
#include "mecora/spring/ui/springdesigncommand.h"
#include "mecora/spring/ui/springexport.h"
#include "mecora/view/ui/mecoraview.h"

namespace mecora {
namespace {

using T = CommandTarget;

bool hasRecentFile(const CommandContext& c) { return c.app.recentFiles().size() > c.id - kRecentFileFirst; }

const Command kCommands[] = {
    // File
    {kFileNew, "新建(&N)", "Ctrl+N", "建立新文档", "新建", T::Application,
     [](CommandContext& c) { c.app.OnFileNew(); }},
    {kFileOpen, "打开(&O)...", "Ctrl+O", "打开一个现有文档", "打开", T::Application,
     [](CommandContext& c) { c.app.OnFileOpen(); }},
    {kFileClose, "关闭(&C)", "", "关闭活动文档", "关闭", T::Document,
     [](CommandContext& c) { c.app.OnFileClose(*c.document); }},
    {kFileSave, "保存(&S)", "Ctrl+S", "保存活动文档", "保存", T::Document,
     [](CommandContext& c) { c.app.OnFileSave(*c.document); }},
    {kFileSaveAs, "另存为(&A)...", "", "将活动文档以一个新文件名保存", "另存为", T::Document,
     [](CommandContext& c) { c.app.OnFileSaveAs(*c.document); }},
    {kFilePrintSetup, "打印设置(&R)...", "", "改变打印机及打印选项", "打印设置", T::Application,
     [](CommandContext& c) { c.app.OnFilePrintSetup(); }},
    {kFilePrint, "打印(&P)...", "Ctrl+P", "打印活动文档", "打印", T::View,
     [](CommandContext& c) { c.view->OnFilePrint(); }},
    {kFilePrintDirect, "", "", "", "", T::View, [](CommandContext& c) { c.view->OnFilePrintDirect(); }},
    {kFilePrintPreview, "打印预览(&V)", "", "显示整页", "打印预览", T::View,
     [](CommandContext& c) { c.view->OnFilePrintPreview(); }},
    {kRecentFileFirst, "最近文件", "", "打开该文档", "", T::Application,
     [](CommandContext& c) { c.app.OnFileMruFile(c.id); }, hasRecentFile},
    {kRecentFileFirst + 1, "", "", "打开该文档", "", T::Application,
     [](CommandContext& c) { c.app.OnFileMruFile(c.id); }, hasRecentFile},
    {kRecentFileFirst + 2, "", "", "打开该文档", "", T::Application,
     [](CommandContext& c) { c.app.OnFileMruFile(c.id); }, hasRecentFile},
    {kRecentFileFirst + 3, "", "", "打开该文档", "", T::Application,
     [](CommandContext& c) { c.app.OnFileMruFile(c.id); }, hasRecentFile},
    {kAppExit, "退出(&X)", "", "退出应用程序；提示保存文档", "退出", T::Application,
     [](CommandContext& c) { c.app.OnAppExit(); }},
    // Edit: this program has nothing to edit; always greyed.
    {kEditUndo, "撤消(&U)", "Ctrl+Z", "撤消最后一步操作", "撤消"},
    {kEditCut, "剪切(&T)", "Ctrl+X", "剪切被选对象并将其置于剪贴板上", "剪切"},
    {kEditCopy, "复制(&C)", "Ctrl+C", "复制被选对象并将其置于剪贴板上", "复制"},
    {kEditPaste, "粘贴(&P)", "Ctrl+V", "插入剪贴板内容", "粘贴"},
    // View
    {kViewToolBar, "工具栏(&T)", "", "显示或隐藏工具栏", "显隐工具栏", T::MainFrame,
     [](CommandContext& c) { c.frame.OnViewToolBar(); }, nullptr,
     [](const CommandContext& c) { return c.frame.isToolBarShown(); }},
    {kViewStatusBar, "状态栏(&S)", "", "显示或隐藏状态栏", "显隐状态栏", T::MainFrame,
     [](CommandContext& c) { c.frame.OnViewStatusBar(); }, nullptr,
     [](const CommandContext& c) { return c.frame.isStatusBarShown(); }},
    // Window
    {kWindowNew, "新建窗口(&N)", "", "为活动文档打开另一个窗口", "新建窗口", T::MainFrame,
     [](CommandContext& c) { c.frame.OnWindowNew(); }, [](const CommandContext& c) { return c.document != nullptr; }},
    {kWindowCascade, "层叠(&C)", "", "排列窗口成相互重叠", "层叠窗口", T::MainFrame,
     [](CommandContext& c) { c.frame.OnWindowCascade(); }},
    {kWindowTile, "平铺(&T)", "", "排列窗口成互不重叠", "平铺窗口", T::MainFrame,
     [](CommandContext& c) { c.frame.OnWindowTile(); }},
    {kWindowArrange, "排列图标(&A)", "", "将图标排列在窗口底部", "排列图标", T::MainFrame,
     [](CommandContext& c) { c.frame.OnWindowArrange(); }},
    // The view's part-design and report commands: the key and spring designs plug their
    // handlers in here. Without a handler a command stays greyed.
    {kKeyDesign, "键设计", "", "", "", T::View, [](CommandContext& c) { OnKeyDesign(c.view); }},
    {kKeyCheck, "键校核", "", "", "", T::View, [](CommandContext& c) { OnKeyCheck(c.view); }},
    {kSpringDesign, "弹簧设计", "", "", "", T::View, [](CommandContext& c) { OnSpringDesign(c.view); }},
    {kSpringSearch, "弹簧选型", "", "列出满足设计条件的全部弹簧", "弹簧选型", T::View,
     [](CommandContext& c) { OnSpringSearch(c.view); }},
    {kSplineDesign, "花键设计", "", "", ""},
    // The view's own Ctrl+G opens the drawing too; the menu names no shortcut of its own,
    // since two actions with one shortcut would leave Qt firing neither.
    {kDrawing, "零件图...", "", "显示当前键或弹簧设计的零件图", "零件图", T::View,
     [](CommandContext& c) { c.view->OnDrawing(); }},
    {kKeyReport, "生成键设计报告", "", "", "", T::View,
     [](CommandContext& c) {
         if (const CMecoraDoc* doc = c.view->GetDocument())
             OnKeyReportExport(c.view, *doc);
     }},
    {kSpringReport, "生成弹簧设计报告", "", "", "", T::View,
     [](CommandContext& c) {
         if (const CMecoraDoc* doc = c.view->GetDocument())
             OnSpringReportExport(c.view, *doc);
     }},
    // Help
    {kHelpGuide, "用户指南(&H)", "F1", "打开用户指南, 到讲当前窗口的一节", "用户指南", T::Application,
     [](CommandContext&) { tk::showHelpForFocus(); }},
    {kAppAbout, "关于Mecora(&A)...", "", "", "", T::Application, [](CommandContext& c) { c.app.OnAppAbout(); }},
    // Panes: the view is never split, so nobody handles them.
    {kNextPane, "", "", "", ""},
    {kPreviousPane, "", "", "", ""},
};

const int kFile128[] = {kFileNew, kFileOpen, 0, kFilePrintSetup, 0, kRecentFileFirst, 0, kAppExit};
const int kView[] = {kViewToolBar, kViewStatusBar};
const int kHelp[] = {kHelpGuide, 0, kAppAbout};
const MenuPopup kMenu128[] = {{"文件(&F)", kFile128}, {"查看(&V)", kView}, {"帮助(&H)", kHelp}};

const int kFile129[] = {kFileNew,         kFileOpen, kFileClose, kFileSave,         kFileSaveAs,     kKeyReport,
                        kSpringReport,    0,         kFilePrint, kFilePrintPreview, kFilePrintSetup, 0,
                        kRecentFileFirst, 0,         kAppExit};
const int kEdit[] = {kEditUndo, 0, kEditCut, kEditCopy, kEditPaste};
const int kWindow[] = {kWindowNew, kWindowCascade, kWindowTile, kWindowArrange};
const int kDesign[] = {kKeyDesign, kKeyCheck, kSpringDesign, kSpringSearch, kSplineDesign, 0, kDrawing};
const MenuPopup kMenu129[] = {{"文件(&F)", kFile129}, {"编辑(&E)", kEdit},   {"查看(&V)", kView},
                              {"窗口(&W)", kWindow},  {"零件设计", kDesign}, {"帮助(&H)", kHelp}};

const int kToolbar[] = {kFileNew, kFileOpen, kFileSave, 0, kEditCut, kEditCopy, kEditPaste, 0, kFilePrint, kAppAbout};

const Accelerator kAccelerators[] = {
    {"Ctrl+N", kFileNew},    {"Ctrl+O", kFileOpen},       {"Ctrl+S", kFileSave},
    {"Ctrl+P", kFilePrint},  {"Ctrl+Z", kEditUndo},       {"Ctrl+X", kEditCut},
    {"Ctrl+C", kEditCopy},   {"Ctrl+V", kEditPaste},      {"Alt+Backspace", kEditUndo},
    {"Shift+Del", kEditCut}, {"Ctrl+Ins", kEditCopy},     {"Shift+Ins", kEditPaste},
    {"F6", kNextPane},       {"Shift+F6", kPreviousPane},
};

}  // namespace

std::span<const Command> commandTable() { return kCommands; }

const Command* findCommand(int id)
{
    const auto it =
        std::find_if(std::begin(kCommands), std::end(kCommands), [id](const Command& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

std::span<const MenuPopup> menu128() { return kMenu128; }
std::span<const MenuPopup> menu129() { return kMenu129; }
std::span<const int> toolbar128() { return kToolbar; }
std::span<const Accelerator> accelerators128() { return kAccelerators; }

bool isAvailable(const Command& command, const CommandContext& context)
{
    if (!command.handler)
        return false;
    bool reached = false;
    switch (command.target) {
    case T::View: reached = context.view != nullptr; break;
    case T::Document: reached = context.document != nullptr; break;
    case T::ChildFrame: reached = context.child != nullptr; break;
    case T::MainFrame:
    case T::Application: reached = true; break;
    case T::Nobody: break;
    }
    return reached && (!command.enabled || command.enabled(context));
}

}  // namespace mecora
