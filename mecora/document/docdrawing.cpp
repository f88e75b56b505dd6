#include "docdrawing.h"

#include "mecora/document/mecoradoc.h"
#include "mecora/key/keydrawing.h"
#include "mecora/spring/springdrawing.h"

namespace mecora {

std::optional<drawing::Drawing> documentDrawing(const CMecoraDoc& doc, const std::string& name)
{
    if (doc.design() == ShownDesign::Key && doc.m_pKey())
        return keyDrawing(*doc.m_pKey(), name);
    if (doc.design() == ShownDesign::Spring && doc.m_pSpring())
        return springDrawing(*doc.m_pSpring(), name);
    return std::nullopt;
}

std::string noDrawingMessage(const std::string& path) { return "文档“" + path + "”中没有可绘制的键或弹簧设计。"; }

}  // namespace mecora
