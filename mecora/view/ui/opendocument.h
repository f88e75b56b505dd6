#pragma once
// An open document as the windows know it: the design document itself, the file it came
// from or was last saved to, the title shown in captions, and the views that show it.

#include <QList>
#include <QString>
#include <memory>

#include "mecora/document/mecoradoc.h"

namespace mecora {

class CMecoraView;

class OpenDocument {
public:
    OpenDocument(std::unique_ptr<CMecoraDoc> doc, QString title, QString path = {});
    ~OpenDocument();
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    CMecoraDoc& doc() { return *m_doc; }
    const CMecoraDoc& doc() const { return *m_doc; }

    const QString& title() const { return m_title; }
    const QString& path() const { return m_path; }  // empty until the first save
    // After a save under a new name: the file and the title become that name's.
    void setPath(const QString& path);

    const QList<CMecoraView*>& views() const { return m_views; }
    void addView(CMecoraView* view);
    void removeView(CMecoraView* view);

    // Repaints every view of the document (after loading, for instance).
    void UpdateAllViews();

private:
    std::unique_ptr<CMecoraDoc> m_doc;
    QString m_title;
    QString m_path;
    QList<CMecoraView*> m_views;
};

}  // namespace mecora
