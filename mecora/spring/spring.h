#pragma once
// CSpring: one helical spring design of the workbench. It holds the chosen material and its
// catalogue properties, the design conditions of the wizard, every computed dimension,
// stress and tolerance, and the results of the checks. The document saves it after the type
// tag "KMSpring"; the field order below is the order of the file and must not change.

#include <cstdint>
#include <string>

namespace common {
class Archive;
}

namespace mecora {

class CSpring {
public:
    // Picks the next-design construction (a later wizard run on the same document).
    struct NextDesign {};

    // The empty record: every number and flag 0, both strings empty. A document reads a
    // saved record into one of these.
    CSpring() = default;
    // A new design made from a material choice: the empty record with the material name,
    // kind and coiling direction, the usual required safety factor and both "passed" flags.
    CSpring(std::string material, int kind, int hand);
    // A later design on the same document: keeps the conditions, choices, check settings and
    // last check results of the committed record and clears what sizing recomputes, so that
    // the wizard opens again with the previous loads, deflections and options.
    CSpring(NextDesign, const CSpring& committed);

    CSpring(const CSpring&) = default;
    CSpring& operator=(const CSpring&) = default;
    virtual ~CSpring() = default;

    // Stores every field in order, or loads them in the same order. Loading throws
    // common::ArchiveError on a short stream, and on a number that is not finite: such a
    // file is damaged, and its values must not reach the report or the sizing.
    virtual void Serialize(common::Archive& ar);

    bool operator==(const CSpring&) const = default;

    // Spring kinds, coiling directions.
    static constexpr int kCompression = 1000;
    static constexpr int kExtension = 1001;
    static constexpr int kRightHand = 2000;
    static constexpr int kLeftHand = 2001;
    // Uses, and the wire groups of the strength tables.
    static constexpr int kUseDamping = 0;
    static constexpr int kUseValve = 1;
    static constexpr int kGroupA = 0;
    static constexpr int kGroupB = 1;
    static constexpr int kGroupC = 2;

    // True when every number of the record is finite.
    bool IsFinite() const;
    // True when the report can show the record as it is: every number within what the
    // report shows (isShownInReport) and some working coils at the report's one decimal.
    bool IsShownInReport() const;

    // ---- sizing and geometry (springsizing.cpp) ----
    // The first sizings return false when no admissible wire exists; the record is then
    // partly written and not to be used.
    bool DesignByLoad();
    bool DesignByMeanDiameter(double requiredD2);
    // The resizings recompute the whole spring for a new wire, index or mean diameter.
    // They return false, leaving the record as it was, only when the new values would give
    // a number that is not finite (an index of 1 or less, a zero stiffness).
    bool ResizeForWireDiameter(double d);
    bool ResizeForIndex(double C);
    // Both resizings at once, on the record itself: what the two above give one after the
    // other. For callers that work on a scratch copy and want no copy of their own: on
    // false (a number that is not finite) the record is partly written.
    bool ResizeInPlace(double d, double C);
    // direction 0 rounds D2 up to the mean-diameter series, any other direction down; false
    // and nothing changed when there is no series value below D2.
    bool RoundMeanDiameter(int direction);
    void SetEndCoils(double n2, short endType);
    void ComputeTolerances();
    // Pre-set or shot-peened springs (the option on): the user's raised τp when it beats the
    // catalogue's of the class, else 1.2 times the catalogue's. Nothing with the option off.
    void ApplyRaisedTauP();
    // Active coils from 3 upwards: compression springs to half coils, extension springs to
    // whole coils; a fraction of .8 goes up, one of .3 to the half. Works on the double as
    // it is, so a value computed as 5.3 may lie a hair below it and round down.
    static double RoundActiveCoils(double n, int kind);

    // ---- checks (springcheck.cpp) ----
    // σb of the checks for the record's wire, material and group. Returns false, with
    // m_sigmab unchanged, when the material's table has no value for the wire.
    bool LookupTensileStrength();
    bool CheckFatigue();
    bool CheckStatic();
    bool CheckResonance();
    bool CheckStability() const;
    bool ComputeHookStresses();
    // Shear stress in the coils under a load F, from the record's d, C and D2 (MPa).
    double ShearStress(double F) const;

