// The document file: tag, version and record body, byte for byte, and the files refused.

#include <gtest/gtest.h>
#include <typeinfo>

#include "common/archive.h"
#include "mecora/document/docfile.h"
#include "mecora/key/jian.h"
#include "mecora/spring/spring.h"

using mecora::CMecoraDoc;
using mecora::CSpring;
using mecora::JIAN;

using Bytes = std::vector<std::uint8_t>;
using mecora::OpenError;

namespace {

std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes bodyOf(JIAN& key)
{
    common::Archive ar;
    key.Serialize(ar);
    return ar.bytes();
}

Bytes bodyOf(CSpring& spring)
{
    common::Archive ar;
    spring.Serialize(ar);
    return ar.bytes();
}

// A key document as a file holds it.
Bytes keyFile()
{
    CMecoraDoc doc;
    doc.BeginKeyDesign();
    doc.SetWorkKey(std::make_unique<JIAN>());
    doc.EndKeyDesign(true);
    return mecora::documentBytes(doc);
}

const Bytes kKeyHead = {0x05, 0x4B, 0x4D, 0x4B, 0x65, 0x79, 0x03, 0x31, 0x2E, 0x30};
const Bytes kSpringHead = {0x08, 0x4B, 0x4D, 0x53, 0x70, 0x72, 0x69, 0x6E, 0x67, 0x03, 0x31, 0x2E, 0x30};

}  // namespace

TEST(DocumentFile, KeyAndSpringDesignsStartWithTheirTagAndVersion)
{
    JIAN emptyKey;
    const Bytes key = keyFile();
    Bytes expected = kKeyHead;
    const Bytes keyBody = bodyOf(emptyKey);
    expected.insert(expected.end(), keyBody.begin(), keyBody.end());
    EXPECT_EQ(key, expected);

    CMecoraDoc doc;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>());
    doc.EndSpringDesign(true);
    CSpring emptySpring;
    expected = kSpringHead;
    const Bytes springBody = bodyOf(emptySpring);
    expected.insert(expected.end(), springBody.begin(), springBody.end());
    EXPECT_EQ(mecora::documentBytes(doc), expected);
}

TEST(DocumentFile, EmptyDocumentIsAnEmptyFileAndBack)
{
    CMecoraDoc fresh;
    EXPECT_TRUE(mecora::documentBytes(fresh).empty());

    // A key design begun but cancelled on a document that never had one, and nothing else.
    CMecoraDoc cancelled;
    cancelled.BeginKeyDesign();
    cancelled.EndKeyDesign(false);
    EXPECT_TRUE(mecora::documentBytes(cancelled).empty());

    const mecora::OpenResult opened = mecora::loadDocument("");
    ASSERT_EQ(opened.error, OpenError::None);
    EXPECT_EQ(opened.doc->design(), mecora::ShownDesign::None);
    EXPECT_EQ(opened.doc->m_pKey(), nullptr);
    EXPECT_EQ(opened.doc->m_pSpring(), nullptr);
}

TEST(DocumentFile, SavesOnlyTheDesignTheDocumentIsAbout)
{
    CMecoraDoc doc;
    doc.BeginKeyDesign();
    doc.SetWorkKey(std::make_unique<JIAN>());
    doc.EndKeyDesign(true);
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>());
    doc.EndSpringDesign(true);
    const Bytes bytes = mecora::documentBytes(doc);
    ASSERT_GE(bytes.size(), kSpringHead.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 13), kSpringHead);

    const mecora::OpenResult back = mecora::loadDocument(text(bytes));
    ASSERT_EQ(back.error, OpenError::None);
    EXPECT_EQ(back.doc->m_pKey(), nullptr);
    ASSERT_NE(back.doc->m_pSpring(), nullptr);
    EXPECT_EQ(back.doc->m_pWorkSpring(), back.doc->m_pSpring());
    EXPECT_EQ(back.doc->design(), mecora::ShownDesign::Spring);
}

TEST(DocumentFile, ACancelledWizardDoesNotEmptyTheFileOfTheOtherDesign)
{
    // A spring document gets a key wizard that is cancelled before any key existed: the
    // document is now about a key it does not have, and saving keeps the spring design.
    CMecoraDoc doc;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>());
    doc.EndSpringDesign(true);
    const Bytes springFile = mecora::documentBytes(doc);
    doc.BeginKeyDesign();
    doc.EndKeyDesign(false);
    ASSERT_EQ(doc.design(), mecora::ShownDesign::Key);
    EXPECT_EQ(mecora::documentBytes(doc), springFile);

    // And the other way round.
    const Bytes key = keyFile();
    mecora::OpenResult keyDoc = mecora::loadDocument(text(key));
    ASSERT_EQ(keyDoc.error, OpenError::None);
    keyDoc.doc->BeginSpringDesign();
    keyDoc.doc->EndSpringDesign(false);
    EXPECT_EQ(mecora::documentBytes(*keyDoc.doc), key);
}

