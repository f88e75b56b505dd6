#pragma once
// Numbers given as the batch modes' arguments. A window reads what is typed the forgiving
// way (readNumber: "12mm" is 12, "abc" is 0), because the user sees the box and what came
// of it. A script does not: an argument that is not a number must stop the job, not run it
// for a 0 nobody asked for. So an argument is a plain decimal number or it is refused:
//
//     [+|-] digits [. digits]  or  [+|-] . digits,  then optionally  e|E [+|-] digits
//
// Nothing else: no blanks around it, no hexadecimal, no "nan" or "inf", no empty text, no
// full-width digits, no thousands separators. The value is then what readNumber gives the
// same text, so a batch run and a window agree on every number both accept: a value below
// the smallest normal double reads as 0, one beyond the largest as the largest.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Why an argument is not taken as a number.
enum class ArgumentRefusal {
    None,
    Empty,       // ""
    NotDecimal,  // anything that is not a plain decimal number
};

struct ArgumentNumber {
    double value = 0;
    ArgumentRefusal refusal = ArgumentRefusal::None;

    explicit operator bool() const { return refusal == ArgumentRefusal::None; }
};

ArgumentNumber readArgumentNumber(std::string_view text);

// The batch modes' one-line message for a refused argument, naming it: what the usage
// calls it (`name`) and what was given.
std::string argumentRefusalMessage(std::string_view name, std::string_view text, ArgumentRefusal refusal);

// The first arguments, one for each of `names`, read in order: their values, or the
// message that refuses the first one that is not a plain decimal number.
struct ArgumentNumbers {
    std::vector<double> values;
    std::string refusal;  // empty when every one was read
};
ArgumentNumbers readArgumentNumbers(const std::vector<std::string>& arguments,
                                    std::initializer_list<const char*> names);

}  // namespace common
