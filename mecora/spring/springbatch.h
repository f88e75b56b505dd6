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

SpringBatchResult designSpringFromArguments(const std::vector<std::string>& keyValues);

// The keys, for mecora --help; they end with conditionClassUsage().
std::string springBatchKeys();

// Which load and deflection keys each design condition class takes, compression and extension.
std::string conditionClassUsage();

}  // namespace mecora::spring
