// One run: its questions, its report text, the boxes it writes and the inputs it refuses.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <sstream>

#include "cogalloc/run.h"

using namespace cogalloc;

namespace {

const char* const kOneStageReport = "齿轮传动级数 1\r\n"
                                    "总传动比 3\r\n"
                                    "第一级模数Mn= 2\r\n"
                                    "第一级中心距a= 100\r\n"
                                    " 71 /  24           2.95833333333333\r\n"
                                    " 72 /  24           3\r\n"
                                    " 73 /  24           3.04166666666667\r\n";

using Kind = Question::Kind;

// Splits on '\n' only, so each element keeps its trailing '\r', which is why the expected lines
// below end in "\r". A text ending in a newline gives no empty last element, and empty text gives
// an empty vector.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

}  // namespace

namespace cogalloc {
// Googletest finds this overload through argument-dependent lookup, so it must sit in namespace
// cogalloc. It makes failures and PrintToString show a Question as its kind number and stage.
void PrintTo(const Question& q, std::ostream* os)
{
    *os << "{kind " << static_cast<int>(q.kind) << ", stage " << q.stage << "}";
}
}  // namespace cogalloc

// The fixture keeps train and boxes across calls to go(), so a second run in the same test sees
// what the first one stored. That is how the tests show that a completed train is not asked for
// again.
class Run : public ::testing::Test {
protected:
    // Performs a run whose questions get `replies` in order; returns the report text.
    std::string go(std::vector<std::string> replies)
    {
        std::deque<std::string> queue(replies.begin(), replies.end());
        // Cleared so that `questions` holds only this run's questions.
        questions.clear();
        std::string text;
        // Small blocks, so that a report is always made of several of them.
        ReportOutput out([&](std::string_view block) { text += block; }, 64);
        // The run updates train and boxes in place, and the tests read both afterwards.
        outcome = run(
            train, boxes,
            [&](const Question& question) {
                questions.push_back(question);
                // An unplanned question fails the test but still gets an empty reply, which the
                // run treats like any other empty answer, so it can go on to its own refusal.
                if (queue.empty()) {
                    ADD_FAILURE() << "unexpected question " << testing::PrintToString(question);
                    return std::string();
                }
                std::string reply = queue.front();
                queue.pop_front();
                return reply;
            },
            out);
        EXPECT_TRUE(queue.empty()) << "questions not asked";
        return text;
    }

    // A four-stage train already entered, so that runs ask nothing, with a small error
    // to keep its report short.
    static Boxes fourStageBoxes()
    {
        Boxes boxes;
        boxes.Text4 = "0.005";
        return boxes;
    }
    void enterFourStages()
    {
        train.Stage = 4;
        train.Ratio = 40;
        // m counts the stages whose module and centre distance are stored. With m equal to Stage,
        // a run asks nothing.
        train.m = 4;
        train.mn1 = train.mn2 = train.mn3 = train.mn4 = 2;
        train.a1 = 100;
        train.a2 = 150;
        train.a3 = 200;
        train.a4 = 150;
    }

    TrainData train;
    Boxes boxes;
    RunOutcome outcome;
    std::vector<Question> questions;
};

TEST_F(Run, OneStageAsksForTheTrainThenListsThePairsWithinTheErrors)
{
    EXPECT_EQ(go({"1", "3", "2", "100"}), kOneStageReport);
    EXPECT_EQ(questions, (std::vector<Question>{{Kind::Stages}, {Kind::Ratio}, {Kind::Module, 1}, {Kind::Centre, 1}}));
    EXPECT_TRUE(outcome.ran());
    // storedStages lists the stages this run newly stored: here only stage 1.
    EXPECT_EQ(outcome.storedStages, std::vector<int>{1});
    EXPECT_EQ(boxes.totals[0], "96");  // whole part of 0.962·100 + 0.5
    EXPECT_EQ(boxes.ratios[0], "3");

    // The next run asks nothing and lists the same again.
    EXPECT_EQ(go({}), kOneStageReport);
    EXPECT_TRUE(questions.empty());
}

TEST_F(Run, ATypedTotalWithNoToothDeviationIsMetExactly)
{
    boxes.totals[0] = "96";
    boxes.Text3 = "0";
    // With total 96 and tooth deviation 0, only the pair summing exactly 96 (72 + 24) is left, so
    // the report is four header lines and one pair line.
    const auto report = lines(go({"1", "3", "2", "100"}));
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[4], " 72 /  24           3\r");
    EXPECT_EQ(boxes.totals[0], "96");
}

