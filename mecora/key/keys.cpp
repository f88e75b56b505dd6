/*
 * Constructs the key kinds and picks the class for a kind code: each constructor stores the code,
 * flat and taper keys also set a starting end form, and createKey returns null for any code its
 * switch does not list.
 */
#include "keys.h"

namespace mecora {

CFlatKey::CFlatKey(std::int32_t kind)
{
    m_nKeyKind = kind;
    // End form A makes the strength check subtract the key width from its length.
    m_nKeyForm = kFormA;
}

CTaperKey::CTaperKey(std::int32_t kind)
{
    m_nKeyKind = kind;
    // A gib-head key has its head instead of an end form.
    m_nKeyForm = kind == kKindGibHead ? 0 : kFormA;
}

CWoodruffKey::CWoodruffKey() { m_nKeyKind = kKindWoodruff; }

CTangentialKey::CTangentialKey(std::int32_t kind) { m_nKeyKind = kind; }

std::unique_ptr<JIAN> createKey(std::int32_t kind)
{
    switch (kind) {
    case kKindFlat:
    case kKindThinFlat:
    case kKindGuide: return std::make_unique<CFlatKey>(kind);
    case kKindTaper:
    case kKindGibHead: return std::make_unique<CTaperKey>(kind);
    case kKindWoodruff: return std::make_unique<CWoodruffKey>();
    case kKindTangential:
    case kKindHeavyTangential: return std::make_unique<CTangentialKey>(kind);
    }
    return nullptr;
}

}  // namespace mecora
