/*
 * Runs a key design from command-line arguments, with no dialogs. parseDesignKeyArguments first
 * reads the leading positional arguments (kind, d, L, fit and, for a Woodruff key, its use), then
 * option/value pairs, into a KeyDesignRequest. designKeyHeadless then takes that request through
 * the wizard's steps in the dialogs' order: start, conditions, end form, length and strength
 * check. Every message goes to the result as text, and the key is handed over only when the
 * strength check passes.
 */
#include "keybatch.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/translate.h"
#include "keys.h"
#include "mecora/base/batchargs.h"

namespace mecora {

namespace {

// value is left untouched when the text is not a number.
bool readReal(const std::string& text, double& value)
{
    const auto number = readBatchNumber(text, BatchNumberForm::Real);
    if (number)
        value = *number;
    return number.has_value();
}

// Where a choice is given by a word or a small number, the position in `words` is the code's
// offset from its first code.
bool readChoice(const std::string& text, std::initializer_list<const char*> words, std::int32_t& offset)
{
    // offset is written only when the text matches one of the words.
    const auto position = readBatchChoice(text, words);
    if (position)
        offset = *position;
    return position.has_value();
}

}  // namespace

std::string designKeyUsage()
{
    return common::translate("KeyDesign",
                             "--design-key 的参数:\n"
                             "  种类 5000~5007 (普通平键 ... 强力切向键)  d 轴直径(mm)  L 轮毂长(mm)\n"
                             "  配合 0=较松联接 1=一般联接 2=较紧联接  用途 (仅半圆键) 0=传递扭矩用 1=定位用\n"
                             "  --power 功率(kw)  --speed 转速(r/min)\n"
                             "  --material steel|castiron (钢/铸铁)  --joint static|sliding (静联接/动联接)\n"
                             "  --load 0|1|2 (静载/轻微冲击/冲击)  --length 键长(mm)  --form A|B|C (键型)\n");
}

std::optional<KeyDesignRequest> parseDesignKeyArguments(const std::vector<std::string>& args, std::string& error)
{
    KeyDesignRequest request;
    std::size_t positional = 0;
    // Positional arguments are the leading ones not starting with "--". For
    // {"5005","20","0","1","0","--power",…} there are five of them.
    while (positional < args.size() && args[positional].rfind("--", 0) != 0)
        ++positional;
    if (positional < 4 || positional > 5) {
        error = common::translate("KeyDesign", "--design-key 需要 种类 d L 配合 [用途]");
        return std::nullopt;
    }
    // The kind must be a whole number from 5000 through 5007.
    if (!readBatchWhole(args[0], request.kind) || request.kind < kKindFlat || request.kind > kKindHeavyTangential) {
        error = common::format(common::translate("KeyDesign", "键的种类应为 5000 到 5007: %1"), {args[0]});
        return std::nullopt;
    }
    if (!readBatchWhole(args[1], request.d) || !readBatchWhole(args[2], request.L)) {
        error = common::translate("KeyDesign", "轴直径和轮毂长应为整数 (-32768~32767)");
        return std::nullopt;
    }
    if (!readBatchWhole(args[3], request.fit) || request.fit < 0 || request.fit > 2) {
        error = common::format(common::translate("KeyDesign", "配合应为 0、1 或 2: %1"), {args[3]});
        return std::nullopt;
    }
    // The use is read before the kind is checked, so a non-Woodruff key with any fifth argument is
    // told that only a Woodruff key has a use. The use is stored as an offset, 0 or 1.
    if (positional == 5 && (!readChoice(args[4], {"0", "1"}, request.use) || request.kind != kKindWoodruff)) {
        error = request.kind != kKindWoodruff
                    ? common::translate("KeyDesign", "只有半圆键有用途")
                    : common::format(common::translate("KeyDesign", "半圆键的用途应为 0 或 1: %1"), {args[4]});
        return std::nullopt;
    }

    // Options come in pairs from the first "--" argument onward. A repeated option overwrites the
    // earlier value, and an option at the very end, with no value after it, is refused.
    for (std::size_t i = positional; i < args.size(); i += 2) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            error = common::format(common::translate("KeyDesign", "%1 后缺少值"), {option});
            return std::nullopt;
        }
        const std::string& value = args[i + 1];
        KeyConditions& c = request.conditions;
        bool ok = true;
        if (option == "--power") {
            ok = readReal(value, c.power);
        } else if (option == "--speed") {
            ok = readReal(value, c.speed);
        } else if (option == "--material") {
            ok = readChoice(value, {"steel", "castiron"}, c.material);
            // "castiron" gives offset 1, so 101. The sum is taken even when the word was not
            // recognised, but the request is then thrown away by the failure check below.
            c.material += kMaterialSteel;
        } else if (option == "--joint") {
            ok = readChoice(value, {"static", "sliding"}, c.joint);
            c.joint += kJointStatic;
        } else if (option == "--load") {
            ok = readChoice(value, {"0", "1", "2"}, c.load);
            c.load += kLoadSteady;
        } else if (option == "--length") {
            std::int16_t length = 0;
            ok = readBatchWhole(value, length);
            request.length = length;
        } else if (option == "--form") {
            std::int32_t form = 0;
            ok = readChoice(value, {"A", "B", "C"}, form);
            // "B" gives 300 + 1 = 301.
            request.form = kFormA + form;
        } else if (option == "--save") {
            request.savePath = value;
        } else {
            error = common::format(common::translate("KeyDesign", "未知选项: %1"), {option});
            return std::nullopt;
        }
        if (!ok) {
            error = common::format(common::translate("KeyDesign", "%1 的值无效: %2"), {option, value});
            return std::nullopt;
        }
    }
    // A run that saves nowhere is refused even when everything else is valid.
    if (request.savePath.empty()) {
        error = common::translate("KeyDesign", "--design-key 需要 --save 文件");
        return std::nullopt;
    }
    return request;
}

