/*
 * Checks the key report in its two forms against golden files for each fixture: keyFileReport
 * lines encoded by gbkTextLines, and the texts of keyScreenReport lines. It also checks how single
 * lines follow the key length and the stored codes, and how exportKeyReport writes, replaces or
 * refuses a file. Golden files are read from tests/data relative to the working directory, and the
 * export tests run inside a scratch folder.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/textfile.h"
#include "mecora/key/keyreport.h"
#include "report_fixtures.h"
#include "scratch_folder.h"

using namespace mecora;
namespace fs = std::filesystem;

namespace {

// A failed read records a test failure and returns the empty string, so the comparison that uses
// it fails as well.
std::string golden(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(common::readWholeFile("tests/data/" + name, bytes)) << name;
    return bytes;
}

// Keeps only each screen line's text and drops its title flag, so a screen report compares with a
// golden file the same way a file report does.
std::vector<std::string> texts(const ScreenReport& report)
{
    std::vector<std::string> lines;
    for (const ReportLine& line : report)
        lines.push_back(line.text);
    return lines;
}

bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

using KeyReportExport = ScratchFolderTest;

}  // namespace

TEST(KeyReport, EachBlockFamilyMatchesItsGoldenFiles)
{
    for (const auto& fixture : report_fixtures::fixtures()) {
        SCOPED_TRACE(fixture.name);
        EXPECT_EQ(common::gbkTextLines(keyFileReport(*fixture.key)), golden(fixture.name + ".file.txt"));
        const ScreenReport screen = keyScreenReport(*fixture.key);
        EXPECT_EQ(common::gbkTextLines(texts(screen)), golden(fixture.name + ".screen.txt"));
        // Only a known kind has a title, and only as its first line.
        ASSERT_FALSE(screen.empty());
        // Known kinds form the code range from flat to heavy tangential. For those, the first line
        // must be the only title; unknown kinds have no title line at all.
        const bool known = fixture.key->m_nKeyKind >= kKindFlat && fixture.key->m_nKeyKind <= kKindHeavyTangential;
        EXPECT_EQ(screen.front().title, known);
        EXPECT_EQ(std::count_if(screen.begin(), screen.end(), [](const ReportLine& l) { return l.title; }),
                  known ? 1 : 0);
        EXPECT_EQ(screen.size(), keyFileReport(*fixture.key).size());
    }
}

TEST(KeyReport, KeyLengthLinesFollowTheLength)
{
    // Flat and taper lengths up to 6 print without a tolerance and 7 prints with one. The taper h1
    // line appears only at 7, and the gib-head line puts single spaces around the comma.
    const struct {
        std::int32_t kind;
        std::int16_t length;
        const char* present;
        const char* absent;
    } cases[] = {
        {kKindFlat, 6, "键长:              L = 6", "键长:              L = 6 ( -0.360  ,  0 )"},
        {kKindFlat, 7, "键长:              L = 7 ( -0.360  ,  0 )", "键长:              L = 7"},
        {kKindTaper, 6, "键长:              L = 6", "钩头高度:          h1= 5"},
        {kKindTaper, 7, "钩头高度:          h1= 5", "键长:              L = 7"},  // even without a head
        {kKindGibHead, 56, "键长:              L = 56 ( -0.360 , 0 )", "键长:              L = 56"},
    };
    for (const auto& c : cases) {
        JIAN key;
        key.m_nKeyKind = c.kind;
        key.m_nL = c.length;
        key.m_nHookH1 = 5;
        key.m_tolL = {-360, 0};
        const FileReport lines = keyFileReport(key);
        EXPECT_TRUE(contains(lines, c.present)) << c.kind << " L=" << c.length << ": " << c.present;
        EXPECT_FALSE(contains(lines, c.absent)) << c.kind << " L=" << c.length << ": " << c.absent;
    }
}

TEST(KeyReport, CodesOutsideTheirListsOnlyDropTheirLines)
{
    JIAN known;
    known.m_nKeyKind = kKindFlat;
    known.m_nFit = 0;
    known.m_nKeyForm = kFormA;
    known.m_nMaterial = kMaterialSteel;
    known.m_nJoint = kJointStatic;
    known.m_nLoad = kLoadSteady;
    // odd copies known and sets all five codes to 9, outside each list. Its report must equal
    // known's minus exactly the five lines those codes produce, with no other line changed or
    // moved.
    JIAN odd = known;
    odd.m_nFit = 9;
    odd.m_nKeyForm = 9;
    odd.m_nMaterial = 9;
    odd.m_nJoint = 9;
    odd.m_nLoad = 9;
    FileReport expected = keyFileReport(known);
    for (const char* line : {"联接形式:          较松联接", "键类型:            A型", "材料:              钢", "静联接",
                             "载荷性质:          静载"}) {
        const auto it = std::find(expected.begin(), expected.end(), line);
        ASSERT_NE(it, expected.end()) << line;
        expected.erase(it);
    }
    EXPECT_EQ(keyFileReport(odd), expected);
}

TEST_F(KeyReportExport, WritesTheFileFormAndReplacesAnEarlierFile)
{
    const auto all = report_fixtures::fixtures();
    const std::string path = (folder_ / "key.txt").string();
    ASSERT_TRUE(exportKeyReport(all[0].key.get(), path));
    std::string bytes;
    ASSERT_TRUE(common::readWholeFile(path, bytes));
    EXPECT_EQ(bytes, golden(all[0].name + ".file.txt"));
    // Exporting a second fixture to the same path must leave only the second report, so an
    // existing file is replaced, not appended to.
    ASSERT_TRUE(exportKeyReport(all[4].key.get(), path));
    ASSERT_TRUE(common::readWholeFile(path, bytes));
    EXPECT_EQ(bytes, golden(all[4].name + ".file.txt"));
}

TEST_F(KeyReportExport, FailsWithoutARecordOrAWritableFile)
{
    const std::string path = (folder_ / "none.txt").string();
    // A null record fails without creating the file. A missing parent folder and an empty path
    // fail as well.
    EXPECT_FALSE(exportKeyReport(nullptr, path));
    EXPECT_FALSE(fs::exists(path));
    JIAN key;
    EXPECT_FALSE(exportKeyReport(&key, (folder_ / "missing" / "key.txt").string()));
    EXPECT_FALSE(exportKeyReport(&key, ""));
    // A file that cannot be replaced keeps what it held.
    const fs::path locked = folder_ / "locked";
    fs::create_directories(locked);
    ASSERT_TRUE(common::writeFileAtomically((locked / "key.txt").string(), "old"));
    // The folder is made read-only and executable so the file inside cannot be replaced. The check
    // runs only when access confirms that writing is denied.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(locked.c_str(), W_OK) != 0) {  // root may write anywhere
        EXPECT_FALSE(exportKeyReport(&key, (locked / "key.txt").string()));
        std::string bytes;
        ASSERT_TRUE(common::readWholeFile((locked / "key.txt").string(), bytes));
        EXPECT_EQ(bytes, "old");
    }
    // Write permission is restored whether or not the check ran.
    fs::permissions(locked, fs::perms::owner_all);
}
