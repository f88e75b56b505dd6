/*
 * A push button that opens a popup menu when clicked and paints its own face: the caption followed
 * by a small filled triangle. A click runs openMenu. For as long as tk::popupMenu is open,
 * openMenu keeps the button down and m_bTracking at 1, then emits commandChosen with the chosen
 * action's integer data. paintEvent draws the frame itself and places the caption and triangle
 * with dropButtonGeometry, which also works without a widget. loadPopupMenu builds the rounding
 * menus whose action data are the ids that openMenu passes on.
 */
#include "dropmenubutton.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include "common/ui/toolkit.h"
#include "mecora/view/ui/commandids.h"

namespace mecora {

CDropMenuButton::CDropMenuButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    // Every click, whether from the mouse, the keyboard or click(), goes through openMenu.
    connect(this, &QPushButton::clicked, this, [this] { openMenu(); });
}

void CDropMenuButton::openMenu()
{
    // With no menu, a click neither asks the toolkit for a popup nor emits anything.
    if (!m_pMenu)
        return;
    // The menu hangs from the button's lower edge, overlapping it by one pixel.
    const QPoint below = mapToGlobal(QPoint(0, height() - 1));
    // The button is held down and flagged as tracking while the popup is open, then released and
    // repainted raised once it closes.
    m_bTracking = 1;
    setDown(true);
    QAction* chosen = tk::popupMenu(m_pMenu, below);
    m_bTracking = 0;
    setDown(false);
    update();
    // A dismissed popup returns null, and an action without data sends nothing either.
    if (chosen && chosen->data().isValid())
        emit commandChosen(chosen->data().toInt());
}

void CDropMenuButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect rc = rect();
    const bool focused = hasFocus();
    const bool pushed = isDown();

    painter.fillRect(rc, pal.color(QPalette::Button));
    QRect inner = rc;
    // With focus, a one-pixel WindowText outline takes the outermost ring, and the frame is drawn
    // one pixel further in.
    if (focused) {
        painter.setPen(QPen(pal.color(QPalette::WindowText), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rc.adjusted(0, 0, -1, -1));
        inner = rc.adjusted(1, 1, -1, -1);
    }
    // Pushed shows a flat Dark outline, raised shows the Windows-style raised bevel.
    if (pushed) {
        painter.setPen(QPen(pal.color(QPalette::Dark), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
    } else {
        qDrawWinButton(&painter, inner, pal, false, nullptr);
    }

    const QFontMetrics fm(font());
    // The geometry uses the whole button rectangle, not the inner one, so the focus outline does
    // not move the caption.
    const DropButtonGeometry g = dropButtonGeometry(rc, fm.horizontalAdvance(QLatin1Char(' ')),
                                                    fm.horizontalAdvance(text()), fm.height(), pushed);
    const QColor textColour = pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(textColour);
    // The geometry's exclusive right and bottom edges become QRect's inclusive corners by
    // subtracting one. TextDontClip still draws a caption wider than its rectangle.
    painter.drawText(QRect(QPoint(g.textLeft, g.textTop), QPoint(g.textRight - 1, g.textBottom - 1)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text());
    // The triangle is outlined and filled in the caption's colour.
    painter.setBrush(textColour);
    painter.drawPolygon(g.triangle.data(), static_cast<int>(g.triangle.size()));

    if (focused) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus rectangle sits four pixels inside the button's edge.
        option.rect = rc.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

DropButtonGeometry dropButtonGeometry(const QRect& rc, int spaceWidth, int textWidth, int textHeight, bool pushed)
{
    const int left = rc.left(), top = rc.top(), right = rc.left() + rc.width(), bottom = rc.top() + rc.height();
    // Centre the caption together with a space and the triangle; integer halves truncate.
    const int dx = (right - spaceWidth - textWidth - left - 5) / 2;
    const int dy = (bottom - textHeight - top) / 2;
    // The text starts five pixels left of the centred span and one pixel above the centred top.
    DropButtonGeometry g{left - 5 + dx, top + dy - 1, right - dx, bottom - dy, {}};
    if (pushed) {
        g.textLeft += 1;
        g.textTop += 1;
        g.textRight += 1;
        g.textBottom += 1;
    }
    // The triangle starts five pixels after the caption's width, three below the text top, and is
    // 10 wide at its top and 9 deep.
    const int x = g.textLeft + textWidth + 5;
    const int y = g.textTop + 3;
    g.triangle = {QPoint(x, y), QPoint(x + 10, y), QPoint(x + 5, y + 9)};
    return g;
}

QMenu* loadPopupMenu(int menuId, QWidget* parent)
{
    struct Menu {
        int id;
        int larger;
        int smaller;
    };
    // One row per rounding menu: the menu id, then its 'larger' and 'smaller' command ids.
    static constexpr Menu kMenus[] = {{kMenuRoundD2, kRoundD2Up, kRoundD2Down},
                                      {kMenuRoundWire, kRoundWireUp, kRoundWireDown},
                                      {kMenuRoundHo, kRoundHoUp, kRoundHoDown}};
    for (const Menu& m : kMenus) {
        if (m.id != menuId)
            continue;
        auto* menu = new QMenu(parent);
        menu->setObjectName(QStringLiteral("Menu%1").arg(menuId));
        // Each item's command id is stored as the action's data, which openMenu emits.
        menu->addAction(QCoreApplication::translate("mecora::CDropMenuButton", "圆整到系列大值"))->setData(m.larger);
        menu->addAction(QCoreApplication::translate("mecora::CDropMenuButton", "圆整到系列小值"))->setData(m.smaller);
        return menu;
    }
    // Any other menu id gives null, and a button with a null menu ignores clicks.
    return nullptr;
}

}  // namespace mecora
