#include "docreport.h"

#include "mecora/document/mecoradoc.h"
#include "mecora/key/keyreport.h"
#include "mecora/spring/springreport.h"

namespace mecora {

ScreenReport documentScreenReport(const CMecoraDoc& doc)
{
    if (doc.m_pKey() && doc.m_bKeyMode == 1)
        return keyScreenReport(*doc.m_pKey());
    if (doc.m_pSpring() && doc.m_bSpringMode == 1)
        return springScreenReport(*doc.m_pSpring());
    return {};
}

FileReport documentFileReport(const CMecoraDoc& doc)
{
    if (doc.m_pKey() && doc.m_bKeyMode == 1)
        return keyFileReport(*doc.m_pKey());
    if (doc.m_pSpring() && doc.m_bSpringMode == 1)
        return springFileReport(*doc.m_pSpring());
    return {};
}

DocumentReport documentReport(const CMecoraDoc& doc)
{
    if (doc.m_pKey() && doc.m_bKeyMode == 1)
        return {keyScreenReport(*doc.m_pKey()), keyFileReport(*doc.m_pKey())};
    if (doc.m_pSpring() && doc.m_bSpringMode == 1) {
        SpringReport report = springReport(*doc.m_pSpring());
        return {std::move(report.screen), std::move(report.file)};
    }
    return {};
}

}  // namespace mecora
