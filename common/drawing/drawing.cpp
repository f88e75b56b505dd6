/*
 * Works out what every output of a drawing shares: arrowheads, extension and dimension lines and
 * where a dimension's text goes, the pieces of hatch lines inside their boundary, a drawing's
 * extent, the sheet frame with its title block, a view scale, and sizes and deviations as text.
 * dimensionGeometry and hatchLines depend only on their argument, so the DXF writer and the
 * painter get the same lines from the same dimension or hatch. The Point operators and fixed()
 * stay inside this file. describe() puts all of it into plain text, with every coordinate passed
 * through fixed(), so rounding and negative zero print the same on each run.
 */
#include "drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "common/strformat.h"
#include "common/translate.h"

namespace drawing {

using common::strprintf;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Arrowhead sizes in sheet mm: 3 long and 1 wide at the back. dimensionLine also uses the length
// to decide whether both arrows fit inside the line.
constexpr double kArrowLength = 3;
constexpr double kArrowHalfWidth = 0.5;
constexpr double kExtensionBeyond = 2;  // how far extension lines reach past the dimension line
constexpr double kTextGap = 1;          // between a dimension line and its text

// Only the vector arithmetic that the arrow and dimension geometry need: sum, difference, scaling
// and dot product.
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

// A closed arrowhead with its tip at `tip`, pointing along the unit vector `along`.
std::vector<Point> arrow(Point tip, Point along)
{
    // The back corners lie kArrowLength behind the tip, half a width to each side. `across` is
    // `along` turned a quarter turn anticlockwise. Tip (0,0) with along (1,0) gives the triangle
    // (0,0), (-3,0.5), (-3,-0.5).
    const Point back = tip - along * kArrowLength;
    const Point across{-along.y * kArrowHalfWidth, along.x * kArrowHalfWidth};
    return {tip, back + across, back - across};
}

// The dimension line from a to b with its arrows, pointing outwards at the extension lines;
// when the line is too short for both arrows inside, they sit outside pointing in.
void dimensionLine(DimensionGeometry& g, Point a, Point b)
{
    // A zero-length line draws nothing. This also keeps the division by length in the next step
    // away from zero.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0)
        return;
    const Point u = (b - a) * (1 / length);
    // Both arrows fit inside from 7.5 mm (2.5 arrow lengths) up. A 20 mm line runs from a to b
    // with its arrows pointing out. A 5 mm line is lengthened by 6 mm at each end, to 17 mm, and
    // its arrows point inward with their backs outside the span.
    if (length >= 2.5 * kArrowLength) {
        g.lines.push_back({Layer::Dimension, a, b});
        g.arrows.push_back(arrow(a, u * -1));
        g.arrows.push_back(arrow(b, u));
    } else {
        g.lines.push_back({Layer::Dimension, a - u * (2 * kArrowLength), b + u * (2 * kArrowLength)});
        g.arrows.push_back(arrow(a, u));
        g.arrows.push_back(arrow(b, u * -1));
    }
}

// Two decimals, and a rounded negative zero such as -0.001 prints as 0.00. describe() therefore
// gives the same text whichever side of zero a coordinate falls.
std::string fixed(double value)
{
    std::string s = strprintf("%.2f", value);
    return s == "-0.00" ? "0.00" : s;
}

std::string fixed(Point p) { return fixed(p.x) + " " + fixed(p.y); }

}  // namespace

const char* layerName(Layer layer)
{
    switch (layer) {
    case Layer::Outline: return "OUTLINE";
    case Layer::Centre: return "CENTER";
    case Layer::Dimension: return "DIMENSION";
    case Layer::Hatch: return "HATCH";
    case Layer::Thin: return "THIN";
    }
    // Reached only by a value outside the enum's five names.
    return "THIN";
}

double layerPenWidth(Layer layer) { return layer == Layer::Outline ? 0.5 : 0.25; }

std::string Dimension::fullText() const
{
    std::string s = prefix + text;
    if (!upper.empty() || !lower.empty())
        s += " (" + upper + "/" + lower + ")";
    return s;
}

