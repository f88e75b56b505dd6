/*
 * Converts dialog units to pixels by multiplying by the across and down factors and rounding each
 * value.
 */
#include "dialogunits.h"

#include <QFontMetricsF>

namespace tk {

DialogUnits DialogUnits::classic() { return DialogUnits(1.5, 1.625); }

DialogUnits DialogUnits::of(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // 52 letters 364 pixels wide average 7 pixels, giving 1.75 across.
    const double averageWidth = metrics.horizontalAdvance(letters) / letters.size();
    return DialogUnits(averageWidth / 4.0, metrics.height() / 8.0);
}

QSize DialogUnits::size(int width, int height) const { return rect(0, 0, width, height).size(); }

QRect DialogUnits::rect(int x, int y, int width, int height) const
{
    // Each value is rounded on its own: at the classic units a width of 3 gives qRound(4.5), 5
    // pixels.
    return QRect(qRound(x * across_), qRound(y * down_), qRound(width * across_), qRound(height * down_));
}

}  // namespace tk
