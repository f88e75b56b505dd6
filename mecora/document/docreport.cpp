#include "docreport.h"

#include <type_traits>

#include "mecora/document/mecoradoc.h"
#include "mecora/key/keyreport.h"
#include "mecora/spring/springreport.h"

namespace mecora {

namespace {

// The one place that decides which design a document shows: the committed record of the
// design the document is about, when it has one; otherwise the empty report.
template <class OnKey, class OnSpring>
std::invoke_result_t<OnKey, const JIAN&> reportOfShownDesign(const CMecoraDoc& doc, OnKey onKey, OnSpring onSpring)
{
    if (doc.design() == ShownDesign::Key && doc.m_pKey())
        return onKey(*doc.m_pKey());
    if (doc.design() == ShownDesign::Spring && doc.m_pSpring())
        return onSpring(*doc.m_pSpring());
    return {};
}

}  // namespace

ScreenReport documentScreenReport(const CMecoraDoc& doc)
{
    return reportOfShownDesign(
        doc, [](const JIAN& key) { return keyScreenReport(key); },
        [](const CSpring& spring) { return springScreenReport(spring); });
}

FileReport documentFileReport(const CMecoraDoc& doc)
{
    return reportOfShownDesign(
        doc, [](const JIAN& key) { return keyFileReport(key); },
        [](const CSpring& spring) { return springFileReport(spring); });
}

DocumentReport documentReport(const CMecoraDoc& doc)
{
    return reportOfShownDesign(
        doc,
        [](const JIAN& key) {
            return DocumentReport{keyScreenReport(key), keyFileReport(key)};
        },
        [](const CSpring& spring) {
            SpringReport report = springReport(spring);
            return DocumentReport{std::move(report.screen), std::move(report.file)};
        });
}

}  // namespace mecora
