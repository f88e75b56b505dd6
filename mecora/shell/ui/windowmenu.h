#pragma once
// The Window menu's part that lists the open windows, the keys that step through them, and
// the arrangements of the windows in the frame's work area.
//
// The arrangements keep minimized windows minimized and in sight: they sit in rows along
// the bottom of the work area, and tiling and cascading use the room above them.

#include <QObject>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace mecora {

// Lines the minimized windows up along the bottom of the area, left to right, in rows
// going up when one row is full, above the other windows. Returns the top of the rows
// (the area's height when nothing is minimized).
int arrangeIcons(QMdiArea& area);
// Tiles or cascades the windows that are not minimized over the room above the icons.
void tileWindows(QMdiArea& area);
void cascadeWindows(QMdiArea& area);

// Lists the area's windows at the end of a Window menu each time it opens: "&1 title" to
// "&9 title" in the order they were opened, the active one checked, and "更多窗口..." when
// there are more than nine, which offers all of them in a dialog. Ctrl+F6 and
// Ctrl+Shift+F6 on `keysOwner` activate the next and the previous window.
class WindowList : public QObject {
    Q_OBJECT

public:
    static constexpr int kListed = 9;

    WindowList(QMdiArea& area, QMenu& menu, QWidget& keysOwner);

    // The list's actions as the menu shows them now (rebuilt when it opens).
    void rebuild();
    QAction* moreWindowsAction() const { return m_more; }
    // The dialog behind "更多窗口...": every window, the active one selected.
    void chooseFromAll();

private:
    QMdiArea& m_area;
    QMenu& m_menu;
    QAction* m_separator;
    QAction* m_more;
    QList<QAction*> m_items;
};

}  // namespace mecora
