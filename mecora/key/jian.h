#pragma once
// The key record: one key design of the workbench. The per-kind classes (keys.h) size it
// from the standard tables and check its strength; a record read from a document file is a
// plain JIAN that can be shown and saved but neither resized nor checked again.
//
// The fields are public and keep the order of the document file, which stores them one
// after the other in their own widths (430 bytes, see Serialize).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace common {
class Archive;
}

namespace mecora {

// Lower and upper limit deviation of a dimension. Fit deviations are in micrometres, the
// deviations taken from the key tables in millimetres; the field comments say which.
struct Deviation {
    double lower = 0;
    double upper = 0;
    bool operator==(const Deviation&) const = default;
};

// What an operation on a key would tell the user. The record never shows anything itself;
// the dialogs turn these into their message boxes (keyMessageText).
enum class KeyMessage {
    HubTooShortForWidth,  // the hub is not longer than the key is wide
    LengthWidthMismatch,  // no positive working length for the end form
    CastIronUnsuitable,   // no allowed bearing stress for these conditions
    SafetyTooLarge,       // the key is so much stronger than needed that its safety factor cannot be shown
};
using KeyMessages = std::vector<KeyMessage>;

// The text of the message box that tells the user, as written (in Chinese)...
const char* keyMessageText(KeyMessage message);
// ... and in the program's language.
std::string keyMessage(KeyMessage message);

// Key kinds, fits, end forms and condition codes as the record stores them.
enum : std::int32_t {
    kKindFlat = 5000,
    kKindThinFlat = 5001,
    kKindGuide = 5002,
    kKindTaper = 5003,
    kKindGibHead = 5004,
    kKindWoodruff = 5005,
    kKindTangential = 5006,
    kKindHeavyTangential = 5007,

    kFitLoose = 0,   // 较松联接
    kFitNormal = 1,  // 一般联接
    kFitTight = 2,   // 较紧联接

    kFormA = 300,
    kFormB = 301,
    kFormC = 302,
    kUseTorque = 500,
    kUseLocating = 501,

    kMaterialSteel = 100,
    kMaterialCastIron = 101,
    kLoadSteady = 200,
    kLoadLightShock = 201,
    kLoadShock = 202,
    kJointStatic = 400,
    kJointSliding = 401,
};

// The families of kinds, as sizing, checks and the report tell them apart.
constexpr bool isFlatKind(std::int32_t kind) { return kind >= kKindFlat && kind <= kKindGuide; }
constexpr bool isTaperKind(std::int32_t kind) { return kind == kKindTaper || kind == kKindGibHead; }
constexpr bool isTangentialKind(std::int32_t kind) { return kind == kKindTangential || kind == kKindHeavyTangential; }
constexpr bool isKnownKind(std::int32_t kind) { return kind >= kKindFlat && kind <= kKindHeavyTangential; }

class JIAN {
public:
    JIAN() = default;
    JIAN(const JIAN&) = default;
    JIAN& operator=(const JIAN&) = default;
    virtual ~JIAN() = default;

    // Sizes the key for shaft diameter d, hub length L and fit code from the standard
    // tables. 1 = the record holds a complete key, 0 = refused (the reason is added to
    // `messages`). A plain record cannot size itself: it changes nothing and returns 0.
    virtual int DesignKey(std::int16_t d, std::int16_t L, std::int32_t fit, KeyMessages* messages = nullptr);

    // Checks the key under power P (kW) at speed n (r/min) and stores the stresses.
    // sigmaP and tauP are the user's own allowed stresses (0 = from the tables), f the
    // friction coefficient (0 = 0.12). 1 = the key passes. A plain record returns 0.
    virtual int CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                              std::int16_t sigmaP, std::int16_t tauP, double f, KeyMessages* messages = nullptr);

    // Allowed bearing stress [σ]jy in MPa for the connection, part material and load codes.
    static std::int16_t AllowedBearingStress(std::int16_t joint, std::int16_t material, std::int16_t load,
                                             KeyMessages* messages = nullptr);

    // Writes the record to the archive or reads it back, as the archive's direction says.
    void Serialize(common::Archive& ar);

    bool operator==(const JIAN&) const = default;

