/*
 * Enumerates candidate springs per material row, end type, wire from the wire list and mean
 * diameter from the series, and keeps those that pass every rule as hits. Each refused candidate
 * is counted under one Rejection. makeSearchTask first sizes one seed record per row and records
 * the limits. searchSprings then repeats the design step's rules inline on a scratch record, while
 * searchThroughStep and reachCandidate drive the step's own operations through throughStep. finish
 * sorts the hits by mass and marks the Pareto front and the best of each material family. The rest
 * formats hits for the table, explains an empty result and writes CSV or JSON.
 */
#include "springsearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <span>
#include <tuple>

#include "common/strformat.h"
#include "extensiondesign.h"
#include "materials.h"
#include "springtables.h"
#include "springtexts.h"
#include "tauochart.h"

namespace mecora::spring {
namespace {

using common::strprintf;

// Each wire from the list adds this many candidates to the search space, one per series value.
constexpr int kMeanDiameters = static_cast<int>(std::size(kMeanDiameterSeries));

bool isExtension(const CSpring& s) { return s.m_nKind == CSpring::kExtension; }

// The series values a D2 asked for keeps: the nearest one below or at it and the nearest one
// at or above it (one value when D2 is a series value). Any D2 when none was asked for.
struct MeanDiameterWindow {
    double low = -HUGE_VAL;
    double high = HUGE_VAL;
};
// Uses firstNotSmaller, whose negative result the code treats as no series value at or above D2.
// With a series holding 10 and 12, a D2 of 11 gives the window [10, 12] and a D2 of 12 gives [12,
// 12]. A D2 below the first value keeps only the first value, and one above the last keeps only
// the last.
MeanDiameterWindow meanDiameterWindow(double D2)
{
    // Zero, negative and NaN all land here, leaving the window unbounded.
    if (!(D2 > 0))
        return {};
    const std::span<const double> series(kMeanDiameterSeries);
    const int above = firstNotSmaller(series, D2);
    const double high = above < 0 ? series.back() : series[static_cast<std::size_t>(above)];
    if (above >= 0 && series[static_cast<std::size_t>(above)] == D2)
        return {D2, D2};
    const double low = above == 0  ? series.front()
                       : above < 0 ? series.back()
                                   : series[static_cast<std::size_t>(above - 1)];
    return {low, high};
}

// The index is one the slider of this wire can show.
bool indexInRange(const SliderRange& range, double C)
{
    // Slider positions are hundredths of the index, so C = 6.5 is position 650.
    const double position = C * 100;
    return position >= range.low && position <= range.high;
}

// Maps the lowest set bit of the warning mask to a Rejection, counting from Rejection::D: bit 0
// gives D and bit 1 the reason after it. Callers pass only a nonzero mask.
Rejection firstWarning(unsigned mask)
{
    return static_cast<Rejection>(static_cast<int>(Rejection::D) + std::countr_zero(mask));
}

// The fine-tuning step opened on a seed, with the end type asked for chosen in it.
struct Opened {
    // The seed after the step opened on it, with the end type or hook type switched if needed.
    CSpring base;
    CompressionDesignState compression;
    ExtensionDesignState extension;
    // Extension leaves this at 2, because only the compression branch of openStep reads it back
    // from the step.
    double n2 = 2;  // the inactive coils the step keeps (compression)
};

// Extension opens the step with the slider range of the seed's wire and switches the hook type
// only when it differs from the one the step opened with. Compression does the same with the end
// type and then reads the inactive coils from the step's position.
Opened openStep(const CSpring& seed, const SpringWizardState& limits, int endType)
{
    Opened o{seed, {}, {}, 2};
    if (isExtension(seed)) {
        const SliderRange range = openingSliderRange(o.base.m_d);
        o.extension = openExtensionDesign(o.base, limits, range.low, range.high);
        if (endType != o.extension.hookType)
            chooseHookType(o.base, o.extension, endType);
    } else {
        o.compression = openCompressionDesign(o.base, limits);
        if (endType != o.compression.endType)
            chooseEndType(o.base, o.compression, endType);
        o.n2 = inactiveCoils(o.compression.n2Position);
    }
    return o;
}

// An empty list in the task means the seed's own end type is the only one tried.
std::vector<int> endTypesOf(const SearchTask& task, const CSpring& seed)
{
    if (!task.endTypes.empty())
        return task.endTypes;
    return {seed.m_nEndType};
}

// What the step's operations made of one candidate.
struct StepOutcome {
    // The wire list or the chart refused the wire or the click.
    bool wireRefused = false;
    // Set when choosing the wire was refused (extension) or when the first message the index
    // change appended is the tension warning.
    bool tension = false;
    // Set when the index change appended a first message that is not the tension warning.
    bool band = false;
    // Warnings remain in the list, or (extension) Finish is disabled.
    bool warnings = false;
};

// The candidate through the step as a user sets it up: the wire from the list, then the
// index (compression: a click on the C–d chart at the wire and index; extension: the index
// on the τo chart), each change checked and the warning list refreshed as the dialog does.
StepOutcome throughStep(const Opened& o, const SpringWizardState& limits, int wirePosition, double D2, CSpring& s)
{
    // The candidate's index is D2 / d. The record `s` is overwritten with the opened base first,
    // so nothing from an earlier candidate carries over.
    StepOutcome out;
    const double d = wireListValue(wirePosition);
    const double C = D2 / d;
    s = o.base;
    if (!isExtension(s)) {
        CompressionDesignState st = o.compression;
        // The `||` short-circuits, so the chart click runs only when the wire was accepted.
        out.wireRefused = chooseWire(s, st, wirePosition).refusal.has_value() || chartClick(s, st, C, d).refusal;
        out.warnings = !st.warnings.empty();
        return out;
    }
    ExtensionDesignState st = o.extension;
    ExtensionLists lists = openExtensionLists(s, limits);
    // The list refusal is tested before the wire is chosen, so a refused wire never changes the
    // state.
    if (wireListRefusal(s.m_nMaterial, d)) {
        out.wireRefused = true;
        return out;
    }
    // A refusal when choosing the wire diameter is reported as a tension refusal, not a wire
    // refusal.
    const ExtensionChange wire = chooseWireDiameter(s, st, d);
    if (wire.refusal) {
        out.tension = true;
        return out;
    }
    showChange(lists, wire, s, limits);
    const ExtensionChange index = chartIndexChanged(s, st, C);
    showChange(lists, index, s, limits);
    // Only the first appended message decides. A prefix match on the translated tension warning
    // marks tension, and any other first message is taken as the stress-band warning.
    if (!index.appended.empty()) {
        const bool tension = index.appended.front().starts_with(
            common::translate("mecora::spring", "警告：初拉力太大, 已超过工作荷载!"));
        out.tension = tension;
        out.band = !tension;
    }
    // A disabled Finish button also counts as a warning, even when the list is empty.
    out.warnings = !lists.warnings.empty() || !st.finishEnabled;
    return out;
}

// The columns of a hit that the record does not hold as they are.
SearchHit makeHit(const CSpring& s, int wirePosition)
{
    // The margin is (τp − τ2) / τp: τp 500 and τ2 400 give 0.2, which the table shows as 20.0. The
    // mass is the density × π/4 × d² × L. For steel at 7850 with d = 2 and L = 1000, that is 7850
    // × π × 1000 × 1e-6 ≈ 24.66 g.
    SearchHit h{s, wirePosition};
    h.tau2 = s.ShearStress(s.m_F2);
    h.tauAllowed = s.m_tauPM;
    h.margin = (h.tauAllowed - h.tau2) / h.tauAllowed;
    h.length = s.m_L;
    // kg/m³ × mm³ = 1e-9 kg = 1e-6 g.
    h.mass = wireDensity(s.m_nMaterial) * std::numbers::pi / 4 * s.m_d * s.m_d * h.length * 1e-6;
    return h;
}

// Lightest first, then ranks on that order. The user can re-sort afterwards without losing the
// marks.
void finish(SearchResult& r)
{
    sortHits(r.hits, SearchColumn::mass);
    markRanks(r.hits);
}

}  // namespace

// Density in kg/m³. Bronze rows look up their own value, stainless rows get 7930, and every other
// row gets 7850.
double wireDensity(int row)
{
    if (isBronze(row))
        return bronzeDensity(row);
    if (isStainless(row))
        return 7930;
    return 7850;
}

// Returns the first family whose row range holds the row. A row outside every range falls into
// family 0.
int materialFamily(int row)
{
    for (std::size_t i = 0; i < kMaterialFamilies.size(); ++i)
        if (row >= kMaterialFamilies[i].firstRow && row <= kMaterialFamilies[i].lastRow)
            return static_cast<int>(i);
    return 0;
}

// Rows 0 to kMaterialCount − 1, in order.
std::vector<int> allMaterialRows()
{
    std::vector<int> rows(kMaterialCount);
    for (int i = 0; i < kMaterialCount; ++i)
        rows[static_cast<std::size_t>(i)] = i;
    return rows;
}

// Each row is first sized by load alone, with the D2, Dmax and D1min entries switched off, because
// the search checks those three per candidate through the mean diameter window and the limits. The
// row is sized with all entries only when that fails. The seeds stay parallel to `rows`. A row
// that still cannot be sized copies the first sized seed, takes its own material and is resized at
// that seed's wire. With no row sized, the result is empty and `refusal` keeps the first refusal
// text; otherwise it is cleared.
std::vector<CSpring> searchSeeds(const CSpring& conditioned, const DesignConstraints& entries,
                                 const std::vector<int>& rows, std::string* refusal)
{
    DesignConstraints byLoad = entries;
    byLoad.D2Given = byLoad.DMaxGiven = byLoad.D1MinGiven = false;
    std::vector<CSpring> seeds;
    std::vector<bool> sized;
    for (int row : rows) {
        const CSpring record = withMaterial(conditioned, row);
        ConstrainedSpring c = sizeToConstraints(record, byLoad);
        if (c.refusal)
            c = sizeToConstraints(record, entries);
        // Only the first refusal is kept, and only when the caller passed a string that is still
        // empty.
        if (c.refusal && refusal && refusal->empty())
            *refusal = c.refusal->text;
        sized.push_back(!c.refusal);
        seeds.push_back(c.refusal ? record : c.spring);
    }
    const auto first = std::find(sized.begin(), sized.end(), true);
    if (first == sized.end())
        return {};
    const CSpring& donor = seeds[static_cast<std::size_t>(first - sized.begin())];
    for (std::size_t i = 0; i < seeds.size(); ++i)
        if (!sized[i]) {
            seeds[i] = withMaterial(donor, rows[i]);
            seeds[i].ResizeForWireDiameter(seeds[i].m_d);
        }
    if (refusal)
        refusal->clear();
    return seeds;
}

// Copies the wizard state into the limits and overwrites the four bounds. A bound left unset
// becomes 0, which the checks and the JSON output read as no bound. D2 likewise becomes 0 when not
// given, giving an unbounded window.
SearchTask makeSearchTask(const CSpring& conditioned, const SpringWizardState& state, const DesignConstraints& e,
                          const std::vector<int>& rows, std::string* refusal)
{
    SearchTask task;
    task.seeds = searchSeeds(conditioned, e, rows, refusal);
    task.limits = state;
    task.limits.dMaxD = e.DMaxGiven ? e.DMax : 0;
    task.limits.dMinD1 = e.D1MinGiven ? e.D1Min : 0;
    task.limits.dMinHo = e.HoMinGiven ? e.HoMin : 0;
    task.limits.dMaxHo = e.HoMaxGiven ? e.HoMax : 0;
    task.D2 = e.D2Given ? e.D2 : 0;
    return task;
}

// `space` counts every candidate enumerated, refused or not, so space equals the sum of the
// rejection counts plus the hits. Rules are applied in a fixed order, and each candidate is
// counted under the first one it fails. That order matches searchThroughStep's, so both paths
// count alike.
SearchResult searchSprings(const SearchTask& task, const SearchProgress& progress)
{
    SearchResult r;
    const SpringWizardState& limits = task.limits;
    const MeanDiameterWindow window = meanDiameterWindow(task.D2);
    const int total = static_cast<int>(task.seeds.size());
    // Adds `n` to the counter of one rejection reason. A refused wire adds a whole series at once.
    auto count = [&r](Rejection why, std::int64_t n = 1) { r.rejected[static_cast<std::size_t>(why)] += n; };
    for (int seedIndex = 0; seedIndex < total; ++seedIndex) {
        const CSpring& seed = task.seeds[static_cast<std::size_t>(seedIndex)];
        const int row = seed.m_nMaterial;
        const bool extension = isExtension(seed);
        for (int endType : endTypesOf(task, seed)) {
            const Opened o = openStep(seed, limits, endType);
            const CSpring& base = o.base;
            // Reset from `base` before each candidate is resized: for extension after the tension
            // tests, for compression after the diameter tests.
            CSpring s = base;  // the scratch record every candidate is worked out in
            const ExtensionDesignState& est = o.extension;
            for (int pos = 0; pos < kWireListCount; ++pos) {
                r.space += kMeanDiameters;
                const double d = wireListValue(pos);
                // A wire the material does not allow rejects all of its series values at once.
                if (wireListRefusal(row, d)) {
                    count(Rejection::Wire, kMeanDiameters);
                    continue;
                }
                const SliderRange range = wireListSliderRange(d);
                // Extension: the wire is taken at the index the step opened with; its tension
                // must pass the load test there, and the initial stress follows the wire.
                double tauAfterWire = 0;
                bool tensionAfterWire = false;
                // The wire is judged at the index the step opened with. Fo comes from the loads
                // when the step derived it that way, and otherwise from the seed's initial stress.
                // Fo must not exceed F2, nor F1 when F1 is nonzero. A NaN Fo also fails, since
                // !(Fo <= F2) is then true.
                if (extension) {
                    const double Fo =
                        est.foFromLoads ? est.dFoFromLoads : initialTensionFromStress(d, base.m_C, base.m_tauO);
                    if (!(Fo <= base.m_F2) || (base.m_F1 != 0 && Fo > base.m_F1)) {
                        // Refused; counted per candidate below, after the index and D2 rules.
                        tauAfterWire = std::numeric_limits<double>::quiet_NaN();
                    } else {
                        tauAfterWire =
                            est.foFromLoads ? initialStressFromTension(d, base.m_C, est.dFoFromLoads) : base.m_tauO;
                        // The stress-band test applies only when the step holds some initial
                        // stress or tension after the wire.
                        tensionAfterWire = tauAfterWire != 0 || base.m_Fo != 0;
                    }
                }
                for (int i = 0; i < kMeanDiameters; ++i) {
                    const double D2s = kMeanDiameterSeries[i];
                    const double C = D2s / d;
                    // The index test comes before the window test, so a value failing both is
                    // counted as Index.
                    if (!indexInRange(range, C)) {
                        count(Rejection::Index);
                        continue;
                    }
                    if (D2s < window.low || D2s > window.high) {
                        count(Rejection::MeanDiameter);
                        continue;
                    }
                    if (extension) {
                        if (std::isnan(tauAfterWire)) {
                            count(Rejection::Tension);
                            continue;
                        }
                        // Fo and τo are worked out again at this candidate's index. Loads-derived
                        // Fo stays fixed and τo follows it, while a stress-derived τo stays fixed
                        // and Fo follows.
                        const double Fo =
                            est.foFromLoads ? est.dFoFromLoads : initialTensionFromStress(d, C, tauAfterWire);
                        if (initialTensionTooLarge(base, Fo)) {
                            count(Rejection::Tension);
                            continue;
                        }
                        const double tau =
                            est.foFromLoads ? initialStressFromTension(d, C, est.dFoFromLoads) : tauAfterWire;
                        if (tensionAfterWire && !initialStressInBand(C, tau)) {
                            count(Rejection::StressBand);
                            continue;
                        }
                        s = base;
                        s.m_tauO = tau;
                    }
                    // The outside and inside diameters, as the resizing works them out.
                    const double D2 = d * C;
                    if (D2 + d > limits.dMaxD && limits.dMaxD != 0) {
                        count(Rejection::D);
                        continue;
                    }
                    if (D2 - d < limits.dMinD1) {
                        count(Rejection::D1);
                        continue;
                    }
                    if (!extension)
                        s = base;
                    // A resize that fails is counted as NotFinite and the candidate is dropped.
                    if (!s.ResizeInPlace(d, C)) {
                        count(Rejection::NotFinite);
                        continue;
                    }
                    if (extension) {
                        recheckExtension(s);
                    } else {
                        // Resizing can change the inactive coils, so they are set back to the
                        // number the step keeps before the checks run.
                        if (s.m_n2 != o.n2)
                            s.SetEndCoils(o.n2, s.m_nEndType);
                        runChecks(s);
                    }
                    // Any warning the mask knows rejects the candidate, counted under its lowest
                    // bit.
                    if (const unsigned mask = warningMask(s, limits)) {
                        count(firstWarning(mask));
                        continue;
                    }
                    r.hits.push_back(makeHit(s, pos));
                }
            }
        }
        // Called after each seed with the count done and the total. An empty callback is skipped.
        // A false return stops the search, and the hits found so far are still sorted and ranked.
        if (progress && !progress(seedIndex + 1, total)) {
            r.stopped = true;
            break;
        }
    }
    finish(r);
    return r;
}

// Rebuilds one hit through the design step from its material row, end type, wire and D2, as a user
// would. A negative end type means the seed's own. Refusals are reported in this order: unknown
// seed, wire or D2; wire refused; tension or band; a record the step did not keep at d and D2/d,
// or one the report cannot show.
std::optional<CSpring> reachCandidate(const SearchTask& task, int row, int endType, double d, double D2,
                                      std::string& refusal)
{
    const auto seed =
        std::find_if(task.seeds.begin(), task.seeds.end(), [row](const CSpring& s) { return s.m_nMaterial == row; });
    const int position = wireListPosition(d);
    // A D2 that is zero, negative or NaN fails `!(D2 > 0)` here.
    if (seed == task.seeds.end() || position < 0 || !(D2 > 0)) {
        refusal =
            position < 0
                ? common::strprintf(common::translate("mecora::spring", "簧丝直径 d=%g 不在簧丝直径列表中.").c_str(), d)
                : common::translate("mecora::spring", "该材料无法按设计条件设计弹簧.");
        return std::nullopt;
    }
    const Opened o = openStep(*seed, task.limits, endType < 0 ? seed->m_nEndType : endType);
    CSpring s;
    const StepOutcome out = throughStep(o, task.limits, position, D2, s);
    if (out.wireRefused) {
        // The material's specific wire-limit text is preferred when there is one.
        refusal = wireLimitRefusal(row, d) ? wireLimitRefusal(row, d)->text
                                           : common::translate("mecora::spring", "该材料不能选用此簧丝直径.");
        return std::nullopt;
    }
    if (out.tension || out.band) {
        refusal = out.tension ? common::translate("mecora::spring", "初拉力太大, 已超过工作荷载!")
                              : common::translate("mecora::spring", "τ0超出选择范围!");
        return std::nullopt;
    }
    // The step reaches a spring at any wire, but loads far from any real spring give one whose
    // numbers the report cannot print (a deflection of 3e10 mm: thousands of billions of
    // coils); a document holding it would not open again.
    if (s.m_d != d || s.m_C != D2 / d || !s.IsShownInReport()) {
        refusal = common::translate("mecora::spring", "输入的数值太大, 无法计算!");
        return std::nullopt;
    }
    return s;
}

// Runs every candidate through the whole step rather than the inline rules. Each candidate is
// counted once in `space`. It takes no progress callback and cannot be stopped.
SearchResult searchThroughStep(const SearchTask& task)
{
    SearchResult r;
    const MeanDiameterWindow window = meanDiameterWindow(task.D2);
    for (const CSpring& seed : task.seeds) {
        for (int endType : endTypesOf(task, seed)) {
            const Opened o = openStep(seed, task.limits, endType);
            for (int pos = 0; pos < kWireListCount; ++pos) {
                const double d = wireListValue(pos);
                for (const double D2s : kMeanDiameterSeries) {
                    ++r.space;
                    CSpring s;
                    const StepOutcome out = throughStep(o, task.limits, pos, D2s, s);
                    const double C = D2s / d;
                    // Rejection::Count serves as "not rejected".
                    Rejection why = Rejection::Count;
                    if (out.wireRefused)
                        why = Rejection::Wire;
                    else if (!indexInRange(wireListSliderRange(d), C))
                        why = Rejection::Index;
                    else if (D2s < window.low || D2s > window.high)
                        why = Rejection::MeanDiameter;
                    else if (out.tension)
                        why = Rejection::Tension;
                    else if (out.band)
                        why = Rejection::StressBand;
                    else if (s.m_d != d || s.m_C != C)
                        why = Rejection::NotFinite;
                    else if (const unsigned mask = warningMask(s, task.limits))
                        why = firstWarning(mask);
                    else if (out.warnings)
                        why = Rejection::NotFinite;  // a warning the list shows and the mask does not know
                    if (why != Rejection::Count)
                        ++r.rejected[static_cast<std::size_t>(why)];
                    else
                        r.hits.push_back(makeHit(s, pos));
                }
            }
        }
    }
    finish(r);
    return r;
}

// ---- ranking ----

namespace {

// Extension has 8 hook types and compression 5 end types. Any other value gives an empty string.
// The first run of blanks in the name is cut to one blank: "A   B" has its gap at 1 and its next
// non-blank at 4, so erase(2, 2) leaves "A B".
std::string endTypeName(int kind, int endType, bool translated)
{
    const bool extension = kind == CSpring::kExtension;
    if (endType < 0 || endType >= (extension ? 8 : 5))
        return "";
    const char* listed =
        extension ? kHookTypes[static_cast<std::size_t>(endType)] : kEndTypes[static_cast<std::size_t>(endType)];
    std::string name = translated ? common::translate("mecora::spring", listed) : std::string(listed);
    const std::size_t gap = name.find("  ");
    if (gap != std::string::npos)
        name.erase(gap + 1, name.find_first_not_of(' ', gap) - gap - 1);
    return name;
}

}  // namespace

// The untranslated name, used in CSV and JSON.
std::string endTypeName(int kind, int endType) { return endTypeName(kind, endType, false); }

// The translated name, used in the shown table.
std::string shownEndTypeName(int kind, int endType) { return endTypeName(kind, endType, true); }

// QT_TRANSLATE_NOOP only marks the text for translation, so these headings stay untranslated for
// CSV. shownColumnHeading translates them. The End heading depends on the kind, and the HbOrFo
// column reads "Fo (N)" for extension.
std::string columnHeading(SearchColumn column, int kind)
{
    if (column == SearchColumn::End)
        return kind == CSpring::kExtension ? QT_TRANSLATE_NOOP("mecora::spring", "钩环型式")
                                           : QT_TRANSLATE_NOOP("mecora::spring", "端部结构");
    // Indexed by column order. The End entry is empty because that column returns above.
    static const char* const kHeadings[kSearchColumnCount] = {QT_TRANSLATE_NOOP("mecora::spring", "材料"),
                                                              "",
                                                              "d (mm)",
                                                              "D2 (mm)",
                                                              "D (mm)",
                                                              "D1 (mm)",
                                                              "n",
                                                              "n1",
                                                              "Ho (mm)",
                                                              "Hb (mm)",
                                                              "k (N/mm)",
                                                              "τ2 (MPa)",
                                                              "τp (MPa)",
                                                              QT_TRANSLATE_NOOP("mecora::spring", "裕度 %"),
                                                              QT_TRANSLATE_NOOP("mecora::spring", "S 疲劳"),
                                                              QT_TRANSLATE_NOOP("mecora::spring", "S 静强度"),
                                                              "νn (Hz)",
                                                              "L (mm)",
                                                              "m (g)"};
    if (column == SearchColumn::HbOrFo && kind == CSpring::kExtension)
        return "Fo (N)";
    return kHeadings[static_cast<int>(column)];
}

std::string shownColumnHeading(SearchColumn column, int kind)
{
    return common::translate("mecora::spring", columnHeading(column, kind).c_str());
}

// The numeric key a column sorts by. For compression, n1 is n + n2. Safety factors read 0 when
// their check is off, and νn reads 0 outside class 1.
double columnValue(const SearchHit& h, SearchColumn column)
{
    const CSpring& s = h.spring;
    const bool extension = isExtension(s);
    switch (column) {
    case SearchColumn::Material: return s.m_nMaterial;
    case SearchColumn::End: return s.m_nEndType;
    case SearchColumn::d: return s.m_d;
    case SearchColumn::D2: return s.m_D2;
    case SearchColumn::D: return s.m_D;
    case SearchColumn::D1: return s.m_D1;
    case SearchColumn::n: return s.m_n;
    case SearchColumn::n1: return extension ? s.m_n : s.m_n + s.m_n2;
    case SearchColumn::Ho: return s.m_Ho;
    case SearchColumn::HbOrFo: return extension ? s.m_Fo : s.m_Hb;
    case SearchColumn::k: return s.m_k;
    case SearchColumn::tau2: return h.tau2;
    case SearchColumn::tauAllowed: return h.tauAllowed;
    case SearchColumn::margin: return h.margin;
    case SearchColumn::SFatigue: return s.m_bFatigueCheck ? s.m_SFatigue : 0;
    case SearchColumn::SStatic: return s.m_bStaticCheck ? s.m_SStatic : 0;
    case SearchColumn::nuN: return s.m_nClass == 1 ? s.m_nuN : 0;
    case SearchColumn::length: return h.length;
    case SearchColumn::mass: return h.mass;
    default: return 0;
    }
}

// The untranslated text of a cell, used in CSV and JSON. A margin of 0.2 prints as "20.0", and an
// empty cell stands for a check that is off.
std::string columnText(const SearchHit& h, SearchColumn column)
{
    const CSpring& s = h.spring;
    const double v = columnValue(h, column);
    switch (column) {
    case SearchColumn::Material: {
        // The catalogue keeps blanks at the end of a rolled grade's name; the table shows the name.
        std::string name = s.m_strMaterial;
        // An all-blank name erases to an empty string, because npos + 1 is 0.
        name.erase(name.find_last_not_of(' ') + 1);
        // Rolled stock shares its grades' names with the wires.
        return s.m_nMaterial >= kRowFirstRolled ? name + QT_TRANSLATE_NOOP("mecora::spring", " (轧材)") : name;
    }
    case SearchColumn::End: return endTypeName(s.m_nKind, s.m_nEndType);
    case SearchColumn::n:
    case SearchColumn::n1: return strprintf("%.1f", v);
    case SearchColumn::tau2:
    case SearchColumn::tauAllowed: return strprintf("%.1f", v);
    case SearchColumn::margin: return strprintf("%.1f", 100 * v);
    case SearchColumn::SFatigue: return s.m_bFatigueCheck ? strprintf("%.2f", v) : "";
    case SearchColumn::SStatic: return s.m_bStaticCheck ? strprintf("%.2f", v) : "";
    case SearchColumn::nuN: return s.m_nClass == 1 ? strprintf("%.1f", v) : "";
    case SearchColumn::length: return strprintf("%.1f", v);
    default: return strprintf("%.2f", v);
    }
}

// Translates the material name, the rolled-stock suffix and the end name. Every other column is
// the same as in columnText.
std::string shownColumnText(const SearchHit& h, SearchColumn column)
{
    const CSpring& s = h.spring;
    if (column == SearchColumn::Material) {
        std::string name = materialName(s.m_strMaterial);
        name.erase(name.find_last_not_of(' ') + 1);
        return s.m_nMaterial >= kRowFirstRolled ? name + common::translate("mecora::spring", " (轧材)") : name;
    }
    if (column == SearchColumn::End)
        return shownEndTypeName(s.m_nKind, s.m_nEndType);
    return columnText(h, column);
}

void sortHits(std::vector<SearchHit>& hits, SearchColumn column, bool ascending)
{
    // Stable, and ties on the chosen column are broken by mass, then d, D2, material row and end
    // type, always ascending. The order of equal hits therefore does not depend on the sort
    // direction.
    std::stable_sort(hits.begin(), hits.end(), [&](const SearchHit& a, const SearchHit& b) {
        const double va = columnValue(a, column), vb = columnValue(b, column);
        if (va != vb)
            return ascending ? va < vb : va > vb;
        const auto key = [](const SearchHit& h) {
            return std::tuple(h.mass, h.spring.m_d, h.spring.m_D2, h.spring.m_nMaterial, h.spring.m_nEndType);
        };
        return key(a) < key(b);
    });
}

// Accepts four words, and margin sorts largest first. Any other word leaves the hits as they are
// and returns false.
bool sortByWord(std::vector<SearchHit>& hits, const std::string& word)
{
    if (word == "mass")
        sortHits(hits, SearchColumn::mass);
    else if (word == "D")
        sortHits(hits, SearchColumn::D);
    else if (word == "Ho")
        sortHits(hits, SearchColumn::Ho);
    else if (word == "margin")
        sortHits(hits, SearchColumn::margin, false);
    else
        return false;
    return true;
}

// Marks the hits without reordering them, walking an index order instead. Example: masses 10, 12
// and 15 g with margins 0.1, 0.05 and 0.3. The 10 g and 15 g hits are on the front, while the 12 g
// hit is not because the lighter one has a larger margin.
void markRanks(std::vector<SearchHit>& hits)
{
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Lightest first, and of equal mass the largest margin first: a hit is on the front when
    // its margin beats every lighter (or equally light) one's.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (hits[a].mass != hits[b].mass)
            return hits[a].mass < hits[b].mass;
        if (hits[a].margin != hits[b].margin)
            return hits[a].margin > hits[b].margin;
        return a < b;
    });
    double best = -HUGE_VAL;
    std::array<bool, 4> familySeen{};
    for (std::size_t i : order) {
        SearchHit& h = hits[i];
        h.pareto = h.margin > best;
        best = std::max(best, h.margin);
        const int family = materialFamily(h.spring.m_nMaterial);
        // The first hit of each family in this order, which is the lightest one with the largest
        // margin on ties, is its family's best.
        h.bestOfFamily = !familySeen[static_cast<std::size_t>(family)];
        familySeen[static_cast<std::size_t>(family)] = true;
    }
}

