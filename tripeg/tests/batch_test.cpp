// The program itself, run the way a user runs its batch mode.

#include <algorithm>
#include <gtest/gtest.h>

#include "common/testing/process.h"
#include "tripeg/batch.h"

using testing_support::runProgram;

// Runs the built program in batch mode for M10 x 1.5 with 6g and 6H. The expected output has one
// line per result box: its name, a tab and the text the box shows. The boxes come in the same
// order and with the same texts as in the window's ComputesEveryBox test.
TEST(TripegProgram, BatchModePrintsEveryBoxInTheWindowsOrder)
{
    const auto run = runProgram(TRIPEG_PROGRAM, {"--batch", "10", "1.5", "6g", "6H"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "txtmad1\t10.00\ntxtMad3\t-.03\ntxtMad4\t-.26\n"
                       "txtPat1\t9.03\ntxtPat3\t-.03\ntxtPat4\t-.16\n"
                       "txtinst1\t9.03\ntxtinst4\t.17\n"
                       "txtins1\t8.38\ntxtins4\t.31\n"
                       "txtPD1\t.866\ntxtPiD\t10.33\ntxtPiD2\t-.03\ntxtPiD1\t-.16\n"
                       "txtpd0\t1.008\ntxtPD5\t10.75\ntxtPD6\t-.03\ntxtPD7\t-.16\n"
                       "txtText1\t9.04\ntxtText2\t-.01\ntxtPD3\t0.866\ntxtPID3\t10.34\n"
                       "txtText3\t9.21\ntxtText4\t-.01\ntxtPD4\t0.866\ntxtPID4\t10.51\n");
    EXPECT_EQ(run.err, "");
}

// Status 2 marks numbers that the calculation refuses, and only its message is printed. Status 1
// marks arguments that cannot be read, and the usage text follows the message. A missing fifth
// argument prints the usage alone.
TEST(TripegProgram, BatchModeRefusesAsTheWindowDoes)
{
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"--batch", "10", "0", "6g", "6H"}, 2, "螺距必须大于0!\n"},
        {{"--batch", "10", "1.3", "6g", "6H"},
         2,
         "三针表中没有这个螺距, 请输入标准螺距:\n"
         "0.5, 0.6, 0.7, 0.75, 0.8, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5\n"},
        {{"--batch", "10", "1.5", "6G", "6H"}, 1, "外螺纹公差带只能是 6f、6g 或 6h: 6G\n" + tripeg::usage()},
        {{"--batch", "10", "1.5", "6g", "6h"}, 1, "内螺纹公差带只能是 5H、6H 或 7H: 6h\n" + tripeg::usage()},
        {{"--batch", "10", "1.5", "6g"}, 1, tripeg::usage()},
        {{"--batch", "10mm", "1.5", "6g", "6H"},
         1,
         "d 应为一个十进制数 (如 12、-0.5 或 2.5e3), “10mm”不是\n" + tripeg::usage()},
        {{"--batch", "10", "nan", "6g", "6H"},
         1,
         "P 应为一个十进制数 (如 12、-0.5 或 2.5e3), “nan”不是\n" + tripeg::usage()},
        {{"--batch", "", "1.5", "6g", "6H"}, 1, "d 是空的: 应为一个十进制数\n" + tripeg::usage()},
        // Underflow is the zero it is.
        {{"--batch", "10", "1e-400", "6g", "6H"}, 2, "螺距必须大于0!\n"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(TRIPEG_PROGRAM, c.arguments);
        // The failure is labelled with the third argument, which is the pitch in every case here.
        EXPECT_EQ(run.exitCode, c.status) << c.arguments[2];
        // A refusal writes nothing to standard output, only to standard error.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    // Help goes to standard output and exits with 0, unlike a usage error.
    const auto help = runProgram(TRIPEG_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, tripeg::usage());
}

// In English the batch mode answers in English (and ASCII); the result lines are the same.
TEST(TripegProgram, BatchModeInEnglishAsItsGoldenFileHoldsIt)
{
    // One transcript covers three English runs: a success, a pitch missing from the wire table and
    // an unknown external class.
    const std::string shown = testing_support::transcript(TRIPEG_PROGRAM, "tripeg",
                                                          {{"--lang", "en", "--batch", "10", "1.5", "6g", "6H"},
                                                           {"--lang", "en", "--batch", "10", "1.3", "6g", "6H"},
                                                           {"--lang", "en", "--batch", "10", "1.5", "6x", "6H"}});
    EXPECT_EQ(shown, testing_support::fileContent("tests/data/batch_en.txt"));
    // The cast to unsigned char stops the bytes of a multibyte UTF-8 character from comparing as
    // negative, so any non-ASCII byte fails the check.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}