    std::int32_t m_nKeyKind = 0;     // 5000 … 5007
    std::int32_t m_nKeyForm = 0;     // 300/301/302 end form A/B/C; Woodruff use 500/501; 0 none
    std::int16_t m_nB = 0;           // key width b
    std::int16_t m_nH = 0;           // key height h
    std::int16_t m_nL = 0;           // key length L
    std::int16_t m_nLMin = 0;        // shortest key length of the table row
    std::int16_t m_nLMax = 0;        // longest key length of the row (tangential: twice the hub)
    std::int16_t m_nShaftSlotB = 0;  // shaft keyway width
    std::int16_t m_nHubSlotB = 0;    // hub keyway width
    std::int16_t m_nSlotL = 0;       // keyway length
    std::int16_t m_nHookH1 = 0;      // gib-head height h1
    double m_dC = 0;                 // chamfer or rounding c or r (tangential: chamfer width)
    double m_dT = 0;                 // shaft keyway depth t (tangential: key thickness)
    double m_dT1 = 0;                // hub keyway depth t1 (tangential: shaft keyway depth)
    double m_dR = 0;                 // keyway bottom radius r
    Deviation m_tolB;                // µm, h9
    Deviation m_tolH;                // µm, h11
    Deviation m_tolL;                // µm, key length
    Deviation m_tolShaftSlotB;       // µm
    Deviation m_tolHubSlotB;         // µm
    Deviation m_tolT;                // mm (tangential: µm, h11 of the key thickness)
    Deviation m_tolT1;               // mm
    Deviation m_tolSlotL;            // µm, H14
    double m_dGuideH1 = 0;           // guide key h1
    double m_dGuideD1 = 0;           // guide key screw hole d1
    double m_dGuideD = 0;            // guide key counterbore D
    double m_dGuideC1 = 0;           // guide key chamfer c1
    double m_dGuideL2 = 0;           // guide key L2
    std::int16_t m_nScrewD = 0;      // guide key fixing screw M d0
    std::int16_t m_nGuideL0 = 0;     // guide key L0
    std::int16_t m_nGuideL1 = 0;     // guide key L1
    std::int16_t m_nGuideL3 = 0;     // guide key L3
    std::int16_t m_nScrewLen = 0;    // fixing screw length
    double m_dWoodB = 0;             // Woodruff key width b
    double m_dWoodH = 0;             // Woodruff key height h
    double m_dWoodL = 0;             // Woodruff key length L (approximate)
    Deviation m_tolWoodD1;           // µm, h12
    double m_dWoodK = 0;             // Woodruff key contact height k in the hub
    std::int16_t m_nWoodD1 = 0;      // Woodruff key diameter d1
    double m_dT2 = 0;                // tangential hub keyway depth t2
    Deviation m_tolT2;               // mm
    double m_dTanB = 0;              // tangential key width b
    double m_dTanB1 = 0;             // tangential shaft keyway width b1
    double m_dTanB2 = 0;             // tangential hub keyway width b2
    double m_dReserved[2] = {0, 0};  // never used; kept so that files keep their layout
    std::int16_t m_nShaftD = 0;      // shaft diameter d
    std::int16_t m_nHubL = 0;        // hub length L
    double m_dPower = 0;             // P, kW
    double m_dSpeed = 0;             // n, r/min
    std::int16_t m_nSigmaP = 0;      // allowed bearing stress [σ]jy, MPa
    std::int16_t m_nTauP = 0;        // allowed shear stress [τ], MPa
    double m_dSigma = 0;             // computed bearing stress σ, MPa
    double m_dTau = 0;               // computed shear stress τ, MPa
    double m_dFriction = 0;          // friction coefficient as given; 0 = the default 0.12
    double m_dSafetySigma = 0;       // a1 = [σ]jy / σ
    double m_dSafetyTau = 0;         // a2 = [τ] / τ
    std::int32_t m_nMaterial = 0;    // 100 steel, 101 cast iron
    std::int32_t m_nJoint = 0;       // 400 static, 401 sliding
    std::int32_t m_nFit = 0;         // 0 较松联接, 1 一般联接, 2 较紧联接
    std::int32_t m_nLoad = 0;        // 200 steady, 201 light shock, 202 shock
};

// Size in bytes of one record in a document file.
inline constexpr std::size_t kJianArchiveSize = 430;

}  // namespace mecora
