// The strength check of each key kind: bearing stress on the working faces and, for flat
// and Woodruff keys, shear stress in the key's section.

#include <cmath>
#include <optional>

#include "keys.h"
#include "keytables.h"

namespace mecora {

namespace {

constexpr double kDefaultFriction = 0.12;

void tell(KeyMessages* messages, KeyMessage message)
{
    if (messages)
        messages->push_back(message);
}

// A real, positive number: what a power, a speed and a stress must be for a check.
bool isPositive(double value) { return std::isfinite(value) && value > 0; }

// What every kind does first: store the conditions and the allowed stresses, and return
// the torque. Without a positive power and speed there is nothing to check; a negative
// one would give negative stresses that pass, so the check refuses and stores nothing, as
// it does for a power or speed too large for the report or a torque too large to compute.
std::optional<double> startCheck(JIAN& key, double P, double n, std::int32_t joint, std::int32_t material,
                                 std::int32_t load, std::int16_t sigmaP, std::int16_t tauP, bool shear,
                                 KeyMessages* messages)
{
    const double T = torqueFromPower(P, n);
    if (!isPositive(P) || !isPositive(n) || !isShownInReport(P) || !isShownInReport(n) || !std::isfinite(T))
        return std::nullopt;
    key.m_dPower = P;
    key.m_dSpeed = n;
    key.m_nJoint = joint;
    key.m_nLoad = load;
    key.m_nSigmaP =
        sigmaP != 0 ? sigmaP
                    : JIAN::AllowedBearingStress(static_cast<std::int16_t>(joint), static_cast<std::int16_t>(material),
                                                 static_cast<std::int16_t>(load), messages);
    if (shear) {
        if (tauP != 0)
            key.m_nTauP = tauP;
        else if (const std::int16_t tau = defaultAllowedShear(load); tau != 0)
            key.m_nTauP = tau;
    }
    return T;
}

// The working length of a key with end form A, B or C. A and C lose part of the key to
// its rounded ends; when nothing is left the user is told that length and width do not
// match. The halving is real: an odd width loses half a millimetre, not nothing.
std::optional<double> workingLength(std::int32_t form, double L, double b, KeyMessages* messages)
{
    switch (form) {
    case kFormA:
    case kFormC: {
        const double l = form == kFormA ? L - b : L - b / 2;
        if (l <= 0) {
            tell(messages, KeyMessage::LengthWidthMismatch);
            return std::nullopt;
        }
        return l;
    }
    case kFormB: return L;
    }
    return std::nullopt;
}

// A stress worth storing with its safety factor: a torque that reached the key through a
// real section. Zero, negative or infinite stresses come only from dimensions that describe
// no key (a negative height, a chamfer as large as the key), and such a key must fail
// rather than pass. A power so small that the stress all but vanishes would make the
// factor infinite or hundreds of digits long, which no report can show; that key is far
// stronger than it needs to be, not too weak, and the user is told so.
bool isStress(double value, std::int16_t allowed, KeyMessages* messages)
{
    if (!isPositive(value))
        return false;
    if (!isShownInReport(allowed / value)) {
        if (allowed > 0)
            tell(messages, KeyMessage::SafetyTooLarge);
        return false;
    }
    return true;
}

// Stores the bearing stress and its safety factor; the verdict.
bool storeBearing(JIAN& key, double sigma)
{
    key.m_dSigma = sigma;
    key.m_dSafetySigma = key.m_nSigmaP / sigma;
    return sigma <= key.m_nSigmaP;
}

int checkBearingAndShear(JIAN& key, double sigma, double tau, KeyMessages* messages)
{
    if (!isStress(sigma, key.m_nSigmaP, messages) || !isStress(tau, key.m_nTauP, messages))
        return 0;
    const bool bearingHolds = storeBearing(key, sigma);
    key.m_dTau = tau;
    key.m_dSafetyTau = key.m_nTauP / tau;
    return bearingHolds && tau <= key.m_nTauP ? 1 : 0;
}

int checkBearingWithFriction(JIAN& key, double sigma, double f, KeyMessages* messages)
{
    if (!isStress(sigma, key.m_nSigmaP, messages))
        return 0;
    key.m_dFriction = f;
    return storeBearing(key, sigma) ? 1 : 0;
}

}  // namespace

double torqueFromPower(double P, double n) { return 9550000 * P / n; }

std::int16_t defaultAllowedShear(std::int32_t load)
{
    switch (load) {
    case kLoadSteady: return 120;
    case kLoadLightShock: return 90;
    case kLoadShock: return 60;
    }
    return 0;
}

std::int16_t JIAN::AllowedBearingStress(std::int16_t joint, std::int16_t material, std::int16_t load,
                                        KeyMessages* messages)
{
    if ((joint != kJointStatic && joint != kJointSliding) ||
        (material != kMaterialSteel && material != kMaterialCastIron))
        return 1;
    // Rows: static steel, static cast iron, sliding steel; columns: steady, light shock, shock.
    static constexpr std::int16_t kTable[3][3] = {{125, 100, 60}, {70, 50, 30}, {50, 40, 30}};
    const bool sliding = joint == kJointSliding;
    const bool castIron = material == kMaterialCastIron;
    if ((sliding && castIron) || load < kLoadSteady || load > kLoadShock) {
        tell(messages, KeyMessage::CastIronUnsuitable);
        return 0;
    }
    return kTable[sliding ? 2 : (castIron ? 1 : 0)][load - kLoadSteady];
}

int CFlatKey::CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                            std::int16_t sigmaP, std::int16_t tauP, double, KeyMessages* messages)
{
    const auto T = startCheck(*this, P, n, joint, material, load, sigmaP, tauP, true, messages);
    if (!T)
        return 0;
    const auto l = workingLength(m_nKeyForm, m_nL, m_nB, messages);
    if (!l)
        return 0;
    const double k = m_nH / 2.0;
    const double d = m_nShaftD;
    return checkBearingAndShear(*this, 2 * *T / (d * k * *l), 2 * *T / (d * m_nB * *l), messages);
}