// Extension lines end kExtensionBeyond past the dimension line, on whichever side that line lies.
// dimensionLine adds the line and its arrows. The text sits kTextGap off the dimension line.
DimensionGeometry dimensionGeometry(const Dimension& d)
{
    DimensionGeometry g;
    switch (d.kind) {
    case Dimension::Kind::Horizontal: {
        const double y = d.line.y;
        for (const Point p : {d.p1, d.p2}) {
            // Example: p1 (0,0), p2 (30,0) and line.y 10 give extension lines to (0,12) and
            // (30,12). The dimension line runs (0,10)-(30,10) with its arrows inside, and the text
            // sits at (15,11).
            const double beyond = y >= p.y ? kExtensionBeyond : -kExtensionBeyond;
            g.lines.push_back({Layer::Dimension, p, {p.x, y + beyond}});
        }
        dimensionLine(g, {d.p1.x, y}, {d.p2.x, y});
        g.textAt = {(d.p1.x + d.p2.x) / 2, y + kTextGap};
        break;
    }
    case Dimension::Kind::Vertical: {
        const double x = d.line.x;
        for (const Point p : {d.p1, d.p2}) {
            const double beyond = x >= p.x ? kExtensionBeyond : -kExtensionBeyond;
            g.lines.push_back({Layer::Dimension, p, {x + beyond, p.y}});
        }
        dimensionLine(g, {x, d.p1.y}, {x, d.p2.y});
        // The text stands left of the line, turned 90°, so it reads from below.
        g.textAt = {x - kTextGap, (d.p1.y + d.p2.y) / 2};
        g.textAngleDegrees = 90;
        break;
    }
    case Dimension::Kind::Aligned:
    case Dimension::Kind::Diameter: {
        // A zero-length aligned or diameter dimension yields an empty geometry, with its text at
        // the origin.
        const double length = std::hypot(d.p2.x - d.p1.x, d.p2.y - d.p1.y);
        if (length <= 0)
            break;
        Point u = (d.p2 - d.p1) * (1 / length);
        // Texts read from the left or from below.
        if (u.x < -1e-9 || (std::abs(u.x) <= 1e-9 && u.y < 0))
            u = u * -1;
        // n is u turned a quarter turn anticlockwise. offset is the signed distance of `line` from
        // p1 along n. For a diameter it is zero, so the dimension line lies on the diameter itself
        // and no extension lines are drawn.
        const Point n{-u.y, u.x};
        const double offset = d.kind == Dimension::Kind::Diameter ? 0 : dot(d.line - d.p1, n);
        if (offset != 0)
            for (const Point p : {d.p1, d.p2})
                g.lines.push_back({Layer::Dimension, p, p + n * (offset + (offset > 0 ? 1 : -1) * kExtensionBeyond)});
        dimensionLine(g, d.p1 + n * offset, d.p2 + n * offset);
        // A diameter's text stands towards its upper end, clear of the centre lines.
        const double along = d.kind == Dimension::Kind::Diameter ? 0.72 : 0.5;
        // The text is measured from whichever point comes first along u. Example: p1 (10,0), p2
        // (0,0), line (5,-4). u flips to (1,0), n is (0,1) and offset is -4. The extension lines
        // end at y -6, the dimension line runs (10,-4)-(0,-4), first is p2, and the text sits at
        // (5,-3) at 0°.
        const Point first = dot(d.p2 - d.p1, u) > 0 ? d.p1 : d.p2;
        g.textAt = first + u * (length * along) + n * (offset + kTextGap);
        // Since u points rightwards or straight up, the angle stays within (-90°, 90°].
        g.textAngleDegrees = std::atan2(u.y, u.x) * 180 / kPi;
        break;
    }
    }
    return g;
}

