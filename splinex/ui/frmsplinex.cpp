/*
 * Runs the main window: an MDI area holding the parameter, result and About forms, a menu bar and
 * toolbar built from tables, and the job-file commands. Every menu item and tool button carries a
 * Command that run dispatches. Edit commands go through editTarget, which finds the focused line
 * edit, table or combo box and the active form, and canEdit decides from the same target which
 * actions are enabled. result_, jobPath_ and modified_ together describe the open job.
 * openResultForm starts an unsaved job, openJob and saveJob give it a path, resultClosed clears
 * it, and updateTitle and updateCommands show that state. keepChangesSafe asks before a form being
 * filled in or an unsaved result is replaced.
 */
#include "frmsplinex.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTableWidget>
#include <QToolBar>
#include <vector>

#include "childwindow.h"
#include "common/textfile.h"
#include "common/ui/helpwindow.h"
#include "common/ui/language.h"
#include "common/ui/toolkit.h"
#include "frmabout.h"
#include "frminvolute.h"
#include "frmparameter.h"
#include "optionsdialog.h"
#include "pictures.h"
#include "printing.h"
#include "settings.h"
#include "splinex/jobfile.h"
#include "tools.h"

namespace splinex {

// A menu entry: a caption of "-" is a separator; entries without a command (other than
// submenus) stay greyed out, as nothing in this program stands behind them.
struct frmSplinex::MenuItem {
    // Object name by which findChild later reaches the menu or action.
    const char* name;
    // Untranslated source text; addItems passes it through tr.
    const char* caption;
    // Null for no shortcut.
    const char* shortcut;
    Command command;
    // A non-empty list makes the entry a submenu, and its command is then unused.
    std::vector<MenuItem> items;  // a submenu
};

struct frmSplinex::ToolButton {
    // Object name, used by setSplineEntryEnabled and updateCommands.
    const char* key;
    // Serves as both the action's text and its tooltip.
    const char* tooltip;
    ToolImage image;
    Command command;
};

namespace {

QString warningCaption() { return frmSplinex::tr("注意"); }
// Filter for the .splx job files, with an all-files choice beside it.
QString jobFilter() { return frmSplinex::tr("花键计算文件 (*.splx);;所有文件 (*)"); }

// The focused control of the main window that an edit command acts on, and the active form.
struct EditTarget {
    // Each field stays null when the focused widget or the active form is not of that type, so at
    // most one of the line, table and combo fields is set.
    QLineEdit* line = nullptr;
    QTableWidget* table = nullptr;
    QComboBox* combo = nullptr;
    frminvolute* result = nullptr;
    frmparameter* parameter = nullptr;
};

// Plain text only; other clipboard content reads as empty, which disables Paste.
QString clipboardText() { return QGuiApplication::clipboard()->text(); }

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
    options_ = loadOptions();
    buildMenus();
    buildToolbar();
    resize(1024, 768);
    // The edit commands follow the focus, the active form and the clipboard.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateCommands(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { updateCommands(); });
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { updateCommands(); });
    // One call now so that the actions start in the right state before any signal arrives.
    updateCommands();
}

frmSplinex::~frmSplinex()
{
    // The forms go with the window's children: nothing of the window is updated for them.
    result_ = nullptr;
    // Children are deleted by the base-class destructors after this body runs. Cutting these
    // connections keeps signals fired during that teardown from reaching updateCommands.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
    disconnect(area_, nullptr, this, nullptr);
}

