// Sizing a spring from its loads and deflections, and recomputing it when the designer
// changes the wire, the index or the mean diameter.

#include <cmath>

#include "materials.h"
#include "spring.h"
#include "springtables.h"

namespace mecora {

using namespace spring;

namespace {

constexpr double kPi = 3.1415926;

// The first wire series values up to 12 mm, which the carbon-wire searches walk.
const std::span<const double> kSearchedWires(kWireSeries, kWireSeriesSearched);

// Stress correction factor of the spring index.
double stressFactor(double C) { return (4 * C - 1) / (4 * C - 4) + 0.615 / C; }

// Wire diameter the stress allows.
double requiredDiameter(double K, double C, double F2, double tau) { return 1.6 * std::sqrt(K * C * F2 / tau); }

// The thinnest standard wire for a required diameter, or 0 when even the thickest is too thin.
double standardWireFor(double x)
{
    const int i = firstWireFor(kWireSeries, x);
    return i < 0 ? 0 : kWireSeries[i];
}

// The carbon-wire searches only ever visit one of the 25 first wire values, each with its
// own allowable stress; a search that has not settled after more rounds than that is going
// round in a circle and can find no wire.
constexpr int kMaxSearchRounds = 2 * kWireSeriesSearched + 2;

// Free length of an extension spring's body with its hooks, by hook type.
double extensionFreeLength(const CSpring& s)
{
    switch (s.m_nEndType) {
    case 0: return (s.m_n + 1) * s.m_d + s.m_D1;
    case 1: return (s.m_n + 1) * s.m_d + 2 * s.m_D1;
    case 2: return (s.m_n + 1.5) * s.m_d + 2 * s.m_D1;
    default: return (s.m_n + 1) * s.m_d;
    }
}

}  // namespace

// Pre-set or shot-peened springs carry a higher allowable stress: the user's value when it
// beats the catalogue's, otherwise 1.2 times the catalogue's.
void CSpring::ApplyRaisedTauP()
{
    if (m_bTauPOption != 1 || m_nClass < 1 || m_nClass > 3 || m_nMaterial < 0 || m_nMaterial >= kMaterialCount)
        return;
    const double t = kSpringMaterials[static_cast<std::size_t>(m_nMaterial)].tauP[m_nClass - 1];
    m_tauP = m_userTauP > t ? m_userTauP : 1.2 * t;
}

// Allowable shear stress for wire d. A τp of exactly 1 can only be a user's raised value,
// which is in MPa, so from 1 upwards τp is a stress. For a carbon wire beyond its strength
// table the previous stress stands; with none yet, the thickest wire's strength is used.
double CSpring::AllowableStress(double d, double previous) const
{
    if (m_tauP >= 1 || m_nMaterial > kRowImportantWire)
        return m_tauP;
    double sigmab = 0;
    if (sizingStrength(m_nMaterial, d, sigmab))
        return m_tauP * sigmab;
    return previous > 0 ? previous : m_tauP * sizingStrengthLast(m_nMaterial);
}

// Stiffness from the loads and deflections, or from the stiffness the conditions fixed.
bool CSpring::StiffnessStep()
{
    if (m_kReq == 0) {
        m_k = (m_F2 - m_F1) / (m_lambda2 - m_lambda1);
    } else {
        m_lambda2 = (m_F2 - m_Fo) / m_kReq;
        m_k = m_kReq;
        m_lambda1 = m_F1 == 0 ? 0 : (m_F1 - m_Fo) / m_kReq;
    }
    return std::isfinite(m_k) && m_k > 0;
}

// Active coils from the stiffness; below three coils the first sizing by load keeps the
// computed value, the other sizings take three.
void CSpring::ActiveCoilsStep(bool raiseBelowThree)
{
    const double C3 = m_C * m_C * m_C;
    if (m_nKind == kExtension && m_Fo != 0 && m_F1 == 0)
        m_n = m_G * m_d * m_lambda2 * 1000 / (8 * C3 * (m_F2 - m_Fo));
    else
        m_n = m_G * m_d * 1000 / (8 * C3 * m_k);
    if (m_n >= 3)
        m_n = RoundActiveCoils(m_n, m_nKind);
    else if (raiseBelowThree)
        m_n = 3;
}

double CSpring::RoundActiveCoils(double n, int kind)
{
    const double halves = std::trunc(2 * (n + 0.2)) / 2;
    return kind == kExtension ? std::trunc(halves) : halves;
}

void CSpring::FinalStiffness()
{
    m_k = m_G * m_d * 1000 / (8 * m_C * m_C * m_C * m_n);
    m_F2k = m_k * m_lambda2;
    m_n2 = 2;
}

void CSpring::LimitValues()
{
    double f = 0;
    switch (m_nClass) {
    case 1: f = 1.67; break;
    case 2: f = 1.25; break;
    case 3: f = 1.12; break;
    default: return;
    }
    m_tauJ = f * m_tauPM;
    m_Fj = f * m_F2k;
    m_lambdaJ = (m_Fj - m_Fo) / m_k;
}

void CSpring::Geometry()
{
    if (m_nKind == kExtension) {
        m_p = m_d + m_delta;
        m_Ho = extensionFreeLength(*this);
        m_alpha = std::atan(m_p / (kPi * m_D2));
        m_Hj = m_Ho + m_lambdaJ;
        m_L = kPi * m_D2 * m_n;
        return;
    }
    m_delta = 0.1 * m_d + 1.25 * m_lambda2 / m_n;
    m_p = m_d + m_delta;
    if (m_nEndType == 0 || m_nEndType == 1) {
        m_Ho = m_p * m_n + 1.5 * m_d;
        m_Hb = (m_n + 1.5) * m_d;
    } else if (m_nEndType >= 2 && m_nEndType <= 4) {
        m_Ho = m_p * m_n + 3 * m_d;
        m_Hb = (m_n + 3) * m_d;
    }
    m_alpha = std::atan(m_p / (kPi * m_D2));
    m_Hj = m_Ho - m_lambdaJ;
    m_L = (m_n + 2) * kPi * m_D2 / std::cos(m_alpha);
}

// The common end of both first sizings, from the accepted wire d, index C and stress τ.
bool CSpring::FinishFirstSizing(double d, double C, double tau, bool roundMeanDiameter)
{
    m_d = d;
    m_D2 = d * C;
    if (roundMeanDiameter) {
        const int i = firstNotSmaller(kMeanDiameterSeries, m_D2);
        if (i >= 0)
            m_D2 = kMeanDiameterSeries[i];
    }
    m_C = m_D2 / m_d;
    m_D = m_D2 + m_d;
    m_D1 = m_D2 - m_d;
    if (!StiffnessStep())
        return false;
    // The initial stress belongs to this design's initial tension. One carried over from an
    // earlier design of the document would bring a tension back at the first resizing of a
    // spring that has none.
    m_tauO = m_Fo != 0 ? 8 * m_Fo * m_C / (kPi * m_d * m_d) : 0;
    ActiveCoilsStep(!roundMeanDiameter);
    m_tauPM = tau;
    FinalStiffness();
    LimitValues();
    Geometry();
    ComputeTolerances();
    // Loads of the wrong sign or a degenerate index show up here at the latest.
    return IsFinite() && m_n > 0;
}

namespace {

// A silicon alloy wire must lie between 2 and 12 mm, a stainless one must not be thicker
// than 12 mm; the other rows from 8 on take any wire of the series.
bool alloyWireAllowed(int row, double d)
{
    if (isSiliconWire(row) && (d < 2 || d > 12))
        return false;
    return !(isStainless(row) && d > 12);
}

}  // namespace

bool CSpring::DesignByLoad()
{
    double C = m_F2 <= 200000 ? 7 : 6;
    const double K = stressFactor(C);
    const int row = m_nMaterial;

    if (row > kRowImportantWire) {
        ApplyRaisedTauP();
        const double dCalc = requiredDiameter(K, C, m_F2, m_tauP);
        const double d = standardWireFor(dCalc);
        // The failure message names the wire the material cannot give; with no wire at all
        // it must not name one left by an earlier try.
        m_d = d;
        if (!std::isfinite(dCalc) || d == 0)
            return false;
        if (!alloyWireAllowed(row, d))
            return false;
        m_dCalc = dCalc;
        return FinishFirstSizing(d, C, m_tauP, true);
    }
    if (row < 0)
        return false;

    double d0 = m_F2 >= 600 ? 5.0 : m_F2 >= 200 ? 3.5 : 2.5;
    const int column = m_F2 >= 600 ? 0 : m_F2 >= 200 ? 1 : 2;
    static const double kStartStrength[kCarbonWireRows][3] = {
        {1471, 1618, 1765}, {1373, 1520, 1618}, {1373, 1520, 1618}, {1079, 1177, 1275},
        {2746, 2746, 2746}, {2599, 2599, 2599}, {2452, 2452, 2452}, {1324, 1471, 1618}};
    ApplyRaisedTauP();
    double tau = 0;
    if (m_tauP >= 1) {
        tau = m_tauP;
    } else {
        if (isSpecialPurposeWire(row) && m_F2 >= 200)
            return false;
        tau = m_tauP * kStartStrength[row][column];
    }
    return SearchCarbonWire(d0, C, K, tau, 0);
}

bool CSpring::DesignByMeanDiameter(double requiredD2)
{
    double D2r = requiredD2;
    if (!std::isfinite(D2r))
        return false;
    if (D2r <= 400) {
        int i = firstNotSmaller(std::span<const double>(kMeanDiameterSeries).subspan(1), D2r) + 1;
        if (i == 0)
            i = 51;  // not reached: 400 itself is the last value
        const double above = kMeanDiameterSeries[i], below = kMeanDiameterSeries[i - 1];
        D2r = std::abs(D2r - above) <= std::abs(D2r - below) ? above : below;
    }
    double C = D2r < 6 ? 10 : D2r <= 100 ? 7 : 6;
    double K = stressFactor(C);
    const int row = m_nMaterial;

    if (row > kRowImportantWire) {
        ApplyRaisedTauP();
        double d = standardWireFor(requiredDiameter(K, C, m_F2, m_tauP));
        m_d = d;
        if (d == 0)
            return false;
        C = D2r / d;
        // Each band of wire diameters has its recommended indexes; too small an index cannot
        // be helped, too large a one takes a thicker wire.
        struct Band {
            double dLow, dHigh, Cmin, Cmax, divisor;
        };
        static const Band kBands[] = {{0.2, 0.4, 7, 14, 7}, {0.5, 1, 5, 12, 7}, {1.1, 2.2, 5, 10, 7},
                                      {2.5, 6, 4, 9, 7},    {7, 16, 4, 8, 7},   {18, HUGE_VAL, 4, 6, 5}};
        for (const Band& band : kBands) {
            if (d < band.dLow || d > band.dHigh)
                continue;
            if (C < band.Cmin)
                return false;
            if (C > band.Cmax) {
                d = standardWireFor(D2r / band.divisor);
                if (d == 0)
                    return false;
                m_d = d;
                C = D2r / d;
            }
        }
        m_d = d;
        if (!alloyWireAllowed(row, d))
            return false;
        m_dCalc = requiredDiameter(stressFactor(C), C, m_F2, m_tauP);
        return FinishFirstSizing(d, C, m_tauP, false);
    }
    if (row < 0)
        return false;

    if (D2r > 64)
        return false;
    double d0 = D2r / C;
    if (const int i = firstNotSmaller(kSearchedWires, d0); i >= 0)
        d0 = kWireSeries[i];
    C = D2r / d0;
    K = stressFactor(C);
    ApplyRaisedTauP();
    double tau = m_tauP > 1 ? m_tauP : 0;
    const double limit = wireLimit(row);
    if (d0 <= limit) {
        double sigmab = 0;
        if (m_tauP < 1 && sizingStrength(row, d0, sigmab))
            tau = m_tauP * sigmab;
    } else {
        static const double kMaxIndex[kCarbonWireRows] = {9, 8, 8, 8, 12, 10, 10, 9};
        d0 = limit;
        C = D2r / d0;
        if (C > kMaxIndex[row])
            return false;
        K = stressFactor(C);
        if (m_tauP < 1)
            tau = m_tauP * sizingStrengthLast(row);
    }
    if (tau == 0)  // τp of exactly 1: a user's stress in MPa
        tau = m_tauP;

    return SearchCarbonWire(d0, C, K, tau, D2r);
}

// The search of the carbon wires, from wire d0 with index C, its stress factor K and the
// allowable stress τ: a wire is taken when the stress requires at most 10 % more and no
// less than two thirds of it. Sizing by load keeps the index; sizing for a mean diameter
// D2r keeps the mean diameter, so that the index follows the wire.
bool CSpring::SearchCarbonWire(double d0, double C, double K, double tau, double D2r)
{
    const bool byLoad = D2r == 0;
    const double limit = wireLimit(m_nMaterial);
    for (int round = 0;; ++round) {
        const double dCalc = requiredDiameter(K, C, m_F2, tau);
        m_dCalc = dCalc;
        if (!std::isfinite(dCalc) || round > kMaxSearchRounds)
            return false;
        if (dCalc <= 1.1 * d0 && d0 / dCalc <= 1.5)
            return FinishFirstSizing(d0, C, tau, byLoad);
        if (byLoad) {
            // The first wire at or above the required one.
            const int i = firstNotSmaller(kSearchedWires, dCalc);
            d0 = i >= 0 ? kWireSeries[i] : dCalc;
        } else {
            // The nearest wire at or above the required one, or the one just below it when
            // that is less than 1 mm away and not the wire just tried.
            if (const int i = firstNotSmaller(kSearchedWires.subspan(1), dCalc) + 1; i > 0) {
                const double above = kWireSeries[i], below = kWireSeries[i - 1];
                const bool mayTakeBelow = !(dCalc == above || below == d0);
                d0 = mayTakeBelow && std::abs(dCalc - below) < 1 ? below : above;
                C = D2r / d0;
            }
            if ((d0 <= 0.4 && C < 7) || (d0 <= 2.2 && C < 5) || (d0 <= 6 && C < 4))
                return false;
        }
        K = stressFactor(C);
        if (d0 > limit)
            return false;
        double sigmab = 0;
        if (m_tauP < 1 && sizingStrength(m_nMaterial, d0, sigmab))
            tau = m_tauP * sigmab;
    }
}

// Everything that follows from a new d and C; the initial stress stays as it was, so the
// initial tension follows the wire.
bool CSpring::Recompute()
{
    m_D2 = m_d * m_C;
    m_D = m_D2 + m_d;
    m_D1 = m_D2 - m_d;
    if (m_tauO != 0)
        m_Fo = m_tauO * kPi * m_d * m_d / (8 * m_C);
    StiffnessStep();
    ActiveCoilsStep(true);
    FinalStiffness();
    const double tau = AllowableStress(m_d, m_tauPM);
    m_dCalc = requiredDiameter(stressFactor(m_C), m_C, m_F2, tau);
    m_tauPM = tau;
    LimitValues();
    Geometry();
    ComputeTolerances();
    return IsFinite();
}

// The resizings work on a copy so that a size the sizing cannot carry (a value that is not
// finite) leaves the record as it was.
bool CSpring::RecomputeWith(double CSpring::*field, double value)
{
    CSpring trial = *this;
    trial.*field = value;
    if (!trial.Recompute())
        return false;
    *this = trial;
    return true;
}

bool CSpring::ResizeForWireDiameter(double d) { return RecomputeWith(&CSpring::m_d, d); }

bool CSpring::ResizeForIndex(double C) { return RecomputeWith(&CSpring::m_C, C); }

bool CSpring::ResizeInPlace(double d, double C)
{
    m_d = d;
    m_C = C;
    return Recompute();
}

bool CSpring::RoundMeanDiameter(int direction)
{
    double D2 = m_D2;
    if (direction == 0) {
        const int i = firstNotSmaller(kMeanDiameterSeries, D2);
        if (i >= 0)
            D2 = kMeanDiameterSeries[i];
    } else {
        // The value just below the first one greater than D2. Below the smallest value there
        // is none to go to; above the largest D2 stays.
        const int above = firstNotSmaller(kMeanDiameterSeries, std::nextafter(D2, HUGE_VAL));
        if (above == 0)
            return false;
        if (above > 0)
            D2 = kMeanDiameterSeries[above - 1];
    }
    return RecomputeWith(&CSpring::m_C, D2 / m_d);
}

void CSpring::SetEndCoils(double n2, short endType)
{
    m_n2 = n2;
    m_nEndType = endType;
    if (m_nKind == kExtension) {
        m_Ho = extensionFreeLength(*this);
        m_Hj = m_Ho + m_lambdaJ;
    } else {
        if (endType == 0 || endType == 1) {
            m_Ho = m_p * m_n + (n2 - 0.5) * m_d;
            m_Hb = (m_n + n2 - 0.5) * m_d;
        } else if (endType >= 2 && endType <= 4) {
            m_Ho = m_p * m_n + (n2 + 1) * m_d;
            m_Hb = (m_n + n2 + 1) * m_d;
        }
        m_Hj = m_Ho - m_lambdaJ;
        m_L = (m_n + n2) * kPi * m_D2 / std::cos(m_alpha);
    }
    ComputeTolerances();
}

void CSpring::ComputeTolerances()
{
    const int g = m_nGrade;
    if (g >= 1 && g <= 3) {
        static const double kLoad[3][3] = {{0.08, 0.06, 0.05}, {0.12, 0.10, 0.08}, {0.18, 0.15, 0.12}};
        m_loadTol = kLoad[g - 1][m_n < 4 ? 0 : m_n < 10 ? 1 : 2];

        static const double kDFactor[3][2] = {{0.01, 0.015}, {0.015, 0.02}, {0.02, 0.03}};
        static const double kDMin[3] = {0.2, 0.3, 0.4};
        m_DTol = std::max(m_D2 * kDFactor[g - 1][m_C < 8 ? 0 : 1], kDMin[g - 1]);
        m_D1Tol = m_DTol;

        static const double kHoFactor[3][2] = {{0.017, 0.025}, {0.025, 0.04}, {0.04, 0.06}};
        static const double kHoMin[3] = {0.5, 1.0, 1.5};
        m_HoTolRatio = std::max(m_Ho * kHoFactor[g - 1][m_Ho / m_D2 > 3 ? 1 : 0], kHoMin[g - 1]);

        static const double kHoLimit[7] = {20, 60, 120, 200, 300, 450, 600};
        static const double kHoTol[3][8] = {{0.7, 1.0, 1.5, 2.0, 3.0, 4.0, 5.5, 0.01},
                                            {1.2, 1.5, 2.5, 3.5, 4.5, 7.0, 9.0, 0.015},
                                            {1.8, 2.5, 4.0, 6.0, 9.0, 12.0, 15.0, 0.025}};
        int column = 0;
        while (column < 7 && m_Ho > kHoLimit[column])
            ++column;
        m_HoTol = column < 7 ? kHoTol[g - 1][column] : kHoTol[g - 1][7] * m_Ho;
    }
    if (m_nKind == kExtension) {
        m_nTol = m_n <= 20 ? 1.0 : 2.0;
        m_hookOffsetTol = m_D2 <= 6    ? 0.6
                          : m_D2 <= 10 ? 1.0
                          : m_D2 <= 18 ? 1.5
                          : m_D2 <= 30 ? 2.0
                          : m_D2 <= 50 ? 2.5
                                       : 3.0;
        m_hookAngleTol = m_D2 <= 10 ? 20 : m_D2 <= 25 ? 15 : m_D2 <= 55 ? 10 : 8;
    } else {
        m_nTol = m_n <= 10 ? 0.25 : m_n <= 20 ? 0.5 : 1.0;
        m_endGap = m_C <= 6 ? 0.3 : m_C <= 12 ? 0.5 : 0.7;
    }
}

}  // namespace mecora