TEST_F(Run, TwoStagesShareTheRatioAndListBothPairs)
{
    // Replies: 2 stages, ratio 9, then module 2 and centre distance 100 for stage 1, then module
    // 2.5 and centre distance 120 for stage 2.
    const auto report = lines(go({"2", "9", "2", "100", "2.5", "120"}));
    ASSERT_GT(report.size(), 4u);
    EXPECT_EQ(report[0], "齿轮传动级数 2\r");
    // With two stages, both stages' module and centre distance share one header line.
    EXPECT_EQ(report[2], "第一级模数Mn= 2     第一级中心距a= 100     第二级模数Mn= 2.5     第二级中心距a= 120\r");
    // Stage 2 of module 2.5 and centre distance 120 has 92 teeth in all.
    EXPECT_NE(std::find(report.begin(), report.end(), " 72 /  24 X  69 /  23      =  3      X  3      =  9\r"),
              report.end());
    EXPECT_EQ(boxes.ratios[0], "3");
    // 2·120/2.5 = 96, times 0.962 is 92.352, plus 0.5 has whole part 92; the pair 69 + 23 meets
    // it.
    EXPECT_EQ(boxes.totals[1], "92");
    EXPECT_FALSE(boxes.ratios[1].empty());
    EXPECT_EQ(train.m, 2);
}

TEST_F(Run, AFourStageRatioTypedIntoTheThirdBoxCountsOnlyOnceMarkedAsTyped)
{
    enterFourStages();
    boxes = fourStageBoxes();
    const std::string computed = go({});
    ASSERT_GT(lines(computed).size(), 3u);

    boxes = fourStageBoxes();
    boxes.ratios[2] = "1.5";  // in the box, but not typed by the user
    // Without i3pd the run ignores the 1.5, overwrites the box, and reports as if the box were
    // empty.
    EXPECT_EQ(go({}), computed);
    EXPECT_NE(boxes.ratios[2], "1.5");

    boxes = fourStageBoxes();
    boxes.ratios[2] = "1.5";
    // i3pd marks the third ratio box as typed, so the run keeps 1.5 and the report changes.
    train.i3pd = true;
    const std::string typed = go({});
    EXPECT_NE(typed, computed);
    EXPECT_EQ(boxes.ratios[2], "1.5");

    boxes = fourStageBoxes();  // marked, but emptied: worked out again
    EXPECT_EQ(go({}), computed);
}

TEST_F(Run, LaterStagesShowTheRatioOfTheLastPairTheLoopsReach)
{
    // Each later stage's box ends with the nominal ratio worked out for the last pair of
    // the stages before it, as the loops reach it, whether or not that pair passes its
    // own stage's tests: (27, 76) in the first stage of the two-stage train.
    const struct {
        int n;
        double Ratio;
        std::array<double, 4> mn, a;
        const char *b, *f;
        std::array<const char*, 3> typed;  // Text11 typed, Text12 typed; Text10 as worked out
        std::array<const char*, 3> shown;  // Text11 to Text13 after the run
    } cases[] = {
        {2, 9, {2, 2.5}, {100, 120}, "0.15", "1", {"", ""}, {"3.19736842105263", "", ""}},
        {3, 27, {2, 2, 2}, {100, 110, 120}, "0.2", "2", {"", ""}, {"3.11324712997662", "2.89087233497829", ""}},
        {3, 30, {2, 2.5, 3}, {100, 150, 180}, "0.2", "1", {"3.5", ""}, {"3.5", "2.75854109887323", ""}},
        {4,
         40,
         {3, 3, 3, 3},
         {80, 100, 120, 110},
         "0.15",
         "1",
         {"", ""},
         {"2.54119771206833", "2.5880617923305", "2.72463613867972"}},
        {4, 50, {3, 3, 3, 3}, {80, 100, 120, 110}, "0.2", "1", {"", "2.7"}, {"2.71441761659491", "2.7", "3.2"}},
    };
    for (const auto& c : cases) {
        // Reset for each case so that nothing stored by an earlier case leaks in.
        train = TrainData{};
        train.Stage = c.n;
        train.Ratio = c.Ratio;
        // m = n marks every stage as entered, so go({}) asks nothing.
        train.m = c.n;
        for (int k = 1; k <= c.n; ++k) {
            train.module(k) = c.mn[static_cast<size_t>(k - 1)];
            train.centre(k) = c.a[static_cast<size_t>(k - 1)];
        }
        boxes = Boxes{};
        boxes.Text1 = c.b;
        boxes.Text3 = c.f;
        boxes.Text4 = "0.005";
        // Only the first two typed entries are used: they fill ratios[1] and ratios[2], and
        // ownRatio(2) and ownRatio(3) are set exactly when the text is non-empty.
        for (size_t i = 0; i < 2; ++i) {
            boxes.ratios[i + 1] = c.typed[i];
            train.ownRatio(static_cast<int>(i) + 2) = *c.typed[i] != '\0';
        }
        go({});
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(boxes.ratios[i + 1], c.shown[i]) << c.n << " stages, ratio " << c.Ratio << ", Text" << 11 + i;
    }
}

