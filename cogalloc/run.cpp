/*
 * Collects a gear train's missing values through a caller-supplied Ask, checks them against the
 * window's box texts, and builds a SearchInput and the report's header. A run then streams the
 * header and the search's lines to a ReportOutput, which buffers them. prepareRun does all asking
 * and checking before it writes any box, so a refused run leaves the boxes as they were, while
 * TrainData keeps the values stored before the refusal. TrainData's numbered accessors map a stage
 * number onto its separate fields.
 */
#include "run.h"

#include <cmath>

#include "common/numtext.h"
#include "common/translate.h"

namespace cogalloc {
namespace {

const char* const kCrLf = "\r\n";
const char* const kFiveSpaces = "     ";
using common::format;
using common::translate;

// A stage's ordinal as the header writes it: 一 to 四.
std::string stageName(int k)
{
    // The names are translated at each call, so the header follows the current language; k must be
    // 1 to kMaxStages because k - 1 indexes the array.
    const std::string names[kMaxStages] = {translate("cogalloc", "一"), translate("cogalloc", "二"),
                                           translate("cogalloc", "三"), translate("cogalloc", "四")};
    return names[k - 1];
}

// Only spaces and tabs count as blank, and an empty text is blank as well.
bool isBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// A single stage puts its module and centre distance on two lines. With more stages, every item
// goes on one line, separated by five spaces: module 1, centre 1, module 2, centre 2, and so on,
// followed by one CR LF.
std::string header(const TrainData& train, int n)
{
    const auto moduleItem = [&](int k) {
        return format(translate("cogalloc", "第%1级模数Mn="), {stageName(k)}) + common::columnForm(train.module(k));
    };
    const auto centreItem = [&](int k) {
        return format(translate("cogalloc", "第%1级中心距a="), {stageName(k)}) + common::columnForm(train.centre(k));
    };
    if (n == 1)
        return moduleItem(1) + kCrLf + centreItem(1) + kCrLf;
    std::string line;
    for (int k = 1; k <= n; ++k) {
        if (k > 1)
            line += kFiveSpaces;
        line += moduleItem(k) + kFiveSpaces + centreItem(k);
    }
    return line + kCrLf;
}

// The nominal ratio the user typed for a stage, when the flag says so and the box reads
// non-zero; otherwise the run works it out.
std::optional<double> typedRatio(bool flag, const std::string& box)
{
    // A box that reads as 0 leaves the ratio to the run even when the flag is set.
    const double value = common::readNumber(box);
    if (flag && value != 0)
        return value;
    return std::nullopt;
}

void show(std::string& box, const std::optional<double>& value)
{
    // An absent, infinite or NaN value leaves the box's text unchanged.
    if (value && std::isfinite(*value))
        box = common::generalForm(*value);
}

}  // namespace

double& TrainData::module(int k)
{
    // Any k other than 1, 2 or 3 reaches mn4.
    switch (k) {
    case 1: return mn1;
    case 2: return mn2;
    case 3: return mn3;
    default: return mn4;
    }
}

double& TrainData::centre(int k)
{
    switch (k) {
    case 1: return a1;
    case 2: return a2;
    case 3: return a3;
    default: return a4;
    }
}

bool& TrainData::ownRatio(int k)
{
    // Any k other than 1 or 2 reaches i3pd.
    switch (k) {
    case 1: return i1pd;
    case 2: return i2pd;
    default: return i3pd;
    }
}

// The const forms reuse the non-const switch through const_cast and only read the field.
double TrainData::module(int k) const { return const_cast<TrainData*>(this)->module(k); }
double TrainData::centre(int k) const { return const_cast<TrainData*>(this)->centre(k); }

ReportOutput::ReportOutput(std::function<void(std::string_view)> sink, size_t blockSize)
    : sink_(std::move(sink)), blockSize_(blockSize)
{
}

void ReportOutput::append(std::string_view text)
{
    // Text gathers until the buffer reaches blockSize_, and then all of it goes out in one call. A
    // block can therefore exceed blockSize_ by up to one piece: with a block size of 65536, a
    // buffer of 65000 plus a 1000-byte line sends 66000 bytes.
    buffer_ += text;
    if (buffer_.size() >= blockSize_)
        flush();
}

void ReportOutput::flush()
{
    // With nothing buffered the sink is not called, so a second flush in a row sends nothing.
    if (buffer_.empty())
        return;
    sink_(buffer_);
    buffer_.clear();
}

std::string boxTip(int box)
{
    // Read at every call: the language may have changed since the last one.
    const std::string tips[] = {"",
                                translate("cogalloc", "单级传动比（平分）波动范围"),
                                "",
                                translate("cogalloc", "大齿轮波动齿数"),
                                translate("cogalloc", "总传动比误差"),
                                translate("cogalloc", "小齿轮最小齿数"),
                                translate("cogalloc", "第一级总齿数"),
                                translate("cogalloc", "第二级总齿数"),
                                translate("cogalloc", "第三级总齿数"),
                                translate("cogalloc", "第四级总齿数"),
                                translate("cogalloc", "第一级传动比"),
                                translate("cogalloc", "第二级传动比"),
                                translate("cogalloc", "第三级传动比"),
                                translate("cogalloc", "第四级传动比"),
                                translate("cogalloc", "第一级模数"),
                                translate("cogalloc", "第一级中心距"),
                                translate("cogalloc", "第二级模数"),
                                translate("cogalloc", "第二级中心距"),
                                translate("cogalloc", "第三级模数"),
                                translate("cogalloc", "第三级中心距"),
                                translate("cogalloc", "第四级模数"),
                                translate("cogalloc", "第四级中心距")};
    // Entries 0 and 2 are empty, and so is any number outside 1 to 21.
    return box >= 1 && box <= 21 ? tips[box] : "";
}

bool isNumberText(std::string_view text)
{
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return false;
    // One sign and then one leading dot may come before the first digit. Only that digit is
    // checked, so "-.5" and "12abc" pass, while "-" and "." fail.
    if (text[i] == '+' || text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '.')
        ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::string replyRefusal(std::string_view reply, const std::string& what, bool positive)
{
    // A blank reply passes this test and reads as 0, so a positive field refuses it as not greater
    // than 0 rather than as not a number.
    if (!isBlank(reply) && !isNumberText(reply))
        return format(translate("cogalloc", "%1必须是数字，“%2”不是数字！"), {what, reply});
    const double value = common::readNumber(reply);
    if (positive && value <= 0)
        return format(translate("cogalloc", "%1必须大于0！"), {what});
    if (!positive && value < 0)
        return format(translate("cogalloc", "%1不能是负数！"), {what});
    return {};
}

PreparedRun prepareRun(TrainData& train, Boxes& boxes, const Ask& ask)
{
    PreparedRun prepared;
    RunOutcome& outcome = prepared.outcome;
    const auto refuse = [&](std::string why) {
        outcome.refusal = std::move(why);
        return prepared;
    };

    // The count is asked for only when the stored one is out of range. trunc turns a reply of 2.7
    // into 2, and a blank reply reads as 0 and is refused.
    if (train.Stage < 1 || train.Stage > kMaxStages) {
        const std::string reply = ask({Question::Kind::Stages});
        if (!isBlank(reply) && !isNumberText(reply))
            return refuse(format(translate("cogalloc", "传动级数必须是数字，“%1”不是数字！"), {reply}));
        const double stages = std::trunc(common::readNumber(reply));
        if (stages < 1 || stages > kMaxStages)
            return refuse(translate("cogalloc", "传动级数必须是1到4之间的整数！"));
        train.Stage = static_cast<int>(stages);
    }
    const int n = train.Stage;

    // The ratio is asked for only while it is not positive.
    if (train.Ratio <= 0) {
        const std::string reply = ask({Question::Kind::Ratio});
        if (std::string why = replyRefusal(reply, translate("cogalloc", "总传动比"), true); !why.empty())
            return refuse(why);
        train.Ratio = common::readNumber(reply);
    }

    // The stages not entered yet are asked for, each storing what its own prompts got.
    for (int k = 1; k <= n; ++k) {
        // Stages up to train.m were entered by an earlier run, so with m = 2 and n = 4 only stages
        // 3 and 4 are asked for.
        if (k <= train.m)
            continue;
        std::string reply = ask({Question::Kind::Module, k});
        if (std::string why =
                replyRefusal(reply, format(translate("cogalloc", "第%1级齿轮模数"), {std::to_string(k)}), true);
            !why.empty())
            return refuse(why);
        // Mn and a take each reply at once, but the stage's own fields and m change only after
        // both replies pass. A refused centre distance therefore leaves stage k unstored.
        train.Mn = common::readNumber(reply);
        reply = ask({Question::Kind::Centre, k});
        if (std::string why =
                replyRefusal(reply, format(translate("cogalloc", "第%1级中心距"), {std::to_string(k)}), true);
            !why.empty())
            return refuse(why);
        train.a = common::readNumber(reply);
        train.module(k) = train.Mn;
        train.centre(k) = train.a;
        train.m = k;
        outcome.storedStages.push_back(k);
    }

    SearchInput& in = prepared.input;
    in.n = n;
    in.Ratio = train.Ratio;
    in.b = common::readNumber(boxes.Text1);
    in.f = common::readNumber(boxes.Text3);
    in.e = common::readNumber(boxes.Text4);
    in.zmin = common::readNumber(boxes.Text5);
    if (in.f > kMaxTeeth)
        return refuse(translate("cogalloc", "大齿轮波动齿数太大！"));

    // This marks the totals that read as 0, so that only those boxes later receive the computed
    // total.
    std::array<bool, kMaxStages> computedTotal{};
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        if (train.module(k) <= 0)
            return refuse(format(translate("cogalloc", "第%1级齿轮模数必须大于0！"), {std::to_string(k)}));
        if (train.centre(k) <= 0)
            return refuse(format(translate("cogalloc", "第%1级中心距必须大于0！"), {std::to_string(k)}));
        in.mn[i] = train.module(k);
        in.a[i] = train.centre(k);
        const double typed = common::readNumber(boxes.totals[i]);
        computedTotal[i] = typed == 0;
        in.Zs[i] = StageTeethSum(typed, in.a[i], in.mn[i]);
        // The negated test refuses a NaN total as well as one that is too large.
        if (!(in.Zs[i] <= kMaxTeeth))
            return refuse(
                format(translate("cogalloc", "第%1级总齿数太大，请检查模数、中心距和总齿数！"), {std::to_string(k)}));
    }

    // With one stage any typed ratio is ignored. Without a typed ratio i1 is the n-th root of the
    // overall ratio: a ratio of 27 over 3 stages gives 3.
    const std::optional<double> typedI1 = n != 1 ? typedRatio(train.i1pd, boxes.ratios[0]) : std::nullopt;
    in.i1 = typedI1 ? *typedI1 : std::pow(train.Ratio, 1.0 / n);
    // A typed second-stage ratio counts only from three stages up, and a typed third-stage ratio
    // only with four.
    if (n >= 3)
        in.typedR2 = typedRatio(train.i2pd, boxes.ratios[1]);
    if (n == 4)
        in.typedR3 = typedRatio(train.i3pd, boxes.ratios[2]);

    // Everything is known to be usable: from here on the run writes its boxes and report.
    if (!typedI1)
        show(boxes.ratios[0], in.i1);
    // Boxes whose totals were typed keep their own text.
    for (size_t i = 0; i < static_cast<size_t>(n); ++i)
        if (computedTotal[i])
            show(boxes.totals[i], in.Zs[i]);

    // The later stages' boxes show what the loops leave in them, known before they run.
    const ShownRatios shown = shownRatios(in);
    show(boxes.ratios[1], shown.r2);
    show(boxes.ratios[2], shown.r3);
    show(boxes.ratios[3], shown.r4);

    // The header starts with the stage count and the overall ratio, followed by the per-stage
    // module and centre lines.
    prepared.header = translate("cogalloc", "齿轮传动级数") + common::columnForm(train.Stage) + kCrLf +
                      translate("cogalloc", "总传动比") + common::columnForm(train.Ratio) + kCrLf + header(train, n);
    return prepared;
}

RunOutcome run(TrainData& train, Boxes& boxes, const Ask& ask, ReportOutput& out, SearchMonitor* monitor)
{
    const PreparedRun prepared = prepareRun(train, boxes, ask);
    // A refused run returns before anything reaches `out`.
    if (!prepared.outcome.ran())
        return prepared.outcome;
    out.append(prepared.header);
    search(
        prepared.input, [&](std::string_view line) { out.append(line); }, monitor);
    // Without this flush, a final block smaller than blockSize_ would never reach the sink.
    out.flush();
    return prepared.outcome;
}

}  // namespace cogalloc
