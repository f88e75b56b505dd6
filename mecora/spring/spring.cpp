#include "spring.h"

#include <cmath>
#include <iterator>

#include "common/archive.h"
#include "mecora/report.h"

namespace mecora {

CSpring::CSpring(std::string material, int kind, int hand)
    : m_strMaterial(std::move(material)), m_nKind(kind), m_nHand(hand)
{
    m_Sp = 1.3;
    m_bResonanceOK = 1;
    m_bHookOK = 1;
}

CSpring::CSpring(NextDesign, const CSpring& committed) : CSpring(committed)
{
    // The geometry and stresses belong to the wire and coils that the next sizing chooses;
    // everything else (conditions, options, last check results, tolerances) carries over.
    for (double* field : {&m_d, &m_dCalc, &m_C, &m_D, &m_D1, &m_n, &m_n2, &m_delta, &m_p, &m_Ho, &m_Hb,
                          &m_Hj, &m_alpha, &m_L, &m_F2k, &m_Fj, &m_lambdaJ, &m_k, &m_Fo, &m_reserved1,
                          &m_tauPM, &m_tauJ, &m_tau0, &m_tau1, &m_tau2})
        *field = 0;
    m_bFatigueWarn = 0;
    m_bStaticWarn = 0;
    m_bUnstable = 0;
    m_bHookOK = 1;
}

namespace {

// Every double of the record in file order; the runs between the other fields start at
// 0, 4, 41, 48 and 50.
constexpr double CSpring::*kDoubles[] = {
    &CSpring::m_tauP, &CSpring::m_sigmaBP, &CSpring::m_G, &CSpring::m_E,
    &CSpring::m_d, &CSpring::m_dCalc, &CSpring::m_C, &CSpring::m_D2, &CSpring::m_D, &CSpring::m_D1,
    &CSpring::m_n, &CSpring::m_n2, &CSpring::m_delta, &CSpring::m_p, &CSpring::m_Ho, &CSpring::m_Hb,
    &CSpring::m_Hj, &CSpring::m_alpha, &CSpring::m_L, &CSpring::m_F2, &CSpring::m_F2k, &CSpring::m_lambda2,
    &CSpring::m_F1, &CSpring::m_lambda1, &CSpring::m_Fj, &CSpring::m_lambdaJ, &CSpring::m_kReq, &CSpring::m_k,
    &CSpring::m_Fo, &CSpring::m_tauO, &CSpring::m_reserved1, &CSpring::m_tauPM, &CSpring::m_tauJ,
    &CSpring::m_SFatigue, &CSpring::m_SStatic, &CSpring::m_Sp, &CSpring::m_nuN, &CSpring::m_nuR, &CSpring::m_W,
    &CSpring::m_sigmaHook, &CSpring::m_tauHook,
    &CSpring::m_sigmab, &CSpring::m_tau0Factor, &CSpring::m_tauSFactor, &CSpring::m_tauS, &CSpring::m_tau0,
    &CSpring::m_tau1, &CSpring::m_tau2,
    &CSpring::m_userTauP, &CSpring::m_userTau0,
    &CSpring::m_loadTol, &CSpring::m_DTol, &CSpring::m_D1Tol, &CSpring::m_nTol, &CSpring::m_HoTolRatio,
    &CSpring::m_endGap, &CSpring::m_HoTol, &CSpring::m_hookOffsetTol, &CSpring::m_hookAngleTol,
    &CSpring::m_reserved2};
static_assert(std::size(kDoubles) == 60);

// Stores or loads the doubles [first, last) of the list. (The archive itself refuses a
// loaded value that is not finite, as a damaged file.)
void doubles(common::Archive& ar, CSpring& s, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i < last; ++i)
        ar & s.*kDoubles[i];
}

template <class Test>
bool everyDouble(const CSpring& s, Test test)
{
    for (auto field : kDoubles)
        if (!test(s.*field))
            return false;
    return true;
}

}  // namespace

bool CSpring::IsFinite() const
{
    return everyDouble(*this, [](double x) { return std::isfinite(x); });
}

bool CSpring::IsShownInReport() const
{
    return everyDouble(*this, isShownInReport) && m_n >= 0.05;
}

void CSpring::Serialize(common::Archive& ar)
{
    ar & m_strMaterial;
    ar & m_nKind & m_nClass & m_nHand;
    doubles(ar, *this, 0, 4);
    ar & m_strHardnessUnit;
    ar & m_nHardnessMin & m_nHardnessMax & m_nTempMin & m_nTempMax & m_nWorkTemp & m_nPropertyText & m_nEndType
        & m_nSupport;
    doubles(ar, *this, 4, 41);
    ar & m_nGrade & m_bHotCoiled & m_nUse & m_nWireGroup;
    doubles(ar, *this, 41, 48);
    ar & m_nCycles & m_bTauPOption;
    doubles(ar, *this, 48, 50);
    ar & m_nMaterial;
    ar & m_bFatigueCheck & m_bFatigueWarn & m_bStaticCheck & m_bStaticWarn & m_bResonanceOK & m_bHookCheck
        & m_bHookOK & m_bUnstable;
    doubles(ar, *this, 50, 60);
}

}  // namespace mecora
