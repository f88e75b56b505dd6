// The saved spline job: written and read back, and what is refused.

#include <cstring>
#include <gtest/gtest.h>

#include "splinex/tests/entries.h"

#include "splinex/jobfile.h"

using namespace splinex;
using splinex_testing::accepted;
using splinex_testing::calculate;

namespace {

// Every field is compared with plain equality, doubles and the float included, so a job read back
// must give exactly the same numbers, not merely close ones.
void expectSame(const SplineParameters& a, const SplineParameters& b)
{
    EXPECT_EQ(a.styles, b.styles);
    EXPECT_EQ(a.Z, b.Z);
    EXPECT_EQ(a.m, b.m);
    EXPECT_EQ(a.a, b.a);
    EXPECT_EQ(a.G, b.G);
    EXPECT_EQ(a.T, b.T);
    EXPECT_EQ(a.DDb, b.DDb);
    EXPECT_EQ(a.l, b.l);
}

// This is the exact text JobText must write for the entry in WritesTheDocumentedText, and the base
// every edited case starts from. Each line ends in a newline, which edited relies on.
const char* const kShaftJob = "# Splinex 花键计算\n"
                              "format = splinex-job\n"
                              "version = 1\n"
                              "kind = shaft\n"
                              "teeth = 24\n"
                              "module = 2.5\n"
                              "pressure-angle = 30\n"
                              "grade = 5\n"
                              "class = h\n"
                              "length = 20.1\n"
                              "pin = 4.3\n"
                              "designation = EXT 24z×2.5m×30R×5h GB/T 3478.1\n";

// The shaft job with one line replaced (or removed, with an empty replacement).
std::string edited(const std::string& line, const std::string& replacement)
{
    std::string text = kShaftJob;
    const size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    // The replaced span is the line plus its newline, so an empty replacement removes the line
    // completely instead of leaving a blank one.
    return text.replace(at, line.size() + 1, replacement.empty() ? "" : replacement + "\n");
}

}  // namespace

TEST(JobFile, WritesTheDocumentedText)
{
    // The entry gives strings as typed and small numbers for the choices. The text produced must
    // match kShaftJob byte for byte, the note line and designation included.
    EXPECT_EQ(JobText(accepted({kShaft, "24", "2.5", 0, 1, 3, "20.1", "4.3"})), kShaftJob);
}

TEST(JobFile, SavedAndReadGivesTheSameSpline)
{
    // The values are chosen to be awkward: 0.333333, 5.123456789, 1e-3 and an empty pin. The exact
    // comparison in expectSame then proves that the job keeps enough digits and keeps the absence
    // of a pin.
    const ParameterEntry entries[] = {
        {kShaft, "24", "2.5", 0, 1, 3, "20.1", "4.3"},   {kShaft, "61", "0.5", 0, 2, 2, "0.333333", ""},
        {kHub, "21", "3", 1, 2, 0, "40", "5.123456789"}, {kShaft, "15", "0.5", 2, 0, 4, "1e-3", "0.56"},
        {kHub, "100", "10", 0, 3, 0, "1234.5678", "26"}, {kShaft, "10", "0.25", 2, 3, 5, "5", ""},
    };
    for (const ParameterEntry& entry : entries) {
        const SplineParameters p = accepted(entry);
        const std::string text = JobText(p);
        const JobReading reading = ReadJob(text);
        ASSERT_TRUE(reading.params) << text << reading.error;
        expectSame(*reading.params, p);
    }
}

