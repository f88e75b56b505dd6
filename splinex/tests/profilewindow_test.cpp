// 齿形图 of the result form: the tooth profile's window for a shaft and a hub, the number of
// teeth, and the export of the profile.

#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "common/drawing/ui/drawingpainter.h"
#include "splinex/batch.h"
#include "splinex/tests/ui_fixture.h"
#include "splinex/ui/frminvolute.h"

using splinex::frminvolute;

namespace {

// Each test starts with the shown main window of SplinexWindowTest, its own scratch settings and
// the scripted toolkit.
class ProfileWindow : public splinex_testing::SplinexWindowTest {
protected:
    // Goes from command-line style arguments to the profile window the way a user would: the
    // accepted parameters are dereferenced without a check, so the arguments must be ones
    // checkEntry accepts. Spline entry is then disabled, the result form opened, and its profile
    // button clicked.
    drawing::DrawingWindow* open(const std::vector<std::string>& arguments)
    {
        std::string error;
        const auto parsed = splinex::parseBatchArguments(arguments, error);
        window.parameters = *splinex::checkEntry(parsed->entry).accepted;
        window.setSplineEntryEnabled(false);
        window.openResultForm();
        frminvolute* result = form<frminvolute>();
        result->findChild<QPushButton*>(QStringLiteral("CommProfile"))->click();
        return result->profileWindow();
    }
};

}  // namespace

// The whole circle is drawn as one closed polyline, and the tooth spin box starts on its
// whole-circle text. Choosing three teeth turns it into an open polyline.
TEST_F(ProfileWindow, ShowsTheWholeCircleOrSomeTeeth)
{
    const struct {
        std::vector<std::string> arguments;
        const char* screenshot;
    } cases[] = {{{"shaft", "24", "2", "30", "5", "h", "30"}, "splinex_profile_shaft"},
                 {{"hub", "18", "1.5", "37.5", "6", "H", "20"}, "splinex_profile_hub"}};
    for (const auto& c : cases) {
        drawing::DrawingWindow* profile = open(c.arguments);
        ASSERT_TRUE(profile);
        ASSERT_TRUE(profile->isVisible());
        ASSERT_EQ(profile->drawing().polylines.size(), 1u);
        EXPECT_TRUE(profile->drawing().polylines[0].closed);
        tk::saveScreenshot(profile, QString::fromLatin1(c.screenshot));
        auto* teeth = profile->findChild<QSpinBox*>(QStringLiteral("TextTeeth"));
        ASSERT_TRUE(teeth);
        EXPECT_EQ(teeth->text(), QStringLiteral("整圈"));
        teeth->setValue(3);
        EXPECT_FALSE(profile->drawing().polylines[0].closed);
        tk::saveScreenshot(profile, QString::fromLatin1(c.screenshot) + QStringLiteral("_3_teeth"));
        // Closing both windows leaves no result form behind, so the next case's
        // form<frminvolute>() finds exactly one.
        profile->close();
        form<frminvolute>()->findChild<QPushButton*>(QStringLiteral("CommExit"))->click();
    }
}

TEST_F(ProfileWindow, ExportsTheProfile)
{
    QTemporaryDir dir;
    drawing::DrawingWindow* profile = open({"shaft", "24", "2", "30", "5", "h", "30"});
    const QString path = dir.filePath(QStringLiteral("profile.dxf"));
    // The scripted toolkit answers the file dialog with this path. An export that raises no
    // message and writes more than 10000 bytes counts as done.
    script.answerFile(path);
    profile->OnExport();
    EXPECT_GT(QFile(path).size(), 10000);
    EXPECT_TRUE(script.messages.empty());
}
