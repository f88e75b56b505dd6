// mecora's key jobs, run the way a user runs its batch mode.

#include <filesystem>
#include <gtest/gtest.h>

#include "common/testing/process.h"
#include "common/textfile.h"
#include "mecora/document/docfile.h"
#include "mecora/key/keyreport.h"
#include "scratch_folder.h"

using testing_support::runProgram;
namespace fs = std::filesystem;

using KeyJobs = ScratchFolderTest;

// Runs the batch mode with --design-key followed by a kind code, the shaft diameter, the hub
// length and a third number, then power, speed and --save. The saved document is then checked
// byte-wise and by reopening it.
TEST_F(KeyJobs, DesignsAKeyAndSavesItsDocument)
{
    const std::string key = path("k");
    const auto run = runProgram(
        MECORA_PROGRAM, {"--design-key", "5000", "30", "30", "0", "--power", "10", "--speed", "1000", "--save", key});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A successful design exits with 0 and writes nothing to either stream.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const std::string bytes = bytesOf(key);
    // The saved file has a fixed size and starts with a fixed ten-byte header. The literal is
    // split in two so that the \x03 escape does not swallow the hex digit 1 that follows it.
    ASSERT_EQ(bytes.size(), 440u);
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x05KMKey\x03"
                                               "1.0",
                                               10));

    // The reopened document must hold a key record and show the key design; the record keeps the
    // length the design chose, 28, and [σ] 125.
    const auto opened = mecora::openDocument(key);
    ASSERT_TRUE(opened.doc);
    ASSERT_TRUE(opened.doc->m_pKey());
    EXPECT_EQ(opened.doc->design(), mecora::ShownDesign::Key);
    EXPECT_EQ(opened.doc->m_pKey()->m_nL, 28);
    EXPECT_EQ(opened.doc->m_pKey()->m_nSigmaP, 125);

    // Its report's text file, as 生成键设计报告 writes it.
    const std::string out = path("k.txt");
    // The exported file must equal keyFileReport of the reopened record passed through
    // gbkTextLines, so the command and the library produce the same bytes.
    const auto exported = runProgram(MECORA_PROGRAM, {"--export-key-report", key, out});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(bytesOf(out), common::gbkTextLines(mecora::keyFileReport(*opened.doc->m_pKey())));
}

TEST_F(KeyJobs, RefusesWithTheWizardsMessage)
{
    // Each refusal must exit with status 2, print exactly its message on stderr and leave no saved
    // file. The cases cover sizes that are too small, a shaft and hub that do not match, zero
    // power, a load the key cannot carry, and a --length outside the allowed range.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* err;
    } cases[] = {
        {{"5000", "5", "30", "0", "--power", "10", "--speed", "1000"},
         2,
         "设计参数太小! \n轴直径6≤d≤500\n轮毂长6≤L≤500\n"},
        {{"5000", "100", "20", "0", "--power", "10", "--speed", "1000"}, 2, "轴径和轮毂厚度不匹配!\n"},
        {{"5000", "30", "30", "0", "--power", "0", "--speed", "1000"}, 2, "没有所需参数!\n"},
        {{"5000", "30", "30", "0", "--power", "100", "--speed", "1000"}, 2, "警告：强度不符合要求!\n"},
        {{"5000", "30", "30", "0", "--power", "10", "--speed", "1000", "--length", "200"},
         2,
         "键长应在 9 到 90 之间!\n"},
    };
    for (const auto& c : cases) {
        // Every case is wrapped in the same --design-key prefix and --save suffix, so each refusal
        // happens with a save target given.
        std::vector<std::string> arguments = {"--design-key"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.insert(arguments.end(), {"--save", path("refused")});
        const auto run = runProgram(MECORA_PROGRAM, arguments);
        EXPECT_EQ(run.exitCode, c.status) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(fs::exists(path("refused"))) << c.err;
    }
    // A malformed command line shows what the arguments are.
    const auto wrong = runProgram(MECORA_PROGRAM, {"--design-key", "5000", "30", "30", "0"});
    // A missing --save is a usage error with status 1, distinct from the status 2 of a refused
    // design. Its message also lists the arguments.
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err.find("--design-key 需要 --save 文件"), std::string::npos) << wrong.err;
    EXPECT_NE(wrong.err.find("--design-key 的参数"), std::string::npos) << wrong.err;
    const auto help = runProgram(MECORA_PROGRAM, {"--help"});
    // --help prints usage for both key commands on stdout.
    EXPECT_NE(help.out.find("mecora --design-key"), std::string::npos);
    EXPECT_NE(help.out.find("mecora --export-key-report"), std::string::npos);
}

