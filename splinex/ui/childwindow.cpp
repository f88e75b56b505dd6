/*
 * Puts a form inside an MDI sub-window whose size is fixed to the form's. A Fixed frame ignores
 * close requests unless unload() has set unloading_ before calling close(). unloadForm finds the
 * frame that holds a form and unloads it.
 */
#include "childwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>

#include "pictures.h"

namespace splinex {

FormWindow::FormWindow(QMdiArea* area, QWidget* form, Kind kind) : kind_(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(form);
    setWindowIcon(applicationIcon());
    if (kind == Closable) {
        setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    } else {
        setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // The system menu keeps moving the form, but offers no way to close it.
        if (QMenu* menu = systemMenu()) {
            for (QAction* action : menu->actions())
                if (action->shortcuts().contains(QKeySequence(QKeySequence::Close)) ||
                    action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_F4))
                    menu->removeAction(action);
        }
    }
    area->addSubWindow(this);
    adjustSize();
    // Freezes the size just fitted to the form, so the frame cannot be resized.
    setFixedSize(size());
}

void FormWindow::unload()
{
    unloading_ = true;
    close();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (kind_ == Fixed && !unloading_) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

void unloadForm(QWidget* form)
{
    // Starts at the form itself and climbs through its parents, so a widget nested deeper in the
    // form still finds the frame.
    for (QWidget* w = form; w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<FormWindow*>(w)) {
            frame->unload();
            return;
        }
}

}  // namespace splinex
