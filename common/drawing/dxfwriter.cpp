/*
 * Writes a Drawing as an R12 (AC1009) DXF file through the dime library. writeDxf builds a model
 * in three sections. The header holds the extent and the dimension sizes, the tables hold the line
 * types, layers and text style, and the entities come from Writer, or are built inline for arcs
 * and circles, with hatches broken into their lines. Table entries, texts and dimensions reach
 * dime as raw group-code records through Records, and every entity is placed in the model's memory
 * pool. The file goes out under a temporary name and replaces the target only after every step has
 * succeeded.
 */
#include "dxfwriter.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/entities/Arc.h>
#include <dime/entities/Circle.h>
#include <dime/entities/Line.h>
#include <dime/entities/Polyline.h>
#include <dime/entities/UnknownEntity.h>
#include <dime/entities/Vertex.h>
#include <dime/sections/EntitiesSection.h>
#include <dime/sections/HeaderSection.h>
#include <dime/sections/TablesSection.h>
#include <dime/tables/Table.h>
#include <dime/tables/UnknownTable.h>
#include <dime/util/MemHandler.h>
#include <filesystem>
#include <memory>
#include <system_error>

#include "common/gbk.h"
#include "common/strformat.h"

namespace drawing {
namespace {

dimeParam str(const char* s)
{
    dimeParam p;
    p.string_data = s;
    return p;
}
dimeParam real(double v)
{
    dimeParam p;
    p.double_data = v;
    return p;
}
dimeParam i16(int v)
{
    dimeParam p;
    p.int16_data = static_cast<int16>(v);
    return p;
}

// The records of one table entry or entity, given to dime in one call. Everything goes into
// the model's memory pool: dime's unknown tables and entities free their names with the
// wrong form of delete, so their destructors must never run, and the pool frees it all at
// once with the model.
class Records {
public:
    // Codes and values are kept in two parallel arrays, index for index, as setRecords takes them.
    Records& add(int code, dimeParam value)
    {
        codes_.push_back(code);
        values_.push_back(value);
        return *this;
    }
    // Each text gets its own heap string, so the pointer handed to str stays put when texts_ grows
    // and moves its unique_ptrs. The Records object owns these strings and must live until to()
    // has run.
    Records& add(int code, const std::string& text)
    {
        texts_.push_back(std::make_unique<std::string>(text));
        return add(code, str(texts_.back()->c_str()));
    }
    void to(dimeRecordHolder& holder, dimeMemHandler* pool) const
    {
        holder.setRecords(codes_.data(), values_.data(), static_cast<int>(codes_.size()), pool);
    }

private:
    std::vector<int> codes_;
    std::vector<dimeParam> values_;
    std::vector<std::unique_ptr<std::string>> texts_;
};

// z is always 0, since the drawing is flat.
dimeVec3f vec(Point p) { return {static_cast<dxfdouble>(p.x), static_cast<dxfdouble>(p.y), 0}; }

// The length of the UTF-8 sequence that starts with `lead`; 1 for a stray byte.
std::size_t sequenceLength(unsigned char lead)
{
    // Lead bytes F0–F7 start four-byte sequences, E0–EF three and C0–DF two. ASCII bytes,
    // continuation bytes (80–BF) and F8 upwards count as one byte.
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

char32_t codePoint(std::string_view s)
{
    // Each byte after the lead adds its low six bits. The lead keeps 5, 4 or 3 bits, depending on
    // the sequence's length, and a one-byte view returns the byte itself.
    const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]) & 0x3Fu; };
    switch (s.size()) {
    case 2: return (static_cast<unsigned char>(s[0]) & 0x1Fu) << 6 | b(1);
    case 3: return (static_cast<unsigned char>(s[0]) & 0x0Fu) << 12 | b(1) << 6 | b(2);
    case 4: return (static_cast<unsigned char>(s[0]) & 0x07u) << 18 | b(1) << 12 | b(2) << 6 | b(3);
    default: return static_cast<unsigned char>(s[0]);
    }
}

struct LineType {
    const char* name;
    const char* description;
    std::vector<double> pattern;  // dash lengths, gaps negative
};

// CENTER as the ISO chain line of thin centre lines: long dash, gap, short dash, gap.
const LineType kLineTypes[] = {
    {"CONTINUOUS", "Solid line", {}},
    {"CENTER", "Center ____ _ ____ _ ____", {12, -3, 2, -3}},
};

struct LayerStyle {
    Layer layer;
    const char* lineType;
    int colour;  // AutoCAD colour index
};
// One entry per Layer value, named by layerName. Writer looks each layer up through this list, so
// every layer must appear here.
const LayerStyle kLayers[] = {
    {Layer::Outline, "CONTINUOUS", 7}, {Layer::Centre, "CENTER", 1},   {Layer::Dimension, "CONTINUOUS", 3},
    {Layer::Hatch, "CONTINUOUS", 8},   {Layer::Thin, "CONTINUOUS", 7},
};