// ---- what the user reads ----

std::string rejectionText(Rejection r, const SearchTask& task)
{
    // Names the condition a candidate failed, written as what a hit must meet. Sp is taken from
    // the first seed, or 0 when there are no seeds.
    const SpringWizardState& l = task.limits;
    const double Sp = task.seeds.empty() ? 0 : task.seeds.front().m_Sp;
    switch (r) {
    case Rejection::Wire: return common::translate("mecora::spring", "该材料允许的簧丝直径");
    case Rejection::Index: return common::translate("mecora::spring", "旋绕比在推荐范围内");
    case Rejection::MeanDiameter: return strprintf(common::translate("mecora::spring", "D2 ≈ %g").c_str(), task.D2);
    case Rejection::Tension: return common::translate("mecora::spring", "初拉力不超过工作载荷");
    case Rejection::StressBand: return common::translate("mecora::spring", "初切应力τ0在推荐范围内");
    case Rejection::NotFinite: return common::translate("mecora::spring", "尺寸可以计算");
    case Rejection::D: return strprintf(common::translate("mecora::spring", "D ≤ %g").c_str(), l.dMaxD);
    case Rejection::D1: return strprintf(common::translate("mecora::spring", "D1 ≥ %g").c_str(), l.dMinD1);
    case Rejection::HoMin: return strprintf(common::translate("mecora::spring", "Ho ≥ %g").c_str(), l.dMinHo);
    case Rejection::HoMax: return strprintf(common::translate("mecora::spring", "Ho ≤ %g").c_str(), l.dMaxHo);
    case Rejection::Fatigue: return strprintf(common::translate("mecora::spring", "疲劳强度安全系数 ≥ %g").c_str(), Sp);
    case Rejection::Static: return strprintf(common::translate("mecora::spring", "静强度安全系数 ≥ %g").c_str(), Sp);
    case Rejection::Resonance: return common::translate("mecora::spring", "共振验算");
    case Rejection::HookBending: return common::translate("mecora::spring", "钓钩弯曲应力");
    case Rejection::HookShear: return common::translate("mecora::spring", "钓钩切应力");
    case Rejection::Buckling: return common::translate("mecora::spring", "稳定性验算");
    case Rejection::WireStrength: return common::translate("mecora::spring", "簧丝强度 (τ2 ≤ τp)");
    default: return "";
    }
}

