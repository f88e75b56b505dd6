/*
 * Gives a test a scratch folder under the temp directory, made in SetUp and removed with its
 * contents in TearDown; path() names files inside it and bytesOf reads a whole file.
 */
#pragma once
// A test whose files go into a folder of its own, removed afterwards.

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "common/textfile.h"

class ScratchFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The name comes from the suite and the process id, so every test of one suite reuses it.
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    static std::string bytesOf(const std::string& path)
    {
        std::string bytes;
        common::readWholeFile(path, bytes);
        return bytes;
    }

    std::filesystem::path folder_;
};
