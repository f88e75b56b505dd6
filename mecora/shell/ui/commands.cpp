/*
 * Holds the command table and the menu, toolbar and accelerator lists the main frame builds from,
 * plus the lookup and availability helpers over them. Each Command row pairs an id with
 * untranslated texts, a target level, a handler and optional enabled and checked tests.
 * commandText translates a text only when it is shown, findCommand finds a row by id, and
 * isAvailable decides whether a row can run in a given CommandContext. The lists name commands by
 * id only, with 0 marking a separator, so a command's texts and behaviour live in exactly one row.
 */
#include "commands.h"

#include <QCoreApplication>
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

// The recent-file rows have consecutive ids from kRecentFileFirst, so c.id - kRecentFileFirst is
// the slot's index and the slot is usable only while the list holds more entries than that; with
// two recent files, kRecentFileFirst + 1 gives index 1 and is available, while kRecentFileFirst +
// 2 gives index 2 and is not.
bool hasRecentFile(const CommandContext& c) { return c.app.recentFiles().size() > c.id - kRecentFileFirst; }

// The table's texts are marked for lupdate here, and translated where the frame shows them
// (commandText): a table cannot call tr().
const Command kCommands[] = {
    // File
    {kFileNew, QT_TRANSLATE_NOOP("mecora::commands", "新建(&N)"), "Ctrl+N",
     QT_TRANSLATE_NOOP("mecora::commands", "建立新文档"), QT_TRANSLATE_NOOP("mecora::commands", "新建"), T::Application,
     [](CommandContext& c) { c.app.OnFileNew(); }},
    {kFileOpen, QT_TRANSLATE_NOOP("mecora::commands", "打开(&O)..."), "Ctrl+O",
     QT_TRANSLATE_NOOP("mecora::commands", "打开一个现有文档"), QT_TRANSLATE_NOOP("mecora::commands", "打开"),
     T::Application, [](CommandContext& c) { c.app.OnFileOpen(); }},
    {kFileClose, QT_TRANSLATE_NOOP("mecora::commands", "关闭(&C)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "关闭活动文档"), QT_TRANSLATE_NOOP("mecora::commands", "关闭"), T::Document,
     [](CommandContext& c) { c.app.OnFileClose(*c.document); }},
    {kFileSave, QT_TRANSLATE_NOOP("mecora::commands", "保存(&S)"), "Ctrl+S",
     QT_TRANSLATE_NOOP("mecora::commands", "保存活动文档"), QT_TRANSLATE_NOOP("mecora::commands", "保存"), T::Document,
     [](CommandContext& c) { c.app.OnFileSave(*c.document); }},
    {kFileSaveAs, QT_TRANSLATE_NOOP("mecora::commands", "另存为(&A)..."), "",
     QT_TRANSLATE_NOOP("mecora::commands", "将活动文档以一个新文件名保存"),
     QT_TRANSLATE_NOOP("mecora::commands", "另存为"), T::Document,
     [](CommandContext& c) { c.app.OnFileSaveAs(*c.document); }},
    {kFilePrintSetup, QT_TRANSLATE_NOOP("mecora::commands", "打印设置(&R)..."), "",
     QT_TRANSLATE_NOOP("mecora::commands", "改变打印机及打印选项"), QT_TRANSLATE_NOOP("mecora::commands", "打印设置"),
     T::Application, [](CommandContext& c) { c.app.OnFilePrintSetup(); }},
    {kFilePrint, QT_TRANSLATE_NOOP("mecora::commands", "打印(&P)..."), "Ctrl+P",
     QT_TRANSLATE_NOOP("mecora::commands", "打印活动文档"), QT_TRANSLATE_NOOP("mecora::commands", "打印"), T::View,
     [](CommandContext& c) { c.view->OnFilePrint(); }},
    {kFilePrintDirect, "", "", "", "", T::View, [](CommandContext& c) { c.view->OnFilePrintDirect(); }},
    {kFilePrintPreview, QT_TRANSLATE_NOOP("mecora::commands", "打印预览(&V)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "显示整页"), QT_TRANSLATE_NOOP("mecora::commands", "打印预览"), T::View,
     [](CommandContext& c) { c.view->OnFilePrintPreview(); }},
    {kRecentFileFirst, QT_TRANSLATE_NOOP("mecora::commands", "最近文件"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "打开该文档"), "", T::Application,
     [](CommandContext& c) { c.app.OnFileMruFile(c.id); }, hasRecentFile},
    {kRecentFileFirst + 1, "", "", QT_TRANSLATE_NOOP("mecora::commands", "打开该文档"), "", T::Application,
     [](CommandContext& c) { c.app.OnFileMruFile(c.id); }, hasRecentFile},
    {kRecentFileFirst + 2, "", "", QT_TRANSLATE_NOOP("mecora::commands", "打开该文档"), "", T::Application,
     [](CommandContext& c) { c.app.OnFileMruFile(c.id); }, hasRecentFile},
    {kRecentFileFirst + 3, "", "", QT_TRANSLATE_NOOP("mecora::commands", "打开该文档"), "", T::Application,
     [](CommandContext& c) { c.app.OnFileMruFile(c.id); }, hasRecentFile},
    {kAppExit, QT_TRANSLATE_NOOP("mecora::commands", "退出(&X)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "退出应用程序；提示保存文档"), QT_TRANSLATE_NOOP("mecora::commands", "退出"),
     T::Application, [](CommandContext& c) { c.app.OnAppExit(); }},
    // Edit: this program has nothing to edit; always greyed.
    {kEditUndo, QT_TRANSLATE_NOOP("mecora::commands", "撤消(&U)"), "Ctrl+Z",
     QT_TRANSLATE_NOOP("mecora::commands", "撤消最后一步操作"), QT_TRANSLATE_NOOP("mecora::commands", "撤消")},
    {kEditCut, QT_TRANSLATE_NOOP("mecora::commands", "剪切(&T)"), "Ctrl+X",
     QT_TRANSLATE_NOOP("mecora::commands", "剪切被选对象并将其置于剪贴板上"),
     QT_TRANSLATE_NOOP("mecora::commands", "剪切")},
    {kEditCopy, QT_TRANSLATE_NOOP("mecora::commands", "复制(&C)"), "Ctrl+C",
     QT_TRANSLATE_NOOP("mecora::commands", "复制被选对象并将其置于剪贴板上"),
     QT_TRANSLATE_NOOP("mecora::commands", "复制")},
    {kEditPaste, QT_TRANSLATE_NOOP("mecora::commands", "粘贴(&P)"), "Ctrl+V",
     QT_TRANSLATE_NOOP("mecora::commands", "插入剪贴板内容"), QT_TRANSLATE_NOOP("mecora::commands", "粘贴")},
    // View
    {kViewToolBar, QT_TRANSLATE_NOOP("mecora::commands", "工具栏(&T)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "显示或隐藏工具栏"), QT_TRANSLATE_NOOP("mecora::commands", "显隐工具栏"),
     T::MainFrame, [](CommandContext& c) { c.frame.OnViewToolBar(); }, nullptr,
     [](const CommandContext& c) { return c.frame.isToolBarShown(); }},
    {kViewStatusBar, QT_TRANSLATE_NOOP("mecora::commands", "状态栏(&S)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "显示或隐藏状态栏"), QT_TRANSLATE_NOOP("mecora::commands", "显隐状态栏"),
     T::MainFrame, [](CommandContext& c) { c.frame.OnViewStatusBar(); }, nullptr,
     [](const CommandContext& c) { return c.frame.isStatusBarShown(); }},
    // Window
    {kWindowNew, QT_TRANSLATE_NOOP("mecora::commands", "新建窗口(&N)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "为活动文档打开另一个窗口"),
     QT_TRANSLATE_NOOP("mecora::commands", "新建窗口"), T::MainFrame, [](CommandContext& c) { c.frame.OnWindowNew(); },
     [](const CommandContext& c) { return c.document != nullptr; }},
    {kWindowCascade, QT_TRANSLATE_NOOP("mecora::commands", "层叠(&C)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "排列窗口成相互重叠"), QT_TRANSLATE_NOOP("mecora::commands", "层叠窗口"),
     T::MainFrame, [](CommandContext& c) { c.frame.OnWindowCascade(); }},
    {kWindowTile, QT_TRANSLATE_NOOP("mecora::commands", "平铺(&T)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "排列窗口成互不重叠"), QT_TRANSLATE_NOOP("mecora::commands", "平铺窗口"),
     T::MainFrame, [](CommandContext& c) { c.frame.OnWindowTile(); }},
    {kWindowArrange, QT_TRANSLATE_NOOP("mecora::commands", "排列图标(&A)"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "将图标排列在窗口底部"), QT_TRANSLATE_NOOP("mecora::commands", "排列图标"),
     T::MainFrame, [](CommandContext& c) { c.frame.OnWindowArrange(); }},
    // The view's part-design and report commands: the key and spring designs plug their
    // handlers in here. Without a handler a command stays greyed.
    {kKeyDesign, QT_TRANSLATE_NOOP("mecora::commands", "键设计"), "", "", "", T::View,
     [](CommandContext& c) { OnKeyDesign(c.view); }},
    {kKeyCheck, QT_TRANSLATE_NOOP("mecora::commands", "键校核"), "", "", "", T::View,
     [](CommandContext& c) { OnKeyCheck(c.view); }},
    {kSpringDesign, QT_TRANSLATE_NOOP("mecora::commands", "弹簧设计"), "", "", "", T::View,
     [](CommandContext& c) { OnSpringDesign(c.view); }},
    {kSpringSearch, QT_TRANSLATE_NOOP("mecora::commands", "弹簧选型"), "",
     QT_TRANSLATE_NOOP("mecora::commands", "列出满足设计条件的全部弹簧"),
     QT_TRANSLATE_NOOP("mecora::commands", "弹簧选型"), T::View, [](CommandContext& c) { OnSpringSearch(c.view); }},
    {kSplineDesign, QT_TRANSLATE_NOOP("mecora::commands", "花键设计"), "", "", ""},
    // The view's own Ctrl+G opens the drawing too; the menu names no shortcut of its own,
    // since two actions with one shortcut would leave Qt firing neither.
    {kDrawing, QT_TRANSLATE_NOOP("mecora::commands", "零件图..."), "",
     QT_TRANSLATE_NOOP("mecora::commands", "显示当前键或弹簧设计的零件图"),
     QT_TRANSLATE_NOOP("mecora::commands", "零件图"), T::View, [](CommandContext& c) { c.view->OnDrawing(); }},
    {kKeyReport, QT_TRANSLATE_NOOP("mecora::commands", "生成键设计报告"), "", "", "", T::View,
     [](CommandContext& c) {
         // A view without a document exports nothing, so the report is skipped instead of
         // dereferencing null.
         if (const CMecoraDoc* doc = c.view->GetDocument())
             OnKeyReportExport(c.view, *doc);
     }},
    {kSpringReport, QT_TRANSLATE_NOOP("mecora::commands", "生成弹簧设计报告"), "", "", "", T::View,
     [](CommandContext& c) {
         // Same guard as the key report: nothing is exported without a document.
         if (const CMecoraDoc* doc = c.view->GetDocument())
             OnSpringReportExport(c.view, *doc);
     }},
    // Help
    {kHelpGuide, QT_TRANSLATE_NOOP("mecora::commands", "用户指南(&H)"), "F1",
     QT_TRANSLATE_NOOP("mecora::commands", "打开用户指南, 到讲当前窗口的一节"),
     QT_TRANSLATE_NOOP("mecora::commands", "用户指南"), T::Application,
     [](CommandContext&) { tk::showHelpForFocus(); }},
    {kAppAbout, QT_TRANSLATE_NOOP("mecora::commands", "关于Mecora(&A)..."), "", "", "", T::Application,
     [](CommandContext& c) { c.app.OnAppAbout(); }},
    // Panes: the view is never split, so nobody handles them.
    {kNextPane, "", "", "", ""},
    {kPreviousPane, "", "", "", ""},
};

// The popup used while no document is open lists only commands whose handlers need no document or
// view. Only the first recent-file id appears here; the three rows after it carry no caption.
const int kFile128[] = {kFileNew, kFileOpen, 0, kFilePrintSetup, 0, kRecentFileFirst, 0, kAppExit};
const int kView[] = {kViewToolBar, kViewStatusBar};
const int kHelp[] = {kHelpGuide, 0, kAppAbout};
// The menu bar with no document open has just File, View and Help.
const MenuPopup kMenu128[] = {{QT_TRANSLATE_NOOP("mecora::commands", "文件(&F)"), kFile128},
                              {QT_TRANSLATE_NOOP("mecora::commands", "查看(&V)"), kView},
                              {QT_TRANSLATE_NOOP("mecora::commands", "帮助(&H)"), kHelp}};

// With a document active, the File popup adds the Document-level and View-level commands,
// including the two report exports.
const int kFile129[] = {kFileNew,         kFileOpen, kFileClose, kFileSave,         kFileSaveAs,     kKeyReport,
                        kSpringReport,    0,         kFilePrint, kFilePrintPreview, kFilePrintSetup, 0,
                        kRecentFileFirst, 0,         kAppExit};
// None of these rows has a handler, so isAvailable returns false for each of them and the Edit
// items are always greyed.
const int kEdit[] = {kEditUndo, 0, kEditCut, kEditCopy, kEditPaste};
// The Window popup holds these four commands; the window list is placed after the last of them,
// kWindowArrange.
const int kWindow[] = {kWindowNew, kWindowCascade, kWindowTile, kWindowArrange};
// kSplineDesign has no handler, so it always shows greyed among the design commands.
const int kDesign[] = {kKeyDesign, kKeyCheck, kSpringDesign, kSpringSearch, kSplineDesign, 0, kDrawing};
const MenuPopup kMenu129[] = {{QT_TRANSLATE_NOOP("mecora::commands", "文件(&F)"), kFile129},
                              {QT_TRANSLATE_NOOP("mecora::commands", "编辑(&E)"), kEdit},
                              {QT_TRANSLATE_NOOP("mecora::commands", "查看(&V)"), kView},
                              {QT_TRANSLATE_NOOP("mecora::commands", "窗口(&W)"), kWindow},
                              {QT_TRANSLATE_NOOP("mecora::commands", "零件设计"), kDesign},
                              {QT_TRANSLATE_NOOP("mecora::commands", "帮助(&H)"), kHelp}};

// toolbarImage draws a picture for each of the eight ids listed here; the cut, copy and paste
// buttons stay greyed because their rows have no handler.
const int kToolbar[] = {kFileNew, kFileOpen, kFileSave, 0, kEditCut, kEditCopy, kEditPaste, 0, kFilePrint, kAppAbout};

// Several keys can name one id, for example Ctrl+Z and Alt+Backspace both name kEditUndo. F6 and
// Shift+F6 name the pane rows, which have no handler, so these two keys do nothing.
const Accelerator kAccelerators[] = {
    {"Ctrl+N", kFileNew},    {"Ctrl+O", kFileOpen},       {"Ctrl+S", kFileSave},
    {"Ctrl+P", kFilePrint},  {"Ctrl+Z", kEditUndo},       {"Ctrl+X", kEditCut},
    {"Ctrl+C", kEditCopy},   {"Ctrl+V", kEditPaste},      {"Alt+Backspace", kEditUndo},
    {"Shift+Del", kEditCut}, {"Ctrl+Ins", kEditCopy},     {"Shift+Ins", kEditPaste},
    {"F6", kNextPane},       {"Shift+F6", kPreviousPane},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Command> commandTable() { return kCommands; }

QString commandText(const char* text)
{
    // An empty text returns an empty string without a lookup. Any other text is looked up under
    // "mecora::commands", the same context the table marks it with, and Qt hands back the source
    // text when no translation exists.
    return *text ? QCoreApplication::translate("mecora::commands", text) : QString();
}

const Command* findCommand(int id)
{
    // The search is linear and returns the first row with the id, or null when none matches.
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
    // A row without a handler is never available, whatever its target; this covers the Edit, pane
    // and spline rows.
    if (!command.handler)
        return false;
    bool reached = false;
    // Each level is reached only when the context holds that object, for example a View command
    // needs an active view.
    switch (command.target) {
    case T::View: reached = context.view != nullptr; break;
    case T::Document: reached = context.document != nullptr; break;
    case T::ChildFrame: reached = context.child != nullptr; break;
    // The main frame and the application are held by reference in every context, so these two
    // levels are always reached.
    case T::MainFrame:
    case T::Application: reached = true; break;
    // Nobody is only the default target of rows without a handler, which were already refused
    // above.
    case T::Nobody: break;
    }
    // The row's own test runs only once its level is reached, so with no document open kWindowNew
    // is greyed even though the main frame is always reached.
    return reached && (!command.enabled || command.enabled(context));
}

}  // namespace mecora