// Empty when there are hits or nothing was tried. Otherwise it names the rule that rejected the
// most candidates, from MeanDiameter on, taking the first rule on ties. Example: a space of 1000
// with 200 Wire and 300 Index rejections leaves 500. If D rejected 400 of them, the message reads
// 80 %.
std::string emptyResultExplanation(const SearchResult& result, const SearchTask& task)
{
    if (!result.hits.empty() || result.space == 0)
        return "";
    // The wire list and the slider's range shape the space itself and are not the user's to
    // relax: the share is of the candidates they let through.
    std::int64_t through = result.space - result.rejected[static_cast<std::size_t>(Rejection::Wire)] -
                           result.rejected[static_cast<std::size_t>(Rejection::Index)];
    int worst = -1;
    for (int i = static_cast<int>(Rejection::MeanDiameter); i < kRejectionCount; ++i)
        if (worst < 0 ||
            result.rejected[static_cast<std::size_t>(i)] > result.rejected[static_cast<std::size_t>(worst)])
            worst = i;
    // Also covers the case where the wire list and index range rejected everything.
    if (through <= 0 || worst < 0 || result.rejected[static_cast<std::size_t>(worst)] == 0)
        return common::translate("mecora::spring", "所选材料的簧丝直径与旋绕比范围内没有候选方案。");
    const double share =
        100.0 * static_cast<double>(result.rejected[static_cast<std::size_t>(worst)]) / static_cast<double>(through);
    return strprintf(
        common::translate("mecora::spring", "%s 否决了 %.0f %% 的候选方案 (共 %lld 个), 请放宽该条件。").c_str(),
        rejectionText(static_cast<Rejection>(worst), task).c_str(), std::floor(share), static_cast<long long>(through));
}

