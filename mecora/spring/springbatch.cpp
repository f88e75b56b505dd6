/*
 * Designs a spring from a list of KEY=VALUE strings without the wizard's dialogs, walking the same
 * steps the dialogs do: material, design conditions, then constraints and checks. readSpringTask
 * reads the keys into a Parsed map that keeps only the first error it meets. It then builds the
 * material record and applies the design conditions. designSpringFromArguments either takes a
 * search candidate when d= is given, or sizes the spring to the constraints and runs the checks.
 * Status 1 marks arguments that cannot be read and status 2 a refusal by a wizard step;
 * springBatchKeys and conditionClassUsage build the help text.
 */
#include "springbatch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "materialchoice.h"
#include "materials.h"
#include "mecora/base/batchargs.h"
#include "springsearchbatch.h"
#include "springtexts.h"

namespace mecora::spring {

// The help text is the translated key list followed by the per-class table, which is built from
// conditionFields so it always matches what readSpringTask accepts.
std::string springBatchKeys()
{
    return common::translate(
               "mecora::spring",
               "  弹簧设计的键 (未给出的键取对话框的缺省值):\n"
               "      material=0..40 (材料表行号, 必需)  kind=compression|extension  hand=right|left\n"
               "      coiling=cold|hot  grade=1|2|3 (缺省3)  use=damping|valve\n"
               "      condition=0..4 (设计条件分类)  class=1|2|3 (缺省3)  temp=0..3\n"
               "      F2= lambda2= F1= lambda1= stroke= (N, mm)  raised=1 或 taup=MPa (强压或喷丸处理后的τp)\n"
               "      D2= Dmax= D1min= Homin= Homax= (mm, 未给出即无约束条件)\n"
               "      fatigue=N (疲劳强度验算, 变载荷作用次数)  tau0=MPa  Sp=  static=1  group=A|B|C\n"
               "      nur=HZ W=N (Ⅰ类弹簧共振验算)  hook=1 (拉伸弹簧钓钩强度验算)\n"
               "      d=mm (与 D2= 一起: 设计弹簧选型列出的该方案)  end=0..4|0..7 (端部结构或钩环型式)\n") +
           conditionClassUsage();
}

std::string conditionClassUsage()
{
    // What each class's dialog says is known; the keys come from the fields the class shows.
    static const char* const kCompression[] = {
        QT_TRANSLATE_NOOP("mecora::spring", "已知最大工作荷载F2, 相应压缩变形量λ2"),
        QT_TRANSLATE_NOOP("mecora::spring", "已知F2, 最小工作荷载F1, 作用行程λ2--λ1"),
        QT_TRANSLATE_NOOP("mecora::spring", "已知F2, F1, 相应压缩变形量λ2, λ1"),
    };
    static const char* const kExtension[] = {
        QT_TRANSLATE_NOOP("mecora::spring", "已知F2, 相应拉伸变形量λ2, 有初拉力"),
        QT_TRANSLATE_NOOP("mecora::spring", "已知F2, 相应拉伸变形量λ2, 无初拉力"),
        QT_TRANSLATE_NOOP("mecora::spring", "已知F2, F1, 相应拉伸变形λ2, λ1"),
        QT_TRANSLATE_NOOP("mecora::spring", "已知F2, F1, 作用行程λ2--λ1, 有初拉力"),
        QT_TRANSLATE_NOOP("mecora::spring", "已知F2, F1, 作用行程λ2--λ1, 无初拉力"),
    };
    std::string text = common::translate(
        "mecora::spring", "  设计条件分类 condition= 与该分类所用的荷载和变形的键 (其余荷载和变形的键不可给出):\n");
    // For each class index i of one kind, lists F2= and then the keys conditionFields marks as
    // shown, in the order F1, lambda2, lambda1, stroke, followed by the translated text of what
    // the class knows.
    const auto list = [&](const char* kindName, int kind, std::span<const char* const> known) {
        for (std::size_t i = 0; i < known.size(); ++i) {
            const ConditionFields f = conditionFields(kind, static_cast<int>(i));
            std::string keys = "F2=";
            for (const auto& [shown, key] : {std::pair{f.F1, " F1="}, std::pair{f.lambda2, " lambda2="},
                                             std::pair{f.lambda1, " lambda1="}, std::pair{f.stroke, " stroke="}})
                if (shown)
                    keys += key;
            // Pads the key list to 27 characters so the descriptions line up, and always adds at
            // least one space; e.g. "F2= F1= stroke=" (15 characters) becomes 27, while a list of
            // 30 becomes 31.
            keys.resize(std::max<std::size_t>(keys.size() + 1, 27), ' ');
            text += std::string("      ") + common::translate("mecora::spring", kindName) +
                    " condition=" + std::to_string(i) + "  " + keys + common::translate("mecora::spring", known[i]) +
                    '\n';
        }
    };
    // The array lengths (3 and 5) give the class counts, matching the condition= ranges 0..2 and
    // 0..4 that readSpringTask enforces.
    list(QT_TRANSLATE_NOOP("mecora::spring", "压缩弹簧"), CSpring::kCompression, kCompression);
    list(QT_TRANSLATE_NOOP("mecora::spring", "拉伸弹簧"), CSpring::kExtension, kExtension);
    return text;
}

namespace {

// Holds the raw text of each given key and the first error met. Later readers leave an earlier
// error in place, so the message names the first bad key in reading order while parsing carries on
// with fallbacks.
struct Parsed {
    std::map<std::string, std::string> values;
    std::string error;

