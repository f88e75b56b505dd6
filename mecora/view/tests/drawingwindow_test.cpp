// The 零件图 window: the drawings of a designed spring and key on screen, their pages as
// printed (rendered through the same painter, since no PDF renderer is installed), and the
// export with its refusals.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/drawing/ui/drawingpainter.h"
#include "common/drawing/ui/drawingwindow.h"
#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "mecora/key/keybatch.h"
#include "mecora/key/keydrawing.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springdrawing.h"

using testing_support::ScriptedToolkit;

namespace {

// Designs a spring from key=value arguments through the batch path. A nonzero status is recorded
// as a test failure with its message, and a default CSpring is returned so the caller can go on.
mecora::CSpring designedSpring(std::vector<std::string> keys)
{
    const mecora::spring::SpringBatchResult result = mecora::spring::designSpringFromArguments(keys);
    EXPECT_EQ(result.status, 0) << result.message;
    return result.spring.value_or(mecora::CSpring{});
}

// Adds fixed power, speed and save options before parsing, so callers pass only the key's own
// values. A failed parse or design is recorded as a test failure.
std::unique_ptr<mecora::JIAN> designedKey(std::vector<std::string> arguments)
{
    std::string error;
    arguments.insert(arguments.end(), {"--power", "1", "--speed", "1000", "--save", "unused"});
    const auto request = mecora::parseDesignKeyArguments(arguments, error);
    EXPECT_TRUE(request) << error;
    mecora::KeyDesignResult result = mecora::designKeyHeadless(*request);
    EXPECT_TRUE(result.key);
    return std::move(result.key);
}

// Saves the page as printed: A4 at 150 dpi, through the painter the printer uses.
void savePage(const drawing::Drawing& d, const QString& name)
{
    // Page images are written only when SUITE_SCREENSHOT_DIR is set; otherwise the function
    // returns without drawing.
    const QString folder = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // 150 / 25.4 is pixels per millimetre at 150 dpi, about 5.9, passed to renderDrawing as the
    // page scale.
    drawing::renderDrawing(d, 150 / 25.4).save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

}  // namespace

// The first two cases are the named springs. Each key that designs is appended after them and
// later named from its first argument.
TEST(DrawingWindow, ShowsAndPrintsEachKindOfDrawing)
{
    struct Case {
        const char* name;
        drawing::Drawing drawing;
    };
    const mecora::CSpring compression =
        designedSpring({"material=8", "condition=2", "F2=500", "lambda2=40", "F1=200", "lambda1=10", "fatigue=100000"});
    const mecora::CSpring extension =
        designedSpring({"material=8", "kind=extension", "use=valve", "class=1", "condition=2", "F2=500", "lambda2=40",
                        "F1=200", "lambda1=10", "hook=1", "nur=50"});
    std::vector<Case> cases = {{"spring_compression", mecora::springDrawing(compression, "valve.spr")},
                               {"spring_extension", mecora::springDrawing(extension, "hook.spr")}};
    const std::vector<std::vector<std::string>> keys = {{"5000", "40", "60", "1"},
                                                        {"5004", "50", "80", "1"},
                                                        {"5005", "20", "0", "1", "0"},
                                                        {"5006", "120", "150", "1"}};
    // A key whose design returns null is not added as a case.
    for (const auto& k : keys)
        if (auto key = designedKey(k))
            cases.push_back({"", mecora::keyDrawing(*key, "key.key")});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Cases 0 and 1 use their own names, and later ones take key_ plus the first argument of
        // keys[i - 2]. The third case is therefore key_5000.
        const QString name = i < 2 ? QString::fromLatin1(cases[i].name)
                                   : QStringLiteral("key_%1").arg(QString::fromStdString(keys[i - 2][0]));
        drawing::DrawingWindow window;
        window.setDrawing(cases[i].drawing);
        window.resize(1000, 760);
        window.show();
        // Only the first three characters are compared, which is the 零件图 prefix.
        EXPECT_EQ(window.windowTitle().left(3), QStringLiteral("零件图"));
        tk::saveScreenshot(&window, QStringLiteral("mecora_drawing_") + name);
        savePage(cases[i].drawing, QStringLiteral("mecora_drawing_page_") + name);
    }
}

TEST(DrawingWindow, ExportsTheChosenKindAndRefusesOthers)
{
    QTemporaryDir dir;
    drawing::DrawingWindow window;
    window.setDrawing(mecora::springDrawing(designedSpring({"material=8", "F2=500", "lambda2=40"}), "a.spr"));
    ScriptedToolkit script;
    // Each accepted kind, including an upper-case .SVG, must give a file over 1000 bytes through
    // the IDC_EXPORT button, and no message may appear.
    for (const char* file : {"a.dxf", "a.SVG", "a.pdf"}) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        // The script answers the export's file dialog with this path.
        script.answerFile(path);
        window.findChild<QPushButton*>(QStringLiteral("IDC_EXPORT"))->click();
        EXPECT_GT(QFile(path).size(), 1000) << file;
    }
    EXPECT_TRUE(script.messages.empty());

    // A .png is refused by its kind, and a path inside a missing folder fails to write. Each gives
    // one message, in that order, and the refused .png is never created.
    script.answerFile(dir.filePath(QStringLiteral("a.png")));
    window.OnExport();
    script.answerFile(dir.filePath(QStringLiteral("missing/a.dxf")));
    window.OnExport();
    // The write failure quotes the path in native separators, so the expected text converts it the
    // same way.
    EXPECT_EQ(script.messageTexts(),
              (QStringList{QStringLiteral("零件图只能导出为 DXF、SVG 或 PDF 文件。"),
                           QStringLiteral("无法写入文件“%1”。")
                               .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing/a.dxf"))))}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.png"))));
}
