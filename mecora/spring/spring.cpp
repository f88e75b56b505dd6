#include "spring.h"

#include <cmath>

#include "common/archive.h"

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

// Stores or loads a run of doubles; a loaded value that is not finite marks a damaged file.
template <class... D>
void doubles(common::Archive& ar, D&... values)
{
    (
        [&](double& v) {
            ar & v;
            if (ar.IsLoading() && !std::isfinite(v))
                throw common::ArchiveError("spring record holds a number that is not finite");
        }(values),
        ...);
}

}  // namespace

void CSpring::Serialize(common::Archive& ar)
{
    ar & m_strMaterial;
    ar & m_nKind & m_nClass & m_nHand;
    doubles(ar, m_tauP, m_sigmaBP, m_G, m_E);
    ar & m_strHardnessUnit;
    ar & m_nHardnessMin & m_nHardnessMax & m_nTempMin & m_nTempMax & m_nWorkTemp & m_nPropertyText & m_nEndType
        & m_nSupport;
    doubles(ar, m_d, m_dCalc, m_C, m_D2, m_D, m_D1, m_n, m_n2, m_delta, m_p, m_Ho, m_Hb, m_Hj, m_alpha, m_L, m_F2,
            m_F2k, m_lambda2, m_F1, m_lambda1, m_Fj, m_lambdaJ, m_kReq, m_k, m_Fo, m_tauO, m_reserved1, m_tauPM,
            m_tauJ, m_SFatigue, m_SStatic, m_Sp, m_nuN, m_nuR, m_W, m_sigmaHook, m_tauHook);
    ar & m_nGrade & m_bHotCoiled & m_nUse & m_nWireGroup;
    doubles(ar, m_sigmab, m_tau0Factor, m_tauSFactor, m_tauS, m_tau0, m_tau1, m_tau2);
    ar & m_nCycles & m_bTauPOption;
    doubles(ar, m_userTauP, m_userTau0);
    ar & m_nMaterial;
    ar & m_bFatigueCheck & m_bFatigueWarn & m_bStaticCheck & m_bStaticWarn & m_bResonanceOK & m_bHookCheck
        & m_bHookOK & m_bUnstable;
    doubles(ar, m_loadTol, m_DTol, m_D1Tol, m_nTol, m_HoTolRatio, m_endGap, m_HoTol, m_hookOffsetTol,
            m_hookAngleTol, m_reserved2);
}