void frmSplinex::buildMenus()
{
    using C = Command;
    // Entries with C::None and no submenu, such as the other countries' spline items, end up
    // greyed out by addItems.
    const std::vector<MenuItem> menus = {
        {"mnuFile",
         QT_TRANSLATE_NOOP("splinex::frmSplinex", "文件（&F）"),
         nullptr,
         C::None,
         {
             {"mnuOpen", QT_TRANSLATE_NOOP("splinex::frmSplinex", "打开（&O）...."), "Ctrl+O", C::Open, {}},
             {"mnuSave", QT_TRANSLATE_NOOP("splinex::frmSplinex", "保存（&S）...."), "Ctrl+S", C::Save, {}},
             {"mnuAsSave", QT_TRANSLATE_NOOP("splinex::frmSplinex", "另存为（&E）...."), "Ctrl+E", C::SaveAs, {}},
             {"mnu0", "-", nullptr, C::None, {}},
             {"mnuPrint", QT_TRANSLATE_NOOP("splinex::frmSplinex", "打印（&P）...."), "Ctrl+P", C::Print, {}},
             {"mnu1", "-", nullptr, C::None, {}},
             {"mnuQuit", QT_TRANSLATE_NOOP("splinex::frmSplinex", "退出（&Q）"), "Ctrl+Q", C::Quit, {}},
         }},
        {"mnuEdit",
         QT_TRANSLATE_NOOP("splinex::frmSplinex", "编辑（&E）"),
         nullptr,
         C::None,
         {
             {"mnuCut", QT_TRANSLATE_NOOP("splinex::frmSplinex", "剪切（&X）     "), "Ctrl+X", C::Cut, {}},
             {"mnuCopy", QT_TRANSLATE_NOOP("splinex::frmSplinex", "复制（&C）     "), "Ctrl+C", C::Copy, {}},
             {"mnuAffix", QT_TRANSLATE_NOOP("splinex::frmSplinex", "粘贴（&V）     "), "Ctrl+V", C::Paste, {}},
             {"mnu4", "-", nullptr, C::None, {}},
             {"mnuAll", QT_TRANSLATE_NOOP("splinex::frmSplinex", "全选（&A）     "), "Ctrl+A", C::SelectAll, {}},
         }},
        {"mnuRun",
         QT_TRANSLATE_NOOP("splinex::frmSplinex", "花键计算（&R）"),
         nullptr,
         C::None,
         {
             {"mnuInvolute",
              QT_TRANSLATE_NOOP("splinex::frmSplinex", "公制渐开线花键"),
              nullptr,
              C::None,
              {
                  {"mnuGBInvoluteZ", QT_TRANSLATE_NOOP("splinex::frmSplinex", "渐开线花键轴...."), "F5", C::Shaft, {}},
                  {"mnuGBInvoluteK", QT_TRANSLATE_NOOP("splinex::frmSplinex", "渐开线花键孔...."), "F6", C::Hub, {}},
              }},
             {"mnu2", "-", nullptr, C::None, {}},
             {"mnuJKX",
              QT_TRANSLATE_NOOP("splinex::frmSplinex", "其它国家渐开线花键"),
              nullptr,
              C::None,
              {
                  {"mnuJKXZ", QT_TRANSLATE_NOOP("splinex::frmSplinex", "渐开线花键轴...."), "F7", C::None, {}},
                  {"mnuJKXK", QT_TRANSLATE_NOOP("splinex::frmSplinex", "渐开线花键孔...."), "F8", C::None, {}},
              }},
         }},
        {"mnuTools",
         QT_TRANSLATE_NOOP("splinex::frmSplinex", "工具（&T）"),
         nullptr,
         C::None,
         {
             {"mnuCalc", QT_TRANSLATE_NOOP("splinex::frmSplinex", "计算器"), nullptr, C::Calculator, {}},
             {"mnuArc", QT_TRANSLATE_NOOP("splinex::frmSplinex", "角度/弧度转换"), nullptr, C::AngleConverter, {}},
             {"mnu3", "-", nullptr, C::None, {}},
             {"mnulasdj", QT_TRANSLATE_NOOP("splinex::frmSplinex", "选项（&O）...."), nullptr, C::Options, {}},
         }},
        {"mnuHelps",
         QT_TRANSLATE_NOOP("splinex::frmSplinex", "帮助（&H）"),
         nullptr,
         C::None,
         {
             {"mnuHelp", QT_TRANSLATE_NOOP("splinex::frmSplinex", "内容？"), "F1", C::Help, {}},
             {"mnuAbout", QT_TRANSLATE_NOOP("splinex::frmSplinex", "关于花键计算（&A）...."), nullptr, C::About, {}},
         }},
    };
    for (const MenuItem& item : menus) {
        QMenu* menu = menuBar()->addMenu(tr(item.caption));
        menu->setObjectName(QString::fromUtf8(item.name));
        // The menu and its action share one name, so findChild<QMenu*> and findChild<QAction*> can
        // both reach it.
        menu->menuAction()->setObjectName(QString::fromUtf8(item.name));
        addItems(menu, item.items);
    }
    mnuFile_ = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    mnuRun_ = menuBar()->findChild<QMenu*>(QStringLiteral("mnuRun"));
    // The language of the next start, beside the guide and the About box.
    QMenu* help = menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelps"));
    help->addSeparator();
    help->addMenu(tk::languageMenu(this));
    // The recently opened jobs, in a submenu before 退出.
    mnuRecent_ = new QMenu(tr("最近的文件（&R）"), mnuFile_);
    mnuRecent_->setObjectName(QStringLiteral("mnuRecent"));
    // "mnu1" is the separator that addItems named just before 退出, so the recent-files submenu
    // lands between 打印 and 退出.
    mnuFile_->insertMenu(findChild<QAction*>(QStringLiteral("mnu1")), mnuRecent_);
    // The file menu lists the open forms at its end, so that a hidden one can be brought forward.
    connect(mnuFile_, &QMenu::aboutToShow, this, [this] {
        listRecentJobs();
        listWindows();
    });
    // Opening the Edit menu refreshes its items, since the focus or the clipboard may have changed
    // unnoticed.
    connect(menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, this,
            [this] { updateCommands(); });
    // The splines of other countries' standards are not part of this program: their items stay
    // greyed out and say so.
    menuBar()->findChild<QMenu*>(QStringLiteral("mnuJKX"))->setToolTipsVisible(true);
    for (const char* name : {"mnuJKXZ", "mnuJKXK"}) {
        QAction* item = findChild<QAction*>(QString::fromUtf8(name));
        item->setToolTip(tr("其它国家标准的渐开线花键在本程序中尚未提供"));
        item->setStatusTip(item->toolTip());
    }
}

