// One libFuzzer target: FUZZ_TARGET names the entry of fuzzing::targets() it runs. A
// property that does not hold is reported and the run stops, leaving the input behind.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/checks/checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzzing::Target* target = [] {
        for (const fuzzing::Target& t : fuzzing::targets())
            if (std::strcmp(t.name, FUZZ_TARGET) == 0)
                return &t;
        std::abort();
    }();
    const std::string wrong = target->check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!wrong.empty()) {
        std::fprintf(stderr, "%s: %s\n", FUZZ_TARGET, wrong.c_str());
        std::abort();
    }
    return 0;
}
