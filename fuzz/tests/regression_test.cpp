// Every seed and every kept finding of the fuzz targets, run through the target's checks
// on each change: an input that once crashed or broke a property must keep working.

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "common/textfile.h"
#include "fuzz/checks/checks.h"

namespace fs = std::filesystem;

namespace fuzzing {
// A target shows as its name in the test's messages.
void PrintTo(const Target& target, std::ostream* os) { *os << target.name; }
}  // namespace fuzzing

namespace {

std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzInputs : public ::testing::TestWithParam<fuzzing::Target> {};

}  // namespace

TEST_P(FuzzInputs, SeedsAndFindingsPassTheTargetsChecks)
{
    const fuzzing::Target target = GetParam();
    std::size_t tried = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        for (const fs::path& file : filesIn(fs::path(kind) / target.name)) {
            std::string bytes;
            ASSERT_TRUE(common::readWholeFile(file.string(), bytes)) << file;
            EXPECT_EQ(target.check(bytes), "") << file;
            ++tried;
        }
    }
    EXPECT_GT(tried, 0u) << "no seeds for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, FuzzInputs,
                         ::testing::ValuesIn(fuzzing::targets().begin(), fuzzing::targets().end()),
                         [](const ::testing::TestParamInfo<fuzzing::Target>& param) {
                             return std::string(param.param.name);
                         });