// Walks the table recursively: a "-" caption adds a named separator, a non-empty item list adds a
// submenu, and anything else adds an action bound to its command.
void frmSplinex::addItems(QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (QString::fromUtf8(item.caption) == QLatin1String("-")) {
            menu->addSeparator()->setObjectName(QString::fromUtf8(item.name));
            continue;
        }
        if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(tr(item.caption));
            sub->setObjectName(QString::fromUtf8(item.name));
            addItems(sub, item.items);
            continue;
        }
        QAction* action = menu->addAction(tr(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
        action->setEnabled(item.command != Command::None);
        const Command command = item.command;
        // The command is captured by value, so each action keeps its own.
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
    }
}

void frmSplinex::buildToolbar()
{
    const ToolButton buttons[] = {
        {"barOpen", QT_TRANSLATE_NOOP("splinex::frmSplinex", "打开"), ToolImage::Open, Command::Open},
        {"barSave", QT_TRANSLATE_NOOP("splinex::frmSplinex", "保存"), ToolImage::Save, Command::Save},
        {"barCopy", QT_TRANSLATE_NOOP("splinex::frmSplinex", "复制"), ToolImage::Copy, Command::Copy},
        {"barCut", QT_TRANSLATE_NOOP("splinex::frmSplinex", "剪切"), ToolImage::Cut, Command::Cut},
        {"barAffix", QT_TRANSLATE_NOOP("splinex::frmSplinex", "粘贴"), ToolImage::Paste, Command::Paste},
        {"barGBInvZ", QT_TRANSLATE_NOOP("splinex::frmSplinex", "公制外花键"), ToolImage::ExternalSpline,
         Command::Shaft},
        {"barGBInvK", QT_TRANSLATE_NOOP("splinex::frmSplinex", "公制内花键"), ToolImage::InternalSpline, Command::Hub},
        {"barExit", QT_TRANSLATE_NOOP("splinex::frmSplinex", "离开"), ToolImage::Exit, Command::Quit},
    };
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(24, 24));
    for (const ToolButton& button : buttons) {
        QAction* action = toolbar_->addAction(toolIcon(button.image), tr(button.tooltip));
        action->setObjectName(QString::fromUtf8(button.key));
        action->setToolTip(tr(button.tooltip));
        // Every button in the table has a command, so they all start enabled; updateCommands may
        // later disable some.
        action->setEnabled(button.command != Command::None);
        const Command command = button.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
    }
}

// Central dispatch for every menu item, shortcut and tool button.
void frmSplinex::run(Command command)
{
    switch (command) {
    case Command::None: break;
    case Command::Quit: close(); break;
    case Command::Shaft: openParameterForm(kShaft); break;
    case Command::Hub: openParameterForm(kHub); break;
    case Command::Help: tk::showHelpForFocus(); break;
    case Command::About: showAbout(); break;
    case Command::Open: openJobCommand(); break;
    case Command::Save: saveJob(false); break;
    case Command::SaveAs: saveJob(true); break;
    case Command::Print: printResult(); break;
    case Command::Cut: edit(EditCommand::Cut); break;
    case Command::Copy: edit(EditCommand::Copy); break;
    case Command::Paste: edit(EditCommand::Paste); break;
    case Command::SelectAll: edit(EditCommand::SelectAll); break;
    case Command::Calculator: showCalculator(); break;
    case Command::AngleConverter: showAngleConverter(); break;
    case Command::Options: showOptions(); break;
    }
}

