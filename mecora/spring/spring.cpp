#include "spring.h"

#include <cmath>

#include "common/archive.h"
#include "mecora/base/report.h"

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
    for (double* field : {&m_d,  &m_dCalc,     &m_C,     &m_D,     &m_D1,   &m_n,    &m_n2,  &m_delta,   &m_p,
                          &m_Ho, &m_Hb,        &m_Hj,    &m_alpha, &m_L,    &m_F2k,  &m_Fj,  &m_lambdaJ, &m_k,
                          &m_Fo, &m_reserved1, &m_tauPM, &m_tauJ,  &m_tau0, &m_tau1, &m_tau2})
        *field = 0;
    m_bFatigueWarn = 0;
    m_bStaticWarn = 0;
    m_bUnstable = 0;
    m_bHookOK = 1;
}

namespace {

// Every field of the record in file order, handed to `ar` with operator&: the archive that
// stores or loads the record, or a visitor of its numbers. This list is the file layout.
template <class Ar, class Spring> void fields(Ar& ar, Spring& s)
{
    ar& s.m_strMaterial;
    ar& s.m_nKind& s.m_nClass& s.m_nHand;
    ar& s.m_tauP& s.m_sigmaBP& s.m_G& s.m_E;
    ar& s.m_strHardnessUnit;
    ar& s.m_nHardnessMin& s.m_nHardnessMax& s.m_nTempMin& s.m_nTempMax& s.m_nWorkTemp& s.m_nPropertyText& s
        .m_nEndType& s.m_nSupport;
    ar& s.m_d& s.m_dCalc& s.m_C& s.m_D2& s.m_D& s.m_D1& s.m_n& s.m_n2& s.m_delta& s.m_p& s.m_Ho& s.m_Hb;
    ar& s.m_Hj& s.m_alpha& s.m_L& s.m_F2& s.m_F2k& s.m_lambda2& s.m_F1& s.m_lambda1& s.m_Fj& s.m_lambdaJ;
    ar& s.m_kReq& s.m_k& s.m_Fo& s.m_tauO& s.m_reserved1& s.m_tauPM& s.m_tauJ& s.m_SFatigue& s.m_SStatic;
    ar& s.m_Sp& s.m_nuN& s.m_nuR& s.m_W& s.m_sigmaHook& s.m_tauHook;
    ar& s.m_nGrade& s.m_bHotCoiled& s.m_nUse& s.m_nWireGroup;
    ar& s.m_sigmab& s.m_tau0Factor& s.m_tauSFactor& s.m_tauS& s.m_tau0& s.m_tau1& s.m_tau2;
    ar& s.m_nCycles& s.m_bTauPOption;
    ar& s.m_userTauP& s.m_userTau0;
    ar& s.m_nMaterial;
    ar& s.m_bFatigueCheck& s.m_bFatigueWarn& s.m_bStaticCheck& s.m_bStaticWarn& s.m_bResonanceOK& s.m_bHookCheck& s
        .m_bHookOK& s.m_bUnstable;
    ar& s.m_loadTol& s.m_DTol& s.m_D1Tol& s.m_nTol& s.m_HoTolRatio& s.m_endGap& s.m_HoTol& s.m_hookOffsetTol& s
        .m_hookAngleTol& s.m_reserved2;
}

// Visits the fields of a record and tells whether every double passes `test`; the other
// fields are no numbers the report prints with decimals.
template <class Test> struct EveryDouble {
    Test test;
    bool all = true;
    EveryDouble& operator&(double value)
    {
        all = all && test(value);
        return *this;
    }
    template <class Other> EveryDouble& operator&(const Other&) { return *this; }
};

template <class Test> bool everyDouble(const CSpring& s, Test test)
{
    EveryDouble<Test> visitor{test};
    fields(visitor, s);
    return visitor.all;
}

}  // namespace

bool CSpring::IsFinite() const
{
    return everyDouble(*this, [](double x) { return std::isfinite(x); });
}

bool CSpring::IsShownInReport() const { return everyDouble(*this, isShownInReport) && m_n >= 0.05; }

void CSpring::Serialize(common::Archive& ar) { fields(ar, *this); }

}  // namespace mecora
