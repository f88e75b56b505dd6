/*
 * Builds a drawing's SVG text in one pass and writes it whole. Svg holds the drawing's extent and
 * maps sheet points, whose y grows upwards, into viewBox coordinates whose y grows downwards, with
 * the extent's top-left corner at the origin. svgText uses it to write one group per layer in
 * layer order, each holding that layer's lines, polylines, arcs and circles; hatching goes into
 * the hatch layer and dimension geometry into the dimension layer. All texts, dimension texts
 * included, follow in a last group, so they are drawn above every line. writeSvg passes the
 * finished text to writeFileAtomically.
 */
#include "svgwriter.h"

#include <cmath>

#include "common/strformat.h"
#include "common/textfile.h"

namespace drawing {
namespace {

using common::strprintf;

constexpr double kPi = 3.14159265358979323846;

// Replaces the four characters that would end a text or a double-quoted attribute early; every
// other byte, UTF-8 sequences included, is copied as it is.
std::string escaped(const std::string& s)
{
    std::string out;
    for (const char c : s) {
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

class Svg {
public:
    explicit Svg(const Drawing& d) : box_(d.extent()) {}

    // Sheet y upwards to SVG y downwards, with 4 decimals (0.1 µm).
    std::string xy(Point p) const { return strprintf("%.4f,%.4f", p.x - box_.left, box_.top - p.y); }
    std::string x(Point p) const { return strprintf("%.4f", p.x - box_.left); }
    std::string y(Point p) const { return strprintf("%.4f", box_.top - p.y); }

    std::string line(const Line& l) const
    {
        return strprintf("<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\"/>\n", x(l.a).c_str(), y(l.a).c_str(),
                         x(l.b).c_str(), y(l.b).c_str());
    }

    std::string points(const std::vector<Point>& ps) const
    {
        std::string s;
        for (const Point p : ps)
            s += (s.empty() ? "" : " ") + xy(p);
        return s;
    }

    std::string text(Point at, double height, const std::string& s, Align align, double angle) const
    {
        // Indexed by Align's underlying value, so this array's order has to match the enum's
        // order.
        static const char* const kAnchor[] = {"start", "middle", "end"};
        std::string out = strprintf("<text x=\"%s\" y=\"%s\" font-size=\"%.3f\" text-anchor=\"%s\"", x(at).c_str(),
                                    y(at).c_str(), height, kAnchor[static_cast<int>(align)]);
        if (angle != 0)
            out += strprintf(" transform=\"rotate(%.3f %s %s)\"", -angle, x(at).c_str(), y(at).c_str());
        return out + ">" + escaped(s) + "</text>\n";
    }

private:
    Box box_;
};

}  // namespace

std::string svgText(const Drawing& d)
{
    const Box box = d.extent();
    const Svg svg(d);
    // Width and height are given in millimetres and the viewBox carries the same numbers, so one
    // user unit is one millimetre and every coordinate below is a sheet length.
    std::string out = strprintf(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.3fmm\" height=\"%.3fmm\" viewBox=\"0 0 %.3f %.3f\">\n",
        box.width(), box.height(), box.width(), box.height());
    out += "<title>" + escaped(d.title) + "</title>\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    for (int i = 0; i < kLayerCount; ++i) {
        const Layer layer = static_cast<Layer>(i);
        out += strprintf(
            "<g id=\"%s\" stroke=\"black\" stroke-width=\"%.2f\" fill=\"none\" stroke-linecap=\"round\"%s>\n",
            layerName(layer), layerPenWidth(layer), layer == Layer::Centre ? " stroke-dasharray=\"12 3 2 3\"" : "");
        for (const Line& l : d.lines)
            if (l.layer == layer)
                out += svg.line(l);
        for (const Polyline& p : d.polylines)
            if (p.layer == layer)
                out +=
                    strprintf("<%s points=\"%s\"/>\n", p.closed ? "polygon" : "polyline", svg.points(p.points).c_str());
        for (const Arc& a : d.arcs) {
            if (a.layer != layer)
                continue;
            // Brings the sweep into (0, 360]. For example, start 350 and end 10 give -340, then
            // 20, so the arc runs counter-clockwise through 0°.
            double sweep = a.endDegrees - a.startDegrees;
            while (sweep <= 0)
                sweep += 360;
            const double s = a.startDegrees * kPi / 180, e = (a.startDegrees + sweep) * kPi / 180;
            const Point from{a.centre.x + a.radius * std::cos(s), a.centre.y + a.radius * std::sin(s)};
            const Point to{a.centre.x + a.radius * std::cos(e), a.centre.y + a.radius * std::sin(e)};
            // Counter-clockwise on the sheet is clockwise in SVG's y-down frame: sweep flag 0.
            out += strprintf("<path d=\"M %s A %.4f %.4f 0 %d 0 %s\"/>\n", svg.xy(from).c_str(), a.radius, a.radius,
                             sweep > 180 ? 1 : 0, svg.xy(to).c_str());
        }
        for (const Circle& c : d.circles)
            if (c.layer == layer)
                out += strprintf("<circle cx=\"%s\" cy=\"%s\" r=\"%.4f\"/>\n", svg.x(c.centre).c_str(),
                                 svg.y(c.centre).c_str(), c.radius);
        // Hatches are written here whatever their own layer field holds, as plain lines that take
        // this group's stroke.
        if (layer == Layer::Hatch)
            for (const Hatch& h : d.hatches)
                for (const Line& l : hatchLines(h))
                    out += svg.line(l);
        if (layer == Layer::Dimension)
            for (const Dimension& m : d.dimensions) {
                const DimensionGeometry g = dimensionGeometry(m);
                out += "<g class=\"dimension\">\n";
                for (const Line& l : g.lines)
                    out += svg.line(l);
                for (const std::vector<Point>& a : g.arrows)
                    out +=
                        strprintf("<polygon points=\"%s\" fill=\"black\" stroke=\"none\"/>\n", svg.points(a).c_str());
                out += "</g>\n";
            }
        out += "</g>\n";
    }
    // The texts in one group of their own, filled and unstroked; each names its layer.
    out += "<g id=\"TEXT\" fill=\"black\" stroke=\"none\" font-family=\"Noto Sans CJK SC, WenQuanYi Micro Hei, "
           "sans-serif\">\n";
    for (const Text& t : d.texts)
        out += svg.text(t.at, t.height, t.text, t.align, t.angleDegrees);
    for (const Dimension& m : d.dimensions) {
        const DimensionGeometry g = dimensionGeometry(m);
        // The dimension's whole text, deviations included, is written as a single centred line at
        // the geometry's text point.
        out += svg.text(g.textAt, m.textHeight, m.fullText(), Align::Centre, g.textAngleDegrees);
    }
    out += "</g>\n</svg>\n";
    return out;
}

bool writeSvg(const Drawing& drawing, const std::string& path)
{
    return common::writeFileAtomically(path, svgText(drawing));
}

}  // namespace drawing
