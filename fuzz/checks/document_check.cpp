// A Mecora document from any bytes: whatever opens must show, print, export and save, and
// what it saves must open again and save the same bytes.

#include "checks.h"

#include "common/drawing/svgwriter.h"
#include "common/gbk.h"
#include "common/textfile.h"
#include "mecora/document/docdrawing.h"
#include "mecora/document/docfile.h"
#include "mecora/document/docreport.h"
#include "mecora/document/reportlayout.h"
#include "mecora/document/reportsanity.h"

namespace fuzzing {
namespace {

std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The report in every form the user meets it; what is wrong with it, or nothing.
std::string checkReport(const mecora::CMecoraDoc& doc)
{
    const mecora::DocumentReport report = mecora::documentReport(doc);
    const mecora::ScreenReport& screen = report.screen;
    const mecora::FileReport& file = report.file;
    for (const mecora::ReportLine& line : screen)
        if (!mecora::isSensibleReportLine(line.text))
            return "an opened document shows the screen line \"" + line.text + "\"";
    for (const std::string& line : file)
        if (!mecora::isSensibleReportLine(line))
            return "an opened document exports the line \"" + line + "\"";

    const std::vector<mecora::PlacedLine> placed = mecora::layoutReport(screen);
    if (placed.size() != screen.size())
        return "the print layout lost lines";
    for (std::size_t i = 1; i < placed.size(); ++i)
        if (placed[i].y < placed[i - 1].y)
            return "the print layout puts a line above the one before it";

    // The exported text file: GBK lines that read back as the report's lines.
    const std::string exported = common::gbkToUtf8(common::gbkTextLines(file));
    std::string expected;
    for (const std::string& line : file)
        expected += common::gbkToUtf8(common::utf8ToGbk(line)) + "\r\n";
    if (exported != expected)
        return "the exported text does not read back as the report";

    // Whatever opens draws with finite numbers only, and its dimensions state numbers.
    if (const std::optional<drawing::Drawing> d = mecora::documentDrawing(doc, "fuzz")) {
        if (!drawing::isFinite(*d))
            return "the drawing holds a number that is not finite";
        for (const drawing::Dimension& m : d->dimensions)
            if (m.fullText().find("nan") != std::string::npos || m.fullText().find("inf") != std::string::npos)
                return "a dimension states \"" + m.fullText() + "\"";
        if (drawing::svgText(*d).empty())
            return "no SVG for the drawing";
    }
    return {};
}

}  // namespace

std::string checkDocument(std::string_view bytes)
{
    const mecora::OpenResult opened = mecora::loadDocument(std::string(bytes));
    if (!opened.doc)
        return opened.error == mecora::OpenError::None ? "no document and no reason" : "";
    if (std::string wrong = checkReport(*opened.doc); !wrong.empty())
        return wrong;

    // Saving what opened: the file opens again and saves the same bytes, so it holds the
    // same record and shows the same report. (Not necessarily the bytes first opened: a
    // string's bytes that are no GBK come back as "?".)
    const std::vector<std::uint8_t> saved = mecora::documentBytes(*opened.doc);
    const mecora::OpenResult reopened = mecora::loadDocument(asText(saved));
    if (!reopened.doc)
        return "a saved document does not open";
    if (mecora::documentBytes(*reopened.doc) != saved)
        return "a saved document saves different bytes after opening";
    return {};
}

}  // namespace fuzzing
