/*
 * Writes the drawing of a design file to a DXF, SVG or PDF file without a window. The output
 * extension is checked before the design is opened. The design is then opened through
 * withOpenedDocument, and its drawing is built and saved.
 */
#include "drawingbatch.h"

#include <QFileInfo>
#include <ostream>

#include "common/drawing/ui/drawingpainter.h"
#include "common/translate.h"
#include "mecora/document/docdrawing.h"
#include "mecora/document/docfile.h"
#include "mecora/document/docjobs.h"

namespace mecora {

int runDrawingBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    const std::string& out = arguments.at(0);
    const std::string& path = arguments.at(1);
    // A wrong extension gives status 1 without FILE being read at all.
    if (drawing::fileKindOf(out) == drawing::FileKind::Unknown) {
        err << common::translate("mecora::document", "零件图只能写成 .dxf、.svg 或 .pdf 文件: ") << out << '\n';
        return 1;
    }
    return withOpenedDocument(path, err, [&](const CMecoraDoc& doc) {
        // The drawing is titled with FILE's name without its directory.
        const std::optional<drawing::Drawing> d =
            documentDrawing(doc, QFileInfo(QString::fromStdString(path)).fileName().toStdString());
        // No drawing means the document holds no design, which gives status 2.
        if (!d) {
            err << noDrawingMessage(path) << '\n';
            return 2;
        }
        if (!drawing::saveDrawing(*d, QString::fromStdString(out))) {
            err << cannotWriteMessage(out) << '\n';
            return 2;
        }
        return 0;
    });
}

}  // namespace mecora
