/*
 * Turns a finished SplineCalculation into the rows of the drawing's data table, each with a name,
 * symbol, value, maximum and minimum, with different rows for a shaft and a hub. The same rows are
 * rendered four ways, each headed by DataTableHeadings: tab-separated text, CSV with quoting and
 * CRLF line ends, an HTML table with escaped texts, and a drawing of ruled lines and texts. fields
 * sets the column order that every rendering shares with the headings.
 */
#include "datatable.h"

#include <algorithm>

#include "common/numtext.h"
#include "common/rounding.h"
#include "common/translate.h"
#include "designation.h"

namespace splinex {
namespace {

// Sizes as the result form shows them: rounded to 8 decimals, in the general form.
std::string size(double x) { return common::generalForm(common::roundHalfEven(x, 8)); }
// A tolerance given in µm, in mm.
std::string tolerance(double microns) { return size(microns / 1000); }

// Indexed by angleIndex(p.a); the texts run 30°, 37.5°, 45°, and that index must follow the same
// order.
const char* const kAngleTexts[] = {"30°", "37.5°", "45°"};

// Quotes a field only if it contains a comma, quote, CR or LF, doubling any inner quote: a"b
// becomes "a""b".
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Escapes &, <, > and " one character at a time, so an existing entity such as &amp; is escaped
// again.
std::string html(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The one column order for every rendering; it must match DataTableHeadings.
std::vector<std::string> fields(const DataRow& row) { return {row.name, row.symbol, row.value, row.max, row.min}; }

// About the width of a text of `height` on the drawing: a Chinese character takes a square,
// a letter, digit or symbol about three quarters of one.
double textWidth(const std::string& text, double height)
{
    double width = 0;
    for (const char c : text) {
        // ASCII bytes and two-byte lead bytes add 0.75·height, three- and four-byte lead bytes add
        // a full height, and continuation bytes add nothing. At 3.5 mm, "Ri min" is 6 × 2.625 =
        // 15.75 mm.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 || (byte & 0xE0) == 0xC0)
            width += 0.75 * height;
        else if ((byte & 0xC0) == 0xC0)
            width += height;  // the lead byte of a character of three or four bytes
    }
    return width;
}

}  // namespace

std::vector<std::string> DataTableHeadings()
{
    return {common::translate("splinex", "名称"), common::translate("splinex", "代号"),
            common::translate("splinex", "数值"), common::translate("splinex", "最大值"),
            common::translate("splinex", "最小值")};
}

std::vector<DataRow> DataTable(const SplineCalculation& c)
{
    const SplineParameters& p = c.params;
    const SplineResult& r = c.result;
    const Measurement& m = c.measurement;
    const bool shaft = p.isShaft();
    const int angle = angleIndex(p.a);
    // These six rows come first for both a shaft and a hub.
    std::vector<DataRow> rows = {
        {common::translate("splinex", "齿数"), "z", common::generalForm(p.Z), "", ""},
        {common::translate("splinex", "模数"), "m", common::generalForm(p.m), "", ""},
        {common::translate("splinex", "压力角"), "αD", kAngleTexts[angle], "", ""},
        {common::translate("splinex", "公差等级与配合类别"), "",
         std::to_string(p.G) + className(p.T) + " " + kStandardNumber, "", ""},
        {common::translate("splinex", "分度圆直径"), "D", size(r.D), "", ""},
        {common::translate("splinex", "基圆直径"), "Db", size(r.Db), "", ""},
    };
    // A diameter with the deviations the tables give for it; none where they give none.
    const auto diameter = [&rows](const std::string& name, const char* symbol, double basic,
                                  const std::optional<double>& up, const std::optional<double>& low) {
        // Deviations are in µm and are added to a basic size in mm: basic 50 with an upper
        // deviation of -25 gives a maximum of 49.975. An absent deviation leaves its cell empty.
        rows.push_back(
            {name, symbol, size(basic), up ? size(basic + *up / 1000) : "", low ? size(basic + *low / 1000) : ""});
    };
    if (shaft) {
        diameter(common::translate("splinex", "大径"), "Dee", r.Dee, r.DiaUp, r.DiaLow);
        // For a shaft, Dev fills only the maximum column; for a hub, below, it fills only the
        // minimum column.
        diameter(common::translate("splinex", "小径 (圆齿根)"), "Die", r.Die, r.Dev, std::nullopt);
        // A flat-root row appears only when the result has that diameter.
        if (r.DieFlat)
            diameter(common::translate("splinex", "小径 (平齿根)"), "Die", *r.DieFlat, r.Dev, std::nullopt);
        rows.push_back({common::translate("splinex", "渐开线起始圆直径最大值"), "DFe max", size(r.DF), "", ""});
    } else {
        diameter(common::translate("splinex", "大径 (圆齿根)"), "Dei", r.Dei, std::nullopt, r.Dev);
        if (r.DeiFlat)
            diameter(common::translate("splinex", "大径 (平齿根)"), "Dei", *r.DeiFlat, std::nullopt, r.Dev);
        diameter(common::translate("splinex", "小径"), "Dii", r.Dii, r.DiaUp, r.DiaLow);
        rows.push_back({common::translate("splinex", "渐开线终止圆直径最小值"), "DFi min", size(r.DF), "", ""});
    }
    if (r.RminFlat)
        rows.push_back(
            {common::translate("splinex", "齿根圆弧最小曲率半径 (平齿根)"), "Ri min", size(*r.RminFlat), "", ""});
    // The round-root radius row is named as round root only when a flat-root row stands before it.
    rows.push_back({r.RminFlat ? common::translate("splinex", "齿根圆弧最小曲率半径 (圆齿根)")
                               : common::translate("splinex", "齿根圆弧最小曲率半径"),
                    "Ri min", size(r.Rmin), "", ""});
    if (shaft) {
        // Both the actual and the effective row show r.S as their value; they differ only in their
        // limits.
        rows.push_back({common::translate("splinex", "实际齿厚"), "S", size(r.S), size(r.Smax), size(r.Smin)});
        rows.push_back({common::translate("splinex", "作用齿厚"), "Sv", size(r.S), size(r.Svmax), size(r.Svmin)});
    } else {
        rows.push_back({common::translate("splinex", "实际齿槽宽"), "E", size(r.S), size(r.Emax), size(r.Emin)});
        rows.push_back({common::translate("splinex", "作用齿槽宽"), "Ev", size(r.S), size(r.Evmax), size(r.Evmin)});
    }
    // Tolerances are given in µm and shown in mm; the M row has no value, only its limits, taken
    // from M2 and M1.
    rows.insert(rows.end(),
                {
                    {common::translate("splinex", "总公差"), "T+λ", tolerance(r.TL), "", ""},
                    {common::translate("splinex", "综合公差"), "λ", tolerance(r.lambda), "", ""},
                    {common::translate("splinex", "齿距累积公差"), "Fp", tolerance(r.Fp), "", ""},
                    {common::translate("splinex", "齿形公差"), "ff", tolerance(r.ff), "", ""},
                    {common::translate("splinex", "齿向公差"), "Fβ", tolerance(r.Fbeta), "", ""},
                    {common::translate("splinex", "量棒直径"), "DRe", size(m.pin), "", ""},
                    {shaft ? common::translate("splinex", "跨棒距") : common::translate("splinex", "棒间距"),
                     shaft ? "MRe" : "MRi", "", size(m.M.M2), size(m.M.M1)},
                });
    // Relies on the pin row sitting directly before the M row just appended; for a hub it gets its
    // own symbol.
    if (!shaft)
        rows[rows.size() - 2].symbol = "DRi";
    if (shaft) {
        // The K and W rows are added only for a shaft.
        rows.push_back({common::translate("splinex", "跨越齿数"), "K", common::generalForm(r.K), "", ""});
        rows.push_back({common::translate("splinex", "公法线长度"), "W", "", size(m.Wmax), size(m.Wmin)});
    }
    return rows;
}

std::string DataTableText(const std::vector<DataRow>& rows)
{
    std::string text;
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i)
            text += (i ? "\t" : "") + cells[i];
        text += '\n';
    };
    line(DataTableHeadings());
    for (const DataRow& row : rows)
        line(fields(row));
    return text;
}