std::vector<Line> hatchLines(const Hatch& hatch)
{
    std::vector<Line> result;
    const std::size_t n = hatch.boundary.size();
    // Fewer than three corners gives no lines. So does a spacing that is not positive, NaN
    // included, through the negated comparison.
    if (n < 3 || !(hatch.spacing > 0))
        return result;
    // Turn the boundary so that the hatch lines run along x, cut it with lines y = k·spacing,
    // and turn the pieces back.
    const double a = hatch.angleDegrees * kPi / 180;
    const double c = std::cos(a), s = std::sin(a);
    std::vector<Point> turned;
    turned.reserve(n);
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    for (const Point p : hatch.boundary) {
        // Each corner is turned by minus the angle, so the hatch direction becomes the x axis.
        turned.push_back({p.x * c + p.y * s, -p.x * s + p.y * c});
        low = std::min(low, turned.back().y);
        high = std::max(high, turned.back().y);
    }
    // A boundary whose y range is not finite is left without lines.
    if (!std::isfinite(low) || !std::isfinite(high))
        return result;
    // However large the area, no more lines than a sheet could show: the spacing widens.
    constexpr double kMostLines = 2000;
    // Example: a boundary 10000 mm tall at spacing 2.5 is hatched at 5 mm, which makes 2000 lines.
    const double spacing = std::max(hatch.spacing, (high - low) / kMostLines);
    std::vector<double> xs;
    // Lines lie at whole multiples of the spacing, and first is the index of the lowest one at or
    // above low. With low -3, high 6 and spacing 2.5, first is -1 and count is 4, giving y = -2.5,
    // 0, 2.5, 5. A count of zero or less draws nothing.
    const double first = std::ceil(low / spacing);
    // Counted, so that the loop ends even where the numbers are too large to step through.
    const int count = static_cast<int>(std::min(kMostLines + 1, std::floor(high / spacing) - first + 1));
    for (int line = 0; line < count; ++line) {
        const double y = (first + line) * spacing;
        xs.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Point p = turned[i], q = turned[(i + 1) % n];
            // Half-open on each edge, so that a line through a corner counts it once.
            if ((p.y <= y && q.y > y) || (q.y <= y && p.y > y))
                xs.push_back(p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x));
        }
        // A horizontal edge never passes the half-open test, so the division above never meets q.y
        // equal to p.y. The sorted crossings pair up into inside spans: first with second, third
        // with fourth.
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // The opposite turn, by plus the angle, takes each span's ends back onto the sheet.
            const Point from{xs[i] * c - y * s, xs[i] * s + y * c};
            const Point to{xs[i + 1] * c - y * s, xs[i + 1] * s + y * c};
            result.push_back({Layer::Hatch, from, to});
        }
    }
    return result;
}

void Drawing::rectangle(Layer layer, Point a, Point b)
{
    // The corners go in the order a, (b.x,a.y), b, (a.x,b.y), as a closed polyline. Any two
    // opposite corners work, in either order.
    polylines.push_back({layer, {a, {b.x, a.y}, b, {a.x, b.y}}, true});
}

Box Drawing::extent() const
{
    // With a sheet, the extent is the whole sheet, whatever is drawn on or off it.
    if (hasSheet)
        return {0, 0, sheetWidth, sheetHeight};
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    const auto add = [&box](Point p) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    };
    for (const Line& l : lines) {
        add(l.a);
        add(l.b);
    }
    for (const Polyline& p : polylines)
        for (const Point q : p.points)
            add(q);
    // Arcs count with the square around their whole circle, which can be larger than the arc
    // itself.
    for (const Arc& a : arcs) {
        add(a.centre + Point{-a.radius, -a.radius});
        add(a.centre + Point{a.radius, a.radius});
    }
    for (const Circle& c : circles) {
        add(c.centre + Point{-c.radius, -c.radius});
        add(c.centre + Point{c.radius, c.radius});
    }
    // A text stands on its baseline: its top counts too, or a caption above everything
    // else is cut off at the edge of a drawing without a sheet.
    for (const Text& t : texts) {
        const double a = t.angleDegrees * std::acos(-1.0) / 180;
        add(t.at);
        // The top is the baseline point moved by the height, at right angles to the text: (0,h) at
        // 0° and (-h,0) at 90°.
        add(t.at + Point{-std::sin(a) * t.height, std::cos(a) * t.height});
    }
    // When nothing was added, left is still above right. An empty drawing gets a 1 × 1 box at the
    // origin.
    if (box.left > box.right)
        return {0, 0, 1, 1};
    // A margin, so that nothing drawn at the edge (a text's descenders, a pen's width) is cut.
    const double margin = std::max(2.0, 0.02 * std::max(box.width(), box.height()));
    return {box.left - margin, box.bottom - margin, box.right + margin, box.top + margin};
}