void frmSplinex::setSplineEntryEnabled(bool enabled)
{
    // Disabling the menu's action greys the whole 花键计算 menu.
    mnuRun_->menuAction()->setEnabled(enabled);
    // The shortcuts F5 and F6 live on the actions themselves: they follow the menu.
    for (const char* name : {"mnuGBInvoluteZ", "mnuGBInvoluteK", "barGBInvZ", "barGBInvK"})
        findChild<QAction*>(QString::fromUtf8(name))->setEnabled(enabled);
}

void frmSplinex::openParameterForm(std::uint8_t styles)
{
    // The kind is stored before the form opens, so parameters always names the spline being
    // entered.
    parameters.styles = styles;
    auto* form = new frmparameter(*this, styles);
    form->setWindowTitle(styles == kShaft ? tr("圆柱直齿渐开线花键轴参数输入") : tr("圆柱直齿渐开线花键孔参数输入"));
    // A Fixed frame matches the form's fixed-size layout.
    auto* frame = new FormWindow(area_, form, FormWindow::Fixed);
    frame->show();
    // The focus is set after show, once the form can take it.
    form->focusFirstBox();
}

void frmSplinex::openResultForm()
{
    // The form is built from the current parameters. It becomes the job's result with no path and
    // marked modified; openJob overrides both afterwards.
    auto* form = new frminvolute(*this);
    auto* frame = new FormWindow(area_, form, FormWindow::Fixed);
    // A new calculation is a job not saved yet.
    result_ = form;
    jobPath_.clear();
    modified_ = true;
    // The form is captured so that resultClosed can tell whether it is still the current result.
    connect(form, &QObject::destroyed, this, [this, form] { resultClosed(form); });
    frame->show();
    updateTitle();
    updateCommands();
}

frmparameter* frmSplinex::parameterForm() const
{
    // Returns the first sub-window holding a parameter form, or null when none is open.
    for (QMdiSubWindow* window : area_->subWindowList())
        if (auto* form = qobject_cast<frmparameter*>(window->widget()))
            return form;
    return nullptr;
}

void frmSplinex::resultClosed(frminvolute* form)
{
    // A result form destroyed after another has taken its place is ignored. For example, openJob
    // unloads the old form and opens a new one, and the old form's destroyed signal comes later
    // without clearing the new job.
    if (result_ != form)
        return;
    result_ = nullptr;
    jobPath_.clear();
    modified_ = false;
    updateTitle();
    updateCommands();
}

void frmSplinex::markJobChanged()
{
    modified_ = true;
    updateTitle();
}

void frmSplinex::updateTitle()
{
    if (!result_) {
        setWindowTitle(QStringLiteral("Splinex"));
        setWindowModified(false);
        return;
    }
    const QString name = jobPath_.isEmpty() ? tr("未命名") : QFileInfo(jobPath_).fileName();
    // "[*]" is where Qt shows the modified marker when setWindowModified is true; an unsaved new
    // result reads "未命名[*] - Splinex".
    setWindowTitle(QStringLiteral("%1[*] - Splinex").arg(name));
    setWindowModified(modified_);
}

void frmSplinex::updateCommands()
{
    const bool result = result_ != nullptr;
    // Save, Save As and Print need a result form.
    for (const char* name : {"mnuSave", "mnuAsSave", "mnuPrint", "barSave"})
        findChild<QAction*>(QString::fromUtf8(name))->setEnabled(result);
    const struct {
        EditCommand command;
        const char* item;
        const char* button;
    } edits[] = {{EditCommand::Cut, "mnuCut", "barCut"},
                 {EditCommand::Copy, "mnuCopy", "barCopy"},
                 {EditCommand::Paste, "mnuAffix", "barAffix"},
                 {EditCommand::SelectAll, "mnuAll", nullptr}};
    for (const auto& e : edits) {
        const bool enabled = canEdit(e.command);
        findChild<QAction*>(QString::fromUtf8(e.item))->setEnabled(enabled);
        if (e.button)
            findChild<QAction*>(QString::fromUtf8(e.button))->setEnabled(enabled);
    }
}

