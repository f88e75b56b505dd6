#pragma once
// The key kinds. They add no fields to the record, only the way each kind is sized from its
// table and checked for strength; the kind code in the record tells the kinds apart
// wherever else the program has to branch.

#include <memory>

#include "mecora/base/report.h"
#include "mecora/key/jian.h"

namespace mecora {

// Ordinary, thin and guide flat keys (5000, 5001, 5002).
class CFlatKey : public JIAN {
public:
    explicit CFlatKey(std::int32_t kind);
    int DesignKey(std::int16_t d, std::int16_t L, std::int32_t fit, KeyMessages* messages = nullptr) override;
    int CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                      std::int16_t sigmaP, std::int16_t tauP, double f, KeyMessages* messages = nullptr) override;
};

// Ordinary and gib-head taper keys (5003, 5004).
class CTaperKey : public JIAN {
public:
    explicit CTaperKey(std::int32_t kind);
    int DesignKey(std::int16_t d, std::int16_t L, std::int32_t fit, KeyMessages* messages = nullptr) override;
    int CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                      std::int16_t sigmaP, std::int16_t tauP, double f, KeyMessages* messages = nullptr) override;
};

// Woodruff key (5005). Its use (500 or 501 in m_nKeyForm) must be set before sizing.
class CWoodruffKey : public JIAN {
public:
    CWoodruffKey();
    int DesignKey(std::int16_t d, std::int16_t L, std::int32_t fit, KeyMessages* messages = nullptr) override;
    int CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                      std::int16_t sigmaP, std::int16_t tauP, double f, KeyMessages* messages = nullptr) override;
};

// Tangential and heavy-duty tangential keys (5006, 5007).
class CTangentialKey : public JIAN {
public:
    explicit CTangentialKey(std::int32_t kind);
    int DesignKey(std::int16_t d, std::int16_t L, std::int32_t fit, KeyMessages* messages = nullptr) override;
    int CheckStrength(double P, double n, std::int32_t joint, std::int32_t material, std::int32_t load,
                      std::int16_t sigmaP, std::int16_t tauP, double f, KeyMessages* messages = nullptr) override;
};

// A new record of the class that handles the kind code; null for a code outside 5000 … 5007.
std::unique_ptr<JIAN> createKey(std::int32_t kind);

// Torque T = 9550000 · P / n in N·mm, from P in kW and n in r/min.
double torqueFromPower(double P, double n);

// Allowed shear stress [τ] in MPa for a load code when the user gives none; 0 for a code
// outside 200 … 202.
std::int16_t defaultAllowedShear(std::int32_t load);

}  // namespace mecora
