#pragma once
// mecora --design-key: a key designed without windows, the way the key design wizard
// designs it, for scripts and tests.
//
//   --design-key KIND D L FIT [USE] --power P --speed N [--material steel|castiron]
//                [--joint static|sliding] [--load 0|1|2] [--length L] [--form A|B|C] --save FILE

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mecora/key/jian.h"
#include "mecora/key/keywizard.h"

namespace mecora {

struct KeyDesignRequest {
    std::int32_t kind = kKindFlat;
    std::int16_t d = 0, L = 0;
    std::int32_t fit = 0;
    std::int32_t use = 0;  // Woodruff key: 0 transmits torque, 1 locates
    KeyConditions conditions;
    std::optional<std::int16_t> length;
    std::optional<std::int32_t> form;  // 300, 301, 302
    std::string savePath;
};

// Reads the arguments that follow --design-key. On a malformed command line returns
// nothing and says why in `error`.
std::optional<KeyDesignRequest> parseDesignKeyArguments(const std::vector<std::string>& arguments, std::string& error);

// The key the wizard would commit, or none with the messages the wizard would have shown,
// in order (the last one says why the design stopped).
struct KeyDesignResult {
    std::unique_ptr<JIAN> key;
    std::vector<std::string> messages;
};
KeyDesignResult designKeyHeadless(const KeyDesignRequest& request);

// What `mecora --help` says of the arguments of --design-key.
std::string designKeyUsage();

}  // namespace mecora