std::string DataTableCsv(const std::vector<DataRow>& rows)
{
    std::string text;
    // Each cell is quoted as needed and each line ends in CRLF, including the last.
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i)
            text += (i ? "," : "") + csvField(cells[i]);
        text += "\r\n";
    };
    line(DataTableHeadings());
    for (const DataRow& row : rows)
        line(fields(row));
    return text;
}

std::string DataTableHtml(const std::vector<DataRow>& rows, const std::string& caption)
{
    std::string text =
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<caption>" + html(caption) + "</caption>\n<tr>";
    for (const std::string& heading : DataTableHeadings())
        text += "<th>" + html(heading) + "</th>";
    text += "</tr>\n";
    for (const DataRow& row : rows) {
        text += "<tr>";
        for (const std::string& cell : fields(row))
            text += "<td>" + html(cell) + "</td>";
        text += "</tr>\n";
    }
    return text + "</table>\n";
}

drawing::Drawing DataTableDrawing(const std::vector<DataRow>& rows, const std::string& caption)
{
    // Column widths in mm: the names are the longest texts (up to 16 characters of 3.5 mm
    // type), the symbols the shortest; a value may be a tolerance with its standard.
    double widths[] = {62, 20, 36, 26, 26};
    const double rowHeight = 7, textHeight = 3.5, padding = 1.5;
    // The English names are longer than the Chinese ones the column was made for: it grows
    // to the longest name.
    for (const DataRow& row : rows)
        widths[0] = std::max(widths[0], textWidth(row.name, textHeight) + 2 * padding);
    double right = 0;
    for (double w : widths)
        right += w;
    drawing::Drawing d;
    d.hasSheet = false;
    d.title = caption;
    // With 20 data rows, count is 21 and top is 147 mm; the table runs down to y = 0.
    const std::size_t count = rows.size() + 1;  // with the headings
    const double top = count * rowHeight;
    // The caption stands 3 mm above the top edge, in 5 mm text.
    d.text({0, top + 3}, 5, caption);
    for (std::size_t i = 0; i <= count; ++i) {
        const double y = top - i * rowHeight;
        // The top edge, the line under the headings (i == 1) and the bottom edge are outline; the
        // lines between rows are thin.
        d.line(i == 0 || i == count || i == 1 ? drawing::Layer::Outline : drawing::Layer::Thin, {0, y}, {right, y});
    }
    double x = 0;
    // Five widths give six vertical lines; only the outer two are outline.
    for (std::size_t c = 0; c <= std::size(widths); ++c) {
        const bool edge = c == 0 || c == std::size(widths);
        d.line(edge ? drawing::Layer::Outline : drawing::Layer::Thin, {x, 0}, {x, top});
        if (c < std::size(widths))
            x += widths[c];
    }
    const auto putRow = [&](std::size_t index, const std::vector<std::string>& cells) {
        // Centres the text in its row: the headings row has its baseline at top - 7 + 1.75.
        const double baseline = top - (index + 1) * rowHeight + (rowHeight - textHeight) / 2;
        double left = 0;
        for (std::size_t c = 0; c < cells.size() && c < std::size(widths); ++c) {
            // Empty cells get no text entity at all.
            if (!cells[c].empty())
                d.text({left + padding, baseline}, textHeight, cells[c]);
            left += widths[c];
        }
    };
    putRow(0, DataTableHeadings());
    for (std::size_t r = 0; r < rows.size(); ++r)
        putRow(r + 1, fields(rows[r]));
    return d;
}

}  // namespace splinex