    bool has(const std::string& key) const { return values.count(key) != 0; }

    // Returns fallback both when the key is absent and when its text is not a number; only the
    // second case sets the error.
    double number(const std::string& key, double fallback)
    {
        auto it = values.find(key);
        if (it == values.end())
            return fallback;
        const auto v = readBatchNumber(it->second, BatchNumberForm::Real);
        if (!v) {
            if (error.empty())
                error = common::format(common::translate("mecora::spring", "%1 的值不是数: %2"), {key, it->second});
            return fallback;
        }
        return *v;
    }

    // Accepts only an integral value within low..high; e.g. grade=2.5, or grade=4 with range 1..3,
    // records an error and yields the fallback. An absent key yields the fallback, which passes as
    // long as it lies in the range.
    int whole(const std::string& key, int fallback, int low, int high)
    {
        const double v = number(key, fallback);
        if (v != std::trunc(v) || v < low || v > high) {
            if (error.empty())
                error = common::format(common::translate("mecora::spring", "%1 的值应为 %2..%3 的整数: %4"),
                                       {key, std::to_string(low), std::to_string(high), values[key]});
            return fallback;  // never converted: it may lie beyond any whole number
        }
        return static_cast<int>(v);
    }

    // Returns the position of the value among words, so an absent or unreadable key gives the same
    // 0 as the first word; e.g. kind=extension gives 1.
    int choice(const std::string& key, std::initializer_list<const char*> words)
    {
        auto it = values.find(key);
        if (it == values.end())
            return 0;
        if (const auto position = readBatchChoice(it->second, words))
            return *position;
        if (error.empty()) {
            error = key + common::translate("mecora::spring", " 的值应为");
            for (const char* w : words)
                error += std::string(" ") + w;
            error += ": " + it->second;
        }
        return 0;
    }
};

// The only keys readSpringTask accepts; any other key, including a misspelt one, refuses the whole
// argument list.
const char* const kKeys[] = {"material", "kind",    "hand",  "coiling", "grade",  "use",     "condition", "class",
                             "F2",       "lambda2", "F1",    "lambda1", "stroke", "temp",    "raised",    "taup",
                             "D2",       "Dmax",    "D1min", "Homin",   "Homax",  "fatigue", "tau0",      "Sp",
                             "static",   "group",   "nur",   "W",       "hook",   "d",       "end"};

}  // namespace

SpringTaskArguments readSpringTask(const std::vector<std::string>& keyValues)
{
    SpringTaskArguments result;
    // Sets status and message on result and returns a copy of it, so each early exit leaves the
    // other fields at their defaults.
    const auto refuse = [&](int status, std::string message) {
        result.status = status;
        result.message = std::move(message);
        return result;
    };
    Parsed p;
    for (const std::string& item : keyValues) {
        // Splits at the first '=', so a value may itself contain '='. An item without '=' is
        // compared whole as a key and refused.
        const auto eq = item.find('=');
        const std::string key = item.substr(0, eq);
        if (eq == std::string::npos || std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            return refuse(1, common::translate("mecora::spring", "不认识的设计条件: ") + item);
        // A repeated key is refused rather than letting the later value win.
        if (p.has(key))
            return refuse(1, common::translate("mecora::spring", "设计条件给出了两次: ") + key);
        p.values[key] = item.substr(eq + 1);
    }
    if (!p.has("material"))
        return refuse(1, common::translate("mecora::spring", "缺少弹簧材料: material=0..40"));

    // The material step.
    const int row = p.whole("material", 0, 0, kMaterialCount - 1);
    // kind and hand are the CSpring constants offset by the choice position; the options below
    // subtract the same base to get the radio index back.
    const int kind = CSpring::kCompression + p.choice("kind", {"compression", "extension"});
    const int hand = CSpring::kRightHand + p.choice("hand", {"right", "left"});
    const int hot = p.choice("coiling", {"cold", "hot"});
    const int grade = p.whole("grade", 3, 1, 3);
    const int use = p.choice("use", {"damping", "valve"});
    const bool extension = kind == CSpring::kExtension;
    // The valid condition= range depends on the kind, so kind must be read first: extension allows
    // 0..4, compression 0..2.
    const int conditionClass = p.whole("condition", 0, 0, extension ? 4 : 2);
    // The material-step keys must be sound before materialRecord is called with them; errors from
    // the later steps are gathered and reported together further down.
    if (!p.error.empty())
        return refuse(1, p.error);

    MaterialOptions options;
    options.kindRadio = kind - CSpring::kCompression;
    options.handRadio = hand - CSpring::kRightHand;
    options.coilingRadio = hot;
    options.gradeIndex = grade - 1;
    options.useIndex = use;
    CSpring s = materialRecord(nullptr, row, options);

    // The design-conditions step: fields the class does not ask for hold -1, the others
    // 0 until given.
    DesignConditions c = initialConditions(s, conditionClass);
    const ConditionFields shown = conditionFields(kind, conditionClass);
    // A load or deflection key the class does not use is an error. A used key overwrites the value
    // from initialConditions, so an omitted used key stays 0 and the validation in applyConditions
    // asks for it.
    const auto field = [&](const char* key, bool isShown, double& value) {
        if (!isShown && p.has(key) && p.error.empty())
            p.error = common::format(common::translate("mecora::spring", "设计条件分类 %1 不用 %2"),
                                     {std::to_string(conditionClass), key});
        if (isShown)
            value = p.number(key, value);
    };
    c.classIndex = p.whole("class", 3, 1, 3) - 1;
    // F2 is used by every class.
    field("F2", true, c.F2);
    field("lambda2", shown.lambda2, c.lambda2);
    field("F1", shown.F1, c.F1);
    field("lambda1", shown.lambda1, c.lambda1);
    field("stroke", shown.stroke, c.stroke);
    c.workTemp = p.whole("temp", 0, 0, 3);
    // Both raised=1 and taup= switch on the raised τp, and taup= also supplies its value, so
    // giving both is refused.
    if (p.has("raised") && p.has("taup") && p.error.empty())
        p.error = common::translate("mecora::spring", "raised=1 与 taup= 只能选一个");
    c.raisedTauP = p.whole("raised", 0, 0, 1) == 1 || p.has("taup");
    c.userTauPChosen = p.has("taup");
    c.userTauP = p.number("taup", 0);

    // The constraints step: a limit not given is "无约束条件".
    DesignConstraints k;
    // Each Given flag records only whether the key is present; the value defaults to 0 when it is
    // absent.
    k.D2Given = p.has("D2");
    k.D2 = p.number("D2", 0);
    k.DMaxGiven = p.has("Dmax");
    k.DMax = p.number("Dmax", 0);
    k.D1MinGiven = p.has("D1min");
    k.D1Min = p.number("D1min", 0);
    k.HoMinGiven = p.has("Homin");
    k.HoMin = p.number("Homin", 0);
    k.HoMaxGiven = p.has("Homax");
    k.HoMax = p.number("Homax", 0);
    k.fatigue = p.has("fatigue");
    if (k.fatigue)
        k.cycles = std::to_string(p.whole("fatigue", 0, 0, INT32_MAX));
    k.ownTau0 = p.has("tau0");
    k.tau0 = p.number("tau0", 0);
    k.ownSp = p.has("Sp");
    // 1.3 is the value used when Sp= is absent.
    k.Sp = p.number("Sp", 1.3);
    k.staticCheck = p.whole("static", 0, 0, 1) == 1;
    k.wireGroup = p.choice("group", {"A", "B", "C"});
    k.nuR = p.number("nur", 0);
    k.W = p.number("W", 0);
    const bool hook = p.whole("hook", 0, 0, 1) == 1;
    result.d = p.number("d", 0);
    // The end= range depends on the kind: 0..7 for extension, 0..4 for compression; -1 means not
    // given.
    result.endType = p.has("end") ? p.whole("end", 0, 0, extension ? 7 : 4) : -1;
    // d= picks a candidate of the search for the given mean diameter, so it needs D2= and a
    // positive value. The negated comparison also refuses any value for which d > 0 is false.
    if (p.error.empty() && p.has("d") && (!(result.d > 0) || !k.D2Given))
        p.error = common::translate("mecora::spring", "d= 应大于 0, 并与 D2= 一起给出: ") + p.values["d"];
    if (!p.error.empty())
        return refuse(1, p.error);

    std::string note;
    // applyConditions may write derived values into state, such as the initial tension from both
    // load points for extension class 2; its refusal becomes status 2.
    if (auto stop = applyConditions(s, result.state, conditionClass, c, note))
        return refuse(2, stop->text);
    result.record = s;
    result.constraints = k;
    // hook=1 on a compression spring is accepted but has no effect.
    result.hook = hook && extension;
    return result;
}

SpringBatchResult designSpringFromArguments(const std::vector<std::string>& keyValues)
{
    SpringBatchResult result;
    const auto refuse = [&](int status, std::string message) {
        result.status = status;
        result.message = std::move(message);
        return result;
    };
    SpringTaskArguments task = readSpringTask(keyValues);
    if (task.status != 0)
        return refuse(task.status, task.message);
    CSpring s = task.record;
    result.state = task.state;
    // With d= given, the spring is the chosen candidate and state comes from the search task; this
    // path skips applyConstraints, runChecks and the hook check below.
    if (task.d > 0) {
        std::string refusal;
        std::optional<CSpring> chosen = designCandidate(task, refusal);
        if (!chosen)
            return refuse(2, refusal);
        result.state = searchTaskState(task);
        result.spring = *chosen;
        return result;
    }
    // Sizes the spring to the constraints; a contradiction, missing data or a failed sizing
    // becomes status 2.
    if (auto stop = applyConstraints(s, result.state, task.constraints))
        return refuse(2, stop->text);

    runChecks(s);
    // The hook check is marked as run and its result stored as 1 or 0. It fails when the hook
    // stresses are not finite or exceed the allowables.
    if (task.hook) {
        s.m_bHookCheck = 1;
        s.m_bHookOK = s.ComputeHookStresses() ? 1 : 0;
    }
    result.spring = s;
    return result;
}

}  // namespace mecora::spring
