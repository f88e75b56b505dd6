// A document whose report would be nonsense is refused as damaged; what the programs save
// always opens.

#include <gtest/gtest.h>

#include "mecora/document/reportsanity.h"
#include "mecora/document/tests/absurd_documents.h"

TEST(ReportSanity, LinesWithoutInfinitiesOrRunsOfDigits)
{
    const struct {
        const char* line;
        bool sensible;
    } cases[] = {
        {"最大工作载荷            F2=500.00±50.00 (N)", true},
        {"变荷载作用次数  1000000000", true},
        {"功率    P = 9999999999999.99 (kw)", true},  // 13 digits: the largest a design prints
        {"功率    P = 10000000000000.00 (kw)", false},
        {"螺旋升角                   νr = inf°", false},
        {"F2=500.00±inf (N)", false},
        {"F2=500.00±-inf (N)", false},
        {"S=nan, 应大于1.30", false},
        {"S=-nan, 应大于1.30", false},
        {"牌号  Inconel X-750", true},  // a word that only contains the letters
        {"牌号  infant nanny", true},
        {"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mecora::isSensibleReportLine(c.line), c.sensible) << c.line;
}

TEST(ReportSanity, DocumentsWithAbsurdNumbersAreRefusedAsDamaged)
{
    for (const absurd::Damaged& c : absurd::damagedDocuments()) {
        const mecora::OpenResult opened = mecora::loadDocument(c.bytes);
        EXPECT_EQ(opened.doc, nullptr) << c.what;
        EXPECT_EQ(opened.error, mecora::OpenError::Damaged) << c.what;
    }
    // The same documents as the programs save them open.
    EXPECT_NE(mecora::loadDocument(absurd::keyDocument()).doc, nullptr);
    EXPECT_NE(mecora::loadDocument(absurd::springDocument()).doc, nullptr);
}
