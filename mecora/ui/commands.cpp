/*
 * Holds the command table, the menu, toolbar and accelerator tables that refer to its rows by id,
 * and the test of whether a command can run now. Each Command row holds an id, its texts and
 * shortcut, the object that must exist to handle it, a handler, and optional tests for enabled and
 * checked. Menus and the toolbar list ids, with 0 for a separator. menu128 is the set shown with
 * no document open and menu129 the set shown with one. isAvailable combines handler, target and
 * enabled test into the greying that menus, toolbar and accelerators share.
 */
#include "commands.h"

#include <algorithm>

#include "mecora/key/ui/keyexport.h"
#include "mecora/spring/ui/springexport.h"
#include "mecora/ui/childframe.h"
#include "mecora/ui/mainframe.h"
#include "mecora/ui/mecoraapp.h"
#include "mecora/ui/mecoraview.h"

namespace mecora {
namespace {

using T = CommandTarget;

// This is the enabled test shared by the recent-file rows. A row is available only when the
// recent-file list reaches its offset from kRecentFileFirst: with two files, only the rows at
// offsets 0 and 1 can run.
bool hasRecentFile(const CommandContext& c)
{
    return c.app.recentFiles().size() > c.id - kRecentFileFirst;
}

const Command kCommands[] = {
    // File
    {57600, "新建(&N)", "Ctrl+N", "建立新文档", "新建", T::Application, [](CommandContext& c) { c.app.OnFileNew(); }},
    {57601, "打开(&O)...", "Ctrl+O", "打开一个现有文档", "打开", T::Application,
     [](CommandContext& c) { c.app.OnFileOpen(); }},
    {57602, "关闭(&C)", "", "关闭活动文档", "关闭", T::Document,
     [](CommandContext& c) { c.app.OnFileClose(*c.document); }},
    {57603, "保存(&S)", "Ctrl+S", "保存活动文档", "保存", T::Document,
     [](CommandContext& c) { c.app.OnFileSave(*c.document); }},
    {57604, "另存为(&A)...", "", "将活动文档以一个新文件名保存", "另存为", T::Document,
     [](CommandContext& c) { c.app.OnFileSaveAs(*c.document); }},
    {57606, "打印设置(&R)...", "", "改变打印机及打印选项", "打印设置", T::Application,
     [](CommandContext& c) { c.app.OnFilePrintSetup(); }},
    {57607, "打印(&P)...", "Ctrl+P", "打印活动文档", "打印", T::View, [](CommandContext& c) { c.view->OnFilePrint(); }},
    {57608, "", "", "", "", T::View, [](CommandContext& c) { c.view->OnFilePrintDirect(); }},
    {57609, "打印预览(&V)", "", "显示整页", "打印预览", T::View,
     [](CommandContext& c) { c.view->OnFilePrintPreview(); }},
    {57616, "最近文件", "", "打开该文档", "", T::Application, [](CommandContext& c) { c.app.OnFileMruFile(c.id); },
     hasRecentFile},
    {57617, "", "", "打开该文档", "", T::Application, [](CommandContext& c) { c.app.OnFileMruFile(c.id); },
     hasRecentFile},
    {57618, "", "", "打开该文档", "", T::Application, [](CommandContext& c) { c.app.OnFileMruFile(c.id); },
     hasRecentFile},
    {57619, "", "", "打开该文档", "", T::Application, [](CommandContext& c) { c.app.OnFileMruFile(c.id); },
     hasRecentFile},
    {57665, "退出(&X)", "", "退出应用程序；提示保存文档", "退出", T::Application,
     [](CommandContext& c) { c.app.OnAppExit(); }},
    // Edit: this program has nothing to edit; always greyed.
    {57643, "撤消(&U)", "Ctrl+Z", "撤消最后一步操作", "撤消"},
    {57635, "剪切(&T)", "Ctrl+X", "剪切被选对象并将其置于剪贴板上", "剪切"},
    {57634, "复制(&C)", "Ctrl+C", "复制被选对象并将其置于剪贴板上", "复制"},
    {57637, "粘贴(&P)", "Ctrl+V", "插入剪贴板内容", "粘贴"},
    // View
    {59392, "工具栏(&T)", "", "显示或隐藏工具栏", "显隐工具栏", T::MainFrame,
     [](CommandContext& c) { c.frame.OnViewToolBar(); }, nullptr,
     [](const CommandContext& c) { return c.frame.isToolBarShown(); }},
    {59393, "状态栏(&S)", "", "显示或隐藏状态栏", "显隐状态栏", T::MainFrame,
     [](CommandContext& c) { c.frame.OnViewStatusBar(); }, nullptr,
     [](const CommandContext& c) { return c.frame.isStatusBarShown(); }},
    // Window
    {57648, "新建窗口(&N)", "", "为活动文档打开另一个窗口", "新建窗口", T::MainFrame,
     [](CommandContext& c) { c.frame.OnWindowNew(); }, [](const CommandContext& c) { return c.document != nullptr; }},
    {57650, "层叠(&C)", "", "排列窗口成相互重叠", "层叠窗口", T::MainFrame,
     [](CommandContext& c) { c.frame.OnWindowCascade(); }},
    {57651, "平铺(&T)", "", "排列窗口成互不重叠", "平铺窗口", T::MainFrame,
     [](CommandContext& c) { c.frame.OnWindowTile(); }},
    {57649, "排列图标(&A)", "", "将图标排列在窗口底部", "排列图标", T::MainFrame,
     [](CommandContext& c) { c.frame.OnWindowArrange(); }},
    // The view's part-design and report commands: the key and spring designs plug their
    // handlers in here. Without a handler a command stays greyed.
    {32771, "键设计", "", "", "", T::View},
    {32774, "键校核", "", "", "", T::View},
    {32773, "弹簧设计", "", "", "", T::View},
    {32772, "花键设计", "", "", ""},
    {32775, "生成键设计报告", "", "", "", T::View,
     [](CommandContext& c) {
         // When the view has no document, the report export is skipped and the command does
         // nothing.
         if (const CMecoraDoc* doc = c.view->GetDocument())
             OnKeyReportExport(c.view, *doc);
     }},
    {32780, "生成弹簧设计报告", "", "", "", T::View,
     [](CommandContext& c) {
         if (const CMecoraDoc* doc = c.view->GetDocument())
             OnSpringReportExport(c.view, *doc);
     }},
    // Help
    {57664, "关于Mecora(&A)...", "", "", "", T::Application, [](CommandContext& c) { c.app.OnAppAbout(); }},
    // Panes: the view is never split, so nobody handles them.
    {57680, "", "", "", ""},
    {57681, "", "", "", ""},
};

// This is the File popup with no document open. It keeps only commands that need no document, and
// 0 marks a separator.
const int kFile128[] = {57600, 57601, 0, 57606, 0, 57616, 0, 57665};
const int kView[] = {59392, 59393};
const int kHelp[] = {57664};
const MenuPopup kMenu128[] = {{"文件(&F)", kFile128}, {"查看(&V)", kView}, {"帮助(&H)", kHelp}};

// This is the File popup with a document open. It adds close, save, the two report exports, print
// and print preview.
const int kFile129[] = {57600, 57601, 57602, 57603, 57604, 32775, 32780, 0,     57607,
                        57609, 57606, 0,     57616, 0,     57665};
const int kEdit[] = {57643, 0, 57635, 57634, 57637};
const int kWindow[] = {57648, 57650, 57651, 57649};
const int kDesign[] = {32771, 32774, 32773, 32772};
const MenuPopup kMenu129[] = {{"文件(&F)", kFile129}, {"编辑(&E)", kEdit},   {"查看(&V)", kView},
                              {"窗口(&W)", kWindow},  {"零件设计", kDesign}, {"帮助(&H)", kHelp}};

const int kToolbar[] = {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 57664};

// Several keys can map to one id: Ctrl+Z and Alt+Backspace both reach 57643, and cut, copy and
// paste each have two keys. F6 and Shift+F6 go to the pane rows, which have no handler.
const Accelerator kAccelerators[] = {
    {"Ctrl+N", 57600},    {"Ctrl+O", 57601},   {"Ctrl+S", 57603},    {"Ctrl+P", 57607},   {"Ctrl+Z", 57643},
    {"Ctrl+X", 57635},    {"Ctrl+C", 57634},   {"Ctrl+V", 57637},    {"Alt+Backspace", 57643},
    {"Shift+Del", 57635}, {"Ctrl+Ins", 57634}, {"Shift+Ins", 57637}, {"F6", 57680},     {"Shift+F6", 57681},
};

}  // namespace

std::span<const Command> commandTable() { return kCommands; }

// Searches linearly in table order, returning the first row with the id or null for an unknown id.
const Command* findCommand(int id)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands), [id](const Command& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

// These spans view static arrays, so they stay valid for the whole run.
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