// Returns true when nothing would be lost. A parameter form must be confirmed with OK first. An
// unsaved result then asks Yes, No or Cancel: Yes returns whatever saveJob returns, so a cancelled
// save dialog also stops the caller; No discards; Cancel stops.
bool frmSplinex::keepChangesSafe()
{
    if (parameterForm()) {
        const tk::Reply reply = tk::message(this, tr("正在输入的花键参数将被关闭, 继续吗?"), warningCaption(),
                                            tk::Icon::Question, tk::Buttons::OkCancel);
        if (reply != tk::Reply::Ok)
            return false;
    }
    if (!result_ || !modified_)
        return true;
    const tk::Reply reply = tk::message(this, tr("当前的花键计算尚未保存, 保存吗?"), warningCaption(),
                                        tk::Icon::Question, tk::Buttons::YesNoCancel);
    if (reply == tk::Reply::Cancel)
        return false;
    return reply == tk::Reply::No || saveJob(false);
}

void frmSplinex::openJobCommand()
{
    if (!keepChangesSafe())
        return;
    tk::FileDialog dialog;
    dialog.filter = jobFilter();
    const std::optional<QString> path = tk::openFileName(this, dialog);
    if (path && !path->isEmpty())
        openJob(*path);
}

bool frmSplinex::openJob(const QString& path)
{
    std::string bytes;
    // The path is converted to the local file-system encoding before the byte read.
    if (!common::readWholeFile(QFile::encodeName(path).toStdString(), bytes)) {
        tk::message(this, tr("无法读取文件 %1").arg(path), warningCaption(), tk::Icon::Warning);
        return false;
    }
    // A file that does not read as a job is refused with the parser's reason, and the forms stay
    // as they were.
    const JobReading reading = ReadJob(bytes);
    if (!reading.params) {
        tk::message(this, tr("无法打开 %1:\n%2").arg(QFileInfo(path).fileName(), QString::fromStdString(reading.error)),
                    warningCaption(), tk::Icon::Warning);
        return false;
    }
    // Only one spline is entered or shown at a time: the forms open now make room.
    for (QMdiSubWindow* window : area_->subWindowList())
        if (qobject_cast<frminvolute*>(window->widget()) || qobject_cast<frmparameter*>(window->widget()))
            unloadForm(window->widget());
    parameters = *reading.params;
    // No parameter form runs here to disable spline entry, so it is done directly.
    setSplineEntryEnabled(false);
    openResultForm();
    // These follow openResultForm, which has just cleared the path and marked the job modified.
    jobPath_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    addRecentJob(jobPath_);
    updateTitle();
    return true;
}

// Returns false with no result form, when the name dialog is cancelled or when writing fails. A
// name is asked for on Save As or when the job has no path yet.
bool frmSplinex::saveJob(bool chooseName)
{
    if (!result_)
        return false;
    QString path = jobPath_;
    if (chooseName || path.isEmpty()) {
        tk::FileDialog dialog;
        dialog.filter = jobFilter();
        dialog.defaultSuffix = QStringLiteral("splx");
        dialog.initialName = jobPath_;
        const std::optional<QString> chosen = tk::saveFileName(this, dialog);
        if (!chosen || chosen->isEmpty())
            return false;
        // WithJobExtension gives the chosen name the job extension.
        path = QString::fromStdString(WithJobExtension(chosen->toStdString()));
    }
    // Saves the parameters that the result form calculated, taken from its calculation.
    if (!common::writeFileAtomically(QFile::encodeName(path).toStdString(), JobText(result_->calculation().params))) {
        tk::message(this, tr("无法写入文件 %1").arg(path), warningCaption(), tk::Icon::Warning);
        return false;
    }
    jobPath_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    addRecentJob(jobPath_);
    updateTitle();
    return true;
}

void frmSplinex::printResult()
{
    if (result_)
        showPrintPreview(this, MakePrintout(result_->calculation()));
}

void frmSplinex::showCalculator()
{
    // Created on first use; later calls bring the same dialog forward while it exists.
    if (!calculator_) {
        calculator_ = new CalculatorDialog(this);
        calculator_->setAttribute(Qt::WA_DeleteOnClose);
    }
    calculator_->show();
    calculator_->raise();
    calculator_->activateWindow();
}

void frmSplinex::showAngleConverter()
{
    if (!angle_) {
        angle_ = new AngleDialog(this);
        angle_->setAttribute(Qt::WA_DeleteOnClose);
    }
    angle_->show();
    angle_->raise();
    angle_->activateWindow();
}

