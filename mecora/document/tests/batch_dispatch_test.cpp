/*
 * Tests option lookup and dispatch on a two-row table whose handler writes each argument followed
 * by ';' to out. Lookup by an unknown name gives null. A row run with its argument count reaches
 * the handler. Any other count gives exit 1 and the table's usage on err.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "mecora/document/batch.h"

namespace {

int echo(const std::vector<std::string>& arguments, std::ostream& out, std::ostream&)
{
    for (const std::string& a : arguments)
        out << a << ';';
    return 0;
}

const mecora::BatchOption kTable[] = {
    {"--one", "A", "takes one", 1, false, echo},
    {"--two", "A B", "takes two", 2, false, echo},
};

}  // namespace

TEST(BatchDispatch, RunsTheRowWithItsArgumentsOrShowsTheUsage)
{
    ASSERT_EQ(mecora::findBatchOption(kTable, "--three"), nullptr);
    const mecora::BatchOption* two = mecora::findBatchOption(kTable, "--two");
    ASSERT_NE(two, nullptr);

    std::ostringstream out, err;
    EXPECT_EQ(mecora::runBatchOption(kTable, *two, {"x", "y"}, out, err), 0);
    EXPECT_EQ(out.str(), "x;y;");
    EXPECT_EQ(err.str(), "");

    std::ostringstream out2, err2;
    // One argument against the row's 2 never reaches echo, so out stays empty.
    EXPECT_EQ(mecora::runBatchOption(kTable, *two, {"x"}, out2, err2), 1);
    EXPECT_EQ(out2.str(), "");
    EXPECT_EQ(err2.str(), mecora::batchUsage(kTable));
}

TEST(BatchDispatch, UsageNamesEveryRow)
{
    const std::string usage = mecora::batchUsage(kTable);
    // Each row's usage is "mecora", its option and argument names, then its description on a line
    // indented by six spaces.
    EXPECT_NE(usage.find("mecora --one A\n      takes one\n"), std::string::npos);
    EXPECT_NE(usage.find("mecora --two A B\n      takes two\n"), std::string::npos);
}
