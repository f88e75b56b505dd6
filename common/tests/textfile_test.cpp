/*
 * Tests the text-file helpers. writeGbkTextFile writes lines in GBK, each ended by CRLF, and
 * writeFileAtomically replaces a file whole. readWholeFile reads raw bytes, and writeFailureReason
 * turns errno into a Chinese message. The fixture makes a fresh folder for each test and removes
 * it afterwards.
 */
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/textfile.h"

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test programs running at the same time out of each
        // other's folders.
        folder_ = fs::temp_directory_path() / ("textfile-test-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const char* name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(TextFileTest, WritesGbkLinesEndedByCrLf)
{
    ASSERT_TRUE(common::writeGbkTextFile(path("a.txt"), {"键", "", "x=1.5"}));
    std::string bytes;
    ASSERT_TRUE(common::readWholeFile(path("a.txt"), bytes));
    // The Chinese character becomes two GBK bytes. The empty line still gets its CRLF, and so does
    // the last line.
    EXPECT_EQ(bytes, "\xBC\xFC\r\n\r\nx=1.5\r\n");
    EXPECT_EQ(fs::directory_iterator(folder_)->path().filename(), "a.txt");  // no temporary left behind
}

TEST_F(TextFileTest, ReplacesAFileAndKeepsItsPermissions)
{
    ASSERT_TRUE(common::writeFileAtomically(path("b"), "old"));
    ::chmod(path("b").c_str(), 0640);
    ASSERT_TRUE(common::writeFileAtomically(path("b"), "new"));
    std::string bytes;
    common::readWholeFile(path("b"), bytes);
    EXPECT_EQ(bytes, "new");
    struct stat st {};
    ::stat(path("b").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(TextFileTest, FailsWithoutTouchingAnythingWhenTheFolderIsMissing)
{
    // Each failure leaves errno saying why, for the user's message.
    EXPECT_FALSE(common::writeFileAtomically(path("missing/c.txt"), "x"));
    EXPECT_EQ(common::writeFailureReason(errno), "文件夹不存在");
    // An empty path is reported as a missing folder.
    EXPECT_FALSE(common::writeFileAtomically("", "x"));
    EXPECT_EQ(common::writeFailureReason(errno), "文件夹不存在");
    // A directory in the way of the file: the rename fails and the directory survives.
    fs::create_directories(folder_ / "d" / "inside");
    EXPECT_FALSE(common::writeFileAtomically(path("d"), "x"));
    EXPECT_EQ(common::writeFailureReason(errno), "这是一个文件夹");
    EXPECT_TRUE(fs::is_directory(folder_ / "d" / "inside"));
    std::string bytes = "unchanged";
    EXPECT_FALSE(common::readWholeFile(path("d"), bytes));
    EXPECT_FALSE(common::readWholeFile(path("none"), bytes));
    // Only "d" is left in the folder, so none of the failed writes leaves a temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}
