#pragma once
// mecora --design-spring KEY=VALUE ...: a spring designed headless the way the wizard
// would, with the wizard's defaults for every key not given.

#include <optional>
#include <string>
#include <vector>

#include "spring.h"
#include "springdesign.h"

namespace mecora::spring {

struct SpringBatchResult {
    // 0: designed; 1: the arguments cannot be read (the message says which); 2: the wizard
    // refused the data or could not size the spring (the message is the wizard's).
    int status = 0;
    std::string message;
    std::optional<CSpring> spring;
    SpringWizardState state;
};

// A spring designed from the keys. With d= (and D2=, and end= for another end type or hook)
// the spring is that candidate of the search, set up in the fine-tuning step from the
// record the search starts from for its material.
SpringBatchResult designSpringFromArguments(const std::vector<std::string>& keyValues);

// The keys read and the material and design-conditions steps walked: what the constraints
// step opens on, its entries, and the chosen candidate when d= was given.
struct SpringTaskArguments {
    int status = 0;  // as SpringBatchResult's
    std::string message;
    CSpring record;
    SpringWizardState state;
    DesignConstraints constraints;
    bool hook = false;
    double d = 0;      // d= (0: not given)
    int endType = -1;  // end= (-1: not given)
};
SpringTaskArguments readSpringTask(const std::vector<std::string>& keyValues);

// The keys, for mecora --help; they end with conditionClassUsage().
std::string springBatchKeys();

// Which load and deflection keys each design condition class takes, compression and extension.
std::string conditionClassUsage();

}  // namespace mecora::spring
