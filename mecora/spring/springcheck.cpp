// Checking a sized spring: fatigue and static safety, resonance, buckling and the hooks of
// an extension spring. Each check leaves its intermediate values in the record for the
// lists and the report; a check that cannot be carried out fails.

#include <cmath>

#include "materials.h"
#include "mecora/base/report.h"
#include "spring.h"
#include "springtables.h"

namespace mecora {

using namespace spring;

namespace {

constexpr double kPi = 3.1415926;

double stressFactor(double C) { return (4 * C - 1) / (4 * C - 4) + 0.615 / C; }

// Shear stress of a working load F.
double shearStress(const CSpring& s, double F)
{
    return 8 * stressFactor(s.m_C) * s.m_D2 * F / (kPi * s.m_d * s.m_d * s.m_d);
}

}  // namespace

double CSpring::ShearStress(double F) const { return shearStress(*this, F); }

bool CSpring::LookupTensileStrength()
{
    double sigmab = 0;
    if (!checkStrength(m_nMaterial, m_nWireGroup, m_d, sigmab))
        return false;
    m_sigmab = sigmab;
    return true;
}

bool CSpring::CheckFatigue()
{
    const int row = m_nMaterial;
    const int group = m_nWireGroup;
    double tau0 = m_userTau0;
    if (tau0 == 0) {
        const int N = m_nCycles;
        double factor = 0.30;
        if (N <= 10000)
            factor = isStainless(row) || row == kRowQSi3_1 ? 0.35 : 0.45;
        else if (N <= 100000)
            factor = 0.35;
        else if (N <= 1000000)
            factor = 0.33;

        bool outOfRange = false;
        if (row <= kRowImportantWire)
            outOfRange = (group == kGroupA && m_d > 10) || m_d > 13;
        else if (row == kRow60Si2CrA || row == kRow60Si2CrVA)
            outOfRange = m_d > 12;
        else if (row <= kRow60Si2CrVA)
            outOfRange = m_d > 14;
        else if (row <= kRow30W4Cr2VA)
            outOfRange = m_d > 50;
        else if (isStainless(row))
            outOfRange =
                (group == kGroupA && m_d > 8) || (group == kGroupB && m_d > 12) || (group == kGroupC && m_d > 6);
        else
            outOfRange = true;  // bronze and rolled stock need the user's τ0
        if (outOfRange || row < 0 || !LookupTensileStrength())
            return false;
        m_tau0Factor = factor;
        tau0 = m_sigmab * factor;
    }
    const double tau1 = shearStress(*this, m_F1);
    const double tau2 = shearStress(*this, m_F2);
    const double S = (tau0 + 0.75 * tau1) / tau2;
    if (!std::isfinite(tau1) || !std::isfinite(tau2) || !std::isfinite(S))
        return false;
    m_tau0 = tau0;
    m_tau1 = tau1;
    m_tau2 = tau2;
    m_SFatigue = S;
    return S >= m_Sp;
}

bool CSpring::CheckStatic()
{
    const int row = m_nMaterial;
    const bool extension = m_nKind == kExtension;
    if (m_bHotCoiled != 0) {
        // Hot-coiled springs have yield data for a few grades only. For any other grade the
        // check cannot be made; the τs of a grade chosen before must not stand in for it.
        if (!hasHotCoiledYield(row)) {
            m_tauS = 0;
            return false;
        }
        const double yield = row == kRowImportantWire ? 570 : 740;
        m_tauS = extension ? yield * 0.67 : yield;
    } else if (m_d <= 1) {
        double tauS = 0;
        if (!isStainless(row) || !thinStainlessYield(m_nWireGroup, m_d, tauS)) {
            m_sigmab = 0;
            m_tauSFactor = 0;
            m_tauS = 0;
            return false;
        }
        if (m_nClass == 1)
            tauS *= 0.7;
        else if (m_nClass == 2)
            tauS *= 0.8;
        if (extension)
            tauS *= 0.8;
        m_tauS = tauS;
        m_sigmab = 0;
        m_tauSFactor = 0;
    } else {
        double factor = 0;
        bool outOfRange = false;
        if (row < 0 || row >= kRowQSi3_1) {
            m_sigmab = 0;
            m_tauSFactor = 0;
            m_tauS = 0;
            return false;
        }
        if (row <= kRowImportantWire) {
            outOfRange = (m_nWireGroup == kGroupA && m_d > 10) || m_d > 13;
            factor = 0.5;
        } else if (row <= kRow30W4Cr2VA) {
            outOfRange = m_d < 2 || m_d > 14;
            factor = 0.55;
        } else {
            outOfRange = m_d > 12;
            factor = 0.45;
        }
        // A wire beyond the strength columns (stainless group A above 8 mm, group C above
        // 6 mm, 60Si2CrA and 60Si2CrVA above 12 mm) has no yield limit either: the check fails.
        if (outOfRange || !LookupTensileStrength())
            return false;
        if (extension)
            factor *= 0.8;
        m_tauSFactor = factor;
        m_tauS = m_sigmab * factor;
    }
    const double tau2 = shearStress(*this, m_F2);
    const double S = m_tauS / tau2;
    if (!std::isfinite(tau2) || !std::isfinite(S))
        return false;
    m_tau2 = tau2;
    m_SStatic = S;
    return S >= m_Sp;
}

bool CSpring::CheckResonance()
{
    double nu = 0;
    if (m_nUse == kUseDamping) {
        nu = std::sqrt(m_k * 9800 / m_W) * 0.15915494309188485;
    } else if (isBronze(m_nMaterial)) {
        nu = std::sqrt(m_G * bronzeDensity(m_nMaterial) * 0.5) * 1000000 / (m_n * m_C * m_D2 * 6.28318530718);
    } else {
        nu = 356000 / (m_n * m_C * m_D2);
    }
    // A weight W of next to nothing gives a frequency the report would print as a run of a
    // hundred digits; like an infinite one it fails the check and is not kept.
    if (!isShownInReport(nu))
        return false;
    m_nuN = nu;
    return m_nUse == kUseDamping ? nu <= 0.5 * m_nuR : nu > 10 * m_nuR;
}

// A support code outside 0..2 comes only from a damaged file; it is judged as the least
// favourable support, both ends free to rotate.
bool CSpring::CheckStability() const
{
    const double b = m_Ho / m_D2;
    const int support = m_nSupport >= 0 && m_nSupport <= 2 ? m_nSupport : 2;
    static const double kAlwaysStable[3] = {5.3, 3.7, 2.6};
    if (b < kAlwaysStable[support])
        return true;
    const BucklingTable table = bucklingTable(support);
    const double cb = Interpolate3(table.b.data(), table.cb.data(), static_cast<int>(table.b.size()), b);
    return m_F2 < cb * m_k * m_Ho;
}

double CSpring::Interpolate3(const double* x, const double* y, int n, double v)
{
    int first = 0;
    if (v <= x[1]) {
        first = 0;
    } else if (v >= x[n - 2]) {
        first = n - 3;
    } else {
        int lo = 0, hi = n - 1;  // x[lo] <= v < x[hi]
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            if (x[mid] <= v)
                lo = mid;
            else
                hi = mid;
        }
        first = v - x[lo] < x[lo + 1] - v ? lo - 1 : lo;
    }
    const double* px = x + first;
    const double* py = y + first;
    double result = 0;
    for (int i = 0; i < 3; ++i) {
        double term = py[i];
        for (int j = 0; j < 3; ++j)
            if (j != i)
                term *= (v - px[j]) / (px[i] - px[j]);
        result += term;
    }
    return result;
}

bool CSpring::ComputeHookStresses()
{
    const double sigma = 16 * m_F2 * m_D2 / (kPi * m_d * m_d * m_d) * 1.16;
    const double tau = 0.54 * sigma;
    if (!std::isfinite(sigma))
        return false;
    m_sigmaHook = sigma;
    m_tauHook = tau;
    if (m_nMaterial <= kRowImportantWire)
        return sigma <= 1.25 * m_tauPM && tau <= m_tauPM;
    return sigma <= m_sigmaBP && tau <= m_tauPM;
}

}  // namespace mecora
