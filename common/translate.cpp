/*
 * Keeps one installed lookup function in a function-local static. translate passes texts through
 * it, or returns the source unchanged while none is set. format fills the %1 to %9 placeholders.
 */
#include "translate.h"

namespace common {

namespace {

TranslateFunction& installed()
{
    static TranslateFunction function = nullptr;
    return function;
}

}  // namespace

std::string translate(const char* context, const char* source)
{
    return installed() ? installed()(context, source) : std::string(source);
}

std::string format(std::string text, std::initializer_list<std::string_view> values)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        // A placeholder with no value, such as %3 with two values, is copied as it is; "%2 of %1"
        // with {"a","b"} gives "b of a".
        if (text[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            result.append(*(values.begin() + n));
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void setTranslateFunction(TranslateFunction function) { installed() = function; }

}  // namespace common