KeyDesignResult designKeyHeadless(const KeyDesignRequest& request)
{
    KeyDesignResult result;
    // say turns the record's message codes into text in the program's language.
    const auto say = [&](const KeyMessages& messages) {
        for (KeyMessage m : messages)
            result.messages.push_back(keyMessage(m));
    };
    // Adds the refusal text and moves the result out. Every path calls it at most once, just
    // before returning.
    const auto refused = [&](std::string message) {
        result.messages.push_back(std::move(message));
        return std::move(result);
    };

    // The design input.
    std::unique_ptr<JIAN> key;
    // A non-empty StepResult means the step stopped the run, and its text says why.
    if (const StepResult stop = startKeyDesign({request.kind, request.d, request.L, request.fit, request.use}, key))
        return refused(stop->text);

    // The design conditions.
    if (const StepResult stop = checkKeyConditions(request.conditions))
        return refused(stop->text);
    KeyMessages messages;
    // Messages from applying the conditions are kept as warnings and do not stop the run.
    applyKeyConditions(*key, request.conditions, &messages);
    say(messages);

    // The main dimensions: the end form, then the key length within what the form allows.
    if (request.form) {
        if (!endFormSelectable(*key, *request.form))
            return refused(common::translate("KeyDesign", "该键不能选择这种键型!"));
        key->m_nKeyForm = *request.form;
    }
    if (request.length) {
        // No range means this key's length cannot be changed, so asking for a length is refused.
        const auto range = keyLengthRange(*key);
        if (!range)
            return refused(common::translate("KeyDesign", "该键的键长不能调整!"));
        // Both ends of the range are allowed lengths.
        if (*request.length < range->min || *request.length > range->max)
            return refused(common::format(common::translate("KeyDesign", "键长应在 %1 到 %2 之间!"),
                                          {std::to_string(range->min), std::to_string(range->max)}));
        setKeyLength(*key, *request.length);
    }
    // Cleared so that only the strength check's messages decide below, and so earlier messages are
    // not reported a second time.
    messages.clear();
    const int verdict = checkKeyStrength(*key, &messages);
    say(messages);
    if (!verdict) {
        // A key too strong to show its safety factor has been told so; it is not too weak.
        const bool tooStrong =
            std::find(messages.begin(), messages.end(), KeyMessage::SafetyTooLarge) != messages.end();
        // Either way result.key stays empty. A key that is too strong gets only the check's own
        // message, with no extra refusal text.
        return tooStrong ? std::move(result) : refused(common::translate("KeyDesign", "警告：强度不符合要求!"));
    }
    // Reached only when the check passes, so a returned key is always a checked one.
    result.key = std::move(key);
    return result;
}

}  // namespace mecora
