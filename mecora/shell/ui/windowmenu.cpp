/*
 * Arranges the windows of a QMdiArea for the Window menu and lists them in it. arrangeIcons lines
 * minimized windows up in rows from the bottom of the viewport and returns the top of those rows;
 * tileWindows and cascadeWindows lay out the other visible windows in the room above them, then
 * raise the icons again. WindowList appends to a given menu a separator, a fixed number of
 * numbered window items and a "more windows" entry, refreshes them each time the menu opens, and
 * adds Ctrl+F6 and Ctrl+Shift+F6 to a widget. Items and the dialog refer to windows by their
 * position in creation order.
 */
#include "windowmenu.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/ui/toolkit.h"

namespace mecora {
namespace {

// Hidden windows are left out; creation order keeps each layout stable between calls.
QList<QMdiSubWindow*> windowsWhere(QMdiArea& area, bool minimized)
{
    QList<QMdiSubWindow*> found;
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder))
        if (!w->isHidden() && w->isMinimized() == minimized)
            found.append(w);
    return found;
}

// The room above the rows of minimized windows, after lining them up.
QRect roomAboveIcons(QMdiArea& area)
{
    const int top = arrangeIcons(area);
    // The height is at least 1 even when the icon rows fill the whole viewport.
    return QRect(0, 0, area.viewport()->width(), std::max(top, 1));
}

}  // namespace

int arrangeIcons(QMdiArea& area)
{
    const int width = area.viewport()->width();
    int bottom = area.viewport()->height();
    int x = 0;
    int rowHeight = 0;
    for (QMdiSubWindow* icon : windowsWhere(area, true)) {
        const QSize size = icon->size();
        // The x > 0 test lets an icon wider than the viewport still take a row of its own.
        if (x > 0 && x + size.width() > width) {
            bottom -= rowHeight;
            x = 0;
            rowHeight = 0;
        }
        icon->move(x, bottom - size.height());
        icon->raise();
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    // Example: viewport 300 x 400 and two icons of 160 x 30: the first goes to (0, 370); the
    // second would pass the right edge at 320, so it starts a new row at (0, 340), and 340 is
    // returned. With no icons the full height is returned.
    return bottom - rowHeight;
}

void tileWindows(QMdiArea& area)
{
    const QList<QMdiSubWindow*> windows = windowsWhere(area, false);
    const QRect room = roomAboveIcons(area);
    const int n = static_cast<int>(windows.size());
    if (n == 0)
        return;
    // Example: 5 windows give 3 columns and 2 rows; the first row has three windows a third of the
    // width wide, the last has two sharing the full width.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, n - row * columns);
        const int column = i % columns;
        QMdiSubWindow* w = windows[i];
        // A maximized window is restored so it takes its tile.
        if (w->isMaximized())
            w->showNormal();
        // Edges come from whole-number products, so the right edge of one column equals the left
        // edge of the next and no gap opens.
        const int left = room.left() + room.width() * column / inRow;
        const int right = room.left() + room.width() * (column + 1) / inRow;
        const int top = room.top() + room.height() * row / rows;
        const int bottom = room.top() + room.height() * (row + 1) / rows;
        w->setGeometry(left, top, right - left, bottom - top);
    }
    // Icons are raised again so the laid-out windows do not cover them.
    for (QMdiSubWindow* icon : windowsWhere(area, true))
        icon->raise();
}

void cascadeWindows(QMdiArea& area)
{
    const QList<QMdiSubWindow*> windows = windowsWhere(area, false);
    const QRect room = roomAboveIcons(area);
    if (windows.isEmpty())
        return;
    // The staircase step is the title bar's height, at least 8 pixels.
    const int step = std::max(area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()), 8);
    const int n = static_cast<int>(windows.size());
    // Each window as large as the room allows with all the captions in a staircase, but not
    // smaller than two thirds of it; past that the staircase starts again at the top.
    const QSize size(std::max(room.width() - step * (n - 1), room.width() * 2 / 3),
                     std::max(room.height() - step * (n - 1), room.height() * 2 / 3));
    // How many offsets fit before the staircase restarts. Example: room 600 x 400, step 20, 30
    // windows: size 400 x 266, steps = min(10, 6) + 1 = 7, so the 8th window starts again at the
    // top left.
    const int steps =
        std::max(1, std::min((room.width() - size.width()) / step, (room.height() - size.height()) / step) + 1);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        const int offset = (i % steps) * step;
        w->setGeometry(QRect(room.topLeft() + QPoint(offset, offset), size));
        w->raise();
    }
    for (QMdiSubWindow* icon : windowsWhere(area, true))
        icon->raise();
    // The last window, at the front of the staircase, becomes active.
    if (QMdiSubWindow* last = windows.last())
        area.setActiveSubWindow(last);
}

