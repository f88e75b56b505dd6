/*
 * Routes message boxes, text prompts, file dialogs, modal runs and popup menus through a
 * replaceable Toolkit: the free functions call current(), which is the installed one or else a
 * built-in QtToolkit. install swaps the active implementation and returns the previous one, so a
 * caller can put its own in and restore the old one later. QtToolkit builds the real Qt dialogs,
 * centres message and prompt boxes over the window that asked, and reformats the file dialogs'
 * date column through QLocale().
 */
#include "toolkit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace tk {
namespace {

// Null means the built-in QtToolkit; install stores a raw pointer and nothing here ever deletes
// it.
Toolkit* installed = nullptr;

QtToolkit& qtToolkit()
{
    static QtToolkit toolkit;
    return toolkit;
}

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    // Icon::None, and any value outside the enum, map to NoIcon.
    return QMessageBox::NoIcon;
}

QString captionOrAppName(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationName() : caption;
}

// The prompt box: the prompt on the left, 确定 and 取消 on the right, the entry below.
class PromptDialog : public QDialog {
public:
    PromptDialog(QWidget* parent, const QString& prompt, const QString& title, const QString& text) : QDialog(parent)
    {
        setObjectName(QStringLiteral("PromptDialog"));
        setWindowTitle(captionOrAppName(title));
        auto* layout = new QGridLayout(this);
        auto* label = new QLabel(prompt, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The 260-pixel minimum width stops a short prompt from producing a narrow box. The entry
        // below spans both columns.
        label->setMinimumWidth(260);
        auto* buttons = new QVBoxLayout;
        auto* ok = new QPushButton(QCoreApplication::translate("tk::Toolkit", "确定"), this);
        auto* cancel = new QPushButton(QCoreApplication::translate("tk::Toolkit", "取消"), this);
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addStretch();
        edit_ = new QLineEdit(text, this);
        edit_->setObjectName(QStringLiteral("PromptEdit"));
        // Typing at once replaces the offered text, and Enter answers with what was typed.
        edit_->selectAll();
        edit_->setFocus();
        // The buddy lets a mnemonic in the prompt text move focus to the entry.
        label->setBuddy(edit_);
        layout->addWidget(label, 0, 0);
        layout->addLayout(buttons, 0, 1);
        layout->addWidget(edit_, 1, 0, 1, 2);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    QString text() const { return edit_->text(); }

private:
    QLineEdit* edit_;
};

// A box belongs to the window that raised it: it opens over that window's middle (a form in
// a multiple-document frame is a window of its own to the user), not in the middle of the
// screen or of the whole frame, and stays on the screen.
void centreOnParent(QDialog& dialog, QWidget* parent)
{
    // With no parent the active window is used. The climb stops at the first top-level window or
    // QMdiSubWindow, and a missing or hidden owner leaves the dialog where Qt would place it.
    QWidget* window = parent ? parent : QApplication::activeWindow();
    while (window && !window->isWindow() && !qobject_cast<QMdiSubWindow*>(window))
        window = window->parentWidget();
    if (!window || !window->isVisible())
        return;
    const QRect owner =
        window->isWindow() ? window->frameGeometry() : QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    // adjustSize first, so the box's real size is known before centring.
    dialog.adjustSize();
    QRect frame(QPoint(), dialog.size());
    frame.moveCenter(owner.center());
    if (const QScreen* screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        // Right and bottom are clamped before left and top, so a box larger than the screen keeps
        // its top-left corner on it. Example: with the screen area ending at x 1919, a 400-wide
        // box centred at 1850 spans 1650..2049; moveRight gives 1520..1919.
        frame.moveRight(std::min(frame.right(), area.right()));
        frame.moveBottom(std::min(frame.bottom(), area.bottom()));
        frame.moveLeft(std::max(frame.left(), area.left()));
        frame.moveTop(std::max(frame.top(), area.top()));
    }
    dialog.move(frame.topLeft());
}

// The file dialogs' date column in the programs' Chinese form: Qt writes it in the system's
// locale, which may well be C.
class ChineseDatesModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Column 3 is QFileSystemModel's date-modified column. Only its display text is rebuilt,
        // and only when the source really is a QFileSystemModel; every other cell and role passes
        // through.
        constexpr int kDateColumn = 3;
        if (role == Qt::DisplayRole && index.column() == kDateColumn)
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

std::optional<QString> runFileDialog(QWidget* parent, const FileDialog& options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, options.title);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setProxyModel(new ChineseDatesModel(&dialog));
    dialog.setAcceptMode(mode);
    // Save mode accepts any name, open mode only an existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(options.filter.isEmpty() ? QCoreApplication::translate("tk::Toolkit", "所有文件 (*)")
                                                  : options.filter);
    if (!options.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(options.defaultSuffix);
    if (!options.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!options.initialName.isEmpty())
        dialog.selectFile(options.initialName);
    // Cancel, or an accept with nothing selected, gives nullopt; otherwise the first selected path
    // is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

Toolkit& current() { return installed ? *installed : qtToolkit(); }

Toolkit* install(Toolkit* toolkit)
{
    Toolkit* previous = installed;
    // Passing nullptr brings back the built-in QtToolkit.
    installed = toolkit;
    return previous;
}

Reply message(QWidget* parent, const QString& text, const QString& caption, Icon icon, Buttons buttons)
{
    return current().message(parent, Message{text, caption, icon, buttons});
}

std::optional<QString> prompt(QWidget* parent, const QString& promptText, const QString& title,
                              const QString& defaultText)
{
    return current().prompt(parent, promptText, title, defaultText);
}

std::optional<QString> saveFileName(QWidget* parent, const FileDialog& dialog)
{
    return current().saveFileName(parent, dialog);
}

std::optional<QString> openFileName(QWidget* parent, const FileDialog& dialog)
{
    return current().openFileName(parent, dialog);
}

int runModal(QDialog* dialog) { return current().runModal(dialog); }

QAction* popupMenu(QMenu* menu, const QPoint& globalPos) { return current().popupMenu(menu, globalPos); }

Reply QtToolkit::message(QWidget* parent, const Message& m)
{
    QMessageBox box(toQt(m.icon), captionOrAppName(m.caption), m.text, QMessageBox::NoButton, parent);
    struct Choice {
        const char* text;
        QMessageBox::ButtonRole role;
        Reply reply;
    };
    // Each list runs from the default button to the cancelling one. QT_TRANSLATE_NOOP only marks
    // the texts for extraction; they are translated when each button is added.
    std::vector<Choice> choices;
    switch (m.buttons) {
    case Buttons::Ok: choices = {{QT_TRANSLATE_NOOP("tk::Toolkit", "确定"), QMessageBox::AcceptRole, Reply::Ok}}; break;
    case Buttons::OkCancel:
        choices = {{QT_TRANSLATE_NOOP("tk::Toolkit", "确定"), QMessageBox::AcceptRole, Reply::Ok},
                   {QT_TRANSLATE_NOOP("tk::Toolkit", "取消"), QMessageBox::RejectRole, Reply::Cancel}};
        break;
    case Buttons::YesNo:
        choices = {{QT_TRANSLATE_NOOP("tk::Toolkit", "是(&Y)"), QMessageBox::YesRole, Reply::Yes},
                   {QT_TRANSLATE_NOOP("tk::Toolkit", "否(&N)"), QMessageBox::NoRole, Reply::No}};
        break;
    case Buttons::YesNoCancel:
        choices = {{QT_TRANSLATE_NOOP("tk::Toolkit", "是(&Y)"), QMessageBox::YesRole, Reply::Yes},
                   {QT_TRANSLATE_NOOP("tk::Toolkit", "否(&N)"), QMessageBox::NoRole, Reply::No},
                   {QT_TRANSLATE_NOOP("tk::Toolkit", "取消"), QMessageBox::RejectRole, Reply::Cancel}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, Reply>> buttons;
    for (const Choice& c : choices)
        buttons.emplace_back(box.addButton(QCoreApplication::translate("tk::Toolkit", c.text), c.role), c.reply);
    // The first choice is the default: Yes in YesNoCancel, Ok where Ok is alone.
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front().first));
    // Esc gives the cancelling answer: 取消 where there is one, else the only or the last button.
    box.setEscapeButton(buttons.back().first);
    centreOnParent(box, parent);
    box.exec();
    // The reply is looked up by the button that was clicked; if none of them was, the last
    // choice's reply, the same as Esc, is returned.
    for (const auto& [button, reply] : buttons)
        if (box.clickedButton() == button)
            return reply;
    return buttons.back().second;
}

// Cancel or Esc gives nullopt, while an accepted empty entry gives an empty string, so callers can
// tell the two apart.
std::optional<QString> QtToolkit::prompt(QWidget* parent, const QString& promptText, const QString& title,
                                         const QString& defaultText)
{
    PromptDialog dialog(parent, promptText, title, defaultText);
    centreOnParent(dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

std::optional<QString> QtToolkit::saveFileName(QWidget* parent, const FileDialog& dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptSave);
}

std::optional<QString> QtToolkit::openFileName(QWidget* parent, const FileDialog& dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptOpen);
}

// A wizard step hides itself while the next step runs in its place, and shows itself again
// or ends when that one ends. QDialog::exec fits neither: its loop ends as soon as the dialog
// hides, and a dialog that is done while hidden never ends it. This loop ends exactly when
// the dialog is done (or destroyed), whether it is shown or not.
int QtToolkit::runModal(QDialog* dialog)
{
    // The guard notices the dialog being destroyed while the loop runs; the result is then
    // Rejected and the dialog is not touched again.
    const QPointer<QDialog> guard(dialog);
    // Delete-on-close is held off during the loop so the result can still be read after the dialog
    // finishes; the deletion is then done with deleteLater.
    const bool deleteOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // The dialog is application-modal only for this run; its own modality is put back before
    // returning.
    const Qt::WindowModality modality = dialog->windowModality();
    dialog->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    loop.exec(QEventLoop::DialogExec);
    if (!guard)
        return QDialog::Rejected;
    const int result = dialog->result();
    dialog->setWindowModality(modality);
    if (deleteOnClose)
        dialog->deleteLater();
    return result;
}

// QMenu::exec blocks until the menu closes and returns the chosen action, or null when it is
// dismissed.
QAction* QtToolkit::popupMenu(QMenu* menu, const QPoint& globalPos) { return menu->exec(globalPos); }

}  // namespace tk
