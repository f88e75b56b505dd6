// The document's states, its ownership of the two records, and its changed mark.

#include <gtest/gtest.h>

#include "mecora/document/docreport.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/jian.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/spring.h"

using mecora::CMecoraDoc;
using mecora::CSpring;
using mecora::JIAN;

namespace {

// Records that count how often records of their kind were destroyed: a record freed twice
// counts twice here, and AddressSanitizer stops the test at the second free.
int g_keysDestroyed = 0;
struct CountedKey : JIAN {
    ~CountedKey() override { ++g_keysDestroyed; }
};
int g_springsDestroyed = 0;
struct CountedSpring : CSpring {
    CountedSpring() = default;
    explicit CountedSpring(const CSpring& from) : CSpring(from) {}
    ~CountedSpring() override { ++g_springsDestroyed; }
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_keysDestroyed = 0;
        g_springsDestroyed = 0;
    }

    // A key wizard run that makes a new record and ends with OK or cancel.
    static JIAN* runKeyWizard(CMecoraDoc& doc, bool ok)
    {
        doc.BeginKeyDesign();
        auto key = std::make_unique<CountedKey>();
        JIAN* raw = key.get();
        doc.SetWorkKey(std::move(key));
        doc.EndKeyDesign(ok);
        return raw;
    }
};

}  // namespace

TEST_F(DocumentTest, NewDocumentHasNoDesignAndTheUsualConditions)
{
    CMecoraDoc doc;
    EXPECT_EQ(doc.m_pKey(), nullptr);
    EXPECT_EQ(doc.m_pWorkKey(), nullptr);
    EXPECT_EQ(doc.m_pSpring(), nullptr);
    EXPECT_EQ(doc.m_pWorkSpring(), nullptr);
    EXPECT_EQ(doc.design(), mecora::ShownDesign::None);
    EXPECT_EQ(doc.m_keyConditions.material, 100);
    EXPECT_EQ(doc.m_keyConditions.joint, 400);
    EXPECT_EQ(doc.m_keyConditions.load, 200);
    EXPECT_FALSE(doc.IsModified());
    // Text 13 is the only one with five lines; text 1 ends after three.
    EXPECT_STREQ(mecora::spring::kMaterialNotes[12][4], "高弹性");
    EXPECT_STREQ(mecora::spring::kMaterialNotes[0][2], "适合于做小弹簧");
    EXPECT_STREQ(mecora::spring::kMaterialNotes[0][3], "");
    EXPECT_STREQ(mecora::spring::kMaterialNotes[20][0], "有高的疲劳性能,");
    EXPECT_TRUE(mecora::documentScreenReport(doc).empty());
}

TEST_F(DocumentTest, FinishedDesignReplacesTheCommittedOneAndMarksTheDocumentChanged)
{
    CMecoraDoc doc;
    JIAN* first = runKeyWizard(doc, true);
    EXPECT_EQ(doc.m_pKey(), first);
    EXPECT_EQ(doc.m_pWorkKey(), first);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_keysDestroyed, 0);

    doc.SetModified(false);
    JIAN* second = runKeyWizard(doc, true);
    EXPECT_EQ(doc.m_pKey(), second);
    EXPECT_EQ(g_keysDestroyed, 1);  // the first one, once
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, CancelledDesignDropsTheWorkingRecordAndKeepsTheCommittedOne)
{
    CMecoraDoc doc;
    JIAN* committed = runKeyWizard(doc, true);
    doc.SetModified(false);
    runKeyWizard(doc, false);
    EXPECT_EQ(g_keysDestroyed, 1);
    EXPECT_EQ(doc.m_pKey(), committed);
    EXPECT_EQ(doc.m_pWorkKey(), committed);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, CancelledFirstKeyDesignLeavesTheDocumentAboutAMissingKey)
{
    CMecoraDoc doc;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>());
    doc.EndSpringDesign(true);
    const CSpring* spring = doc.m_pSpring();

    doc.BeginKeyDesign();
    doc.EndKeyDesign(false);
    EXPECT_EQ(doc.design(), mecora::ShownDesign::Key);
    EXPECT_EQ(doc.m_pKey(), nullptr);
    EXPECT_EQ(doc.m_pSpring(), spring);  // kept, only no longer shown
    EXPECT_TRUE(mecora::documentScreenReport(doc).empty());
}

TEST_F(DocumentTest, WizardStepsThatRemakeTheWorkingRecordFreeTheOldOne)
{
    CMecoraDoc doc;
    JIAN* committed = runKeyWizard(doc, true);
    doc.BeginKeyDesign();
    doc.SetWorkKey(std::make_unique<CountedKey>());  // 下一步
    doc.SetWorkKey(std::make_unique<CountedKey>());  // 上一步, then 下一步 again
    EXPECT_EQ(g_keysDestroyed, 1);
    EXPECT_EQ(doc.m_pKey(), committed);
    EXPECT_NE(doc.m_pWorkKey(), committed);

    // A run cancelled after its steps frees only its own record.
    doc.EndKeyDesign(false);
    EXPECT_EQ(g_keysDestroyed, 2);
    EXPECT_EQ(doc.m_pWorkKey(), committed);
}

TEST_F(DocumentTest, RunsThatEndWithoutARecordOfTheirOwnKeepTheCommittedOne)
{
    // A wizard that ends with OK without handing over a record leaves the committed record
    // as it is (it may have filled it in place), only marked changed.
    CMecoraDoc doc;
    JIAN* committed = runKeyWizard(doc, true);
    for (const bool ok : {true, false}) {
        doc.SetModified(false);
        doc.BeginKeyDesign();
        EXPECT_EQ(doc.m_pWorkKey(), committed);
        doc.EndKeyDesign(ok);
        EXPECT_EQ(doc.m_pKey(), committed);
        EXPECT_EQ(doc.m_pWorkKey(), committed);
        EXPECT_EQ(doc.IsModified(), ok);
    }
    EXPECT_EQ(g_keysDestroyed, 0);
}

TEST_F(DocumentTest, SpringRunsFollowTheSameRules)
{
    // The spring wizard's first step makes its working record a copy of the committed one.
    CMecoraDoc doc;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CountedSpring>());
    doc.EndSpringDesign(true);
    const CSpring* first = doc.m_pSpring();
    ASSERT_NE(first, nullptr);

    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CountedSpring>(*first));
    EXPECT_NE(doc.m_pWorkSpring(), first);
    doc.EndSpringDesign(false);  // cancelled: the copy goes, the design stays
    EXPECT_EQ(g_springsDestroyed, 1);
    EXPECT_EQ(doc.m_pSpring(), first);

    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CountedSpring>());
    const CSpring* second = doc.m_pWorkSpring();
    doc.EndSpringDesign(true);  // finished: the first design goes
    EXPECT_EQ(g_springsDestroyed, 2);
    EXPECT_EQ(doc.m_pSpring(), second);
    EXPECT_EQ(doc.m_pWorkSpring(), second);
}

TEST_F(DocumentTest, DestroyingTheDocumentFreesEachRecordOnce)
{
    {
        CMecoraDoc doc;
        runKeyWizard(doc, true);  // working = committed
    }
    EXPECT_EQ(g_keysDestroyed, 1);

    g_keysDestroyed = 0;
    {
        CMecoraDoc doc;
        runKeyWizard(doc, true);
        doc.BeginKeyDesign();
        doc.SetWorkKey(std::make_unique<CountedKey>());  // closed in the middle of a run
    }
    EXPECT_EQ(g_keysDestroyed, 2);
}