namespace {

// A CSV cell: quoted when it holds a comma, a quote or a line break.
std::string csvCell(const std::string& text)
{
    // Quotes double inside the cell: a"b becomes "a""b".
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += static_cast<char>(c);
        else if (c < 0x20)
            out += strprintf("\\u%04x", c);
        else
            out += static_cast<char>(c);
    }
    return out + '"';
}

// JSON has no infinity or NaN, so those become null. %.10g keeps ten significant digits.
std::string jsonNumber(double v) { return std::isfinite(v) ? strprintf("%.10g", v) : "null"; }

}  // namespace

// A leading material_row column, then every column with its untranslated heading and text. After
// those come the end type and the two marks as 0 or 1.
std::string searchCsv(const std::vector<SearchHit>& hits, int kind)
{
    std::string out = "material_row";
    for (int c = 0; c < kSearchColumnCount; ++c)
        out += ',' + csvCell(columnHeading(static_cast<SearchColumn>(c), kind));
    out += ",end_type,pareto,best_of_family\n";
    for (const SearchHit& h : hits) {
        out += std::to_string(h.spring.m_nMaterial);
        for (int c = 0; c < kSearchColumnCount; ++c)
            out += ',' + csvCell(columnText(h, static_cast<SearchColumn>(c)));
        out += strprintf(",%d,%d,%d\n", h.spring.m_nEndType, h.pareto ? 1 : 0, h.bestOfFamily ? 1 : 0);
    }
    return out;
}