TEST_F(KeyJobs, ExportFailsLoudlyWhereTheCommandIsSilent)
{
    // An empty document has no key record; a folder that does not exist cannot be written.
    const std::string empty = path("empty");
    // An empty file has no key record. Exporting it fails with status 2 and creates no output
    // file.
    ASSERT_TRUE(common::writeFileAtomically(empty, ""));
    const auto none = runProgram(MECORA_PROGRAM, {"--export-key-report", empty, path("none.txt")});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("没有键设计"), std::string::npos) << none.err;
    EXPECT_FALSE(fs::exists(path("none.txt")));

    const std::string key = path("k");
    // A second valid design, with a hub argument of 0, is saved so that only the output path can
    // make the export fail.
    ASSERT_EQ(runProgram(MECORA_PROGRAM,
                         {"--design-key", "5005", "20", "0", "0", "--power", "0.5", "--speed", "1000", "--save", key})
                  .exitCode,
              0);
    // The folder missing does not exist under the scratch folder, so writing into it fails with
    // status 2.
    const auto unwritable = runProgram(MECORA_PROGRAM, {"--export-key-report", key, path("missing/k.txt")});
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.err.find("无法写入文件"), std::string::npos) << unwritable.err;

    // A source document that does not exist also gives status 2, with a message of its own.
    const auto missing = runProgram(MECORA_PROGRAM, {"--export-key-report", path("nothing"), path("x.txt")});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("文件不存在或不能读取"), std::string::npos) << missing.err;
}

TEST_F(KeyJobs, ReportPrintsTheKeyReportOfAKeyDocument)
{
    const std::string key = path("k");
    // Material and load are passed as words. --report must print exactly the keyFileReport lines
    // of the saved record, each ended by a newline.
    ASSERT_EQ(runProgram(MECORA_PROGRAM, {"--design-key", "5004", "40", "50", "0", "--power", "4", "--speed", "500",
                                          "--material", "castiron", "--load", "1", "--save", key})
                  .exitCode,
              0);
    const auto opened = mecora::openDocument(key);
    ASSERT_TRUE(opened.doc && opened.doc->m_pKey());
    std::string expected;
    for (const std::string& line : mecora::keyFileReport(*opened.doc->m_pKey()))
        expected += line + "\n";
    const auto run = runProgram(MECORA_PROGRAM, {"--report", key});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    // The first output line is the title of the designed kind.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "钩头锲键        ( GB1565_79 )");

    // An empty document has no report.
    const std::string empty = path("empty");
    ASSERT_TRUE(common::writeFileAtomically(empty, ""));
    const auto none = runProgram(MECORA_PROGRAM, {"--report", empty});
    // Unlike --export-key-report, --report on an empty document succeeds with status 0 and prints
    // nothing.
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "");
}

// In English the key jobs refuse in English and write the English report, as its golden
// file holds it (the guide key of the report's fixtures, designed the same way).
TEST_F(KeyJobs, InEnglishRefusesAndExportsInEnglish)
{
    // With --lang en, the same out-of-range length is refused with status 2 and the English
    // message.
    const auto refused =
        runProgram(MECORA_PROGRAM, {"--lang", "en", "--design-key", "5000", "30", "30", "0", "--power", "10", "--speed",
                                    "1000", "--length", "200", "--save", path("refused")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "The key length should be between 9 and 90!\n");

    const std::string key = path("k");
    ASSERT_EQ(runProgram(MECORA_PROGRAM, {"--lang", "en", "--design-key", "5002", "60", "100", "1", "--power", "10",
                                          "--speed", "1000", "--save", key})
                  .exitCode,
              0);
    const std::string out = path("k.txt");
    const auto exported = runProgram(MECORA_PROGRAM, {"--lang", "en", "--export-key-report", key, out});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    std::string golden;
    // The English export must match the golden file byte for byte. The path is relative, so the
    // test needs a working directory that holds tests/data.
    ASSERT_TRUE(common::readWholeFile("tests/data/guide_key.file.en.txt", golden));
    EXPECT_EQ(bytesOf(out), golden);
}
