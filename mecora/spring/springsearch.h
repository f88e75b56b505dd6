#pragma once
// 弹簧选型: every spring the fine-tuning step can reach for one design task that the step
// would finish with an empty warning list, with the columns a designer ranks them by.
//
// The candidates are the designs of the fine-tuning step: for each allowed material, each
// wire of the step's wire list that the list accepts for that material, and each mean
// diameter of the standard series whose index lies within the slider's range for that wire.
// Each candidate is made by the step's own resizing and judged by the step's own checks and
// warning list, so a listed spring and the same design set up by hand in the step are the
// same record. The fast search rejects early only with the step's own tests and the same
// arithmetic, never with a rule of its own; searchThroughStep runs every candidate through
// the step's operations and must find the same springs.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compressiondesign.h"
#include "spring.h"
#include "springdesign.h"

namespace mecora::spring {

// Why a candidate was not admitted: the first rule it fails, in the order the search meets
// them (the order of the warning list for those it shares with the step).
enum class Rejection {
    Wire,          // the wire list refuses the wire for this material
    Index,         // the index D2/d is outside the slider's range for the wire
    MeanDiameter,  // D2 is not one of the series values around the D2 asked for
    Tension,       // extension: the initial tension would exceed F1 or F2
    StressBand,    // extension: the initial stress is outside the recommended band
    NotFinite,     // the resizing gives a number that is not finite
    D,
    D1,
    HoMin,
    HoMax,
    Fatigue,
    Static,
    Resonance,
    HookBending,
    HookShear,
    Buckling,
    WireStrength,
    Count
};
inline constexpr int kRejectionCount = static_cast<int>(Rejection::Count);

// The task: what the wizard has collected up to the fine-tuning step.
struct SearchTask {
    // One record per allowed material: sized by the constraints step for that material, with
    // the checks and their data asked for, as the fine-tuning step opens on it (see
    // searchSeeds). Their loads, class, options, end type and support are the task's.
    std::vector<CSpring> seeds;
    SpringWizardState limits;  // D ≤, D1 ≥, Ho ≥, Ho ≤ (0 = none) and the initial tension of the loads
    double D2 = 0;             // D2 ≈ this (0: free): only the series values around it
    // The end types searched (compression 0..4, extension's hook types 0..7); empty: the
    // seed's own.
    std::vector<int> endTypes;
};

// One admissible spring, with the columns the search reports.
struct SearchHit {
    CSpring spring;             // the record the fine-tuning step shows for it
    int wirePosition = 0;       // item of the step's wire list
    double tau2 = 0;            // shear stress under F2, MPa
    double tauAllowed = 0;      // allowable shear stress τp for the wire, MPa
    double margin = 0;          // stress margin (τp - τ2) / τp, 0..1
    double length = 0;          // developed wire length, mm (extension: the coils, hooks not counted)
    double mass = 0;            // g
    bool pareto = false;        // no other hit is both lighter and has a larger margin
    bool bestOfFamily = false;  // the lightest of its material family
};

struct SearchResult {
    std::vector<SearchHit> hits;
    std::int64_t space = 0;  // candidates searched
    std::array<std::int64_t, kRejectionCount> rejected{};
    bool stopped = false;  // the progress callback stopped the search
};

// Called after each material row (done of total); returns false to stop the search.
using SearchProgress = std::function<bool(int done, int total)>;

// The search, rejecting early what the step would reject. The hits are sorted by mass and
// their Pareto and best-of-family marks set.
SearchResult searchSprings(const SearchTask& task, const SearchProgress& progress = {});
// The same space, every candidate through the fine-tuning step's operations without early
// rejection: the yardstick the search is tested and measured against.
SearchResult searchThroughStep(const SearchTask& task);

// The records the fine-tuning step opens on for each row of `rows`: `conditioned` (the
// record as the design-conditions step left it) with the row's material, sized by the
// constraints step from the loads alone, so that what is listed does not depend on how D2
// was first chosen (an extension spring keeps the initial stress of that sizing). A row
// the loads alone cannot size is sized with the diameter limits, and one that cannot be
// sized at all takes the first sized record with its material changed, as the compression
// step's material list does. Empty when no row can be sized; `refusal`
// then holds the sizing's message for the first row.
std::vector<CSpring> searchSeeds(const CSpring& conditioned, const DesignConstraints& entries,
                                 const std::vector<int>& rows, std::string* refusal = nullptr);

// The task of a wizard run as the constraints step has it: the seeds of `rows`, the limits
// the constraints step stores, the initial tension of the loads from `state`, and D2 when
// given. `refusal` as with searchSeeds.
SearchTask makeSearchTask(const CSpring& conditioned, const SpringWizardState& state, const DesignConstraints& entries,
                          const std::vector<int>& rows, std::string* refusal = nullptr);

// One candidate set up through the fine-tuning step's operations from the task's seed of
// `row`, as the search does it: the record with its warnings, or nothing with the step's
// refusal (a wire the list refuses for the material, a tension the loads cannot take, a
// size that cannot be computed). endType -1: the seed's own.
std::optional<CSpring> reachCandidate(const SearchTask& task, int row, int endType, double d, double D2,
                                      std::string& refusal);

// Every catalogue row, in order.
std::vector<int> allMaterialRows();

// Density of the wire, kg/m³, by material family (bronze by its grade).
double wireDensity(int row);
// The family of a catalogue row (index into kMaterialFamilies).
int materialFamily(int row);

// ---- ranking ----

enum class SearchColumn {
    Material,
    End,  // end type (compression) or hook type (extension)
    d,
    D2,
    D,
    D1,
    n,
    n1,
    Ho,
    HbOrFo,  // solid height (compression) or initial tension (extension)
    k,
    tau2,
    tauAllowed,
    margin,
    SFatigue,
    SStatic,
    nuN,
    length,
    mass,
    Count
};
inline constexpr int kSearchColumnCount = static_cast<int>(SearchColumn::Count);

// The name of an end type (compression) or hook type (extension), as their lists show it
// with the blanks that line the lists up taken out.
std::string endTypeName(int kind, int endType);

// The column's heading (with its unit), and its value of a hit for sorting.
std::string columnHeading(SearchColumn column, int kind);
double columnValue(const SearchHit& hit, SearchColumn column);
// The cell's text as the CSV and the JSON write it.
std::string columnText(const SearchHit& hit, SearchColumn column);

// The name, heading and cell in the program's language, as the search window shows them.
// The CSV and JSON files keep the Chinese texts above whatever the language: a script that
// reads them finds the same header row and the same names from either.
std::string shownEndTypeName(int kind, int endType);
std::string shownColumnHeading(SearchColumn column, int kind);
std::string shownColumnText(const SearchHit& hit, SearchColumn column);

// Sorts by a column (the material by its catalogue row), ties by mass then by d and D2, so
// that the order never depends on the order found.
void sortHits(std::vector<SearchHit>& hits, SearchColumn column, bool ascending = true);
// The sort words of the batch mode: mass, D, Ho, margin (the largest margin first).
bool sortByWord(std::vector<SearchHit>& hits, const std::string& word);

// Sets `pareto` on the hits no other hit beats in both mass (lower) and margin (higher), and
// `bestOfFamily` on the lightest of each material family.
void markRanks(std::vector<SearchHit>& hits);

// ---- what the user reads ----

// For an empty result: the rule that rejected the most candidates, e.g.
// "D ≤ 20 否决了 96 % 的候选方案". Empty when something was found or nothing was searched.
std::string emptyResultExplanation(const SearchResult& result, const SearchTask& task);
// The rule's words with the task's value ("D ≤ 20", "疲劳强度安全系数 ≥ 1.3").
std::string rejectionText(Rejection r, const SearchTask& task);

// The hits as CSV (UTF-8, a header row, LF) and as JSON (the task echoed, one object per
// spring).
std::string searchCsv(const std::vector<SearchHit>& hits, int kind);
std::string searchJson(const SearchTask& task, const SearchResult& result, const std::vector<SearchHit>& hits);

}  // namespace mecora::spring
