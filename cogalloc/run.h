#pragma once
// One run of the allocator: the dialogue that collects the train, the search, and the
// report text it appends. The window and the batch mode both drive it.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cogalloc/search.h"

namespace cogalloc {

// The train as entered so far; it lasts from run to run until the window's reset.
// 0 means not given yet.
struct TrainData {
    int Stage = 0;                                  // number of stages
    double Ratio = 0;                               // required overall ratio
    double Mn = 0;                                  // module last entered in the dialogue
    double a = 0;                                   // centre distance last entered in the dialogue
    int m = 0;                                      // how many stages have had their module and centre distance entered
    double mn1 = 0, mn2 = 0, mn3 = 0, mn4 = 0;      // module of each stage
    double a1 = 0, a2 = 0, a3 = 0, a4 = 0;          // centre distance of each stage
    bool i1pd = false, i2pd = false, i3pd = false;  // the user typed stage 1's, 2's, 3's nominal ratio

    // Stage k's module and centre distance, k from 1 to 4.
    double& module(int k);
    double& centre(int k);
    double module(int k) const;
    double centre(int k) const;
    // Whether the user typed stage k's nominal ratio, k from 1 to 3.
    bool& ownRatio(int k);
};

// The texts of the boxes the run reads and writes, as the window holds them.
struct Boxes {
    std::string Text1 = "0.15";                  // b
    std::string Text3 = "1";                     // f
    std::string Text4 = "0.03";                  // e
    std::string Text5 = "17";                    // zmin
    std::array<std::string, kMaxStages> totals;  // Text6 to Text9: tooth total of each stage
    std::array<std::string, kMaxStages> ratios;  // Text10 to Text13: nominal ratio of each stage
};

// Where a run sends its report text: in blocks of about `blockSize` bytes, so that a
// window can take tens of thousands of lines in a few large appends.
class ReportOutput {
public:
    explicit ReportOutput(std::function<void(std::string_view)> sink, size_t blockSize = 1 << 16);
    void append(std::string_view text);
    void flush();

private:
    std::function<void(std::string_view)> sink_;
    size_t blockSize_;
    std::string buffer_;
};

// A question the run asks the user: which value it wants, and for which stage. The window
// words it as a prompt box titled "Cogalloc"; the batch mode answers it from its options.
struct Question {
    enum class Kind {
        Stages,  // the number of stages
        Ratio,   // the required overall ratio
        Module,  // stage `stage`'s module
        Centre,  // stage `stage`'s centre distance
    };
    Kind kind = Kind::Stages;
    int stage = 0;  // 1 to 4 for Module and Centre, else 0
    bool operator==(const Question&) const = default;
};

// Asks the user one question; a cancelled question answers with an empty text.
using Ask = std::function<std::string(const Question& question)>;

struct RunOutcome {
    std::string refusal;            // why the run ended without a report; empty when it ran
    std::vector<int> storedStages;  // stages whose module and centre distance the dialogue stored
    bool ran() const { return refusal.empty(); }
};

// A run up to its search: the dialogue and the checks done, the boxes written, the search
// ready to go. The window runs the search beside itself; the batch mode at once.
struct PreparedRun {
    RunOutcome outcome;
    SearchInput input;   // what the search works with (when the run was not refused)
    std::string header;  // the report's lines before the candidates, CR LF included
};

// Missing train data is asked for through `ask`; a reply that is not a number, a stage
// count other than 1 to 4, a ratio, module or centre distance of 0 or less, or a tooth
// total past any gear ends the run with a refusal: no box is written, and the train keeps
// what was entered correctly. Otherwise the totals and nominal ratios are written into
// `boxes`.
PreparedRun prepareRun(TrainData& train, Boxes& boxes, const Ask& ask);

// Performs one run whole: prepareRun, then the header and the search's lines go to `out`
// (flushed). A refused run appends nothing. `monitor` follows the search and may end it
// early.
RunOutcome run(TrainData& train, Boxes& boxes, const Ask& ask, ReportOutput& out, SearchMonitor* monitor = nullptr);

// The tooltip of entry box TextN (N from 1 to 21; empty for the report box Text2), which
// also names the box in the messages about what was typed into it.
std::string boxTip(int box);

// Replies to the prompt boxes. A reply is a number when it starts with one (after blanks);
// an empty reply reads as 0.
bool isNumberText(std::string_view text);

// The refusal of a reply typed into a box: not a number, or negative (`positive`: 0 or
// less). Empty when the reply is taken. `what` names the box's meaning in the message.
std::string replyRefusal(std::string_view reply, const std::string& what, bool positive);

}  // namespace cogalloc
