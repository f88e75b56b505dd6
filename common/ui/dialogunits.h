#pragma once
// Dialog units: the measure in which the dialogs' sizes were first laid down. One unit across
// is a quarter of the dialog font's average character width, one unit down an eighth of its
// height, so a dialog sized in them grows with its font. The dialogs place their controls
// with Qt layouts and use these only for the size they open at.

#include <QRect>
#include <QSize>

class QFont;

namespace tk {

class DialogUnits {
public:
    // The units of the 8-point sans serif font the dialogs were drawn in: 1.5 pixels across
    // and 1.625 down. Boxes laid out at fixed places (the about box) use these.
    static DialogUnits classic();
    // The units of a font as it is on this screen: the average width of the 52 Latin letters
    // and the font's height.
    static DialogUnits of(const QFont& font);

    QSize size(int width, int height) const;
    QRect rect(int x, int y, int width, int height) const;

    double across() const { return across_; }
    double down() const { return down_; }

private:
    DialogUnits(double across, double down) : across_(across), down_(down) {}

    double across_;
    double down_;
};

}  // namespace tk
