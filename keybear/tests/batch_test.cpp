// The program itself, run the way a user runs its batch mode.

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "common/testing/process.h"

using testing_support::runProgram;

// Form A with L = 50 and b = 12 gives l = 38, so σ = 31.4144736842105 MPa, printed alone on
// stdout.
TEST(KeybearProgram, BatchModePrintsTheStress)
{
    const auto run = runProgram(KEYBEAR_PROGRAM, {"--batch", "10", "1000", "40", "1", "12", "8", "50"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "31.4144736842105\n");
    EXPECT_EQ(run.err, "");
}

TEST(KeybearProgram, BatchModeRefusesWithTheWindowsMessage)
{
    // L = b = 12 leaves form A no working length: status 2, with the same message the window shows
    // and nothing on stdout.
    const auto run = runProgram(KEYBEAR_PROGRAM, {"--batch", "10", "1000", "40", "1", "12", "8", "12"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "键的工作长度必须大于0!请检查键长和键宽.\n");
}

TEST(KeybearProgram, BatchModeWithoutSevenNumbersShowsTheUsage)
{
    // Any count other than seven numbers after --batch gives status 1, with the usage on stderr.
    const auto run = runProgram(KEYBEAR_PROGRAM, {"--batch", "10"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("keybear --batch"), std::string::npos);
}

TEST(KeybearProgram, GrabIntoAFolderThatDoesNotExistSaysWhy)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed for a picture
    const std::string path = "/nonexistent-folder-of-keybear/k.png";
    const auto run = runProgram(KEYBEAR_PROGRAM, {"--grab", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("不存在"), std::string::npos) << run.err;
}

// In English the batch mode answers in English (and ASCII), wherever --lang stands.
TEST(KeybearProgram, BatchModeInEnglishAsItsGoldenFileHoldsIt)
{
    // The four runs put --lang first, last and in its --lang=en spelling, type the form as a
    // letter and pass an unknown option; the golden file holds all of their output.
    const std::string shown =
        testing_support::transcript(KEYBEAR_PROGRAM, "keybear",
                                    {{"--lang", "en", "--batch", "10", "1000", "40", "1", "12", "8", "50"},
                                     {"--batch", "10", "1000", "40", "1", "12", "8", "12", "--lang", "en"},
                                     {"--lang=en", "--batch", "10", "1000", "40", "A", "12", "8", "50"},
                                     {"--lang", "en", "--nonsense"}});
    EXPECT_EQ(shown, testing_support::fileContent("tests/data/batch_en.txt"));
    // Every byte below 0x80 means the English output is plain ASCII throughout.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}
