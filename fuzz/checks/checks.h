#pragma once
// What the fuzz targets check, one function per target. Each takes the fuzzer's bytes, runs
// the code under test on them and returns what went wrong, or an empty text when every
// property held. Crashes, hangs, leaks and undefined behaviour are the sanitizers' and the
// fuzzer's to report; these functions add what must hold of the results.
//
// The same functions run every seed and every kept finding in the ordinary test suite
// (fuzz/tests), so that an input which once failed keeps being tried on every change.

#include <span>
#include <string>
#include <string_view>

namespace fuzzing {

struct Target {
    const char* name;  // also the folder of its seeds and kept findings
    std::string (*check)(std::string_view bytes);
};

// Every target, in the order ./test.sh --fuzz runs them.
std::span<const Target> targets();

std::string checkDocument(std::string_view bytes);
std::string checkGbk(std::string_view bytes);
std::string checkNumbers(std::string_view bytes);
std::string checkKeybearBatch(std::string_view bytes);
std::string checkTripegBatch(std::string_view bytes);
std::string checkSplinexBatch(std::string_view bytes);
std::string checkCogallocBatch(std::string_view bytes);
std::string checkCogallocTable(std::string_view bytes);
std::string checkDesignKeyBatch(std::string_view bytes);
std::string checkDesignSpringBatch(std::string_view bytes);
std::string checkSearchSpringBatch(std::string_view bytes);
std::string checkSplinexJob(std::string_view bytes);
std::string checkSplinexText(std::string_view bytes);
std::string checkGuide(std::string_view bytes);

}  // namespace fuzzing