TEST_F(Run, RefusesWhatIsNotATrainAndKeepsWhatWasValid)
{
    const struct {
        std::vector<std::string> replies;
        const char* refusal;
        int Stage;
        double Ratio;
        int m;
    } cases[] = {
        {{"5"}, "传动级数必须是1到4之间的整数！", 0, 0, 0},
        {{"0.5"}, "传动级数必须是1到4之间的整数！", 0, 0, 0},
        {{""}, "传动级数必须是1到4之间的整数！", 0, 0, 0},  // cancelled
        {{"two"}, "传动级数必须是数字，“two”不是数字！", 0, 0, 0},
        {{"2", "-9"}, "总传动比必须大于0！", 2, 0, 0},
        {{"2", ""}, "总传动比必须大于0！", 2, 0, 0},
        {{"2", "x9"}, "总传动比必须是数字，“x9”不是数字！", 2, 0, 0},
        {{"2", "9", "2", "100", "0"}, "第2级齿轮模数必须大于0！", 2, 9, 1},
        {{"2", "9", "2", "-100"}, "第1级中心距必须大于0！", 2, 9, 0},
        {{"1", "3", "0.001", "100"}, "第1级总齿数太大，请检查模数、中心距和总齿数！", 1, 3, 1},
    };
    // Each case shows how far input got before the refusal. A bad stage count stores nothing. A
    // bad ratio keeps Stage. A bad stage-2 module keeps stage 1 (m = 1). A total too large for
    // stage 1 still keeps its module and centre distance but writes no total or ratio box.
    for (const auto& c : cases) {
        train = TrainData{};
        boxes = Boxes{};
        // A refused run writes no report at all.
        EXPECT_EQ(go(c.replies), "") << c.refusal;
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(train.Stage, c.Stage) << c.refusal;
        EXPECT_EQ(train.Ratio, c.Ratio) << c.refusal;
        EXPECT_EQ(train.m, c.m) << c.refusal;
        EXPECT_EQ(boxes.totals[0], "") << c.refusal;
        EXPECT_EQ(boxes.ratios[0], "") << c.refusal;
    }
}

TEST_F(Run, AfterARefusedStageTheNextRunAsksOnlyForWhatIsMissing)
{
    // Stage 2's module 0 is refused after stage 1 has been stored.
    go({"2", "9", "2", "100", "0"});
    ASSERT_FALSE(outcome.ran());
    EXPECT_EQ(train.mn1, 2);
    EXPECT_EQ(train.a1, 100);
    EXPECT_EQ(train.mn2, 0);

    // Only stage 2's module and centre distance are asked for, and the run then completes.
    go({"2.5", "120"});
    EXPECT_EQ(questions, (std::vector<Question>{{Kind::Module, 2}, {Kind::Centre, 2}}));
    EXPECT_TRUE(outcome.ran());
    EXPECT_EQ(outcome.storedStages, std::vector<int>{2});
    EXPECT_EQ(train.mn2, 2.5);
    EXPECT_EQ(train.a2, 120);
}

TEST_F(Run, RefusesAToothDeviationOrTotalBeyondAnyGear)
{
    // The train is fully entered, so this run asks nothing and only the boxes can make it refuse.
    train.Stage = 1;
    train.Ratio = 3;
    train.m = 1;
    train.mn1 = 2;
    train.a1 = 100;
    boxes.Text3 = "1e6";
    EXPECT_EQ(go({}), "");
    EXPECT_EQ(outcome.refusal, "大齿轮波动齿数太大！");
    // The boxes are reset, so the deviation of 1e6 no longer applies and the refusal that follows
    // comes from the total alone.
    boxes = Boxes{};
    boxes.totals[0] = "1e300";
    EXPECT_EQ(go({}), "");
    EXPECT_EQ(outcome.refusal, "第1级总齿数太大，请检查模数、中心距和总齿数！");
}

// replyRefusal returns an empty string for an accepted reply. A reply counts as a number when it
// begins with one, after leading spaces, and text after the number is ignored. An empty reply
// reads as 0 and passes unless `positive` is set. A negative value is refused. A bare sign or
// point is not a number.
TEST(Replies, AreNumbersWhenTheyStartWithOne)
{
    const struct {
        const char* reply;
        bool positive;
        const char* refusal;
    } cases[] = {
        {"12", false, ""},
        {" 12mm", false, ""},
        {".5", true, ""},
        {"", false, ""},  // reads as 0
        {"0", false, ""},
        {"", true, "第一级模数必须大于0！"},
        {"-.5", false, "第一级模数不能是负数！"},
        {"abc", false, "第一级模数必须是数字，“abc”不是数字！"},
        {"-", false, "第一级模数必须是数字，“-”不是数字！"},
        {".", false, "第一级模数必须是数字，“.”不是数字！"},
    };
    // boxTip(14) supplies the box name that the refusal messages quote.
    for (const auto& c : cases)
        EXPECT_EQ(replyRefusal(c.reply, boxTip(14), c.positive), c.refusal) << c.reply;
}