void addTables(dimeModel& model, dimeTablesSection& tables)
{
    dimeMemHandler* pool = model.getMemHandler();
    auto* ltypes = new dimeTable(pool);
    ltypes->setTableName("LTYPE");
    // Each line type becomes an LTYPE entry: name, flags, description, alignment, number of
    // dashes, total pattern length (40), and one 49 record per dash. The total sums absolute
    // lengths, so CENTER gives 12+3+2+3 = 20 and CONTINUOUS gives 0 with no dash records.
    for (const LineType& t : kLineTypes) {
        // Placement new into the model's pool with maximum alignment, as every dime object in this
        // file is created.
        auto* entry = new (pool, alignof(std::max_align_t)) dimeUnknownTable("LTYPE", pool);
        double total = 0;
        for (const double dash : t.pattern)
            total += std::abs(dash);
        Records r;
        r.add(2, str(t.name)).add(70, i16(0)).add(3, str(t.description)).add(72, i16(65));
        r.add(73, i16(static_cast<int>(t.pattern.size()))).add(40, real(total));
        for (const double dash : t.pattern)
            r.add(49, real(dash));
        r.to(*entry, pool);
        ltypes->insertTableEntry(entry);
    }
    tables.insertTable(ltypes);

    auto* layers = new dimeTable(pool);
    layers->setTableName("LAYER");
    for (const LayerStyle& s : kLayers) {
        auto* entry = new (pool, alignof(std::max_align_t)) dimeUnknownTable("LAYER", pool);
        Records()
            .add(2, str(layerName(s.layer)))
            .add(70, i16(0))
            .add(62, i16(s.colour))
            .add(6, str(s.lineType))
            .to(*entry, pool);
        // The layer is also registered in the model under the same name, so Writer's constructor
        // can find it with getLayer. This is why addTables must run before a Writer is made.
        model.addLayer(layerName(s.layer), static_cast<int16>(s.colour));
        layers->insertTableEntry(entry);
    }
    tables.insertTable(layers);

    // Chinese text in the long-fang-song proportions of GB/T 14691, with the shape fonts
    // that Chinese CAD installations carry.
    auto* styles = new dimeTable(pool);
    styles->setTableName("STYLE");
    auto* style = new (pool, alignof(std::max_align_t)) dimeUnknownTable("STYLE", pool);
    // A height of 0 leaves each TEXT's own height in force. 0.7 is the width factor and 3.5 the
    // last height used.
    Records()
        .add(2, str("STANDARD"))
        .add(70, i16(0))
        .add(40, real(0))
        .add(41, real(0.7))
        .add(50, real(0))
        .add(71, i16(0))
        .add(42, real(3.5))
        .add(3, str("gbenor.shx"))
        .add(4, str("gbcbig.shx"))
        .to(*style, pool);
    styles->insertTableEntry(style);
    tables.insertTable(styles);
}

// The ANSI_936 code page declared below goes with the GBK bytes that dxfText writes. Extents and
// limits both take drawing.extent(), which is the sheet when there is one.
void setHeader(dimeHeaderSection& header, const Drawing& drawing)
{
    // A header variable is one or more code/value pairs. set passes a single pair, and setPoint
    // passes an x (10) and a y (20).
    const auto set = [&header](const char* name, int code, dimeParam value) {
        header.setVariable(name, &code, &value, 1);
    };
    const auto setPoint = [&header](const char* name, double x, double y) {
        const int codes[] = {10, 20};
        const dimeParam values[] = {real(x), real(y)};
        header.setVariable(name, codes, values, 2);
    };
    set("$ACADVER", 1, str("AC1009"));
    set("$DWGCODEPAGE", 3, str("ANSI_936"));
    const Box box = drawing.extent();
    setPoint("$EXTMIN", box.left, box.bottom);
    setPoint("$EXTMAX", box.right, box.top);
    setPoint("$LIMMIN", box.left, box.bottom);
    setPoint("$LIMMAX", box.right, box.top);
    set("$LTSCALE", 40, real(1));
    // Dimensions in the sizes of GB/T 4458.4: 3.5 mm text, 3 mm arrows.
    set("$DIMTXT", 40, real(3.5));
    set("$DIMASZ", 40, real(3));
    set("$DIMEXE", 40, real(2));
    set("$DIMEXO", 40, real(0));
}

class Writer {
public:
    Writer(dimeModel& model, dimeEntitiesSection& entities)
        : model_(model), entities_(entities), pool_(model.getMemHandler())
    {
        // layers_ is indexed by the Layer value, and its pointers are the layers addTables
        // registered in the model.
        for (const LayerStyle& s : kLayers)
            layers_[static_cast<int>(s.layer)] = model.getLayer(layerName(s.layer));
    }

