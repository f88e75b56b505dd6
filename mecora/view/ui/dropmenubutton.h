#pragma once
// CDropMenuButton: a push button that shows its caption followed by a small downward
// triangle and, when clicked, opens its popup menu just below itself. The command id of the
// item chosen goes to the owning dialog through commandChosen(); dismissing the menu sends
// nothing. The button never owns the menu: the dialog keeps it as long as it lives.
//
//     m_btnRoundD2->m_pMenu = loadPopupMenu(kMenuRoundD2, this);
//     connect(m_btnRoundD2, &CDropMenuButton::commandChosen, this, &Dialog148::OnCommand);

#include <QPushButton>
#include <QRect>
#include <array>

class QMenu;

namespace mecora {

class CDropMenuButton : public QPushButton {
    Q_OBJECT
public:
    explicit CDropMenuButton(const QString& caption, QWidget* parent = nullptr);

    QMenu* m_pMenu = nullptr;  // the popup to open; null: a click does nothing
    int m_bTracking = 0;       // 1 while the popup is open

signals:
    void commandChosen(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openMenu();
};

// Where the caption and the triangle go in a button rectangle, given the width of a space,
// the caption's size and whether the button is pushed. Rectangles here are edge
// coordinates (right and bottom exclusive), as the drawing steps are written.
struct DropButtonGeometry {
    int textLeft, textTop, textRight, textBottom;
    std::array<QPoint, 3> triangle;
};
DropButtonGeometry dropButtonGeometry(const QRect& rc, int spaceWidth, int textWidth, int textHeight, bool pushed);

// The rounding menus of the spring design dialogs, with their items' command ids as the
// actions' data: kMenuRoundD2 (131), kMenuRoundWire (132, d) and kMenuRoundHo (133). Null for
// another id. Owned by `parent`.
QMenu* loadPopupMenu(int menuId, QWidget* parent);

}  // namespace mecora
