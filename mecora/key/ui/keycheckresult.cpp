/*
 * Builds the result window of one strength check from the texts that keyCheckTexts derives from
 * the key and CheckStrength's result. A grid shows the allowed stresses above the computed ones,
 * with the shear lines hidden when their texts are empty. Below the grid sit a FaceArea, which
 * paints a smiling or frowning face by the passed flag, and the verdict, coloured red when the key
 * fails. The texts are kept in texts_, so showsPass can still report the verdict after
 * construction.
 */
#include "keycheckresult.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "mecora/view/ui/wizardstep.h"

namespace mecora {

namespace {

// A round face, 32 × 31 like the pictures the dialog was drawn with: smiling for a key that
// passes, frowning for one that fails.
class FaceArea : public QWidget {
public:
    // The minimum size holds the 30 × 29 face drawn at (1, 1) with room for its pen.
    FaceArea(bool smiling, QWidget* parent) : QWidget(parent), smiling_(smiling) { setMinimumSize(32, 31); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF face(1, 1, 30, 29);
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(255, 221, 0));
        p.drawEllipse(face);
        p.setBrush(Qt::black);
        // The eyes sit at x 11 and 21, symmetric about the face's centre at x 16.
        p.drawEllipse(QPointF(11, 11), 2, 2.5);
        p.drawEllipse(QPointF(21, 11), 2, 2.5);
        p.setBrush(Qt::NoBrush);
        // The mouth is black for a smile and dark red for a frown. Arc angles are in sixteenths of
        // a degree: the smile runs clockwise from −20° to −160°, the lower edge of its ellipse,
        // and the frown runs anticlockwise from 20° to 160°, the upper edge of its ellipse.
        p.setPen(QPen(smiling_ ? Qt::black : QColor(170, 0, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
        // Both mouths are the same arc, the frown upside down and lower on the face.
        if (smiling_)
            p.drawArc(QRectF(8, 9, 16, 12), -20 * 16, -140 * 16);
        else
            p.drawArc(QRectF(8, 19, 16, 10), 20 * 16, 140 * 16);
    }

private:
    bool smiling_;
};

}  // namespace

// texts_ is filled in the member initialiser list, so every label below can read it.
KeyCheckResultDialog::KeyCheckResultDialog(const JIAN& key, int result, QWidget* parent)
    : QDialog(parent), texts_(keyCheckTexts(key, result))
{
    setObjectName(QStringLiteral("Dialog132"));
    setWindowTitle(tr("        平键校核"));

    auto* group = new QGroupBox(tr("强度校核 (MPa)"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("许用应力 "), group), 0, 0);
    // The row captions stand only in rows 0 and 2; the shear values in rows 1 and 3 sit under the
    // bearing values without a caption of their own.
    grid->addWidget(withId(new QLabel(QString::fromStdString(texts_.allowedSigma), group), 1022), 0, 1);
    auto* allowedTau = withId(new QLabel(QString::fromStdString(texts_.allowedTau), group), 1024);
    grid->addWidget(allowedTau, 1, 1);
    grid->addWidget(new QLabel(tr("计算应力"), group), 2, 0);
    grid->addWidget(withId(new QLabel(QString::fromStdString(texts_.sigma), group), 1017), 2, 1);
    auto* tau = withId(new QLabel(QString::fromStdString(texts_.tau), group), 1018);
    grid->addWidget(tau, 3, 1);
    // Kinds checked for bearing stress alone show no shear lines.
    allowedTau->setVisible(!texts_.allowedTau.empty());
    tau->setVisible(!texts_.tau.empty());

    auto* face = withId(new FaceArea(texts_.passed, this), 1020);
    auto* verdict = withId(new QLabel(QString::fromStdString(texts_.verdict), this), 1019);
    // A failed verdict is shown in red; a passing one keeps the default colour.
    if (!texts_.passed)
        verdict->setStyleSheet(QStringLiteral("color: #b00000;"));
    auto* verdictRow = new QHBoxLayout;
    verdictRow->addWidget(face);
    verdictRow->addWidget(verdict, 1);

    // The only button, and the default, so Enter closes the window.
    auto* ok = withId(new QPushButton(tr("确 定"), this), kIdOk);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(verdictRow);
    layout->addLayout(buttons);
    // The size comes from dialog units of the font and is grown to at least the size hint.
    resize(tk::DialogUnits::of(font()).size(119, 118).expandedTo(sizeHint()));
}

}  // namespace mecora