int CTaperKey::CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                             std::int16_t sigmaP, std::int16_t tauP, double f, KeyMessages* messages)
{
    const auto T = startCheck(*this, P, n, joint, material, load, sigmaP, tauP, false, messages);
    if (!T)
        return 0;
    // The gib-head key bears over its whole length.
    const auto l =
        m_nKeyKind == kKindGibHead ? std::optional<double>(m_nL) : workingLength(m_nKeyForm, m_nL, m_nB, messages);
    if (!l)
        return 0;
    const double mu = f != 0 ? f : kDefaultFriction;
    const double b = m_nB;
    return checkBearingWithFriction(*this, 12 * *T / (b * *l * (b + 6 * mu * m_nShaftD)), f, messages);
}

int CWoodruffKey::CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                                std::int16_t sigmaP, std::int16_t tauP, double, KeyMessages* messages)
{
    const auto T = startCheck(*this, P, n, joint, material, load, sigmaP, tauP, true, messages);
    if (!T)
        return 0;
    // A key typed in rather than sized has no contact height yet: take the table's for the
    // shaft, by the torque-use rows.
    if (m_dWoodK == 0)
        m_dWoodK = kWoodruffKeyTable[static_cast<std::size_t>(rowByDiameter(kWoodruffTorqueBreakpoints,
                                                                            kWoodruffKeyTable.size(), m_nShaftD))]
                       .k;
    const double d = m_nShaftD;
    return checkBearingAndShear(*this, 2 * *T / (d * m_dWoodK * m_dWoodL), 2 * *T / (d * m_dWoodB * m_dWoodL),
                                messages);
}

int CTangentialKey::CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                                  std::int16_t sigmaP, std::int16_t tauP, double f, KeyMessages* messages)
{
    const auto T = startCheck(*this, P, n, joint, material, load, sigmaP, tauP, false, messages);
    if (!T)
        return 0;
    const double mu = f != 0 ? f : kDefaultFriction;
    const double d = m_nShaftD;
    return checkBearingWithFriction(*this, *T / ((0.5 * mu + 0.45) * d * m_nL * (m_dT - m_dC)), f, messages);
}

}  // namespace mecora