TEST(DocumentFile, KeyDocumentComesBackAsAPlainKeyRecord)
{
    const Bytes bytes = keyFile();
    const mecora::OpenResult back = mecora::loadDocument(text(bytes));
    ASSERT_EQ(back.error, OpenError::None);
    ASSERT_NE(back.doc->m_pKey(), nullptr);
    EXPECT_EQ(typeid(*back.doc->m_pKey()), typeid(JIAN));
    EXPECT_EQ(back.doc->m_pWorkKey(), back.doc->m_pKey());
    EXPECT_EQ(back.doc->design(), mecora::ShownDesign::Key);
    EXPECT_FALSE(back.doc->IsModified());
    EXPECT_EQ(mecora::documentBytes(*back.doc), bytes);
}

TEST(DocumentFile, ReadsTheTagWhateverFormItsLengthTakes)
{
    // The same tag written with the three-byte length form is still the key tag.
    Bytes bytes = {0xFF, 0x05, 0x00, 'K', 'M', 'K', 'e', 'y', 0x03, '1', '.', '0'};
    JIAN key;
    const Bytes body = bodyOf(key);
    bytes.insert(bytes.end(), body.begin(), body.end());
    const mecora::OpenResult opened = mecora::loadDocument(text(bytes));
    ASSERT_EQ(opened.error, OpenError::None);
    EXPECT_EQ(opened.doc->design(), mecora::ShownDesign::Key);
}

TEST(DocumentFile, RefusesUnknownTagsAndVersions)
{
    const struct {
        const char* tag;
        const char* version;
    } cases[] = {
        {"KMKey", "1.1"}, {"KMSpring", "2.0"}, {"KMKey", "1.0 "}, {"kmkey", "1.0"}, {"KMGear", "1.0"}, {"", ""},
    };
    for (const auto& c : cases) {
        common::Archive ar;
        ar.writeString(c.tag);
        ar.writeString(c.version);
        Bytes bytes = ar.bytes();
        bytes.resize(bytes.size() + 430, 0);  // a body would follow
        const mecora::OpenResult opened = mecora::loadDocument(text(bytes));
        EXPECT_EQ(opened.error, OpenError::UnknownKind) << c.tag << ' ' << c.version;
        EXPECT_EQ(opened.doc, nullptr);
    }
}

TEST(DocumentFile, AFileCutShortAnywhereFailsToOpen)
{
    // Every cut of a complete key file, down to one byte: the ten bytes of tag and version
    // without a body among them.
    const Bytes bytes = keyFile();
    for (std::size_t size = 1; size < bytes.size(); ++size) {
        const mecora::OpenResult opened = mecora::loadDocument(text(Bytes(bytes.begin(), bytes.begin() + size)));
        ASSERT_EQ(opened.error, OpenError::Damaged) << size << " bytes";
    }
    // A length that promises more than the file has is the same failure, not an allocation.
    const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'K'};
    EXPECT_EQ(mecora::loadDocument(text(huge)).error, OpenError::Damaged);

    // A key record whose chamfer (the first real number, after two 32-bit and nine 16-bit
    // fields) is not a number would print "nan" in its report: damaged as well.
    Bytes nan = bytes;
    const std::size_t chamfer = kKeyHead.size() + 2 * 4 + 9 * 2;
    const Bytes quietNan = {0, 0, 0, 0, 0, 0, 0xF8, 0x7F};
    std::copy(quietNan.begin(), quietNan.end(), nan.begin() + static_cast<long>(chamfer));
    EXPECT_EQ(mecora::loadDocument(text(nan)).error, OpenError::Damaged);
}

TEST(DocumentFile, OpenFailuresSayWhatIsWrong)
{
    EXPECT_EQ(mecora::openDocument("/nonexistent/a").error, OpenError::Unreadable);
    EXPECT_EQ(mecora::openFailureMessage("a.dsg", OpenError::UnknownKind),
              "无法打开文档“a.dsg”：它不是已知版本的 Mecora 设计文件。");
    EXPECT_EQ(mecora::openFailureMessage("a.dsg", OpenError::Damaged), "无法打开文档“a.dsg”：文件已损坏或不完整。");
}
