#pragma once
// CChildFrame: one window on a document inside the main frame, created maximized, with the
// document's title in its caption. Closing the last window of a changed document asks
// whether to save it first.

#include <QMdiSubWindow>

namespace mecora {

class CMecoraApp;
class CMecoraView;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(CMecoraApp& app, CMecoraView* view);

    CMecoraView* view() const { return m_view; }
    // The frame that holds a view.
    static CChildFrame* of(CMecoraView* view);

    // Closes without asking: the document has been dealt with already.
    void closeQuietly();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CMecoraApp& m_app;
    CMecoraView* m_view;
    bool m_quiet = false;
};

}  // namespace mecora
