#pragma once
// The two springs whose reports the goldens in tests/data hold, in Chinese and in English.

#include "mecora/spring/spring.h"

namespace mecora::report_springs {

// A compression spring of class 1 (damping use) with a failed fatigue check on stainless
// wire, a passed static check, a failed resonance check and buckling.
inline CSpring compressionSpring()
{
    CSpring s("Cr17Ni7Al", CSpring::kCompression, CSpring::kRightHand);
    s.m_nClass = 1;
    s.m_tauP = 471;
    s.m_G = 73.5;
    s.m_E = 183;
    s.m_strHardnessUnit = "HRC";
    s.m_nTempMin = 300;
    s.m_nTempMax = 300;
    s.m_nPropertyText = 10;
    s.m_nEndType = 1;
    s.m_nSupport = 1;
    s.m_d = 3;
    s.m_dCalc = 2.91;
    s.m_C = 25.0 / 3;
    s.m_D2 = 25;
    s.m_D = 28;
    s.m_D1 = 22;
    s.m_n = 12.5;
    s.m_n2 = 2;
    s.m_p = 6.25;
    s.m_Ho = 82.625;
    s.m_Hb = 42;
    s.m_alpha = 0.0794;
    s.m_L = 1143.456;
    s.m_F2 = 300;
    s.m_lambda2 = 45;
    s.m_F1 = 120;
    s.m_lambda1 = 18;
    s.m_k = 6.66666;
    s.m_tauPM = 471;
    s.m_SFatigue = 1.2345;
    s.m_SStatic = 1.876;
    s.m_nuN = 20.125;
    s.m_nuR = 30;
    s.m_W = 50;
    s.m_nGrade = 2;
    s.m_nWireGroup = 1;
    s.m_sigmab = 1600;
    s.m_tau0Factor = 0.35;
    s.m_tauSFactor = 0.45;
    s.m_tauS = 720;
    s.m_tau0 = 560;
    s.m_tau1 = 155.555;
    s.m_tau2 = 388.885;
    s.m_nCycles = 10000;
    s.m_nMaterial = 20;
    s.m_bFatigueCheck = 1;
    s.m_bFatigueWarn = 1;
    s.m_bStaticCheck = 1;
    s.m_bResonanceOK = 0;
    s.m_bUnstable = 1;
    s.m_loadTol = 0.08;
    s.m_DTol = 0.5;
    s.m_D1Tol = 0.5;
    s.m_nTol = 0.5;
    s.m_endGap = 0.5;
    s.m_HoTol = 2.5;
    return s;
}

// The longest report: an extension spring of class 1 (valve use) with initial tension and
// every check failed, hooks included.
inline CSpring extensionSpring()
{
    CSpring s("60Si2Mn", CSpring::kExtension, CSpring::kLeftHand);
    s.m_nClass = 1;
    s.m_tauP = 471;
    s.m_G = 78.5;
    s.m_E = 196;
    s.m_strHardnessUnit = "HRC";
    s.m_nHardnessMin = 45;
    s.m_nHardnessMax = 50;
    s.m_nTempMin = -40;
    s.m_nTempMax = 200;
    s.m_nPropertyText = 2;
    s.m_nEndType = 0;
    s.m_d = 4.5;
    s.m_C = 35.0 / 4.5;
    s.m_D2 = 35;
    s.m_D = 39.5;
    s.m_D1 = 30.5;
    s.m_n = 9;
    s.m_p = 4.5;
    s.m_Ho = 75.5;
    s.m_alpha = 0.040896;
    s.m_L = 989.6017;
    s.m_F2 = 500;
    s.m_lambda2 = 40;
    s.m_F1 = 200;
    s.m_lambda1 = 10;
    s.m_Fo = 100;
    s.m_tauO = 99.8;
    s.m_tauPM = 471;
    s.m_SFatigue = 1.2499;
    s.m_SStatic = 1.191;
    s.m_nuN = 145.3125;
    s.m_nuR = 50;
    s.m_sigmaHook = 1134.56;
    s.m_tauHook = 612.6624;
    s.m_nGrade = 3;
    s.m_nUse = 1;
    s.m_sigmab = 1575;
    s.m_tau0Factor = 0.35;
    s.m_tauSFactor = 0.44;
    s.m_tauS = 693;
    s.m_tau0 = 551.25;
    s.m_tau1 = 232.727;
    s.m_tau2 = 581.818;
    s.m_nCycles = 100000;
    s.m_nMaterial = 8;
    s.m_bFatigueCheck = 1;
    s.m_bFatigueWarn = 1;
    s.m_bStaticCheck = 1;
    s.m_bStaticWarn = 1;
    s.m_bResonanceOK = 0;
    s.m_bHookCheck = 1;
    s.m_bHookOK = 0;
    s.m_loadTol = 0.15;
    s.m_DTol = 0.7;
    s.m_D1Tol = 0.7;
    s.m_nTol = 1;
    s.m_HoTol = 4;
    s.m_hookOffsetTol = 2.5;
    s.m_hookAngleTol = 10.9;
    return s;
}

}  // namespace mecora::report_springs
