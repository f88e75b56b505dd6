/*
 * Saves and loads whole files. writeFileAtomically writes the bytes into a mkstemp file beside the
 * target, gives it the old file's permission bits or 0666 less the umask, syncs and closes it,
 * then renames it over the target. On any failure it unlinks the temporary and keeps errno.
 * writeFailureReason turns that errno into translated words. gbkTextLines builds the GBK, CR LF
 * text that writeGbkTextFile saves, and readWholeFile reads only regular files.
 */
#include "textfile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "gbk.h"
#include "translate.h"

namespace common {
namespace {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may take fewer bytes than asked, so the loop drops what was written and goes on
        // until nothing is left.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

mode_t modeForNewFile()
{
    // The umask can only be read by setting it, so it is set to 0 and restored at once; a umask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    // mkstemp replaces the six X's inside the buffer, so `temporary` holds the real name
    // afterwards, in the target's folder for the rename.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : modeForNewFile();
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // The file is closed even when an earlier step failed, so the descriptor is not left open; a
    // failing close fails the save too.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    const int error = errno;  // why it failed, for the message; the clean-up must not change it
    ::unlink(temporary.c_str());
    errno = error;
    return false;
}

std::string writeFailureReason(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return translate("common", "文件夹不存在");
    case EACCES:
    case EPERM: return translate("common", "没有写入该位置的权限");
    case EROFS: return translate("common", "该位置是只读的");
    case ENOSPC:
    case EDQUOT: return translate("common", "磁盘空间不足");
    case EISDIR: return translate("common", "这是一个文件夹");
    case ENAMETOOLONG: return translate("common", "文件名太长");
    default: return translate("common", "文件不能写入");
    }
}

std::string gbkTextLines(const std::vector<std::string>& utf8Lines)
{
    std::string text;
    for (const std::string& line : utf8Lines) {
        text += utf8ToGbk(line);
        text += "\r\n";
    }
    return text;
}

bool writeGbkTextFile(const std::string& path, const std::vector<std::string>& utf8Lines)
{
    return writeFileAtomically(path, gbkTextLines(utf8Lines));
}

bool readWholeFile(const std::string& path, std::string& bytes)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;  // a folder opens as a stream on Linux but has no content to read
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace common
