#pragma once
// The results of a search as a table a designer ranks and narrows: one row per accepted
// combination, in the order the search found them (the order of the report's lines), with
// every stage's exact ratio and the helix angle that makes its tooth sum fit its centre
// distance, the overall ratio and its error, and the filters and sort orders of the
// window's table and of `cogalloc --batch --table csv`.
//
// A row keeps only its tooth counts; every other figure follows from them and the run's
// input, so a long run of a million rows takes a few tens of megabytes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cogalloc/search.h"

namespace cogalloc {

// The helix angle β that makes stage `stage` (from 0) fit its centre distance exactly:
// cos β = mn·(z1 + z2) / (2·a). A pair whose cosine is above 1 cannot fit at any angle.
struct StageFit {
    double cosBeta = 1;
    bool fits() const { return cosBeta <= 1; }
    double degrees() const;  // β in degrees; only when fits()
};
StageFit stageFit(const SearchInput& in, int stage, const Candidate& z);

// An angle in degrees, minutes and whole seconds, rounded to the nearest second: 8°06′34″.
std::string dmsText(double degrees);

// True when every stage's teeth fit its centre distance at some helix angle.
bool fitsEveryStage(const SearchInput& in, const Candidate& z);
double overallRatio(const SearchInput& in, const Candidate& z);
// (overall ratio - required ratio) / required ratio.
double relativeError(const SearchInput& in, const Candidate& z);
int totalTeeth(const SearchInput& in, const Candidate& z);
// Hunting teeth: the pinion and the wheel of every stage have no common factor, so every
// tooth of one meets every tooth of the other.
bool huntingTeeth(const SearchInput& in, const Candidate& z);

// The columns of the table. Stage columns carry the stage, 1 to 4.
struct Column {
    enum class Kind { Pinion, Wheel, StageRatio, Beta, Overall, Error, Ppm, Teeth, Hunting, Fit };
    Kind kind = Kind::Error;
    int stage = 0;
    bool operator==(const Column&) const = default;
};

// The columns of an n-stage table in their order: per stage the pinion, the wheel, the
// ratio and β; then the overall ratio, its error (relative and in ppm), the total teeth,
// whether the teeth hunt and whether every stage fits.
std::vector<Column> columnsOf(int n);
// The header of a column as the table and the CSV file show it.
std::string columnTitle(const Column& column);
// The name a command line gives a column: z1..z8, i1..i4, beta1..beta4, ratio, error, ppm,
// teeth, hunting, fit.
std::string columnKey(const Column& column);
std::optional<Column> columnOfKey(std::string_view key, int n);
// The text of a cell.
std::string cellText(const SearchInput& in, const Candidate& z, const Column& column);
// What a row is narrowed by: any mix of the three; an end of the β range not given is open.
struct RowFilter {
    bool hunting = false;
    std::optional<double> maxError;  // the largest magnitude of the relative error kept
    std::optional<double> betaMin;   // degrees; every stage's β at least this
    std::optional<double> betaMax;   // degrees; every stage's β at most this
    bool any() const { return hunting || maxError || betaMin || betaMax; }
};
// A row whose stage cannot fit has no β, so it fails any β range.
bool passes(const SearchInput& in, const RowFilter& filter, const Candidate& z);

// A β range as typed on a command line: "MIN..MAX", either end may be left out ("8..",
// "..15"). Empty when the text is not one; `why` then says what is wrong.
std::optional<RowFilter> readBetaRange(std::string_view text, std::string& why);

// How the rows are ordered. The default: the magnitude of the error, then the total
// teeth. A column sorts by its value (the error columns by the magnitude of the error, the
// β columns with the stages that cannot fit last); rows equal in it keep the search order.
struct SortOrder {
    std::optional<Column> column;  // empty: the default order
    bool descending = false;       // for a column; the default order always rises
};

// The rows of one run, in the order the search gave them, and the rows shown: those
// passing the filter, in the sort order.
class ResultTable {
public:
    explicit ResultTable(const SearchInput& in = {});

    const SearchInput& input() const { return in_; }
    int stages() const { return in_.n; }
    const std::vector<Column>& columns() const { return columns_; }

    // Rows are added in search order; the rows shown follow after refresh().
    void add(const Candidate& z) { rows_.push_back(z); }
    void clear();
    size_t found() const { return rows_.size(); }
    const Candidate& foundRow(size_t index) const { return rows_[index]; }

    void setFilter(const RowFilter& filter) { filter_ = filter; }
    const RowFilter& filter() const { return filter_; }
    void setSort(const SortOrder& order);
    const SortOrder& sort() const { return order_; }
    // Sorts and filters every row found so far.
    void refresh();

    size_t shown() const { return shown_.size(); }
    // The search index of the i-th row shown.
    size_t shownIndex(size_t i) const { return shown_[i]; }
    const Candidate& shownRow(size_t i) const { return rows_[shown_[i]]; }

    // Bytes the table holds per row found, its order and the rows shown included (and,
    // while it sorts, 24 bytes more).
    static constexpr size_t kBytesPerRow = sizeof(Candidate) + 2 * sizeof(uint32_t);

private:
    SearchInput in_;
    std::vector<Column> columns_;
    std::vector<Candidate> rows_;
    RowFilter filter_;
    SortOrder order_;
    std::vector<uint32_t> sorted_;  // every row, sorted
    std::vector<uint32_t> shown_;   // the rows passing the filter, sorted
};

// Which rows go into a text of the table: all rows in search order, or the rows shown.
enum class RowSet { All, Shown };

// The table as CSV: UTF-8, a header row, fields quoted where they hold a comma, a quote or
// a line end, CR LF after every row.
std::string csvText(const ResultTable& table, RowSet rows);
// The same text, handed to `sink` piece by piece.
void writeCsv(const ResultTable& table, RowSet rows, const std::function<void(std::string_view)>& sink);
// The table as text for the clipboard: columns separated by tabs, a header row, LF ends.
std::string tabText(const ResultTable& table, RowSet rows);
// The report line of a row (without its CR LF).
std::string reportText(const SearchInput& in, const Candidate& z);

// Reads CSV text as csvText writes it (and as other programs write it: LF or CR LF ends,
// quoted fields). Empty, with `why` set, when a quoted field never ends.
std::optional<std::vector<std::vector<std::string>>> readCsv(std::string_view text, std::string& why);

}  // namespace cogalloc
