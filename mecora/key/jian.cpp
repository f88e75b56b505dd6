/*
 * Gives the text of each key message, in Chinese and marked for translation under the "KeyDesign"
 * context, and keyMessage looks it up in the program's language when asked. Also holds a plain
 * record's sizing and check, which change nothing and return 0, and writes or reads a record field
 * by field in file order.
 */
#include "jian.h"

#include "common/archive.h"
#include "common/translate.h"

namespace mecora {

const char* keyMessageText(KeyMessage message)
{
    switch (message) {
    case KeyMessage::HubTooShortForWidth: return QT_TRANSLATE_NOOP("KeyDesign", "轴径和轮毂厚度不匹配!");
    case KeyMessage::LengthWidthMismatch: return QT_TRANSLATE_NOOP("KeyDesign", "键长度和宽度不匹配!");
    case KeyMessage::CastIronUnsuitable: return QT_TRANSLATE_NOOP("KeyDesign", "零件材料不宜用铸铁!");
    case KeyMessage::SafetyTooLarge: return QT_TRANSLATE_NOOP("KeyDesign", "安全系数太大, 无法显示! 请检查功率和转速.");
    }
    // A value outside the four enumerators falls through the switch to this empty text.
    return "";
}

std::string keyMessage(KeyMessage message) { return common::translate("KeyDesign", keyMessageText(message)); }

int JIAN::DesignKey(std::int16_t, std::int16_t, std::int32_t, KeyMessages*) { return 0; }

int JIAN::CheckStrength(double, double, std::int32_t, std::int32_t, std::int32_t, std::int16_t, std::int16_t, double,
                        KeyMessages*)
{
    return 0;
}

namespace {

// A deviation is stored as its lower limit, then its upper.
common::Archive& operator&(common::Archive& ar, Deviation& pair) { return ar & pair.lower & pair.upper; }

}  // namespace

// The order here is the file layout: moving, adding or dropping a field changes how every existing
// document is read. That is why both reserved slots are still written.
void JIAN::Serialize(common::Archive& ar)
{
    ar& m_nKeyKind& m_nKeyForm;
    ar& m_nB& m_nH& m_nL& m_nLMin& m_nLMax& m_nShaftSlotB& m_nHubSlotB& m_nSlotL& m_nHookH1;
    ar& m_dC& m_dT& m_dT1& m_dR;
    ar& m_tolB& m_tolH& m_tolL& m_tolShaftSlotB& m_tolHubSlotB& m_tolT& m_tolT1& m_tolSlotL;
    ar& m_dGuideH1& m_dGuideD1& m_dGuideD& m_dGuideC1& m_dGuideL2;
    ar& m_nScrewD& m_nGuideL0& m_nGuideL1& m_nGuideL3& m_nScrewLen;
    ar& m_dWoodB& m_dWoodH& m_dWoodL& m_tolWoodD1& m_dWoodK;
    ar& m_nWoodD1;
    ar& m_dT2& m_tolT2& m_dTanB& m_dTanB1& m_dTanB2& m_dReserved[0] & m_dReserved[1];
    ar& m_nShaftD& m_nHubL;
    ar& m_dPower& m_dSpeed;
    ar& m_nSigmaP& m_nTauP;
    ar& m_dSigma& m_dTau& m_dFriction& m_dSafetySigma& m_dSafetyTau;
    ar& m_nMaterial& m_nJoint& m_nFit& m_nLoad;
}

}  // namespace mecora
