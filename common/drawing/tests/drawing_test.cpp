// The drawing model's geometry that every output shares (hatching, dimensions), its number
// forms, and the writers' texts and refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/drawing/drawing.h"
#include "common/drawing/dxfwriter.h"
#include "common/drawing/svgwriter.h"

using namespace drawing;

namespace {

// Even-odd ray casting: each edge crossed by a horizontal ray running to the right of p flips the
// result. Only the test's own expectations depend on it.
bool inside(const std::vector<Point>& polygon, Point p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

}  // namespace

TEST(Hatch, LinesRunInsideTheBoundaryAtTheirSpacing)
{
    const std::vector<Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Line> flat = hatchLines({square, 0, 2.5});
    // With spacing 2.5 across a square of height 10, the lines fall at y = 0, 2.5, 5 and 7.5, and
    // each one spans the full width of 10.
    ASSERT_EQ(flat.size(), 4u);  // y = 0, 2.5, 5, 7.5: the top edge is not hatched twice
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_NEAR(flat[i].a.y, 2.5 * i, 1e-9);
        EXPECT_NEAR(std::abs(flat[i].b.x - flat[i].a.x), 10, 1e-9);
    }
    // A ring drawn as one boundary through a bridge: no line crosses the hole.
    std::vector<Point> ring{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}, {5, 5}, {5, 15}, {15, 15}, {15, 5}, {5, 5}};
    const std::vector<Point> hole{{5, 5}, {5, 15}, {15, 15}, {15, 5}};
    const std::vector<Line> lines = hatchLines({ring, 45, 1.5});
    ASSERT_GT(lines.size(), 20u);
    for (const Line& l : lines) {
        const Point middle{(l.a.x + l.b.x) / 2, (l.a.y + l.b.y) / 2};
        EXPECT_FALSE(inside(hole, middle)) << middle.x << "," << middle.y;
        EXPECT_NEAR((l.b.y - l.a.y), (l.b.x - l.a.x), 1e-9);  // 45°
    }
    // A boundary of two points encloses nothing, and a spacing of 0 would mean endless lines; both
    // give no lines at all.
    EXPECT_TRUE(hatchLines({{{0, 0}, {1, 1}}, 45, 1}).empty());
    EXPECT_TRUE(hatchLines({square, 45, 0}).empty());
}

TEST(DimensionGeometry, ArrowsPointAtTheExtensionLinesAndTheTextReadsAlongTheLine)
{
    auto d = Dimension::make(Dimension::Kind::Horizontal, {0, 0}, {30, 0}, {0, -10}, 30, "30");
    DimensionGeometry g = dimensionGeometry(d);
    ASSERT_EQ(g.arrows.size(), 2u);
    EXPECT_EQ(g.arrows[0][0], (Point{0, -10}));
    EXPECT_EQ(g.arrows[1][0], (Point{30, -10}));
    // The arrow's second point lies at x > 0, toward the middle, so its tip at x = 0 points
    // outwards at the extension line.
    EXPECT_GT(g.arrows[0][1].x, 0);  // inside, pointing out
    // The text point sits at the middle of the dimension line (15) and 1 above it (-10 + 1).
    EXPECT_EQ(g.textAt, (Point{15, -9}));
    EXPECT_EQ(g.textAngleDegrees, 0);

    // Too short for the arrows inside: they stand outside, pointing in.
    d = Dimension::make(Dimension::Kind::Vertical, {0, 0}, {0, 4}, {-8, 0}, 4, "4");
    g = dimensionGeometry(d);
    // Here the body lies below the tip at y = 0, outside the length of 4, so the arrow points
    // inwards.
    EXPECT_LT(g.arrows[0][1].y, 0);
    EXPECT_EQ(g.textAngleDegrees, 90);

    // Aligned along 30°, offset to one side; a text never reads upside down.
    d = Dimension::make(Dimension::Kind::Aligned, {10, 0}, {0, 0}, {5, 5}, 10, "10");
    g = dimensionGeometry(d);
    // Measuring from (10, 0) to (0, 0) runs at 180°; the text angle is turned to 0 so it reads
    // left to right, and it sits 1 above the dimension line at y = 5.
    EXPECT_NEAR(g.textAngleDegrees, 0, 1e-9);
    EXPECT_NEAR(g.textAt.y, 6, 1e-9);

    // A dimension between two identical points has no direction, so it has no lines.
    EXPECT_TRUE(dimensionGeometry(Dimension::make(Dimension::Kind::Aligned, {1, 1}, {1, 1}, {}, 0, "0")).lines.empty());
}

TEST(NumberForms, SizesDeviationsScalesAndFileKinds)
{
    const struct {
        double value;
        const char *size, *deviation;
    } numbers[] = {{12, "12", "+12.000"},        {24.5, "24.5", "+24.500"}, {0.043, "0.043", "+0.043"},
                   {-0.043, "-0.043", "-0.043"}, {-0.0004, "0", "0"},       {0, "0", "0"}};
    for (const auto& n : numbers) {
        EXPECT_EQ(sizeText(n.value), n.size) << n.value;
        EXPECT_EQ(deviationText(n.value), n.deviation) << n.value;
    }
    const struct {
        double width, height;
        const char* scale;
    } scales[] = {{10, 5, "10:1"}, {40, 20, "2:1"}, {100, 50, "1:1"}, {150, 60, "1:2"}, {5000, 10, "1:10"}};
    for (const auto& s : scales)
        EXPECT_EQ(fitScale(s.width, s.height, 100, 60).text, s.scale) << s.width;
    const struct {
        const char* path;
        FileKind kind;
    } files[] = {{"a.dxf", FileKind::Dxf},     {"A.SVG", FileKind::Svg},         {"x/b.Pdf", FileKind::Pdf},
                 {"a.png", FileKind::Unknown}, {"dir.dxf/a", FileKind::Unknown}, {"dxf", FileKind::Unknown}};
    for (const auto& f : files)
        EXPECT_EQ(fileKindOf(f.path), f.kind) << f.path;
}

TEST(Writers, TextsInTheirEncodingsAndNoHalfWrittenFiles)
{
    // GBK where it can, the escape CAD programs read where it cannot; ASCII as it is.
    EXPECT_EQ(dxfText("d=12"), "d=12");
    EXPECT_EQ(dxfText("弹簧"), "\xB5\xAF\xBB\xC9");
    EXPECT_EQ(dxfText("⌀5"), "\\U+23005");
    // A byte that is not valid UTF-8 passes through unchanged.
    EXPECT_EQ(dxfText("\xFF"), "\xFF");

    Drawing d;
    d.title = "a<b&c";
    d.text({1, 2}, 3.5, "x<y");
    const std::string svg = svgText(d);
    EXPECT_NE(svg.find("<title>a&lt;b&amp;c</title>"), std::string::npos);
    EXPECT_NE(svg.find(">x&lt;y</text>"), std::string::npos);
    // An empty drawing still has the 297 by 210 sheet as its extent.
    EXPECT_NE(svg.find("viewBox=\"0 0 297.000 210.000\""), std::string::npos);

    const std::filesystem::path missing = std::filesystem::temp_directory_path() / "no-such-folder-for-drawings";
    EXPECT_FALSE(writeDxf(d, (missing / "a.dxf").string()));
    EXPECT_FALSE(writeSvg(d, (missing / "a.svg").string()));
    // A failed write creates neither the file nor its folder.
    EXPECT_FALSE(std::filesystem::exists(missing));
}