    // Three-point Lagrange interpolation in a sorted table of n >= 3 points.
    static double Interpolate3(const double* x, const double* y, int n, double v);

private:
    double AllowableStress(double d, double previous) const;
    bool StiffnessStep();
    void ActiveCoilsStep(bool raiseBelowThree);
    void FinalStiffness();
    void LimitValues();
    void Geometry();
    bool FinishFirstSizing(double d, double C, double tau, bool roundMeanDiameter);
    bool SearchCarbonWire(double d0, double C, double K, double tau, double D2r);
    bool Recompute();
    bool RecomputeWith(double CSpring::*field, double value);

public:
    // ---- the fields, in file order ----
    std::string m_strMaterial;      // material name as in the catalogue
    std::int32_t m_nKind = 0;       // 1000 compression, 1001 extension
    std::int32_t m_nClass = 0;      // spring class 1, 2, 3
    std::int32_t m_nHand = 0;       // 2000 right-hand, 2001 left-hand
    double m_tauP = 0;              // allowable shear stress: > 1 MPa, <= 1 a fraction of σb
    double m_sigmaBP = 0;           // allowable bending stress, same convention; 0 for class 1
    double m_G = 0;                 // shear modulus, GPa
    double m_E = 0;                 // Young's modulus, GPa
    std::string m_strHardnessUnit;  // "HRC" or "HB"
    std::int16_t m_nHardnessMin = 0;
    std::int16_t m_nHardnessMax = 0;  // 0 = no recommendation
    std::int16_t m_nTempMin = 0;
    std::int16_t m_nTempMax = 0;
    std::int16_t m_nWorkTemp = 0;      // working temperature band 0..3
    std::int16_t m_nPropertyText = 0;  // feature text 1..21
    std::int16_t m_nEndType = 0;       // end construction 0..4 (compression) or 0..7 (extension)
    std::int16_t m_nSupport = 0;       // 0 both ends fixed, 1 one fixed one free, 2 both free
    double m_d = 0;                    // wire diameter
    double m_dCalc = 0;                // wire diameter required by strength, before rounding
    double m_C = 0;                    // spring index D2/d
    double m_D2 = 0;                   // mean diameter
    double m_D = 0;                    // outside diameter
    double m_D1 = 0;                   // inside diameter
    double m_n = 0;                    // active coils
    double m_n2 = 0;                   // supporting coils
    double m_delta = 0;                // gap between active coils
    double m_p = 0;                    // pitch
    double m_Ho = 0;                   // free height / free length of the body
    double m_Hb = 0;                   // solid height
    double m_Hj = 0;                   // height at the limit load
    double m_alpha = 0;                // helix angle, radians
    double m_L = 0;                    // developed wire length
    double m_F2 = 0;                   // maximum working load
    double m_F2k = 0;                  // k·λ2 with the final stiffness
    double m_lambda2 = 0;              // deflection under F2
    double m_F1 = 0;                   // minimum working load, 0 = none
    double m_lambda1 = 0;              // deflection under F1
    double m_Fj = 0;                   // limit load
    double m_lambdaJ = 0;              // deflection under Fj
    double m_kReq = 0;                 // stiffness fixed by the conditions, 0 = not fixed
    double m_k = 0;                    // stiffness, N/mm
    double m_Fo = 0;                   // initial tension (extension)
    double m_tauO = 0;                 // initial shear stress belonging to Fo
    double m_reserved1 = 0;
    double m_tauPM = 0;  // allowable shear stress in MPa for the chosen d
    double m_tauJ = 0;   // limit shear stress
    double m_SFatigue = 0;
    double m_SStatic = 0;
    double m_Sp = 0;            // required safety factor
    double m_nuN = 0;           // natural frequency, Hz
    double m_nuR = 0;           // forced frequency of the machine, Hz
    double m_W = 0;             // load for the resonance check, N
    double m_sigmaHook = 0;     // bending stress in the hook
    double m_tauHook = 0;       // shear stress in the hook
    std::int32_t m_nGrade = 0;  // precision grade 1..3
    std::int32_t m_bHotCoiled = 0;
    std::int32_t m_nUse = 0;        // 0 vibration damping, 1 valve spring
    std::int32_t m_nWireGroup = 0;  // 0 A, 1 B, 2 C
    double m_sigmab = 0;            // tensile strength
    double m_tau0Factor = 0;        // τ0/σb of the fatigue check
    double m_tauSFactor = 0;        // τs/σb of the static check
    double m_tauS = 0;              // shear yield limit
    double m_tau0 = 0;              // pulsating fatigue limit
    double m_tau1 = 0;              // stress under F1
    double m_tau2 = 0;              // stress under F2
    std::int32_t m_nCycles = 0;
    std::int32_t m_bTauPOption = 0;  // raised τp for pre-set or shot-peened springs
    double m_userTauP = 0;           // user's raised τp, 0 = the usual rule
    double m_userTau0 = 0;           // user's τ0, 0 = from σb and N
    std::int16_t m_nMaterial = 0;    // catalogue row
    std::int32_t m_bFatigueCheck = 0;
    std::int32_t m_bFatigueWarn = 0;
    std::int32_t m_bStaticCheck = 0;
    std::int32_t m_bStaticWarn = 0;
    std::int32_t m_bResonanceOK = 0;
    std::int32_t m_bHookCheck = 0;
    std::int32_t m_bHookOK = 0;
    std::int32_t m_bUnstable = 0;
    double m_loadTol = 0;  // relative load tolerance
    double m_DTol = 0;
    double m_D1Tol = 0;
    double m_nTol = 0;
    double m_HoTolRatio = 0;  // kept in the file, shown nowhere
    double m_endGap = 0;
    double m_HoTol = 0;
    double m_hookOffsetTol = 0;
    double m_hookAngleTol = 0;  // degrees
    double m_reserved2 = 0;
};

}  // namespace mecora
