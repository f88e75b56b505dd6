// The drop-down menu button: what it delivers to its dialog, and how it looks.

#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "mecora/view/ui/commandids.h"
#include "mecora/view/ui/dropmenubutton.h"

using mecora::CDropMenuButton;

using testing_support::ScriptedToolkit;

namespace {

// A dialog like the compression spring's, with its three rounding buttons.
class RoundingDialog : public QDialog {
public:
    RoundingDialog()
    {
        setObjectName(QStringLiteral("Dialog148"));
        auto* layout = new QHBoxLayout(this);
        const struct {
            const char* caption;
            int menu;
        } roundings[] = {
            {"圆整D2", mecora::kMenuRoundD2}, {"圆整Ho", mecora::kMenuRoundHo}, {"圆整 d", mecora::kMenuRoundWire}};
        for (const auto& b : roundings) {
            auto* button = new CDropMenuButton(QString::fromUtf8(b.caption), this);
            button->setFixedSize(90, 24);
            button->m_pMenu = mecora::loadPopupMenu(b.menu, this);
            connect(button, &CDropMenuButton::commandChosen, this, [this](int id) { received.push_back(id); });
            layout->addWidget(button);
            this->buttons.push_back(button);
        }
    }
    std::vector<CDropMenuButton*> buttons;
    std::vector<int> received;
};

// The bounding box of the pixels in the button's text colour.
QRect inkBox(CDropMenuButton& button)
{
    const QImage image = button.grab().toImage();
    const QRgb ink = button.palette().color(QPalette::ButtonText).rgb();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == ink)
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST(CDropMenuButton, DeliversTheChosenItemsCommandToItsDialog)
{
    ScriptedToolkit script;
    RoundingDialog dialog;
    dialog.show();
    for (int i = 0; i < 3; ++i)
        script.answerPopup(QStringLiteral("圆整到系列大值"));
    script.answerPopup(QStringLiteral("圆整到系列小值"));
    for (CDropMenuButton* button : dialog.buttons)
        button->click();
    dialog.buttons[0]->click();
    EXPECT_EQ(dialog.received,
              (std::vector<int>{mecora::kRoundD2Up, mecora::kRoundHoUp, mecora::kRoundWireUp, mecora::kRoundD2Down}));

    script.answerPopup(std::nullopt);  // Escape or a click elsewhere
    dialog.buttons[1]->click();
    EXPECT_EQ(dialog.received.size(), 4u);
    EXPECT_EQ(dialog.buttons[1]->m_bTracking, 0);
    EXPECT_FALSE(dialog.buttons[1]->isDown());
    EXPECT_TRUE(script.unexpected.isEmpty());
    EXPECT_TRUE(script.scriptUsedUp());
    tk::saveScreenshot(&dialog, QStringLiteral("mecora_CDropMenuButton"));
}

TEST(CDropMenuButton, WithoutAMenuAClickDoesNothing)
{
    ScriptedToolkit script;
    CDropMenuButton button(QStringLiteral("圆整D2"));
    bool delivered = false;
    QObject::connect(&button, &CDropMenuButton::commandChosen, [&delivered] { delivered = true; });
    button.click();
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(script.unexpected.isEmpty());  // no popup was asked for
}

TEST(CDropMenuButton, PlacesCaptionAndTriangleByTheDrawingSteps)
{
    // Worked by hand: the halves truncate towards zero, also when the caption is wider
    // than the button and the text rectangle grows instead of shrinking.
    const struct {
        QRect rc;  // left, top, width, height
        int space, width, height;
        bool pushed;
        std::array<int, 4> text;  // left, top, right, bottom
        QPoint apex;              // the triangle's first corner
    } cases[] = {
        {{0, 0, 90, 24}, 4, 40, 17, false, {15, 2, 70, 21}, {60, 5}},
        {{0, 0, 90, 24}, 4, 40, 17, true, {16, 3, 71, 22}, {61, 6}},
        {{10, 5, 90, 25}, 3, 41, 16, false, {25, 8, 80, 26}, {71, 11}},
        {{0, 0, 40, 20}, 4, 60, 30, false, {-19, -6, 54, 25}, {46, -3}},
    };
    for (const auto& c : cases) {
        const auto g = mecora::dropButtonGeometry(c.rc, c.space, c.width, c.height, c.pushed);
        EXPECT_EQ((std::array<int, 4>{g.textLeft, g.textTop, g.textRight, g.textBottom}), c.text) << c.width;
        EXPECT_EQ(g.triangle[0], c.apex) << c.width;
        EXPECT_EQ(g.triangle[1], c.apex + QPoint(10, 0)) << c.width;
        EXPECT_EQ(g.triangle[2], c.apex + QPoint(5, 9)) << c.width;
    }
}

TEST(CDropMenuButton, CaptionAndTriangleMoveOnePixelWhenPushed)
{
    CDropMenuButton button(QStringLiteral("圆整D2"));
    button.setFixedSize(90, 24);
    button.show();
    const QRect raised = inkBox(button);
    ASSERT_FALSE(raised.isEmpty());
    button.setDown(true);
    const QRect pushed = inkBox(button);
    EXPECT_EQ(pushed, raised.translated(1, 1));
    tk::saveScreenshot(&button, QStringLiteral("mecora_CDropMenuButton_pushed"));

    // The triangle: 11 pixels wide and 10 high, 5 pixels after the caption.
    const QFontMetrics fm(button.font());
    const auto g = mecora::dropButtonGeometry(button.rect(), fm.horizontalAdvance(QLatin1Char(' ')),
                                              fm.horizontalAdvance(button.text()), fm.height(), false);
    EXPECT_EQ(g.triangle[1].x() - g.triangle[0].x(), 10);
    EXPECT_EQ(g.triangle[2].y() - g.triangle[0].y(), 9);
    EXPECT_EQ(g.triangle[0].x(), g.textLeft + fm.horizontalAdvance(button.text()) + 5);
    EXPECT_EQ(raised.right(), g.triangle[1].x());
}