    // Every entity passes through here, so it is on its layer before it joins the entities
    // section.
    void add(dimeEntity* entity, Layer layer)
    {
        entity->setLayer(layers_[static_cast<int>(layer)]);
        entities_.insertEntity(entity);
    }

    void line(const Line& l)
    {
        auto* e = new (pool_, alignof(std::max_align_t)) dimeLine;
        e->setCoords(0, vec(l.a));
        e->setCoords(1, vec(l.b));
        add(e, l.layer);
    }

    void polyline(const Polyline& p)
    {
        // A closed polyline carries dime's CLOSED flag. Each vertex also gets the polyline's
        // layer.
        auto* e = new (pool_, alignof(std::max_align_t)) dimePolyline;
        e->setFlags(p.closed ? dimePolyline::CLOSED : 0);
        std::vector<dimeVertex*> vertices;
        vertices.reserve(p.points.size());
        for (const Point q : p.points) {
            auto* v = new (pool_, alignof(std::max_align_t)) dimeVertex;
            v->setCoords(vec(q));
            v->setLayer(layers_[static_cast<int>(p.layer)]);
            vertices.push_back(v);
        }
        e->setCoordVertices(vertices.data(), static_cast<int>(vertices.size()), pool_);
        add(e, p.layer);
    }

    // TEXT as R12 has it, with its records given directly.
    void text(const Text& t)
    {
        auto* e = new (pool_, alignof(std::max_align_t)) dimeUnknownEntity("TEXT", pool_);
        Records r;
        // The insertion point goes in 10/20/30 and the height in 40, and the string is converted
        // by dxfText. A left-aligned text has no 72 record and no second point.
        r.add(10, real(t.at.x)).add(20, real(t.at.y)).add(30, real(0)).add(40, real(t.height));
        r.add(1, dxfText(t.text));
        if (t.angleDegrees != 0)
            r.add(50, real(t.angleDegrees));
        // Centred and right-aligned texts hang on their second alignment point.
        if (t.align != Align::Left)
            r.add(72, i16(t.align == Align::Centre ? 1 : 2))
                .add(11, real(t.at.x))
                .add(21, real(t.at.y))
                .add(31, real(0));
        r.to(*e, pool_);
        add(e, t.layer);
    }

    void dimension(const Dimension& d)
    {
        auto* e = new (pool_, alignof(std::max_align_t)) dimeUnknownEntity("DIMENSION", pool_);
        const DimensionGeometry g = dimensionGeometry(d);
        // The φ prefix becomes %%c, DXF's diameter sign. The deviations follow as in fullText,
        // giving for example "%%c24.5" or "12 (0/-0.043)".
        std::string text = dxfText(d.prefix == "φ" ? "%%c" + d.text : d.prefix + d.text);
        if (!d.upper.empty() || !d.lower.empty())
            text += " (" + d.upper + "/" + d.lower + ")";
        // Type 0 is a linear (rotated) dimension and 3 a diameter. The definition point lies on
        // the dimension line, at p2's end.
        int type = 0;
        Point definition = d.p2;
        double angle = 0;
        switch (d.kind) {
        case Dimension::Kind::Horizontal: definition = {d.p2.x, d.line.y}; break;
        case Dimension::Kind::Vertical:
            definition = {d.line.x, d.p2.y};
            angle = 90;
            break;
        case Dimension::Kind::Aligned:
            // As a rotated dimension along the line of its points: every reader measures it
            // along that direction.
            {
                const double length = std::hypot(d.p2.x - d.p1.x, d.p2.y - d.p1.y);
                // n and offset as in dimensionGeometry, but without turning the direction round.
                // Example: p1 (0,0), p2 (10,0), line (5,4) give n (0,1), offset 4, definition
                // (10,4) and angle 0. Points that coincide give n = 0, so the definition point is
                // p2 and the angle 0.
                const Point n = length > 0 ? Point{-(d.p2.y - d.p1.y) / length, (d.p2.x - d.p1.x) / length} : Point{};
                const double offset = (d.line.x - d.p1.x) * n.x + (d.line.y - d.p1.y) * n.y;
                definition = {d.p2.x + n.x * offset, d.p2.y + n.y * offset};
            }
            angle = std::atan2(d.p2.y - d.p1.y, d.p2.x - d.p1.x) * 180 / 3.14159265358979323846;
            break;
        case Dimension::Kind::Diameter:
            type = 3;
            // For a diameter, the definition point is p1, p2 goes into 15/25/35, and the leader
            // length in 40 is 0.
            definition = d.p1;
            break;
        }
        Records r;
        r.add(2, str("")).add(3, str("STANDARD"));
        r.add(10, real(definition.x)).add(20, real(definition.y)).add(30, real(0));
        // The text point comes from dimensionGeometry, so a DXF reader puts the text where the
        // painter does.
        r.add(11, real(g.textAt.x)).add(21, real(g.textAt.y)).add(31, real(0));
        r.add(70, i16(type | 128));  // 128: the text stays where the drawing put it
        r.add(1, text);
        if (d.kind == Dimension::Kind::Diameter) {
            r.add(15, real(d.p2.x)).add(25, real(d.p2.y)).add(35, real(0)).add(40, real(0));
        } else {
            // 13 and 14 hold the two measured points. Every non-diameter kind is type 0, so each
            // also gets its rotation in 50.
            r.add(13, real(d.p1.x)).add(23, real(d.p1.y)).add(33, real(0));
            r.add(14, real(d.p2.x)).add(24, real(d.p2.y)).add(34, real(0));
            if (type == 0)
                r.add(50, real(angle));
        }
        r.to(*e, pool_);
        add(e, Layer::Dimension);
    }

private:
    dimeModel& model_;
    dimeEntitiesSection& entities_;
    dimeMemHandler* pool_;
    const dimeLayer* layers_[kLayerCount] = {};
};

}  // namespace

