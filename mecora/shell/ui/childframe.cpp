/*
 * Keeps one view inside a window of the main frame and reports that window's close and state
 * changes to the application. A close normally asks CMecoraApp::CanCloseFrame first and is ignored
 * when that refuses, while closeQuietly sets a flag that skips the question. When the base class
 * accepts the close, the application is told through OnFrameClosed, and the window is deleted
 * because it carries WA_DeleteOnClose.
 */
#include "childframe.h"

#include <QCloseEvent>

#include "mecora/shell/ui/images.h"
#include "mecora/shell/ui/mecoraapp.h"
#include "mecora/view/ui/mecoraview.h"

namespace mecora {

CChildFrame::CChildFrame(CMecoraApp& app, CMecoraView* view) : m_app(app), m_view(view)
{
    setObjectName(QStringLiteral("CChildFrame"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(documentIcon());
    setWidget(view);
}

// The walk goes up through every parent and not just one, since the view can sit below other
// widgets the subwindow places around it; a view that is in no frame gives null.
CChildFrame* CChildFrame::of(CMecoraView* view)
{
    for (QWidget* w = view; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CChildFrame*>(w))
            return frame;
    return nullptr;
}

void CChildFrame::closeQuietly()
{
    m_quiet = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    // The quiet flag set by closeQuietly skips the application's question entirely.
    if (!m_quiet && !m_app.CanCloseFrame(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // OnFrameClosed runs only when the base class left the event accepted, so a refused close
    // reports nothing.
    if (event->isAccepted())
        m_app.OnFrameClosed(*this);
}

void CChildFrame::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    // The main frame's caption depends on whether its active child is maximized.
    if (event->type() == QEvent::WindowStateChange)
        m_app.frameStateChanged();
}

}  // namespace mecora
