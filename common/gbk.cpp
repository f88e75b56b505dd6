#include "gbk.h"

#include <cerrno>
#include <iconv.h>

namespace common {
namespace {

// Length of the well-formed UTF-8 sequence at the start of s, or 0 when it is not one.
size_t utf8SequenceLength(std::string_view s)
{
    const auto b0 = static_cast<unsigned char>(s[0]);
    size_t n = 0;
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        n = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        n = 3;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        n = 4;
    else
        return 0;
    if (s.size() < n)
        return 0;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0;
    const auto b1 = static_cast<unsigned char>(s[1]);
    if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 >= 0xA0) || (b0 == 0xF0 && b1 < 0x90) ||
        (b0 == 0xF4 && b1 >= 0x90))
        return 0;  // overlong forms, surrogates, beyond U+10FFFF
    return n;
}

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; returns how many input bytes were consumed before
    // the first byte that cannot be converted (all of them when nothing went wrong).
    size_t convert(std::string_view in, std::string& out)
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            return 0;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (rc == static_cast<size_t>(-1) && errno != E2BIG)
                break;
        }
        return in.size() - inLeft;
    }

private:
    iconv_t cd_;
};

// Opening an iconv converter loads and sets up the code page's tables, which costs many
// times what converting a short string does; a document holds dozens of strings. Each
// thread opens each direction once and keeps it (a converter keeps state, so threads do not
// share one; convert() resets it before every string).
Converter& toGbk()
{
    thread_local Converter converter("CP936", "UTF-8");
    return converter;
}

Converter& fromGbk()
{
    thread_local Converter converter("UTF-8", "CP936");
    return converter;
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8)
{
    Converter& converter = toGbk();
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        utf8.remove_prefix(converter.convert(utf8, out));
        if (utf8.empty())
            break;
        // The character at the front is malformed or has no GBK code: one '?' for it.
        const size_t n = utf8SequenceLength(utf8);
        out.push_back('?');
        utf8.remove_prefix(n == 0 ? 1 : n);
    }
    return out;
}

std::string gbkToUtf8(std::string_view gbk)
{
    Converter& converter = fromGbk();
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    while (!gbk.empty()) {
        gbk.remove_prefix(converter.convert(gbk, out));
        if (gbk.empty())
            break;
        out.append("\xEF\xBF\xBD");
        gbk.remove_prefix(1);
    }
    return out;
}

}  // namespace common