void frmSplinex::showOptions()
{
    OptionsDialog dialog(options_, this);
    // Options are stored and saved only when the dialog is accepted.
    if (tk::runModal(&dialog) != QDialog::Accepted)
        return;
    options_ = dialog.options();
    saveOptions(options_);
}

namespace {

EditTarget editTarget(const QMainWindow& main, QMdiArea* area)
{
    EditTarget t;
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf does not cross window boundaries, so focus in a separate dialog, such as the
    // calculator, counts as no target.
    if (focus && main.isAncestorOf(focus)) {
        t.line = qobject_cast<QLineEdit*>(focus);
        t.table = qobject_cast<QTableWidget*>(focus);
        t.combo = qobject_cast<QComboBox*>(focus);
    }
    if (QMdiSubWindow* active = area->activeSubWindow()) {
        t.result = qobject_cast<frminvolute*>(active->widget());
        t.parameter = qobject_cast<frmparameter*>(active->widget());
    }
    return t;
}

}  // namespace

bool frmSplinex::canEdit(EditCommand command) const
{
    const EditTarget t = editTarget(*this, area_);
    // Cut and Paste into a line need it to be writable.
    const bool editable = t.line && !t.line->isReadOnly();
    switch (command) {
    case EditCommand::Cut: return editable;
    case EditCommand::Copy: return t.line || t.table || t.combo || t.result;
    // A parameter form takes any text and judges it itself in pasteText, so a focused read-only or
    // absent box does not block Paste there.
    case EditCommand::Paste: return !clipboardText().isEmpty() && (editable || t.parameter);
    case EditCommand::SelectAll: return t.line || t.table || t.result;
    }
    return false;
}

void frmSplinex::edit(EditCommand command)
{
    const EditTarget t = editTarget(*this, area_);
    switch (command) {
    case EditCommand::Cut:
        // Without a selection the whole text goes, as the command promises something.
        if (t.line && !t.line->isReadOnly()) {
            if (!t.line->hasSelectedText())
                t.line->selectAll();
            t.line->cut();
        }
        break;
    case EditCommand::Copy:
        if (t.line) {
            // Copies the selection, or the whole text when nothing is selected.
            QGuiApplication::clipboard()->setText(t.line->hasSelectedText() ? t.line->selectedText() : t.line->text());
        } else if (t.combo) {
            QGuiApplication::clipboard()->setText(t.combo->currentText());
        } else if (t.result && t.table) {
            t.result->copyTable();
        } else if (t.result) {
            t.result->copyAll();
        }
        break;
    case EditCommand::Paste:
        // The parameter form takes precedence even when one of its boxes is focused; pasteText
        // puts numbers into that box itself.
        if (t.parameter)
            t.parameter->pasteText(clipboardText());
        else if (t.line && !t.line->isReadOnly())
            t.line->paste();
        break;
    case EditCommand::SelectAll:
        if (t.line)
            t.line->selectAll();
        else if (t.table)
            t.table->selectAll();
        else if (t.result)
            t.result->selectTable();
        break;
    }
    // Cut, Paste and Select All change the selection or the clipboard, so the enabled states are
    // refreshed.
    updateCommands();
}

void frmSplinex::listRecentJobs()
{
    mnuRecent_->clear();
    const QStringList jobs = recentJobs();
    int number = 1;
    for (const QString& path : jobs) {
        // The list is numbered from 1 with a mnemonic: the third path reads "&3 path" and its
        // action is named "mnuRecent3".
        QAction* item = mnuRecent_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(path));
        item->setObjectName(QStringLiteral("mnuRecent%1").arg(number - 1));
        connect(item, &QAction::triggered, this, [this, path] {
            if (!keepChangesSafe())
                return;
            // A job that no longer exists is reported and dropped from the list, and nothing is
            // opened.
            if (!QFileInfo::exists(path)) {
                tk::message(this, tr("文件 %1 已不存在").arg(path), warningCaption(), tk::Icon::Warning);
                removeRecentJob(path);
                return;
            }
            openJob(path);
        });
    }
    // With no recent jobs the submenu stays visible but greyed out.
    mnuRecent_->menuAction()->setEnabled(!jobs.isEmpty());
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
    // The separator and items added the last time the menu opened are removed and deleted, so they
    // do not pile up. With two forms open the menu ends in a separator, "&1 title" and "&2 title",
    // and the active form is checked.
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