std::string dxfText(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // Single bytes, whether ASCII or stray, are copied as they are. A sequence cut off at the
        // string's end takes only the bytes that remain.
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view one(utf8.data() + i, n);
        i += n;
        if (n == 1) {
            out += one;
            continue;
        }
        // When utf8ToGbk gives back "?", the character is written as \U+ with at least four hex
        // digits: code point 0x3C6 as \U+03C6, 0x1F600 as \U+1F600.
        const std::string gbk = common::utf8ToGbk(one);
        if (gbk != "?")
            out += gbk;
        else
            out += common::strprintf("\\U+%04X", static_cast<unsigned>(codePoint(one)));
    }
    return out;
}

bool writeDxf(const Drawing& drawing, const std::string& path)
{
    dimeModel model(true);
    dimeMemHandler* pool = model.getMemHandler();
    auto* header = new dimeHeaderSection(nullptr);  // its records on the heap, freed with it
    setHeader(*header, drawing);
    // The sections go in as header, tables, entities. addTables must also run before the Writer
    // below, which looks up the layers it registered.
    model.insertSection(header);
    auto* tables = new dimeTablesSection(pool);
    addTables(model, *tables);
    model.insertSection(tables);
    auto* entities = new dimeEntitiesSection(pool);
    model.insertSection(entities);
    Writer writer(model, *entities);
    for (const Line& l : drawing.lines)
        writer.line(l);
    for (const Polyline& p : drawing.polylines)
        writer.polyline(p);
    // Arcs and circles need no extra records, so they are built here directly.
    for (const Arc& a : drawing.arcs) {
        auto* e = new (pool, alignof(std::max_align_t)) dimeArc;
        e->setCenter(vec(a.centre));
        e->setRadius(a.radius);
        e->setStartAngle(a.startDegrees);
        e->setEndAngle(a.endDegrees);
        writer.add(e, a.layer);
    }
    for (const Circle& c : drawing.circles) {
        auto* e = new (pool, alignof(std::max_align_t)) dimeCircle;
        e->setCenter(vec(c.centre));
        e->setRadius(c.radius);
        writer.add(e, c.layer);
    }
    // Hatches are written as their clipped lines on the Hatch layer, not as DXF hatch entities.
    for (const Hatch& h : drawing.hatches)
        for (const Line& l : hatchLines(h))
            writer.line(l);
    for (const Text& t : drawing.texts)
        writer.text(t);
    for (const Dimension& d : drawing.dimensions)
        writer.dimension(d);

    // Everything goes to path.part first. The target is replaced by the rename only once the whole
    // file is written and closed.
    const std::string temporary = path + ".part";
    bool written = false;
    if (FILE* file = std::fopen(temporary.c_str(), "wb")) {
        // A large buffer: a profile of a hundred teeth is a megabyte of short lines.
        constexpr std::size_t kBuffer = 256 * 1024;
        // The buffer is destroyed at the end of this block, after fclose, because setvbuf needs
        // its buffer to last until the file is closed.
        const std::unique_ptr<char[]> buffer(new char[kBuffer]);
        std::setvbuf(file, buffer.get(), _IOFBF, kBuffer);
        {
            // The output object lives in its own block, so it is gone before fclose.
            dimeOutput out;
            written = out.setFileHandle(file) && model.write(&out);
        }
        // fclose runs even after a failed write, and a failing close fails the whole write.
        written = std::fclose(file) == 0 && written;
    }
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, path, error);
    // On any failure, the partial file is removed and false is returned. The removal's own error
    // is ignored.
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace drawing
