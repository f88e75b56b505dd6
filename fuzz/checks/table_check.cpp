// The cogalloc results table over random runs: the filters keep exactly the rows that pass,
// the order is the one asked for, every cell is a number or a word, and the CSV text reads
// back as the cells. The bytes left over are read as CSV and as a β range.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "checks.h"
#include "cogalloc/results.h"

namespace fuzzing {
namespace {

// Takes the run's numbers from the front of the bytes, one byte each (0 once they end).
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
    unsigned next()
    {
        if (bytes_.empty())
            return 0;
        const auto b = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    std::string_view rest() const { return bytes_; }

private:
    std::string_view bytes_;
};

// Trains of a plausible size only: tooth totals up to about 300, so that a run stays short.
cogalloc::SearchInput inputFrom(Bytes& b)
{
    cogalloc::SearchInput in;
    in.n = 1 + static_cast<int>(b.next() % 4);
    in.Ratio = 1 + b.next() % 120 * 0.5;
    in.b = 0.02 + b.next() % 30 * 0.02;
    in.f = b.next() % 3;
    in.e = 0.0005 + b.next() % 50 * 0.002;
    in.zmin = 5 + b.next() % 20;
    for (size_t k = 0; k < static_cast<size_t>(in.n); ++k) {
        in.mn[k] = 1 + b.next() % 8 * 0.5;
        in.a[k] = 20 + b.next() % 130;
        in.Zs[k] = cogalloc::StageTeethSum(0, in.a[k], in.mn[k]);
    }
    in.i1 = std::pow(in.Ratio, 1.0 / in.n);
    return in;
}

struct Budget : cogalloc::SearchMonitor {
    bool proceed(double) override { return rows < 5000; }
    size_t rows = 0;
};

bool special(const std::string& text)
{
    for (const char* word : {"nan", "inf", "NaN", "Inf"})
        if (text.find(word) != std::string::npos)
            return true;
    return false;
}

}  // namespace

std::string checkCogallocTable(std::string_view bytes)
{
    Bytes b(bytes);
    const cogalloc::SearchInput in = inputFrom(b);
    cogalloc::ResultTable table(in);
    Budget budget;
    cogalloc::searchCandidates(
        in,
        [&](const cogalloc::Candidate& z) {
            table.add(z);
            ++budget.rows;
        },
        &budget);

    cogalloc::RowFilter filter;
    const unsigned which = b.next();
    filter.hunting = which & 1;
    if (which & 2)
        filter.maxError = b.next() % 64 * 0.0005;
    if (which & 4)
        filter.betaMin = b.next() % 40;
    if (which & 8)
        filter.betaMax = b.next() % 40;
    table.setFilter(filter);
    const std::vector<cogalloc::Column>& columns = table.columns();
    const unsigned sortBy = b.next() % (columns.size() + 1);
    cogalloc::SortOrder order;
    if (sortBy > 0)
        order.column = columns[sortBy - 1];
    order.descending = b.next() & 1;
    table.setSort(order);
    table.refresh();

    // Exactly the rows that pass, each once.
    std::vector<bool> seen(table.found());
    for (size_t i = 0; i < table.shown(); ++i) {
        const size_t row = table.shownIndex(i);
        if (row >= table.found() || seen[row])
            return "a row is shown twice or is not a row found";
        seen[row] = true;
        if (!cogalloc::passes(in, filter, table.foundRow(row)))
            return "a row shown does not pass the filter";
    }
    for (size_t row = 0; row < table.found(); ++row)
        if (!seen[row] && cogalloc::passes(in, filter, table.foundRow(row)))
            return "a row that passes the filter is not shown";

    // The order asked for; rows equal in it in the search's order.
    for (size_t i = 1; i < table.shown(); ++i) {
        const size_t a = table.shownIndex(i - 1), b2 = table.shownIndex(i);
        const cogalloc::Candidate &za = table.foundRow(a), &zb = table.foundRow(b2);
        int compared = 0;
        const auto compare = [&](double x, double y) {
            if (compared == 0 && x != y)
                compared = x < y ? -1 : 1;
        };
        if (!order.column) {
            compare(std::fabs(cogalloc::relativeError(in, za)), std::fabs(cogalloc::relativeError(in, zb)));
            compare(cogalloc::totalTeeth(in, za), cogalloc::totalTeeth(in, zb));
        } else if (order.column->kind == cogalloc::Column::Kind::Pinion ||
                   order.column->kind == cogalloc::Column::Kind::Wheel) {
            const size_t at = static_cast<size_t>(2 * (order.column->stage - 1)) +
                              (order.column->kind == cogalloc::Column::Kind::Wheel ? 1 : 0);
            compare(za[at], zb[at]);
        } else if (order.column->kind == cogalloc::Column::Kind::Teeth) {
            compare(cogalloc::totalTeeth(in, za), cogalloc::totalTeeth(in, zb));
        } else {
            continue;  // the other columns' orders are the unit tests' to check
        }
        if (order.descending && order.column)
            compared = -compared;
        if (compared > 0 || (compared == 0 && a > b2))
            return "rows " + std::to_string(i - 1) + " and " + std::to_string(i) + " are out of order";
    }

    // Cells and the CSV text.
    const std::string csv = cogalloc::csvText(table, cogalloc::RowSet::Shown);
    if (special(csv))
        return "a cell is not a number:\n" + csv.substr(0, 2000);
    std::string why;
    const auto rows = cogalloc::readCsv(csv, why);
    if (!rows || rows->size() != table.shown() + 1)
        return "the CSV text does not read back: " + why;
    for (size_t i = 0; i < table.shown(); ++i)
        for (size_t c = 0; c < columns.size(); ++c)
            if ((*rows)[i + 1].size() != columns.size() ||
                (*rows)[i + 1][c] != cogalloc::cellText(in, table.shownRow(i), columns[c]))
                return "the CSV text reads back other cells in row " + std::to_string(i);

    // What is left: read as CSV and as a β range, neither may go wrong.
    const std::string_view rest = b.rest();
    if (const auto read = cogalloc::readCsv(rest, why); read && rest.find('"') == std::string_view::npos) {
        size_t fields = 0;
        for (const auto& row : *read)
            fields += row.size();
        if (fields < static_cast<size_t>(std::count(rest.begin(), rest.end(), ',')))
            return "CSV text without quotes loses fields";
    }
    if (const auto range = cogalloc::readBetaRange(rest, why);
        range && range->betaMin && range->betaMax && *range->betaMin > *range->betaMax)
        return "a β range whose ends are the wrong way round is taken";
    return {};
}

}  // namespace fuzzing
