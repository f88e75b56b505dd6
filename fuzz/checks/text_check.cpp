// GBK both ways, and the typed numbers and number forms.

#include <cmath>
#include <cstring>
#include <limits>

#include "checks.h"
#include "common/argnumber.h"
#include "common/entrynumber.h"
#include "common/gbk.h"
#include "common/numtext.h"

namespace fuzzing {
namespace {

const std::string_view kReplacement = "\xEF\xBF\xBD";

// Whether `s` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isUtf8(std::string_view s)
{
    // Round-tripping through the encoder's own reading of UTF-8 would trust what is under
    // test; this is the plain definition.
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::size_t n = b0 < 0x80                  ? 1
                        : b0 >= 0xC2 && b0 <= 0xDF ? 2
                        : b0 >= 0xE0 && b0 <= 0xEF ? 3
                        : b0 >= 0xF0 && b0 <= 0xF4 ? 4
                                                   : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        const auto b1 = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
        if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 >= 0xA0) || (b0 == 0xF0 && b1 < 0x90) ||
            (b0 == 0xF4 && b1 >= 0x90))
            return false;
        i += n;
    }
    return true;
}

bool near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace

std::string checkGbk(std::string_view bytes)
{
    // As GBK: the text decodes to UTF-8, and when nothing had to be replaced it encodes
    // back to the very bytes.
    const std::string utf8 = common::gbkToUtf8(bytes);
    if (!isUtf8(utf8))
        return "GBK decodes to malformed UTF-8";
    const std::string back = common::utf8ToGbk(utf8);
    if (utf8.find(kReplacement) == std::string::npos && back != bytes)
        return "GBK that decodes cleanly does not encode back to itself";
    if (common::gbkToUtf8(back) != utf8 && utf8.find(kReplacement) == std::string::npos)
        return "GBK does not survive a round trip";

    // As UTF-8: whatever it holds, it encodes to GBK that decodes without a replacement.
    const std::string gbk = common::utf8ToGbk(bytes);
    const std::string decoded = common::gbkToUtf8(gbk);
    if (decoded.find(kReplacement) != std::string::npos)
        return "the GBK that UTF-8 encodes to does not decode";
    return {};
}

std::string checkNumbers(std::string_view bytes)
{
    // The bytes as typed text.
    const double typed = common::readNumber(bytes);
    if (!std::isfinite(typed))
        return "a typed text reads as a number that is not finite";
    if (typed != 0 && std::fabs(typed) < std::numeric_limits<double>::min())
        return "a typed text reads below the smallest normal double";
    const std::string_view prefix = common::numberPrefix(bytes);
    if (bytes.substr(0, prefix.size()) != prefix)
        return "the number prefix is not a prefix";
    if (common::readNumber(prefix) != typed)
        return "the number prefix reads differently from the whole text";
    if (const common::ArgumentNumber argument = common::readArgumentNumber(bytes); argument) {
        if (argument.value != typed)
            return "a batch argument reads differently from the same typed text";
        if (prefix.size() != bytes.size())
            return "a batch argument takes a text that is not all number";
    }

    // The wizards' entries: read or refused with the entry's name, never both; a whole
    // number reads the same as a real one.
    const common::ShortEntry whole = common::readShortEntry(bytes, "d");
    const common::RealEntry real = common::readRealEntry(bytes, "P");
    if (whole.value.has_value() == !whole.refusal.empty() || real.value.has_value() == !real.refusal.empty())
        return "an entry is both read and refused, or neither";
    if (real.value && !std::isfinite(*real.value))
        return "a real entry reads as a number that is not finite";
    if (whole.value && (!real.value || *real.value != *whole.value))
        return "a whole entry reads differently as a real one";

    // The first eight bytes as a double, special values included, in every form.
    if (bytes.size() < sizeof(double))
        return {};
    double x;
    std::memcpy(&x, bytes.data(), sizeof x);
    const std::string general = common::generalForm(x);
    const std::string single = common::generalForm(static_cast<float>(x), 7);
    const std::string column = common::columnForm(x);
    const std::string twoPlaces = common::patternForm(x, "#.00");
    const std::string threePlaces = common::patternForm(x, "#.000");
    if (!std::isfinite(x))
        return general == (std::isnan(x) ? "NaN" : x < 0 ? "-Inf" : "Inf") ? "" : "a special value shows as " + general;
    // Finite values come back from their forms: to 15 digits from the general and the
    // column form, to the pattern's last decimal from the fixed patterns.
    const double magnitude = std::fabs(x);
    const double digits15 = magnitude * 1e-14;
    // Near the smallest normal double, 15 digits can round below it, where typed numbers
    // read as 0; no program shows such values.
    if (std::fabs(x) >= 1e-300) {
        if (!near(common::readNumber(general), x, digits15))
            return "the general form " + general + " does not read back";
        if (!near(common::readNumber(column), x, digits15))
            return "the column form " + column + " does not read back";
    }
    if (!near(common::readNumber(twoPlaces), x, 0.005 + digits15))
        return "the pattern #.00 gives " + twoPlaces.substr(0, 60);
    if (!near(common::readNumber(threePlaces), x, 0.0005 + digits15))
        return "the pattern #.000 gives " + threePlaces.substr(0, 60);
    if (single.empty())
        return "a single-precision value shows as nothing";
    return {};
}

}  // namespace fuzzing
