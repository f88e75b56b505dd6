#include "resultboxes.h"

#include <algorithm>
#include <array>

#include "common/numtext.h"

namespace tripeg {
namespace {

using R = ThreadResult;

constexpr std::array<ResultBox, 26> kBoxes = {{
    // External thread: major and pitch diameter, each with its upper and lower deviation.
    {"txtmad1", &R::d, kTwoDecimals, false},
    {"txtMad3", &R::esMm, kTwoDecimals, false},
    {"txtMad4", &R::majorLower, kTwoDecimals, false},
    {"txtPat1", &R::d2, kTwoDecimals, false},
    {"txtPat3", &R::esMm, kTwoDecimals, false},
    {"txtPat4", &R::pitchLower, kTwoDecimals, false},
    // Internal thread: pitch and minor diameter with their upper deviations.
    {"txtinst1", &R::d2, kTwoDecimals, false},
    {"txtinst4", &R::TD2Mm, kTwoDecimals, false},
    {"txtins1", &R::D1, kTwoDecimals, false},
    {"txtins4", &R::TD1Mm, kTwoDecimals, false},
    // Three wires: the preferred wire and its M, then the second-choice wire and its M.
    {"txtPD1", &R::dw, kThreeDecimals, false},
    {"txtPiD", &R::M, kTwoDecimals, false},
    {"txtPiD2", &R::esMm, kTwoDecimals, false},
    {"txtPiD1", &R::pitchLower, kTwoDecimals, false},
    {"txtpd0", &R::dw2, kAsPut, true},
    {"txtPD5", &R::M2, kTwoDecimals, true},
    {"txtPD6", &R::esMm, kTwoDecimals, true},
    {"txtPD7", &R::pitchLower, kTwoDecimals, true},
    // GO plug gauge.
    {"txtText1", &R::d2GO, kTwoDecimals, false},
    {"txtText2", &R::gaugeLower, kTwoDecimals, false},
    {"txtPD3", &R::dw, kAsPut, false},
    {"txtPID3", &R::MGO, kTwoDecimals, false},
    // NO-GO plug gauge.
    {"txtText3", &R::d2NOGO, kTwoDecimals, false},
    {"txtText4", &R::gaugeLower, kTwoDecimals, false},
    {"txtPD4", &R::dw, kAsPut, false},
    {"txtPID4", &R::MNOGO, kTwoDecimals, false},
}};

// Where the cursor is measured from: the number's decimal point, or its end when it has none.
int anchorOf(std::string_view number)
{
    const size_t point = number.find('.');
    return static_cast<int>(point == std::string_view::npos ? number.size() : point);
}

}  // namespace

std::span<const ResultBox> resultBoxes() { return kBoxes; }

std::string numberText(float value) { return common::generalForm(value, 7); }

std::string putText(const ResultBox& box, const ThreadResult& result)
{
    if (box.secondWire && !result.hasSecondWire)
        return {};
    return numberText(result.*box.value);
}

std::string shownText(std::string_view text, std::string_view pattern)
{
    if (pattern.empty() || common::numberPrefix(text).empty())
        return std::string(text);
    return common::patternForm(common::readNumber(text), pattern);
}

TypedText typedText(const TypedText& typed, std::string_view pattern)
{
    const std::string_view number = common::numberPrefix(typed.text);
    if (pattern.empty() || number.empty() || common::readNumber(number) == 0)
        return typed;
    TypedText shown;
    shown.text = shownText(number, pattern);
    const int length = static_cast<int>(shown.text.size());
    if (typed.cursor > static_cast<int>(number.size()))
        shown.cursor = length;
    else
        shown.cursor = std::clamp(anchorOf(shown.text) + typed.cursor - anchorOf(number), 0, length);
    return shown;
}

std::vector<BoxText> shownTexts(const ThreadResult& result)
{
    std::vector<BoxText> texts;
    for (const ResultBox& box : kBoxes)
        texts.push_back({box.name, shownText(putText(box, result), box.pattern)});
    return texts;
}

}  // namespace tripeg
