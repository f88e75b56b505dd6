#pragma once
// A technical drawing as plain data, in millimetres on the sheet (x to the right, y up):
// lines, polylines, arcs, circles, hatched areas, texts and dimensions, each on a layer named
// after its line type. The programs build a drawing from a design; the writers turn the same
// drawing into a DXF file (dxfwriter.h), and the painter of ui/ into the screen, the printer,
// PDF and SVG. Whatever two outputs must agree on (where the hatch lines run, where a
// dimension puts its arrows and its text) is worked out here once.

#include <optional>
#include <string>
#include <vector>

namespace drawing {

// The layers, one per line type of GB/T 4457.4: thick outlines, thin chain centre lines,
// dimensions, hatching, and every other thin line (texts, frames, diagrams' grids).
enum class Layer { Outline, Centre, Dimension, Hatch, Thin };
inline constexpr int kLayerCount = 5;

// The layer's name in DXF and SVG files ("轮廓线" would do for a person, but CAD programs and
// scripts look layers up by ASCII names).
const char* layerName(Layer layer);
// Pen width in mm on paper: 0.5 for outlines, 0.25 for every thin line.
double layerPenWidth(Layer layer);

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// A view on the sheet: part millimetres to sheet millimetres, the view's scale about its
// origin.
struct View {
    Point origin;
    double scale = 1;
    Point operator()(double x, double y) const { return {origin.x + x * scale, origin.y + y * scale}; }
};

struct Line {
    Layer layer;
    Point a, b;
};

struct Polyline {
    Layer layer;
    std::vector<Point> points;
    bool closed = false;
};

// Counter-clockwise from `startDegrees` to `endDegrees` (0° along +x).
struct Arc {
    Layer layer;
    Point centre;
    double radius = 0;
    double startDegrees = 0;
    double endDegrees = 0;
};

struct Circle {
    Layer layer;
    Point centre;
    double radius = 0;
};

// A cut face: parallel thin lines at `angleDegrees`, `spacing` apart, inside the closed
// boundary (the usual 45° hatching of metal).
struct Hatch {
    std::vector<Point> boundary;
    double angleDegrees = 45;
    double spacing = 2.5;
};

enum class Align { Left, Centre, Right };

// One line of text, UTF-8. `at` is the left, centre or right end of its baseline.
struct Text {
    Layer layer;
    Point at;
    double height = 3.5;
    std::string text;
    Align align = Align::Left;
    double angleDegrees = 0;
};

// A linear dimension between two points of the part, measured along x (Horizontal), along y
// (Vertical) or along the line joining them (Aligned); or a diameter across a circle (p1 and
// p2 the ends of the diameter). The dimension line passes through `line` (only its y for a
// horizontal dimension, its x for a vertical one). `value` is the size the text states, in
// the part's millimetres: a view drawn at another scale than 1:1 still states the true size.
struct Dimension {
    enum class Kind { Horizontal, Vertical, Aligned, Diameter } kind = Kind::Horizontal;
    Point p1, p2;
    Point line;
    double value = 0;
    std::string text;    // the size as printed ("12", "%%c24.5" is never used: see prefix)
    std::string prefix;  // "φ" for diameters, "" otherwise
    // Limit deviations as printed ("+0.030", "-0.043", "0"); empty when the size has none.
    std::string upper, lower;
    double textHeight = 3.5;

    static Dimension make(Kind kind, Point p1, Point p2, Point line, double value, std::string text,
                          std::string prefix = {})
    {
        Dimension d;
        d.kind = kind;
        d.p1 = p1;
        d.p2 = p2;
        d.line = line;
        d.value = value;
        d.text = std::move(text);
        d.prefix = std::move(prefix);
        return d;
    }

    // The whole text in one line, as a DXF file or a script reads it: "φ24.5", "12 (0/-0.043)".
    std::string fullText() const;
};

// What a dimension draws, for the painter and SVG writer alike: extension and dimension
// lines, the two arrowheads as closed triangles, and where its text sits.
struct DimensionGeometry {
    std::vector<Line> lines;
    std::vector<std::vector<Point>> arrows;
    Point textAt;  // centre of the text's baseline
    double textAngleDegrees = 0;
};
DimensionGeometry dimensionGeometry(const Dimension& dimension);

// The pieces of each hatch line inside the boundary.
std::vector<Line> hatchLines(const Hatch& hatch);

struct Box {
    double left = 0, bottom = 0, right = 0, top = 0;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

class Drawing {
public:
    // The sheet the drawing is laid out on, in mm (A4 across by default); a drawing without
    // a sheet (a tooth profile for CAD) has the size of what it holds.
    double sheetWidth = 297;
    double sheetHeight = 210;
    bool hasSheet = true;
    std::string title;  // the document's name, for printers and file properties

    std::vector<Line> lines;
    std::vector<Polyline> polylines;
    std::vector<Arc> arcs;
    std::vector<Circle> circles;
    std::vector<Hatch> hatches;
    std::vector<Text> texts;
    std::vector<Dimension> dimensions;

    void line(Layer layer, Point a, Point b) { lines.push_back({layer, a, b}); }
    void rectangle(Layer layer, Point a, Point b);
    void text(Point at, double height, std::string s, Align align = Align::Left, Layer layer = Layer::Thin)
    {
        texts.push_back({layer, at, height, std::move(s), align, 0});
    }

    // The sheet, or the extent of everything drawn when there is none.
    Box extent() const;
};

// The frame and title block of a sheet: the border 10 mm inside the sheet's edges (25 mm at
// the left, for binding), and in its lower right corner the block of GB/T 10609.1 in its
// short form, 140 × 32 mm.
struct TitleBlock {
    std::string name;       // what the part is: "压缩弹簧"
    std::string drawingNo;  // the document's name
    std::string material;
    std::string scale;    // "1:1", "2:1"
    std::string program;  // who drew it
};
void addFrame(Drawing& drawing, const TitleBlock& block);

// The free area of a sheet inside its frame, above and left of the title block.
Box frameInside(const Drawing& drawing);

// The nearest view scale of GB/T 14690 at which a part of `width` × `height` mm fits in a
// box of `boxWidth` × `boxHeight`: 1:1, 2:1, 5:1, 10:1 or 1:2, 1:5, 1:10.
struct Scale {
    double factor = 1;  // paper mm per part mm
    std::string text;   // "2:1"
};
Scale fitScale(double width, double height, double boxWidth, double boxHeight);

// A size as drawings print it: at most `decimals` decimals, trailing zeros dropped ("12",
// "24.5", "0.043").
std::string sizeText(double value, int decimals = 3);
// A limit deviation with its sign ("+0.030", "-0.043"; zero as "0"), `decimals` decimals.
std::string deviationText(double value, int decimals = 3);

// True when every number of the drawing is finite: a damaged record's drawing may not be.
bool isFinite(const Drawing& drawing);

// The kinds of file a drawing is written to, told by the name's extension in any case.
enum class FileKind { Dxf, Svg, Pdf, Unknown };
FileKind fileKindOf(const std::string& path);

// A short text description of everything in the drawing, one entity per line with its numbers
// rounded to 0.01 mm: what the tests compare with their golden files.
std::string describe(const Drawing& drawing);

}  // namespace drawing
