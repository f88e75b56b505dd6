#include "docreport.h"

#include "mecora/mecoradoc.h"

namespace mecora {

ScreenReport documentScreenReport(const CMecoraDoc& doc)
{
    if (doc.m_pKey && doc.m_bKeyMode == 1)
        return {};  // the key report comes with the key record's report lines
    if (doc.m_pSpring && doc.m_bSpringMode == 1)
        return {};  // the spring report comes with the spring record's report lines
    return {};
}

}  // namespace mecora
