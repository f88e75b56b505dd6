#pragma once
// The result boxes of the window: which number each shows, and how a box turns the text
// put into it, or typed into it, into the text it shows.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "threadcalc.h"

namespace tripeg {

// How a result box reformats its text: "#.00", "#.000", or not at all (empty).
inline constexpr std::string_view kTwoDecimals = "#.00";
inline constexpr std::string_view kThreeDecimals = "#.000";
inline constexpr std::string_view kAsPut = "";

struct ResultBox {
    const char* name;            // the control's objectName
    float ThreadResult::*value;  // the number it shows
    std::string_view pattern;
    bool secondWire;  // empty when the pitch has no second-choice wire
};

// Every result box, in the order of the window: frame by frame, row by row, left to right.
std::span<const ResultBox> resultBoxes();

// The text of a single-precision number as it is put into a box: its seven-digit general form.
std::string numberText(float value);

// The text a box puts into a result box for a result, before the box reformats it;
// empty for the second-choice wire's boxes when there is none.
std::string putText(const ResultBox& box, const ThreadResult& result);

// What a box shows when a text is put into it: a text that begins with a number becomes that
// number in the pattern ("9.02572" -> "9.03", "0" -> ".00"); any other text stays as it is.
std::string shownText(std::string_view text, std::string_view pattern);

// A text being typed into a box, with the cursor as a count of characters from its start.
struct TypedText {
    std::string text;
    int cursor = 0;
    bool operator==(const TypedText&) const = default;
};

// What a box shows while the user types into it. As shownText, with two differences that
// keep typing possible: a text whose value is zero stays as typed, so that "0", "-0" or "0."
// can still grow into 0.5 or -0.05; and the cursor keeps its place counted from the decimal
// point, so typing goes on where it was ("12" -> "12|.00", a "." typed there -> "12.|00").
// A cursor in text after the number goes to the end.
TypedText typedText(const TypedText& typed, std::string_view pattern);

// The name and shown text of every result box, in the window's order.
struct BoxText {
    std::string name;
    std::string text;
};
std::vector<BoxText> shownTexts(const ThreadResult& result);

}  // namespace tripeg
