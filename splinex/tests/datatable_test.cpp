// The drawing's data table of the guide's worked splines, and its text forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "splinex/tests/entries.h"

#include "common/textfile.h"
#include "splinex/batch.h"
#include "splinex/datatable.h"
#include "splinex/report.h"

using namespace splinex;
using splinex_testing::calculate;

// Each worked spline goes through the calculation, the data table and its CSV form, and must match
// its golden file exactly. The hub also takes the pin of 4.3.
TEST(DataTable, WorkedSplinesMatchTheirGoldenFiles)
{
    const struct {
        std::vector<std::string> arguments;
        const char* golden;
    } cases[] = {
        {{"shaft", "20", "2", "30", "5", "h", "30"}, "tests/data/table-shaft.csv"},
        {{"hub", "24", "2.5", "37.5", "6", "H", "30", "4.3"}, "tests/data/table-hub.csv"},
    };
    for (const auto& c : cases) {
        std::string golden;
        ASSERT_TRUE(common::readWholeFile(c.golden, golden)) << c.golden;
        EXPECT_EQ(DataTableCsv(DataTable(calculate(c.arguments))), golden) << c.golden;
    }
}

TEST(DataTable, TextFormsQuoteAndEscape)
{
    // CSV wraps a field holding a comma or a quote in quotes and doubles the quotes inside it. It
    // puts the heading row first and ends lines with CR LF. The text form is tab-separated with
    // plain LF and no quoting. HTML escapes <, >, & and the quote sign, in the caption as well.
    const std::vector<DataRow> rows = {{"a,b", "\"q\"", "1<2", "x&y", ""}};
    EXPECT_EQ(DataTableCsv(rows), "名称,代号,数值,最大值,最小值\r\n\"a,b\",\"\"\"q\"\"\",1<2,x&y,\r\n");
    EXPECT_EQ(DataTableText(rows), "名称\t代号\t数值\t最大值\t最小值\na,b\t\"q\"\t1<2\tx&y\t\n");
    const std::string html = DataTableHtml(rows, "EXT <1>");
    EXPECT_NE(html.find("<caption>EXT &lt;1&gt;</caption>"), std::string::npos);
    EXPECT_NE(html.find("<td>a,b</td><td>&quot;q&quot;</td><td>1&lt;2</td><td>x&amp;y</td><td></td>"),
              std::string::npos);
}

// The table for CAD: every cell of the worked hub's table once, inside its own cell of the
// ruled grid, and no text wider than its column (Chinese characters are as wide as the text
// is high, others about 0.6 of it).
TEST(DataTable, DrawingPutsEachCellInsideItsRuledCell)
{
    const std::vector<DataRow> rows = DataTable(calculate({"hub", "24", "2.5", "37.5", "6", "H", "30", "4.3"}));
    const drawing::Drawing d = DataTableDrawing(rows, "INT 24z×2.5m×37.5×6H GB/T 3478.1");
    std::vector<double> xs, ys;
    for (const drawing::Line& l : d.lines)
        (l.a.x == l.b.x ? xs : ys).push_back(l.a.x == l.b.x ? l.a.x : l.a.y);
    std::sort(xs.begin(), xs.end());
    // y sorted downwards puts the heading row's top rule first, so row r lies between ys[r] and
    // ys[r+1].
    std::sort(ys.begin(), ys.end(), std::greater<>());
    ASSERT_EQ(xs.size(), 6u);
    // Five columns need six rules. The heading plus the data rows need rows.size() + 2 rules.
    ASSERT_EQ(ys.size(), rows.size() + 2);
    // Estimates the width of UTF-8 text. A lead byte from 0xE0 counts one text height and an ASCII
    // byte 0.6 of it, while continuation bytes and two-byte leads add nothing. For example, "Dee"
    // at height 3.5 comes to 6.3.
    const auto width = [](const std::string& text, double height) {
        double w = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0xE0)
                w += height;  // a three-byte character: CJK or a wide sign
            else if (byte < 0x80)
                w += 0.6 * height;
        }
        return w;
    };
    std::vector<std::vector<std::string>> cells = {DataTableHeadings()};
    for (const DataRow& r : rows)
        cells.push_back({r.name, r.symbol, r.value, r.max, r.min});
    std::size_t found = 0;
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < 5; ++c) {
            // Empty cells have no text to look for.
            if (cells[r][c].empty())
                continue;
            const auto text = std::find_if(d.texts.begin(), d.texts.end(), [&](const drawing::Text& t) {
                return t.text == cells[r][c] && t.at.x > xs[c] && t.at.x < xs[c + 1] && t.at.y < ys[r] &&
                       t.at.y > ys[r + 1];
            });
            ASSERT_NE(text, d.texts.end()) << "row " << r << " column " << c << ": " << cells[r][c];
            EXPECT_LT(text->at.x + width(text->text, text->height), xs[c + 1]) << cells[r][c];
            ++found;
        }
    // Each non-empty cell must be drawn once, and the only other text allowed is the caption.
    EXPECT_EQ(d.texts.size(), found + 1);  // and the caption
    EXPECT_TRUE(drawing::isFinite(d));
}

// What 复制 and the printout show: every box that shows a value, with a label of its kind.
TEST(ResultText, LabelsEveryValueTheFormShows)
{
    // A hub takes class H and a shaft class h. The box count only counts boxes that show text, and
    // it must equal the number of labelled values.
    for (const char* kind : {"shaft", "hub"}) {
        const SplineCalculation c =
            calculate({kind, "20", "2", "30", "5", kind == std::string("hub") ? "H" : "h", "30"});
        size_t shown = 0;
        for (const ResultBox& box : ResultBoxes(c))
            shown += box.text.empty() ? 0 : 1;
        const std::vector<LabelledValue> values = LabelledValues(c);
        EXPECT_EQ(values.size(), shown) << kind;
        const std::string text = ResultText(c);
        for (const LabelledValue& v : values)
            EXPECT_NE(text.find(v.label + "\t" + v.text), std::string::npos) << v.label;
        // The text names the root form of the major or minor diameter, and it holds the whole data
        // table in its tab-separated form.
        EXPECT_NE(text.find(kind == std::string("hub") ? "内花键小径基本尺寸(Dii) 圆齿根\t"
                                                       : "外花键大径基本尺寸(Dee) 圆齿根\t"),
                  std::string::npos);
        EXPECT_NE(text.find(DataTableText(DataTable(c))), std::string::npos);
    }
}