void addFrame(Drawing& d, const TitleBlock& block)
{
    // On the default A4 sheet (297 × 210), the border runs from (25,10) to (287,200). The title
    // block spans x 147 to 287 and y 10 to 42, and is split at x 227.
    const double left = 25, bottom = 10, right = d.sheetWidth - 10, top = d.sheetHeight - 10;
    d.rectangle(Layer::Thin, {0, 0}, {d.sheetWidth, d.sheetHeight});
    d.rectangle(Layer::Outline, {left, bottom}, {right, top});
    // The title block: 140 × 32 in the lower right corner; four rows of 8 mm on the left,
    // the part's name, its material and the drawing's number on the right.
    const double x0 = right - 140, y0 = bottom, y1 = bottom + 32;
    d.line(Layer::Outline, {x0, y0}, {x0, y1});
    d.line(Layer::Outline, {x0, y1}, {right, y1});
    const double split = x0 + 80;
    d.line(Layer::Outline, {split, y0}, {split, y1});
    for (int row = 1; row < 4; ++row)
        d.line(Layer::Thin, {x0, y0 + 8 * row}, {split, y0 + 8 * row});
    // These make columns of 15, 25, 15 and 25 mm on the left part. Their centres are the x values
    // the cells below use: 7.5, 27.5, 47.5 and 67.5 from x0.
    for (const double x : {x0 + 15, x0 + 40, x0 + 55})
        d.line(Layer::Thin, {x, y0}, {x, y1});
    d.line(Layer::Thin, {split, y0 + 10}, {right, y0 + 10});
    d.line(Layer::Thin, {split, y0 + 20}, {right, y0 + 20});
    // Row 0 is the top row, with its baseline 2.5 mm above the row's lower line at y0 + 26.5. Row
    // 3's baseline is at y0 + 2.5.
    const auto cell = [&](double x, int row, std::string s) {
        d.text({x, y0 + 8 * (3 - row) + 2.5}, 3.5, std::move(s), Align::Centre);
    };
    cell(x0 + 7.5, 0, common::translate("drawing", "比例"));
    cell(x0 + 27.5, 0, block.scale);
    cell(x0 + 47.5, 0, common::translate("drawing", "数量"));
    cell(x0 + 67.5, 0, "1");
    cell(x0 + 7.5, 1, common::translate("drawing", "制图"));
    cell(x0 + 47.5, 1, common::translate("drawing", "日期"));
    cell(x0 + 7.5, 2, common::translate("drawing", "审核"));
    cell(x0 + 47.5, 2, common::translate("drawing", "日期"));
    cell(x0 + 7.5, 3, common::translate("drawing", "软件"));
    // The program's name goes in the third column of the bottom row.
    d.text({x0 + 47.5, y0 + 2.5}, 3.5, block.program, Align::Centre);
    // The right part has bands of 10, 10 and 12 mm from the bottom. Each text's baseline sits 3.5
    // mm above its band's lower line.
    const double middle = (split + right) / 2;
    d.text({middle, y0 + 23.5}, 5, block.name, Align::Centre);
    d.text({middle, y0 + 13.5}, 3.5, block.material, Align::Centre);
    d.text({middle, y0 + 3.5}, 3.5, block.drawingNo, Align::Centre);
}

// Uses the same border numbers as addFrame, with the bottom raised to the title block's top (10 +
// 32), so the two must change together. The area spans the frame's whole width above the block.
Box frameInside(const Drawing& d) { return {25, 10 + 32, d.sheetWidth - 10, d.sheetHeight - 10}; }

Scale fitScale(double width, double height, double boxWidth, double boxHeight)
{
    struct Step {
        double factor;
        const char* text;
    };
    static constexpr Step kSteps[] = {{10, "10:1"}, {5, "5:1"},   {2, "2:1"},   {1, "1:1"},
                                      {0.5, "1:2"}, {0.2, "1:5"}, {0.1, "1:10"}};
    // Largest factor first, so the first that fits is the largest. A 50 × 30 part in a 250 × 150
    // box fails at 10:1 and fits exactly at 5:1.
    for (const Step& step : kSteps)
        if (width * step.factor <= boxWidth && height * step.factor <= boxHeight)
            return {step.factor, step.text};
    // A part too large even at 1:10 still gets 1:10.
    return {0.1, "1:10"};
}

