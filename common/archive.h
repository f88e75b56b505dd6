#pragma once
// A byte-stream archive for document files: numbers little-endian, strings with a length
// prefix and GBK characters. One class reads and writes, so that a record lists its
// fields once and that one list serves both directions:
//
//     void Record::Serialize(common::Archive& ar) { ar & m_nKind & m_dPower & m_strName; }
//
// Strings are UTF-8 in memory and GBK in the archive. The length prefix is one byte below
// 255; otherwise the byte 0xFF and a 16-bit length below 0xFFFF; otherwise 0xFF, 0xFFFF and
// a 32-bit length.
//
// Reading past the end, a string length prefix that promises more bytes than the archive
// has left, or a real number that is not finite (no design ever holds one) throws
// ArchiveError: a damaged or truncated file fails to load instead of yielding garbage, a
// huge allocation or "nan" in a report.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace common {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Archive {
public:
    // An archive that stores into an empty buffer.
    Archive() = default;
    // An archive that loads from the given bytes.
    explicit Archive(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)), loading_(true) {}

    bool IsStoring() const { return !loading_; }
    bool IsLoading() const { return loading_; }

    // What has been stored so far, or the bytes being loaded.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    void writeBytes(const void* data, std::size_t size);
    void readBytes(void* data, std::size_t size);

    template <class T> void write(T value)
    {
        static_assert(isNumber<T>, "archives hold fixed-width numbers; write a bool as an int32_t");
        std::uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            reverse(raw, sizeof(T));
        writeBytes(raw, sizeof(T));
    }

    template <class T> T read()
    {
        static_assert(isNumber<T>, "archives hold fixed-width numbers; read a bool as an int32_t");
        std::uint8_t raw[sizeof(T)];
        readBytes(raw, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            reverse(raw, sizeof(T));
        T value;
        std::memcpy(&value, raw, sizeof(T));
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(value))
                throw ArchiveError("a number in the archive is not finite");
        return value;
    }

    void writeString(std::string_view utf8);
    std::string readString();

    // Stores or loads one field, as the archive's direction says.
    template <class T> Archive& operator&(T& field)
    {
        if (loading_)
            field = read<T>();
        else
            write<T>(field);
        return *this;
    }
    Archive& operator&(std::string& field);

private:
    template <class T> static constexpr bool isNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
    static void reverse(std::uint8_t* raw, std::size_t size);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool loading_ = false;
};

}  // namespace common
