#pragma once
// Writing the files the programs save: whole files at once, replacing the old file only
// when the new one is complete, so that a failed save never destroys what was there.

#include <string>
#include <string_view>
#include <vector>

namespace common {

// Writes `bytes` to a temporary file beside `path` and renames it over `path` when it is
// complete. Returns false, leaving any previous file untouched, when that fails.
// A new file gets the usual permissions (0666 less the umask); a replaced one keeps its own.
// On failure errno says why (writeFailureReason turns it into words for the user).
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// Why a file could not be written, in a few words for a message, from the errno of the
// failure: "文件夹不存在", "没有写入该位置的权限", ...
std::string writeFailureReason(int error);

// Text in the form of the programs' text files: every line converted to GBK and ended by
// CR LF, no byte-order mark.
std::string gbkTextLines(const std::vector<std::string>& utf8Lines);

// gbkTextLines written with writeFileAtomically.
bool writeGbkTextFile(const std::string& path, const std::vector<std::string>& utf8Lines);

// The whole content of a file, or false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace common
