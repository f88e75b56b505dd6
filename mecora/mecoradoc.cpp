#include "mecoradoc.h"

#include "common/archive.h"
#include "mecora/key/jian.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/spring.h"

using mecora::JIAN;

namespace {

// Frees the working record unless it is the committed one, which the document still needs.
template <class Record>
void dropWork(Record*& work, Record* committed)
{
    if (work != committed)
        delete work;
    work = committed;
}

template <class Record>
void setWork(Record*& work, Record* committed, std::unique_ptr<Record> record)
{
    if (record.get() == work) {
        (void)record.release();  // already ours
        return;
    }
    dropWork(work, committed);
    work = record.release();
}

// Ends a wizard run: the working record becomes the committed one, or goes. True when a
// design was committed.
template <class Record>
bool endDesign(Record*& work, Record*& committed, bool commit)
{
    if (!commit) {
        dropWork(work, committed);
        return false;
    }
    if (committed != work)
        delete committed;
    committed = work;
    return true;
}

// A new empty record of the plain class, with its body read from the archive.
template <class Record>
std::unique_ptr<Record> readRecord(common::Archive& ar)
{
    auto record = std::make_unique<Record>();
    record->Serialize(ar);
    return record;
}

// Both pointers to a record just read; whatever they held before goes.
template <class Record>
void replaceWith(Record*& work, Record*& committed, std::unique_ptr<Record> record)
{
    dropWork(work, committed);
    delete committed;
    committed = work = record.release();
}

// The material texts as the document keeps them, made once: every document, also each one
// a file is opened into, starts with a copy.
const std::array<std::array<std::string, 5>, 21>& materialNoteTexts()
{
    static const auto texts = [] {
        std::array<std::array<std::string, 5>, 21> built;
        for (std::size_t i = 0; i < built.size(); ++i)
            for (std::size_t j = 0; j < built[i].size(); ++j)
                built[i][j] = mecora::spring::kMaterialNotes[i][j];
        return built;
    }();
    return texts;
}

}  // namespace

CMecoraDoc::CMecoraDoc() : m_aMaterialNotes(materialNoteTexts()) {}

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

void CMecoraDoc::SetWorkKey(std::unique_ptr<JIAN> key) { setWork(m_pWorkKey, m_pKey, std::move(key)); }

void CMecoraDoc::EndKeyDesign(bool committed)
{
    if (endDesign(m_pWorkKey, m_pKey, committed))
        m_bModified = true;
}

void CMecoraDoc::BeginSpringDesign()
{
    m_bKeyMode = 0;
    m_bSpringMode = 1;
}

void CMecoraDoc::SetWorkSpring(std::unique_ptr<CSpring> spring)
{
    setWork(m_pWorkSpring, m_pSpring, std::move(spring));
}

void CMecoraDoc::EndSpringDesign(bool committed)
{
    if (endDesign(m_pWorkSpring, m_pSpring, committed))
        m_bModified = true;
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
    // The design the flags select is stored. A flag without its record (a first wizard of
    // that kind cancelled) has nothing of its own to keep; the document's other design is
    // stored then, so that saving after a cancelled wizard never empties a file that held a
    // design. A document without any design is the empty file.
    bool storeKey = m_bKeyMode && m_pWorkKey;
    bool storeSpring = !m_bKeyMode && m_bSpringMode && m_pWorkSpring;
    if (!storeKey && !storeSpring && (m_bKeyMode || m_bSpringMode)) {
        storeKey = m_pWorkKey != nullptr;
        storeSpring = !storeKey && m_pWorkSpring;
    }
    if (storeKey) {
        ar.writeString(mecora::kKeyTag);
        ar.writeString(mecora::kDesignVersion);
        m_pWorkKey->Serialize(ar);
    } else if (storeSpring) {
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
    const bool key = tag == mecora::kKeyTag;
    if (key)
        replaceWith(m_pWorkKey, m_pKey, readRecord<JIAN>(ar));
    else
        replaceWith(m_pWorkSpring, m_pSpring, readRecord<CSpring>(ar));
    m_bKeyMode = key ? 1 : 0;
    m_bSpringMode = key ? 0 : 1;
    m_bModified = false;
}
