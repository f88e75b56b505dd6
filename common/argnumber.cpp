#include "argnumber.h"

#include "numtext.h"
#include "translate.h"

namespace common {

ArgumentNumber readArgumentNumber(std::string_view text)
{
    if (text.empty())
        return {0, ArgumentRefusal::Empty};
    // numberPrefix takes leading blanks, a sign, the digits and an exponent that has its
    // digits; a plain number is one that is all prefix, with no blank in front.
    const std::string_view prefix = numberPrefix(text);
    if (prefix.size() != text.size() || text.front() == ' ' || text.front() == '\t')
        return {0, ArgumentRefusal::NotDecimal};
    return {readNumber(text), ArgumentRefusal::None};
}

std::string argumentRefusalMessage(std::string_view name, std::string_view text, ArgumentRefusal refusal)
{
    const std::string what(name);
    if (refusal == ArgumentRefusal::Empty)
        return format(translate("common", "%1 是空的: 应为一个十进制数"), {what});
    return format(translate("common", "%1 应为一个十进制数 (如 12、-0.5 或 2.5e3), “%2”不是"), {what, text});
}

ArgumentNumbers readArgumentNumbers(const std::vector<std::string>& arguments, std::initializer_list<const char*> names)
{
    ArgumentNumbers read;
    std::size_t i = 0;
    for (const char* name : names) {
        const std::string& text = i < arguments.size() ? arguments[i] : std::string();
        const ArgumentNumber number = readArgumentNumber(text);
        if (!number) {
            read.refusal = argumentRefusalMessage(name, text, number.refusal);
            read.values.clear();
            return read;
        }
        read.values.push_back(number.value);
        ++i;
    }
    return read;
}

}  // namespace common
