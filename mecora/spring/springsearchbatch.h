#pragma once
// mecora --search-spring KEY=VALUE ... [--sort W] [--limit N] [--csv FILE] [--json FILE]:
// the spring search headless, with the keys of --design-spring; and the candidate that
// --design-spring d= D2= designs.

#include <optional>
#include <string>
#include <vector>

#include "springbatch.h"
#include "springsearch.h"

namespace mecora::spring {

struct SpringSearchArguments {
    int status = 0;  // 0 read; 1 wrong use; 2 the wizard refused the data (the message says)
    std::string message;
    SpringTaskArguments task;
    std::vector<int> rows;      // material=ROW,ROW,... | all, family=NAME,...
    std::vector<int> endTypes;  // end=0,2,...; empty: the wizard's
    std::string sort = "mass";
    long long limit = -1;  // -1: every spring
    std::string csv;
    std::string json;
};
SpringSearchArguments readSearchArguments(const std::vector<std::string>& arguments);

// The search task of the arguments; `refusal` says why it has no seeds.
SearchTask searchTaskOf(const SpringTaskArguments& task, const std::vector<int>& rows, const std::vector<int>& endTypes,
                        std::string& refusal);

// The limits the search works with, as the constraints step stores them.
SpringWizardState searchTaskState(const SpringTaskArguments& task);

// The candidate of d= D2= (and end=) for the material, as the search makes it.
std::optional<CSpring> designCandidate(const SpringTaskArguments& task, std::string& refusal);

// The keys and options of --search-spring, for mecora --help.
std::string searchBatchUsage();

}  // namespace mecora::spring