std::string sizeText(double value, int decimals)
{
    std::string s = strprintf("%.*f", decimals, value);
    // Trailing zeros are dropped only when there is a decimal point, so with decimals 0 the value
    // 120 keeps its zero. With 3 decimals, 24.5 prints 24.500 and becomes 24.5, and 12 becomes 12.
    // -0.0001 gives -0.000, then -0, then 0.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::string deviationText(double value, int decimals)
{
    // %+ always writes a sign. 0.03 gives +0.030, and -0.0001 gives -0.000, which the test below
    // turns into 0.
    const std::string s = strprintf("%+.*f", decimals, value);
    // A zero deviation is written as a plain 0, whatever the sign of the rounding.
    if (s.find_first_not_of("+-0.") == std::string::npos)
        return "0";
    return s;
}

bool isFinite(const Drawing& d)
{
    // Checks coordinates, radii, arc angles, text heights and dimension values. The first
    // non-finite one ends the search.
    const auto finite = [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (const Line& l : d.lines)
        if (!finite(l.a) || !finite(l.b))
            return false;
    for (const Polyline& p : d.polylines)
        for (const Point q : p.points)
            if (!finite(q))
                return false;
    for (const Arc& a : d.arcs)
        if (!finite(a.centre) || !std::isfinite(a.radius) || !std::isfinite(a.startDegrees) ||
            !std::isfinite(a.endDegrees))
            return false;
    for (const Circle& c : d.circles)
        if (!finite(c.centre) || !std::isfinite(c.radius))
            return false;
    for (const Hatch& h : d.hatches)
        for (const Point q : h.boundary)
            if (!finite(q))
                return false;
    for (const Text& t : d.texts)
        if (!finite(t.at) || !std::isfinite(t.height))
            return false;
    for (const Dimension& m : d.dimensions)
        if (!finite(m.p1) || !finite(m.p2) || !finite(m.line) || !std::isfinite(m.value))
            return false;
    return true;
}

FileKind fileKindOf(const std::string& path)
{
    // Looking for the last dot or slash stops a dot in a folder's name from counting.
    // "out.v2/part" is Unknown, "part." has an empty extension and is Unknown too, and "part.DXF"
    // is Dxf once lowercased.
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.')
        return FileKind::Unknown;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "dxf")
        return FileKind::Dxf;
    if (extension == "svg")
        return FileKind::Svg;
    if (extension == "pdf")
        return FileKind::Pdf;
    return FileKind::Unknown;
}

std::string describe(const Drawing& d)
{
    // Entities are listed kind by kind in a fixed order, with the sheet line first even when
    // hasSheet is false. The golden files depend on this order.
    std::string out =
        strprintf("sheet %s %s\n", d.hasSheet ? "yes" : "no", fixed(Point{d.sheetWidth, d.sheetHeight}).c_str());
    for (const Line& l : d.lines)
        out += strprintf("line %s %s %s\n", layerName(l.layer), fixed(l.a).c_str(), fixed(l.b).c_str());
    for (const Polyline& p : d.polylines) {
        out += strprintf("polyline %s %s %zu", layerName(p.layer), p.closed ? "closed" : "open", p.points.size());
        // Long polylines (coils, tooth flanks) by their ends only: the tests check their
        // shape against the analytic curve.
        if (p.points.size() <= 8) {
            for (const Point q : p.points)
                out += " " + fixed(q);
        } else if (!p.points.empty()) {
            out += " " + fixed(p.points.front()) + " ... " + fixed(p.points.back());
        }
        out += "\n";
    }
    for (const Arc& a : d.arcs)
        out += strprintf("arc %s %s r %s %s..%s\n", layerName(a.layer), fixed(a.centre).c_str(),
                         fixed(a.radius).c_str(), fixed(a.startDegrees).c_str(), fixed(a.endDegrees).c_str());
    for (const Circle& c : d.circles)
        out += strprintf("circle %s %s r %s\n", layerName(c.layer), fixed(c.centre).c_str(), fixed(c.radius).c_str());
    for (const Hatch& h : d.hatches)
        out += strprintf("hatch %zu points %zu lines\n", h.boundary.size(), hatchLines(h).size());
    for (const Text& t : d.texts)
        out += strprintf("text %s %s h %s %s\n", layerName(t.layer), fixed(t.at).c_str(), fixed(t.height).c_str(),
                         t.text.c_str());
    // Indexed by the Dimension::Kind value, so this list must keep that enum's order.
    static const char* const kKinds[] = {"horizontal", "vertical", "aligned", "diameter"};
    // The value goes through sizeText with 4 decimals, and the printed text through fullText.
    for (const Dimension& m : d.dimensions)
        out += strprintf("dimension %s %s %s value %s \"%s\"\n", kKinds[static_cast<int>(m.kind)], fixed(m.p1).c_str(),
                         fixed(m.p2).c_str(), sizeText(m.value, 4).c_str(), m.fullText().c_str());
    return out;
}

}  // namespace drawing