// The task block is read from the first seed, or from a default CSpring when there are none. Unset
// bounds and D2 are written as null. "admissible" counts `result.hits`, while "springs" lists the
// `hits` passed in, in their order. Safety factors and νn appear only when their check is on or
// the class is 1.
std::string searchJson(const SearchTask& task, const SearchResult& result, const std::vector<SearchHit>& hits)
{
    const CSpring seed = task.seeds.empty() ? CSpring() : task.seeds.front();
    std::string rows;
    for (const CSpring& s : task.seeds)
        rows += (rows.empty() ? "" : ",") + std::to_string(s.m_nMaterial);
    const SpringWizardState& l = task.limits;
    std::string out = "{\n  \"task\": {";
    out += "\"kind\": " + jsonString(isExtension(seed) ? "extension" : "compression");
    out += ", \"class\": " + std::to_string(seed.m_nClass);
    out += ", \"F2\": " + jsonNumber(seed.m_F2) + ", \"lambda2\": " + jsonNumber(seed.m_lambda2);
    out += ", \"F1\": " + jsonNumber(seed.m_F1) + ", \"lambda1\": " + jsonNumber(seed.m_lambda1);
    out += ", \"materials\": [" + rows + "]";
    out += ", \"D2\": " + (task.D2 > 0 ? jsonNumber(task.D2) : std::string("null"));
    out += ", \"Dmax\": " + (l.dMaxD != 0 ? jsonNumber(l.dMaxD) : std::string("null"));
    out += ", \"D1min\": " + (l.dMinD1 != 0 ? jsonNumber(l.dMinD1) : std::string("null"));
    out += ", \"Homin\": " + (l.dMinHo != 0 ? jsonNumber(l.dMinHo) : std::string("null"));
    out += ", \"Homax\": " + (l.dMaxHo != 0 ? jsonNumber(l.dMaxHo) : std::string("null"));
    out += ", \"fatigue\": " + std::string(seed.m_bFatigueCheck ? "true" : "false");
    out += ", \"static\": " + std::string(seed.m_bStaticCheck ? "true" : "false");
    out += ", \"Sp\": " + jsonNumber(seed.m_Sp);
    out += "},\n  \"space\": " + std::to_string(result.space);
    out += ",\n  \"admissible\": " + std::to_string(result.hits.size());
    out += ",\n  \"springs\": [";
    bool first = true;
    for (const SearchHit& h : hits) {
        const CSpring& s = h.spring;
        out += first ? "\n    {" : ",\n    {";
        first = false;
        out += "\"material_row\": " + std::to_string(s.m_nMaterial);
        out += ", \"material\": " + jsonString(columnText(h, SearchColumn::Material));
        out += ", \"end_type\": " + std::to_string(s.m_nEndType);
        out += ", \"end\": " + jsonString(endTypeName(s.m_nKind, s.m_nEndType));
        const std::pair<const char*, double> numbers[] = {{"d", s.m_d},
                                                          {"D2", s.m_D2},
                                                          {"D", s.m_D},
                                                          {"D1", s.m_D1},
                                                          {"C", s.m_C},
                                                          {"n", s.m_n},
                                                          {"n1", columnValue(h, SearchColumn::n1)},
                                                          {"Ho", s.m_Ho},
                                                          {"k", s.m_k},
                                                          {"tau2", h.tau2},
                                                          {"tau_allowed", h.tauAllowed},
                                                          {"margin", h.margin},
                                                          {"length", h.length},
                                                          {"mass_g", h.mass}};
        for (const auto& [key, value] : numbers)
            out += std::string(", \"") + key + "\": " + jsonNumber(value);
        out += isExtension(s) ? ", \"Fo\": " + jsonNumber(s.m_Fo) : ", \"Hb\": " + jsonNumber(s.m_Hb);
        if (s.m_bFatigueCheck)
            out += ", \"S_fatigue\": " + jsonNumber(s.m_SFatigue);
        if (s.m_bStaticCheck)
            out += ", \"S_static\": " + jsonNumber(s.m_SStatic);
        if (s.m_nClass == 1)
            out += ", \"nu_n\": " + jsonNumber(s.m_nuN);
        out += std::string(", \"pareto\": ") + (h.pareto ? "true" : "false");
        out += std::string(", \"best_of_family\": ") + (h.bestOfFamily ? "true" : "false") + "}";
    }
    // Keeps an empty array on one line.
    out += hits.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace mecora::spring
