#include "opendocument.h"

#include <QFileInfo>

#include "mecora/view/ui/mecoraview.h"

namespace mecora {

OpenDocument::OpenDocument(std::unique_ptr<CMecoraDoc> doc, QString title, QString path)
    : m_doc(std::move(doc)), m_title(std::move(title)), m_path(std::move(path))
{
}

OpenDocument::~OpenDocument()
{
    // Each view takes itself off the list as it lets go, so go through a copy.
    const QList<CMecoraView*> views = m_views;
    for (CMecoraView* view : views)
        view->SetDocument(nullptr);
}

void OpenDocument::setPath(const QString& path)
{
    m_path = path;
    m_title = QFileInfo(path).fileName();
}

void OpenDocument::addView(CMecoraView* view)
{
    if (!m_views.contains(view))
        m_views.append(view);
}

void OpenDocument::removeView(CMecoraView* view) { m_views.removeAll(view); }

void OpenDocument::UpdateAllViews()
{
    for (CMecoraView* view : m_views)
        view->viewport()->update();
}

}  // namespace mecora
