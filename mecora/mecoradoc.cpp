#include "mecoradoc.h"

#include "common/archive.h"
#include "mecora/key/jian.h"
#include "mecora/spring/spring.h"

using mecora::JIAN;

namespace {

// The feature-and-use texts that the spring material dialog shows, five lines per text.
const char* const kMaterialNotes[21][5] = {
    {"强度高", "性能好", "适合于做小弹簧", "", ""},
    {"弹性好", "回火稳定性好", "易脱碳", "用于受高载荷的弹簧", ""},
    {"有较好的弹性,", "淬透性和回火稳定性", "", "", ""},
    {"强度高", "易脱碳", "有较好的弹性", "和回火稳定性", ""},
    {"强度高", "耐高温", "弹性好", "", ""},
    {"有高的疲劳性能", "淬透性和回火稳定性好", "", "", ""},
    {"高温时强度高", "淬透性好", "", "", ""},
    {"耐腐蚀", "耐高温", "适合于做小弹簧", "", ""},
    {"耐腐蚀", "耐高温", "适合于做较大弹簧", "", ""},
    {"耐腐蚀", "加工性能好", "", "", ""},
    {"耐腐蚀", "弱磁性", "高弹性", "", ""},
    {"耐腐蚀", "加工性能好", "恒弹性", "", ""},
    {"耐腐蚀", "高强度", "无磁", "低后效", "高弹性"},
    {"耐腐蚀", "防磁好", "", "", ""},
    {"耐腐蚀", "无磁性", "导电性和弹性好", "", ""},
    {"弹性和回火稳定性", "均较高, 易脱碳, ", "用于车辆上的板簧", "和螺旋弹簧", ""},
    {"有较好的弹性,", "淬透性和", "回火稳定性", "", ""},
    {"弹性高", "易脱碳", "有较好的弹性", "和回火稳定性", ""},
    {"强度高", "耐高温", "弹性好", "", ""},
    {"有高的疲劳性能", "弹性, 淬透性", "和回火稳定性好", "", ""},
    {"有高的疲劳性能,", "淬透性和回火稳定性好", "高温时强度高", "淬透性好", ""},
};

// Frees the working record unless it is the committed one, which the document still needs.
template <class Record>
void dropWork(Record*& work, Record* committed)
{
    if (work != committed)
        delete work;
    work = committed;
}

template <class Record>
void commitWork(Record*& committed, Record* work)
{
    if (committed != work)
        delete committed;
    committed = work;
}

}  // namespace

CMecoraDoc::CMecoraDoc()
{
    for (std::size_t i = 0; i < m_aMaterialNotes.size(); ++i)
        for (std::size_t j = 0; j < m_aMaterialNotes[i].size(); ++j)
            m_aMaterialNotes[i][j] = kMaterialNotes[i][j];
}

CMecoraDoc::~CMecoraDoc()
{
    dropWork(m_pWorkKey, m_pKey);
    delete m_pKey;
    dropWork(m_pWorkSpring, m_pSpring);
    delete m_pSpring;
}

void CMecoraDoc::BeginKeyDesign()
{
    m_bKeyMode = 1;
    m_bSpringMode = 0;
}

void CMecoraDoc::SetWorkKey(std::unique_ptr<JIAN> key)
{
    if (key.get() == m_pWorkKey) {
        (void)key.release();  // already ours
        return;
    }
    dropWork(m_pWorkKey, m_pKey);
    m_pWorkKey = key.release();
}

void CMecoraDoc::EndKeyDesign(bool committed)
{
    if (committed) {
        commitWork(m_pKey, m_pWorkKey);
        m_bModified = true;
    } else {
        dropWork(m_pWorkKey, m_pKey);
    }
}

void CMecoraDoc::BeginSpringDesign()
{
    m_bKeyMode = 0;
    m_bSpringMode = 1;
}

void CMecoraDoc::SetWorkSpring(std::unique_ptr<CSpring> spring)
{
    if (spring.get() == m_pWorkSpring) {
        (void)spring.release();
        return;
    }
    dropWork(m_pWorkSpring, m_pSpring);
    m_pWorkSpring = spring.release();
}

void CMecoraDoc::EndSpringDesign(bool committed)
{
    if (committed) {
        commitWork(m_pSpring, m_pWorkSpring);
        m_bModified = true;
    } else {
        dropWork(m_pWorkSpring, m_pSpring);
    }
}

void CMecoraDoc::Serialize(common::Archive& ar)
{
    if (ar.IsStoring())
        store(ar);
    else
        load(ar);
}

void CMecoraDoc::store(common::Archive& ar)
{
    // A design flag without its record (a first wizard cancelled) stores the empty file:
    // there is nothing of that design to keep.
    if (m_bKeyMode && m_pWorkKey) {
        ar.writeString(mecora::kKeyTag);
        ar.writeString(mecora::kDesignVersion);
        m_pWorkKey->Serialize(ar);
    } else if (m_bSpringMode && m_pWorkSpring) {
        ar.writeString(mecora::kSpringTag);
        ar.writeString(mecora::kDesignVersion);
        m_pWorkSpring->Serialize(ar);
    }
}

void CMecoraDoc::load(common::Archive& ar)
{
    const std::string tag = ar.readString();
    const std::string version = ar.readString();
    if (version != mecora::kDesignVersion || (tag != mecora::kKeyTag && tag != mecora::kSpringTag))
        throw mecora::UnknownDesignError("unknown design tag or version");

    // The record is read completely before the document takes it, so that a short file
    // leaves the document untouched.
    if (tag == mecora::kKeyTag) {
        auto key = std::make_unique<JIAN>();
        key->Serialize(ar);
        dropWork(m_pWorkKey, m_pKey);
        delete m_pKey;
        m_pKey = m_pWorkKey = key.release();
        m_bKeyMode = 1;
        m_bSpringMode = 0;
    } else {
        auto spring = std::make_unique<CSpring>();
        spring->Serialize(ar);
        dropWork(m_pWorkSpring, m_pSpring);
        delete m_pSpring;
        m_pSpring = m_pWorkSpring = spring.release();
        m_bKeyMode = 0;
        m_bSpringMode = 1;
    }
    m_bModified = false;
}
