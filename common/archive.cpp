/*
 * Implements the archive's byte moves and its string encoding: each write appends to the buffer,
 * and each read copies from the current position and advances it, both refusing the wrong
 * direction. A string is converted to GBK before its prefix is chosen, so the length counts GBK
 * bytes, and reading reverses the same steps.
 */
#include "archive.h"

#include <algorithm>

#include "gbk.h"

namespace common {

void Archive::writeBytes(const void* data, std::size_t size)
{
    if (loading_)
        throw ArchiveError("archive opened for loading cannot store");
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
}

void Archive::readBytes(void* data, std::size_t size)
{
    if (!loading_)
        throw ArchiveError("archive opened for storing cannot load");
    if (size > remaining())
        throw ArchiveError("unexpected end of archive");
    // With size zero nothing is copied, so an empty buffer's data pointer is never used.
    if (size > 0)
        std::memcpy(data, bytes_.data() + position_, size);
    position_ += size;
}

void Archive::reverse(std::uint8_t* raw, std::size_t size) { std::reverse(raw, raw + size); }

void Archive::writeString(std::string_view utf8)
{
    const std::string gbk = utf8ToGbk(utf8);
    const std::size_t length = gbk.size();
    // Example: 300 bytes give 0xFF and then a 16-bit 300; 70000 bytes give 0xFF, 0xFFFF and then a
    // 32-bit 70000.
    if (length < 0xFF) {
        write<std::uint8_t>(static_cast<std::uint8_t>(length));
    } else {
        write<std::uint8_t>(0xFF);
        if (length < 0xFFFF) {
            write<std::uint16_t>(static_cast<std::uint16_t>(length));
        } else {
            write<std::uint16_t>(0xFFFF);
            write<std::uint32_t>(static_cast<std::uint32_t>(length));
        }
    }
    writeBytes(gbk.data(), gbk.size());
}

std::string Archive::readString()
{
    std::size_t length = read<std::uint8_t>();
    if (length == 0xFF) {
        length = read<std::uint16_t>();
        if (length == 0xFFFF)
            length = read<std::uint32_t>();
    }
    // Checked before the string is allocated, so a damaged prefix fails without reserving its
    // length.
    if (length > remaining())
        throw ArchiveError("string length beyond the end of the archive");
    std::string gbk(length, '\0');
    readBytes(gbk.data(), length);
    return gbkToUtf8(gbk);
}

Archive& Archive::operator&(std::string& field)
{
    if (loading_)
        field = readString();
    else
        writeString(field);
    return *this;
}

}  // namespace common
