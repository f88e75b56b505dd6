/*
 * Builds the drawing of the design a document is about from its committed key or spring record,
 * and the diagram page that follows a spring report. Either result is dropped when its geometry is
 * not finite, so callers get a drawing they can show or nothing.
 */
#include "docdrawing.h"

#include "common/translate.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keydrawing.h"
#include "mecora/spring/springdrawing.h"

namespace mecora {

std::optional<drawing::Drawing> documentDrawing(const CMecoraDoc& doc, const std::string& name)
{
    std::optional<drawing::Drawing> d;
    // The shown design picks the record, so a document about the key gives no spring drawing even
    // when it holds a spring.
    if (doc.design() == ShownDesign::Key && doc.m_pKey())
        d = keyDrawing(*doc.m_pKey(), name);
    else if (doc.design() == ShownDesign::Spring && doc.m_pSpring())
        d = springDrawing(*doc.m_pSpring(), name);
    // A damaged file's record may hold sizes no drawing can show.
    if (d && !drawing::isFinite(*d))
        return std::nullopt;
    // Any dimension whose text contains "nan" or "inf" makes the whole drawing none.
    if (d)
        for (const drawing::Dimension& m : d->dimensions)
            if (m.fullText().find("nan") != std::string::npos || m.fullText().find("inf") != std::string::npos)
                return std::nullopt;
    return d;
}

std::optional<drawing::Drawing> reportDiagramPage(const CMecoraDoc& doc)
{
    if (doc.design() != ShownDesign::Spring || !doc.m_pSpring())
        return std::nullopt;
    std::optional<drawing::Drawing> page = springDiagramPage(*doc.m_pSpring());
    if (page && !drawing::isFinite(*page))
        return std::nullopt;
    return page;
}

std::string noDrawingMessage(const std::string& path)
{
    return common::format(common::translate("mecora::document", "文档“%1”中没有可绘制的键或弹簧设计。"), {path});
}

}  // namespace mecora
