/*
 * Gives a test a temporary folder named after the process id, emptied when built and removed when
 * destroyed. operator/ makes paths inside it, and names() lists what the test left there.
 */
#pragma once
// A fresh, empty folder for the files one test writes, removed afterwards.

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace splinex_testing {

class Folder {
public:
    // The name depends only on the process id, so every Folder in one process gets the same path;
    // building a second one wipes the first one's files.
    Folder() : path_(std::filesystem::temp_directory_path() / ("splinex_test_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::vector<std::string> names() const
    {
        std::vector<std::string> list;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            list.push_back(entry.path().filename().string());
        return list;
    }

private:
    std::filesystem::path path_;
};

}  // namespace splinex_testing