// Parented to the menu, so it goes when the menu does. All items are made once, hidden, and shown
// by rebuild as needed.
WindowList::WindowList(QMdiArea& area, QMenu& menu, QWidget& keysOwner) : QObject(&menu), m_area(area), m_menu(menu)
{
    m_separator = m_menu.addSeparator();
    m_separator->setVisible(false);
    for (int i = 0; i < kListed; ++i) {
        auto* item = new QAction(&m_menu);
        item->setObjectName(QStringLiteral("WindowListItem%1").arg(i + 1));
        item->setCheckable(true);
        item->setVisible(false);
        item->setStatusTip(tr("激活此窗口"));
        // The index, not the window, is captured: the window is looked up when the item is chosen,
        // matching the numbering rebuild gave when the menu opened.
        connect(item, &QAction::triggered, this, [this, i] {
            const QList<QMdiSubWindow*> windows = m_area.subWindowList(QMdiArea::CreationOrder);
            if (i < windows.size())
                m_area.setActiveSubWindow(windows[i]);
        });
        m_menu.addAction(item);
        m_items.append(item);
    }
    m_more = m_menu.addAction(tr("更多窗口..."));
    m_more->setObjectName(QStringLiteral("MoreWindows"));
    m_more->setStatusTip(tr("列出全部窗口以供选择"));
    m_more->setVisible(false);
    connect(m_more, &QAction::triggered, this, [this] { chooseFromAll(); });
    connect(&m_menu, &QMenu::aboutToShow, this, [this] { rebuild(); });

    // Owned by keysOwner so the shortcuts work while the menu is closed.
    auto* next = new QAction(&keysOwner);
    next->setObjectName(QStringLiteral("NextWindow"));
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
    connect(next, &QAction::triggered, &m_area, &QMdiArea::activateNextSubWindow);
    auto* previous = new QAction(&keysOwner);
    previous->setObjectName(QStringLiteral("PreviousWindow"));
    previous->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));
    connect(previous, &QAction::triggered, &m_area, &QMdiArea::activatePreviousSubWindow);
    keysOwner.addAction(next);
    keysOwner.addAction(previous);
}

void WindowList::rebuild()
{
    const QList<QMdiSubWindow*> windows = m_area.subWindowList(QMdiArea::CreationOrder);
    const QMdiSubWindow* active = m_area.currentSubWindow();
    m_separator->setVisible(!windows.isEmpty());
    for (int i = 0; i < kListed; ++i) {
        QAction* item = m_items[i];
        item->setVisible(i < windows.size());
        if (i >= windows.size())
            continue;
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(windows[i]->windowTitle()));
        // The check mark follows the current window, which stays set while the application is
        // inactive.
        item->setChecked(windows[i] == active);
    }
    // "More windows" appears only when not every window fits in the numbered items.
    m_more->setVisible(windows.size() > kListed);
}

void WindowList::chooseFromAll()
{
    const QList<QMdiSubWindow*> windows = m_area.subWindowList(QMdiArea::CreationOrder);
    QDialog dialog(m_area.window());
    dialog.setObjectName(QStringLiteral("MoreWindowsDialog"));
    dialog.setWindowTitle(tr("选择窗口"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(tr("选择窗口(&W):"), &dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("WindowListBox"));
    label->setBuddy(list);
    for (QMdiSubWindow* w : windows)
        list->addItem(w->windowTitle());
    // With no current window indexOf gives -1, which leaves no row selected.
    list->setCurrentRow(static_cast<int>(windows.indexOf(m_area.currentSubWindow())));
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    if (tk::runModal(&dialog) != QDialog::Accepted)
        return;
    const int row = list->currentRow();
    // Row -1, with nothing selected, changes nothing.
    if (row >= 0 && row < windows.size())
        m_area.setActiveSubWindow(windows[row]);
}

}  // namespace mecora
