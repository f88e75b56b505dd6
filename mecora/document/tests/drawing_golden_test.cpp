// The drawings of one spring of each kind and one key of each family, compared with their
// descriptions in tests/data/drawings/ (SUITE_UPDATE_GOLDEN=1 writes them anew after a
// change that is meant).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "mecora/document/docdrawing.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keybatch.h"
#include "mecora/key/keydrawing.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springdrawing.h"

namespace {

// Turns the drawing into text and compares it byte for byte with its golden file. If
// SUITE_UPDATE_GOLDEN is set at all, the file is overwritten and nothing is compared, so such a
// run passes whatever is drawn.
void compareWithGolden(const drawing::Drawing& d, const std::string& name)
{
    // The path is relative, so the tests must run from the directory that holds tests/data.
    const std::string path = "tests/data/drawings/" + name + ".txt";
    const std::string described = drawing::describe(d);
    if (std::getenv("SUITE_UPDATE_GOLDEN")) {
        // The temporary stream is flushed and closed when this statement ends.
        std::ofstream(path, std::ios::binary) << described;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    // A missing golden file ends only this helper; the calling test goes on to its next
    // comparison.
    ASSERT_TRUE(file) << path;
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(described, golden.str()) << name;
}

// Designs a spring from key=value arguments. A nonzero status records a failure with the design's
// message, and a default spring stands in whenever no spring came back, so the test can go on.
mecora::CSpring spring(const std::vector<std::string>& keys)
{
    const auto result = mecora::spring::designSpringFromArguments(keys);
    EXPECT_EQ(result.status, 0) << result.message;
    return result.spring.value_or(mecora::CSpring{});
}

// Appends the power, speed and save path that the parser insists on. Returns the designed key, or
// null when the design was refused.
std::unique_ptr<mecora::JIAN> key(std::vector<std::string> arguments)
{
    arguments.insert(arguments.end(), {"--power", "1", "--speed", "1000", "--save", "unused"});
    std::string error;
    const auto request = mecora::parseDesignKeyArguments(arguments, error);
    EXPECT_TRUE(request) << error;
    return mecora::designKeyHeadless(*request).key;
}

}  // namespace

TEST(DrawingGolden, SpringsOfBothKinds)
{
    // The same material and loads drawn once as a compression spring with a fatigue check and once
    // as an extension spring. The file names become the drawing titles.
    compareWithGolden(mecora::springDrawing(spring({"material=8", "condition=2", "F2=500", "lambda2=40", "F1=200",
                                                    "lambda1=10", "fatigue=100000"}),
                                            "valve.spr"),
                      "spring_compression_fatigue");
    compareWithGolden(mecora::springDrawing(spring({"material=8", "kind=extension", "condition=2", "F2=500",
                                                    "lambda2=40", "F1=200", "lambda1=10"}),
                                            "hook.spr"),
                      "spring_extension");
}

TEST(DrawingGolden, TheReportsDiagramPageOfAFatigueCheckedSpring)
{
    // The diagram page exists only for a fatigue-checked compression spring, so the fatigue
    // argument is needed here.
    const auto page = mecora::springDiagramPage(
        spring({"material=8", "condition=2", "F2=500", "lambda2=40", "F1=200", "lambda1=10", "fatigue=100000"}));
    ASSERT_TRUE(page);
    compareWithGolden(*page, "spring_compression_fatigue_page");
    // Everything stands on the upright A4 page it is printed on.
    const auto inside = [&](drawing::Point p) { return p.x >= 0 && p.x <= 210 && p.y >= 0 && p.y <= 297; };
    // Both ends of every line must lie on the 210 × 297 mm page.
    for (const drawing::Line& l : page->lines)
        EXPECT_TRUE(inside(l.a) && inside(l.b));
    for (const drawing::Text& t : page->texts)
        EXPECT_TRUE(inside(t.at)) << t.text;
}

TEST(DrawingGolden, KeysOfEachFamily)
{
    // One key per family: flat (5000), taper with gib head (5004), Woodruff (5005, with the fifth
    // positional argument giving the use) and tangential (5006).
    const struct {
        std::vector<std::string> arguments;
        const char* name;
    } cases[] = {{{"5000", "40", "60", "1"}, "key_flat"},
                 {{"5004", "50", "80", "1"}, "key_gib_head"},
                 {{"5005", "20", "0", "1", "0"}, "key_woodruff"},
                 {{"5006", "120", "150", "1"}, "key_tangential"}};
    for (const auto& c : cases) {
        const std::unique_ptr<mecora::JIAN> k = key(c.arguments);
        // The first family whose design is refused ends the whole test.
        ASSERT_TRUE(k) << c.name;
        compareWithGolden(mecora::keyDrawing(*k, "key.key"), c.name);
    }
}

TEST(DocumentDrawing, DrawsTheShownDesignOnlyWhenItCanBeDrawn)
{
    mecora::CMecoraDoc doc;
    // A document with no shown design has nothing to draw.
    EXPECT_FALSE(mecora::documentDrawing(doc, "empty"));

    doc.BeginSpringDesign();
    // Only the material, F2 and λ2 are given; the rest come from the design's defaults.
    doc.SetWorkSpring(std::make_unique<mecora::CSpring>(spring({"material=8", "F2=500", "lambda2=40"})));
    doc.EndSpringDesign(true);
    const auto drawn = mecora::documentDrawing(doc, "a.spr");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->title, "a.spr");

    // A record whose sizes no drawing can show (a damaged file's) gives none.
    std::unique_ptr<mecora::JIAN> damaged = key({"5000", "40", "60", "1"});
    ASSERT_TRUE(damaged);
    // A NaN thickness stands for sizes read from a damaged file.
    damaged->m_dT = std::numeric_limits<double>::quiet_NaN();
    doc.BeginKeyDesign();
    doc.SetWorkKey(std::move(damaged));
    doc.EndKeyDesign(true);
    // The spring is still held, but the key run made the key the shown design, so the unusable key
    // alone decides and no drawing comes back.
    EXPECT_FALSE(mecora::documentDrawing(doc, "a.key"));
}

TEST(DocumentDrawing, OnlyAFatigueCheckedCompressionSpringsPrintoutHasADiagramPage)
{
    // The first two cases differ only in the fatigue check; the third adds the fatigue check to an
    // extension spring, which still gives no page.
    const struct {
        std::vector<std::string> arguments;
        bool page;
    } cases[] = {
        {{"material=8", "condition=2", "F2=500", "lambda2=40", "F1=200", "lambda1=10", "fatigue=100000"}, true},
        {{"material=8", "condition=2", "F2=500", "lambda2=40", "F1=200", "lambda1=10"}, false},
        {{"material=8", "kind=extension", "condition=2", "F2=500", "lambda2=40", "F1=200", "lambda1=10",
          "fatigue=100000"},
         false},
    };
    for (const auto& c : cases) {
        mecora::CMecoraDoc doc;
        doc.BeginSpringDesign();
        doc.SetWorkSpring(std::make_unique<mecora::CSpring>(spring(c.arguments)));
        doc.EndSpringDesign(true);
        EXPECT_EQ(mecora::reportDiagramPage(doc).has_value(), c.page) << c.arguments.back();
    }
    mecora::CMecoraDoc keyDoc;
    // Neither an empty document nor one showing a key has a diagram page.
    EXPECT_FALSE(mecora::reportDiagramPage(keyDoc));
    keyDoc.BeginKeyDesign();
    keyDoc.SetWorkKey(key({"5000", "40", "60", "1"}));
    keyDoc.EndKeyDesign(true);
    EXPECT_FALSE(mecora::reportDiagramPage(keyDoc));
}
