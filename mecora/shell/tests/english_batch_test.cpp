// Mecora's batch mode in English: `--lang en` before or after the job, its usage and the
// workbench's own refusals in plain ASCII, and the jobs that draw keep the language.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

#include "common/testing/process.h"

using testing_support::runProgram;

namespace {

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The lines of `text` up to and including the first that holds `last` (all of them when none does).
std::vector<std::string> linesUpTo(const std::string& text, const std::string& last)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (line.find(last) != std::string::npos)
            break;
    }
    return lines;
}

}  // namespace

TEST(MecoraEnglishBatch, HelpDescribesTheWorkbenchAndItsJobsInEnglish)
{
    const auto run = runProgram(MECORA_PROGRAM, {"--lang", "en", "--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The workbench's part of the help: the window's command lines and one row per job. The
    // key and spring designs' words follow it.
    const std::vector<std::string> lines = linesUpTo(run.out, "spring design report");
    ASSERT_GE(lines.size(), 20u) << run.out;
    EXPECT_EQ(lines[0], "Part design workbench: designs and checks standard keys and cylindrical helical springs, "
                        "and writes their design reports.");
    EXPECT_EQ(lines[1], "Usage:");
    for (const std::string& line : lines)
        EXPECT_TRUE(isAscii(line)) << line;
    for (const char* row :
         {"  mecora /p FILE           print the document on the default printer and exit",
          "  mecora --pdf FILE OUT.pdf", "  mecora --drawing OUT.dxf|.svg|.pdf FILE",
          "  mecora --search-spring KEY=VALUE ... [--sort COLUMN] [--limit N] [--csv FILE] [--json FILE]"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << row << "\n" << run.out;
}

TEST(MecoraEnglishBatch, RefusalsAreEnglishWhereverLangStands)
{
    QTemporaryDir dir;
    const std::string empty = dir.filePath(QStringLiteral("empty")).toStdString();
    QFile(QString::fromStdString(empty)).open(QIODevice::WriteOnly);
    const std::string missing = dir.filePath(QStringLiteral("missing")).toStdString();
    const std::string pdf = dir.filePath(QStringLiteral("out.pdf")).toStdString();
    const std::string txt = dir.filePath(QStringLiteral("out.txt")).toStdString();
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string says;
    } cases[] = {
        {{"--lang", "en", "--pdf", missing, pdf},
         2,
         "Cannot open the file \"" + missing + "\": it does not exist or cannot be read.\n"},
        {{"--pdf", missing, pdf, "--lang", "en"},
         2,
         "Cannot open the file \"" + missing + "\": it does not exist or cannot be read.\n"},
        {{"--lang=en", "--drawing", txt, empty},
         1,
         "A part drawing can only be written as a .dxf, .svg or .pdf file: " + txt + "\n"},
        {{"--lang", "en", "--drawing", pdf, empty},
         2,
         "The document \"" + empty + "\" holds no key or spring design to draw.\n"},
        {{"--lang", "en", "--export-key-report", empty, txt},
         2,
         "The document \"" + empty + "\" holds no key design.\n"},
        {{"--lang", "en", "--export-spring-report", empty, txt},
         2,
         "The document \"" + empty + "\" holds no spring design.\n"},
        {{"--lang", "en", "--design-spring", "D=20"}, 1, "Usage: mecora --design-spring KEY=VALUE ... --save FILE\n"},
        {{"--lang", "en", "--report"},
         1,
         "Usage:\n  mecora                   open the workbench with a new document\n"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(MECORA_PROGRAM, c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << c.arguments[2] << "\n" << run.err;
        EXPECT_EQ(run.err.substr(0, c.says.size()), c.says) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

TEST(MecoraEnglishBatch, APdfInEnglishIsWrittenLikeAChineseOne)
{
    // The job that draws makes its own application: the language must survive it.
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty"));
    QFile(empty).open(QIODevice::WriteOnly);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    auto run = runProgram(MECORA_PROGRAM, {"--lang", "en", "--pdf", empty.toStdString(), pdf.toStdString()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.readAll().startsWith("%PDF"));

    // And its refusal after the application is made is English too.
    run = runProgram(MECORA_PROGRAM,
                     {"--lang", "en", "--pdf", empty.toStdString(), dir.filePath("no/such/folder.pdf").toStdString()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "Cannot write the file \"" + dir.filePath("no/such/folder.pdf").toStdString() + "\".\n");
}

// The Language menu's choice is kept in the settings and holds at the next start; --lang
// overrules it for one run. A picture of a document that cannot be opened tells why on
// standard error, in the language the window would have used.
TEST(MecoraEnglishBatch, TheLanguageChosenInTheMenuHoldsAtTheNextStart)
{
    QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("MechDesignSuite")));
    QFile settings(config.filePath(QStringLiteral("MechDesignSuite/mecora.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nlanguage=en\n");
    settings.close();
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = before ? before : "";
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const std::string missing = config.filePath(QStringLiteral("missing")).toStdString();
    const std::string picture = config.filePath(QStringLiteral("m.png")).toStdString();
    const auto english = runProgram(MECORA_PROGRAM, {"--grab", picture, missing});
    const auto chinese = runProgram(MECORA_PROGRAM, {"--lang", "zh", "--grab", picture, missing});
    if (before)
        ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(english.exitCode, 1);
    EXPECT_NE(english.err.find("Cannot open the file \"" + missing + "\""), std::string::npos) << english.err;
    EXPECT_EQ(chinese.exitCode, 1);
    EXPECT_NE(chinese.err.find("无法打开文件“" + missing + "”"), std::string::npos) << chinese.err;
}
