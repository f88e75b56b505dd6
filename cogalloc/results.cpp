/*
 * Turns found candidates into the results table. For each stage it gives the tooth pair, stage
 * ratio, helix angle and whether the stage fits, and for the train the overall ratio, error, total
 * teeth, hunting teeth and fit. Each column has a title, a `--sort` key, a sort value and a cell
 * text. `ResultTable` keeps the rows as added, an index sorted at `refresh` and an index of the
 * rows that pass the filter. `writeTable` streams either set to a sink as CSV or tab text, and
 * `readCsv` reads CSV back into fields.
 */
#include "results.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

#include "common/argnumber.h"
#include "common/numtext.h"
#include "common/strformat.h"
#include "common/translate.h"

namespace cogalloc {
namespace {

// A candidate holds stage k's pinion at index 2k and its wheel at 2k + 1, with k counted from 0.
int pinionOf(const Candidate& z, int stage) { return z[static_cast<size_t>(2 * stage)]; }
int wheelOf(const Candidate& z, int stage) { return z[static_cast<size_t>(2 * stage + 1)]; }

using common::format;
using common::translate;

const char* const kStageNames[kMaxStages] = {"1", "2", "3", "4"};

// Joins the 1-based names of the stages that do not fit into one message; an empty text means
// every stage fits.
std::string unfitStages(const SearchInput& in, const Candidate& z)
{
    std::string stages;
    for (int k = 0; k < in.n; ++k) {
        if (stageFit(in, k, z).fits())
            continue;
        if (!stages.empty())
            stages += translate("cogalloc", "、");
        stages += kStageNames[k];
    }
    return stages.empty() ? stages : format(translate("cogalloc", "第%1级无法装配"), {stages});
}

// The value a column sorts by. Stages that cannot fit sort after every angle.
double sortKey(const SearchInput& in, const Candidate& z, const Column& column)
{
    const int k = column.stage - 1;
    switch (column.kind) {
    case Column::Kind::Pinion: return pinionOf(z, k);
    case Column::Kind::Wheel: return wheelOf(z, k);
    // The cast to double keeps 79/20 at 3.95 instead of integer division.
    case Column::Kind::StageRatio: return static_cast<double>(wheelOf(z, k)) / pinionOf(z, k);
    case Column::Kind::Beta: {
        const StageFit fit = stageFit(in, k, z);
        // Infinity sorts an unfit stage after every real angle when rising.
        return fit.fits() ? fit.degrees() : std::numeric_limits<double>::infinity();
    }
    case Column::Kind::Overall: return overallRatio(in, z);
    case Column::Kind::Error:
    // Both sort by magnitude, so +0.1 % and -0.1 % rank together.
    case Column::Kind::Ppm: return std::fabs(relativeError(in, z));
    case Column::Kind::Teeth: return totalTeeth(in, z);
    // True sorts as 1, after false, when rising.
    case Column::Kind::Hunting: return huntingTeeth(in, z) ? 1 : 0;
    case Column::Kind::Fit: return unfitStages(in, z).empty() ? 1 : 0;
    }
    return 0;
}

// A field with a comma, quote, CR or LF is wrapped in quotes with inner quotes doubled: a"b
// becomes "a""b".
std::string quoted(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string text = "\"";
    for (char c : field) {
        if (c == '"')
            text += '"';
        text += c;
    }
    return text + '"';
}

// Writes a header of column titles, then one line per row of the chosen set. CSV uses commas, CR
// LF and quoting; tab text uses tabs, LF and unquoted fields.
void writeTable(const ResultTable& table, RowSet rows, bool csv, const std::function<void(std::string_view)>& sink)
{
    const char* const separator = csv ? "," : "\t";
    const char* const end = csv ? "\r\n" : "\n";
    const auto field = [csv](const std::string& text) { return csv ? quoted(text) : text; };
    std::string text;
    const std::vector<Column>& columns = table.columns();
    for (size_t c = 0; c < columns.size(); ++c)
        text += (c ? separator : "") + field(columnTitle(columns[c]));
    text += end;
    const size_t count = rows == RowSet::All ? table.found() : table.shown();
    for (size_t i = 0; i < count; ++i) {
        const Candidate& z = rows == RowSet::All ? table.foundRow(i) : table.shownRow(i);
        for (size_t c = 0; c < columns.size(); ++c)
            text += (c ? separator : "") + field(cellText(table.input(), z, columns[c]));
        text += end;
        // A long table goes out in pieces rather than as one text of hundreds of megabytes.
        if (text.size() >= (1 << 16)) {
            sink(text);
            text.clear();
        }
    }
    // The rest, which holds at least the header when there are no rows.
    sink(text);
}

}  // namespace

StageFit stageFit(const SearchInput& in, int stage, const Candidate& z)
{
    const auto k = static_cast<size_t>(stage);
    // cos β = mn (z1 + z2) / (2a): module 2, teeth 20 + 79 and centre distance 100 give 198 / 200
    // = 0.99.
    return {in.mn[k] * (static_cast<double>(pinionOf(z, stage)) + wheelOf(z, stage)) / (2 * in.a[k])};
}

// Only the lower end is clamped; in this file `degrees` is called only after `fits()`. acos(0.99)
// gives about 8.1096°.
double StageFit::degrees() const { return std::acos(std::max(-1.0, cosBeta)) * 180 / std::numbers::pi; }

std::string dmsText(double degrees)
{
    // Rounds to whole seconds first so that carries reach minutes and degrees: 8.1096° is 29194.56
    // s, rounding to 29195, which prints as 8°06′35″. The minus sign appears only when some second
    // remains, so -0.0001° prints unsigned.
    const long long seconds = std::llround(std::fabs(degrees) * 3600);
    // Files written in English hold ASCII only: the English form marks degrees with a "d".
    return common::strprintf(translate("cogalloc", "%s%lld°%02lld′%02lld″").c_str(),
                             degrees < 0 && seconds > 0 ? "-" : "", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool fitsEveryStage(const SearchInput& in, const Candidate& z) { return unfitStages(in, z).empty(); }

// A ratio of 79/20 and 80/21 multiplies to 6320/420, about 15.048.
double overallRatio(const SearchInput& in, const Candidate& z)
{
    // The same products, in the same order, as the search's acceptance test.
    double wheels = 1, pinions = 1;
    for (int k = 0; k < in.n; ++k) {
        wheels *= wheelOf(z, k);
        pinions *= pinionOf(z, k);
    }
    return wheels / pinions;
}

// Signed: negative when the train falls short of the asked ratio.
double relativeError(const SearchInput& in, const Candidate& z) { return (overallRatio(in, z) - in.Ratio) / in.Ratio; }

int totalTeeth(const SearchInput& in, const Candidate& z)
{
    int teeth = 0;
    // Sums the 2n tooth counts of the stages in use.
    for (int k = 0; k < 2 * in.n; ++k)
        teeth += z[static_cast<size_t>(k)];
    return teeth;
}

// True only when each stage's pinion and wheel are coprime, as gcd(20, 79) = 1.
bool huntingTeeth(const SearchInput& in, const Candidate& z)
{
    for (int k = 0; k < in.n; ++k)
        if (std::gcd(pinionOf(z, k), wheelOf(z, k)) != 1)
            return false;
    return true;
}

// Four columns per stage, then six for the train: three stages give 18 columns.
std::vector<Column> columnsOf(int n)
{
    using Kind = Column::Kind;
    std::vector<Column> columns;
    for (int k = 1; k <= n; ++k)
        for (Kind kind : {Kind::Pinion, Kind::Wheel, Kind::StageRatio, Kind::Beta})
            columns.push_back({kind, k});
    for (Kind kind : {Kind::Overall, Kind::Error, Kind::Ppm, Kind::Teeth, Kind::Hunting, Kind::Fit})
        columns.push_back({kind, 0});
    return columns;
}

std::string columnTitle(const Column& column)
{
    // The train columns have stage 0 and get an empty stage name.
    const std::string stage =
        column.stage >= 1 && column.stage <= kMaxStages ? kStageNames[column.stage - 1] : std::string();
    switch (column.kind) {
    case Column::Kind::Pinion: return format(translate("cogalloc", "第%1级小齿轮齿数"), {stage});
    case Column::Kind::Wheel: return format(translate("cogalloc", "第%1级大齿轮齿数"), {stage});
    case Column::Kind::StageRatio: return format(translate("cogalloc", "第%1级传动比"), {stage});
    case Column::Kind::Beta: return format(translate("cogalloc", "第%1级螺旋角β"), {stage});
    case Column::Kind::Overall: return translate("cogalloc", "总传动比");
    case Column::Kind::Error: return translate("cogalloc", "相对误差");
    case Column::Kind::Ppm: return translate("cogalloc", "误差(ppm)");
    case Column::Kind::Teeth: return translate("cogalloc", "总齿数");
    case Column::Kind::Hunting: return translate("cogalloc", "齿数互质");
    case Column::Kind::Fit: return translate("cogalloc", "装配");
    }
    return {};
}

std::string columnKey(const Column& column)
{
    const std::string stage = std::to_string(column.stage);
    switch (column.kind) {
    // Stage 2 gives "z3" for its pinion and "z4" for its wheel.
    case Column::Kind::Pinion: return "z" + std::to_string(2 * column.stage - 1);
    case Column::Kind::Wheel: return "z" + std::to_string(2 * column.stage);
    case Column::Kind::StageRatio: return "i" + stage;
    case Column::Kind::Beta: return "beta" + stage;
    case Column::Kind::Overall: return "ratio";
    case Column::Kind::Error: return "error";
    case Column::Kind::Ppm: return "ppm";
    case Column::Kind::Teeth: return "teeth";
    case Column::Kind::Hunting: return "hunting";
    case Column::Kind::Fit: return "fit";
    }
    return {};
}

// A linear search over the keys of an n-stage table; an unknown key gives no column.
std::optional<Column> columnOfKey(std::string_view key, int n)
{
    for (const Column& column : columnsOf(n))
        if (columnKey(column) == key)
            return column;
    return std::nullopt;
}

std::string cellText(const SearchInput& in, const Candidate& z, const Column& column)
{
    const int k = column.stage - 1;
    switch (column.kind) {
    case Column::Kind::Pinion: return std::to_string(pinionOf(z, k));
    case Column::Kind::Wheel: return std::to_string(wheelOf(z, k));
    case Column::Kind::StageRatio: return common::generalForm(static_cast<double>(wheelOf(z, k)) / pinionOf(z, k));
    case Column::Kind::Beta: {
        const StageFit fit = stageFit(in, k, z);
        return fit.fits() ? dmsText(fit.degrees()) : translate("cogalloc", "cosβ>1");
    }
    case Column::Kind::Overall: return common::generalForm(overallRatio(in, z));
    case Column::Kind::Error: return common::generalForm(relativeError(in, z), 7);
    case Column::Kind::Ppm: {
        const double ppm = relativeError(in, z) * 1e6;
        // A value that rounds to zero shows without a sign.
        return std::fabs(ppm) < 0.0005 ? "0.000" : common::strprintf("%.3f", ppm);
    }
    case Column::Kind::Teeth: return std::to_string(totalTeeth(in, z));
    case Column::Kind::Hunting: return huntingTeeth(in, z) ? translate("cogalloc", "是") : translate("cogalloc", "否");
    case Column::Kind::Fit: {
        const std::string unfit = unfitStages(in, z);
        return unfit.empty() ? translate("cogalloc", "可以") : unfit;
    }
    }
    return {};
}

bool passes(const SearchInput& in, const RowFilter& filter, const Candidate& z)
{
    if (filter.hunting && !huntingTeeth(in, z))
        return false;
    // Written as a negated `<=`, so an error that is NaN fails too.
    if (filter.maxError && !(std::fabs(relativeError(in, z)) <= *filter.maxError))
        return false;
    // Any angle bound makes a stage that does not fit fail the row.
    if (filter.betaMin || filter.betaMax) {
        for (int k = 0; k < in.n; ++k) {
            const StageFit fit = stageFit(in, k, z);
            if (!fit.fits())
                return false;
            const double beta = fit.degrees();
            if ((filter.betaMin && beta < *filter.betaMin) || (filter.betaMax && beta > *filter.betaMax))
                return false;
        }
    }
    return true;
}

// Reads "8..15", "..15", "8.." or ".."; an empty end leaves that bound unset, and equal bounds are
// allowed.
std::optional<RowFilter> readBetaRange(std::string_view text, std::string& why)
{
    const size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        why = translate("cogalloc", "应写成 最小..最大 (度), 如 8..15");
        return std::nullopt;
    }
    RowFilter filter;
    const auto end = [&](std::string_view part, std::optional<double>& value) {
        if (part.empty())
            return true;
        const common::ArgumentNumber number = common::readArgumentNumber(part);
        if (!number) {
            why = format(translate("cogalloc", "“%1”不是数字"), {part});
            return false;
        }
        value = number.value;
        return true;
    };
    if (!end(text.substr(0, dots), filter.betaMin) || !end(text.substr(dots + 2), filter.betaMax))
        return std::nullopt;
    if (filter.betaMin && filter.betaMax && *filter.betaMin > *filter.betaMax) {
        why = translate("cogalloc", "最小值大于最大值");
        return std::nullopt;
    }
    return filter;
}

// The columns are fixed by the stage count when the table is made.
ResultTable::ResultTable(const SearchInput& in) : in_(in), columns_(columnsOf(in.n)) {}

// The next `refresh` starts from no rows.
void ResultTable::clear()
{
    rows_.clear();
    sorted_.clear();
    shown_.clear();
}

void ResultTable::setSort(const SortOrder& order)
{
    order_ = order;
    // Clearing `sorted_` makes its size differ from `rows_` whenever rows exist, which is what
    // `refresh` checks.
    sorted_.clear();  // sorted again at the next refresh
}

// Sorts only when `sorted_` and `rows_` differ in size, so changing the filter reuses the order.
// The default order ranks by absolute error, then by total teeth.
void ResultTable::refresh()
{
    // A new filter alone keeps the order; new rows or a new order sort again.
    if (sorted_.size() != rows_.size()) {
        // The keys sit beside the row numbers, so that the sort reads memory in order.
        struct Key {
            double primary, secondary;
            uint32_t row;
        };
        std::vector<Key> keys(rows_.size());
        const Column error{Column::Kind::Error, 0}, teeth{Column::Kind::Teeth, 0};
        for (size_t i = 0; i < rows_.size(); ++i) {
            Key& key = keys[i];
            key.row = static_cast<uint32_t>(i);
            key.primary = sortKey(in_, rows_[i], order_.column ? *order_.column : error);
            // With a chosen column the secondary key is 0, so ties fall through to row number.
            key.secondary = order_.column ? 0 : sortKey(in_, rows_[i], teeth);
        }
        const bool down = order_.column && order_.descending;  // the default order only rises
        std::sort(keys.begin(), keys.end(), [down](const Key& a, const Key& b) {
            if (a.primary != b.primary)
                return down ? a.primary > b.primary : a.primary < b.primary;
            if (a.secondary != b.secondary)
                return down ? a.secondary > b.secondary : a.secondary < b.secondary;
            // The row number breaks the remaining ties, so equal rows keep the order they were
            // added in.
            return a.row < b.row;
        });
        sorted_.resize(rows_.size());
        for (size_t i = 0; i < keys.size(); ++i)
            sorted_[i] = keys[i].row;
    }

    shown_.clear();
    // With no filter every sorted row is shown.
    if (!filter_.any()) {
        shown_ = sorted_;
        return;
    }
    for (uint32_t i : sorted_)
        if (passes(in_, filter_, rows_[i]))
            shown_.push_back(i);
}

void writeCsv(const ResultTable& table, RowSet rows, const std::function<void(std::string_view)>& sink)
{
    writeTable(table, rows, true, sink);
}

std::string csvText(const ResultTable& table, RowSet rows)
{
    std::string text;
    writeCsv(table, rows, [&](std::string_view piece) { text += piece; });
    return text;
}

std::string tabText(const ResultTable& table, RowSet rows)
{
    std::string text;
    writeTable(table, rows, false, [&](std::string_view piece) { text += piece; });
    return text;
}

std::string reportText(const SearchInput& in, const Candidate& z)
{
    std::string line = reportLine(in, z);
    // Every report line ends in CR LF, and these two characters are dropped.
    line.resize(line.size() - 2);  // the CR LF
    return line;
}

// Splits CSV text into rows of fields; a quoted field may hold commas, line ends and doubled
// quotes.
std::optional<std::vector<std::vector<std::string>>> readCsv(std::string_view text, std::string& why)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool inQuotes = false, fieldQuoted = false;
    const auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldQuoted = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                inQuotes = false;
        } else if (c == '"' && field.empty() && !fieldQuoted) {
            inQuotes = fieldQuoted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r')
                ++i;
            endField();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
        }
    }
    // Unclosed quotes make the whole text refused.
    if (inQuotes) {
        why = translate("cogalloc", "引号没有结束");
        return std::nullopt;
    }
    // A last row without a line end is still kept; text ending in a line end adds no empty row,
    // and empty text gives no rows.
    if (!field.empty() || fieldQuoted || !row.empty()) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace cogalloc
