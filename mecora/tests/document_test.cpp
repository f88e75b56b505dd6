// The document's states, its ownership of the two records, and its changed mark.

#include <gtest/gtest.h>

#include "mecora/docreport.h"
#include "mecora/mecoradoc.h"
#include "mecora/key/jian.h"
#include "mecora/spring/spring.h"

using mecora::CSpring;
using mecora::JIAN;

namespace {

// A key record that counts how often key records of its kind were destroyed.
int g_keysDestroyed = 0;
struct CountedKey : JIAN {
    ~CountedKey() override { ++g_keysDestroyed; }
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override { g_keysDestroyed = 0; }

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
    EXPECT_EQ(doc.m_pKey, nullptr);
    EXPECT_EQ(doc.m_pWorkKey, nullptr);
    EXPECT_EQ(doc.m_pSpring, nullptr);
    EXPECT_EQ(doc.m_pWorkSpring, nullptr);
    EXPECT_EQ(doc.m_bKeyMode, 0);
    EXPECT_EQ(doc.m_bSpringMode, 0);
    EXPECT_EQ(doc.m_nKeyMaterial, 100);
    EXPECT_EQ(doc.m_nKeyJoint, 400);
    EXPECT_EQ(doc.m_nKeyLoad, 200);
    EXPECT_FALSE(doc.IsModified());
    // Text 13 is the only one with five lines; text 1 ends after three.
    EXPECT_EQ(doc.m_aMaterialNotes[12][4], "高弹性");
    EXPECT_EQ(doc.m_aMaterialNotes[0][2], "适合于做小弹簧");
    EXPECT_EQ(doc.m_aMaterialNotes[0][3], "");
    EXPECT_EQ(doc.m_aMaterialNotes[20][0], "有高的疲劳性能,");
    EXPECT_TRUE(mecora::documentScreenReport(doc).empty());
}

TEST_F(DocumentTest, FinishedDesignReplacesTheCommittedOneAndMarksTheDocumentChanged)
{
    CMecoraDoc doc;
    JIAN* first = runKeyWizard(doc, true);
    EXPECT_EQ(doc.m_pKey, first);
    EXPECT_EQ(doc.m_pWorkKey, first);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(g_keysDestroyed, 0);

    doc.SetModified(false);
    JIAN* second = runKeyWizard(doc, true);
    EXPECT_EQ(doc.m_pKey, second);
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
    EXPECT_EQ(doc.m_pKey, committed);
    EXPECT_EQ(doc.m_pWorkKey, committed);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, CancelledFirstKeyDesignLeavesTheDocumentAboutAMissingKey)
{
    CMecoraDoc doc;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>());
    doc.EndSpringDesign(true);
    CSpring* spring = doc.m_pSpring;

    doc.BeginKeyDesign();
    doc.EndKeyDesign(false);
    EXPECT_EQ(doc.m_bKeyMode, 1);
    EXPECT_EQ(doc.m_bSpringMode, 0);
    EXPECT_EQ(doc.m_pKey, nullptr);
    EXPECT_EQ(doc.m_pSpring, spring);  // kept, only no longer shown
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
    doc.SetWorkKey(std::unique_ptr<JIAN>(doc.m_pWorkKey));  // handing back the same record
    EXPECT_EQ(g_keysDestroyed, 1);
    EXPECT_EQ(doc.m_pKey, committed);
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