TEST(JobFile, ReadsWhatAPersonMayWrite)
{
    std::string crlf;
    // Each \n becomes \r\n, giving the same job with Windows line ends.
    for (char c : std::string(kShaftJob))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // These variants must all be accepted and give the same spline: CRLF line ends, a UTF-8 byte
    // order mark, a line with surrounding spaces and none around "=" followed by a blank line and
    // a note, and a designation without the standard's name and with a different letter after the
    // angle.
    const std::string texts[] = {
        crlf,
        std::string("\xEF\xBB\xBF") + kShaftJob,
        edited("kind = shaft", "  kind=shaft  \n\n# a note"),
        edited("designation = EXT 24z×2.5m×30R×5h GB/T 3478.1", "designation = EXT 24z×2.5m×30P×5h"),
    };
    for (const std::string& text : texts) {
        const JobReading reading = ReadJob(text);
        ASSERT_TRUE(reading.params) << text << reading.error;
        expectSame(*reading.params, accepted({kShaft, "24", "2.5", 0, 1, 3, "20.1", "4.3"}));
    }
}

TEST(JobFile, RefusesDamagedAndForeignFiles)
{
    // Each case must be refused with the given fragment in its error. The cases cover empty and
    // note-only files, foreign bytes, an oversized file, a version that is newer, unreadable or
    // missing, and names that are missing, repeated or unknown. They also cover a line without
    // "=", bad values and ranges, a designation that disagrees with the other lines, and a control
    // character.
    const struct {
        std::string bytes;
        const char* says;
    } cases[] = {
        {"", "空的"},
        {"# only a note\n\n", "空的"},
        {"hello world\n", "不是花键计算文件"},
        {"\x05KMKey\x01\x02", "不是花键计算文件"},
        {std::string(70000, 'a'), "太大"},
        {edited("format = splinex-job", "format = mecora"), "不是花键计算文件"},
        {edited("version = 1", "version = 2"), "比本程序新"},
        {edited("version = 1", "version = one"), "版本号"},
        {edited("version = 1", ""), "缺少版本号"},
        {edited("pin = 4.3", ""), "缺少 \"pin\""},
        {edited("pin = 4.3", "pin = 4.3\npin = 4.3"), "重复"},
        {edited("pin = 4.3", "colour = red"), "不认识"},
        {edited("pin = 4.3", "pin 4.3"), "名称 = 值"},
        {edited("teeth = 24", "teeth = 24 teeth"), "teeth"},
        {edited("teeth = 24", "teeth = 9"), "齿数在10至100之间"},
        {edited("module = 2.5", "module = 2.4"), "标准模数"},
        {edited("pin = 4.3", "pin = 30"), "量棒直径"},
        {edited("length = 20.1", "length = -5"), "配合长度"},
        {edited("kind = shaft", "kind = gear"), "kind"},
        {edited("class = h", "class = H"), "class"},
        {edited("grade = 5", "grade = 9"), "grade"},
        {edited("pressure-angle = 30", "pressure-angle = 20"), "pressure-angle"},
        {edited("designation = EXT 24z×2.5m×30R×5h GB/T 3478.1", "designation = EXT 25z×2.5m×30R×5h"), "不一致"},
        {edited("designation = EXT 24z×2.5m×30R×5h GB/T 3478.1", "designation = INT 24z×2.5m×30R×5H"), "不一致"},
        {edited("designation = EXT 24z×2.5m×30R×5h GB/T 3478.1", "designation = rubbish"), "花键标记"},
        {edited("teeth = 24", std::string("teeth = 2\x01"
                                          "4")),
         "控制字符"},
    };
    for (const auto& c : cases) {
        const JobReading reading = ReadJob(c.bytes);
        // Only the first 200 bytes are printed on failure, which keeps the 70000-byte case
        // readable.
        EXPECT_FALSE(reading.params) << c.bytes.substr(0, 200);
        EXPECT_NE(reading.error.find(c.says), std::string::npos) << c.bytes.substr(0, 200) << ": " << reading.error;
    }
}

TEST(JobFile, AppendsItsExtensionOnce)
{
    // The extension is added unless the name already ends in it; another extension, as in a.txt,
    // is kept and .splx is added after it.
    EXPECT_EQ(WithJobExtension("/tmp/a"), "/tmp/a.splx");
    EXPECT_EQ(WithJobExtension("/tmp/a.splx"), "/tmp/a.splx");
    EXPECT_EQ(WithJobExtension("a.txt"), "a.txt.splx");
}
