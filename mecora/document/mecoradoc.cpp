#include "mecoradoc.h"

#include "common/archive.h"
#include "mecora/key/jian.h"
#include "mecora/spring/spring.h"

namespace mecora {

namespace {

// A new empty record of the plain class, with its body read from the archive.
template <class Record> std::unique_ptr<Record> readRecord(common::Archive& ar)
{
    auto record = std::make_unique<Record>();
    record->Serialize(ar);
    return record;
}

}  // namespace

CMecoraDoc::CMecoraDoc() = default;

// Here, where both records are complete types, so that their owners can free them.
CMecoraDoc::~CMecoraDoc() = default;

void CMecoraDoc::BeginKeyDesign() { m_design = ShownDesign::Key; }

void CMecoraDoc::SetWorkKey(std::unique_ptr<JIAN> key) { m_key.replaceWorking(std::move(key)); }

void CMecoraDoc::EndKeyDesign(bool committed)
{
    if (committed) {
        m_key.commit();
        m_bModified = true;
    } else {
        m_key.abandon();
    }
}

void CMecoraDoc::BeginSpringDesign() { m_design = ShownDesign::Spring; }

void CMecoraDoc::SetWorkSpring(std::unique_ptr<CSpring> spring) { m_spring.replaceWorking(std::move(spring)); }

void CMecoraDoc::EndSpringDesign(bool committed)
{
    if (committed) {
        m_spring.commit();
        m_bModified = true;
    } else {
        m_spring.abandon();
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
    // The design the document is about is stored. Without its record (a first wizard of
    // that kind cancelled) it has nothing of its own to keep; the document's other design is
    // stored then, so that saving after a cancelled wizard never empties a file that held a
    // design. A document without any design is the empty file.
    JIAN* key = m_key.working();
    CSpring* spring = m_spring.working();
    bool storeKey = m_design == ShownDesign::Key && key;
    bool storeSpring = m_design == ShownDesign::Spring && spring;
    if (!storeKey && !storeSpring && m_design != ShownDesign::None) {
        storeKey = key != nullptr;
        storeSpring = !storeKey && spring;
    }
    if (storeKey) {
        ar.writeString(kKeyTag);
        ar.writeString(kDesignVersion);
        key->Serialize(ar);
    } else if (storeSpring) {
        ar.writeString(kSpringTag);
        ar.writeString(kDesignVersion);
        spring->Serialize(ar);
    }
}

void CMecoraDoc::load(common::Archive& ar)
{
    const std::string tag = ar.readString();
    const std::string version = ar.readString();
    if (version != kDesignVersion || (tag != kKeyTag && tag != kSpringTag))
        throw UnknownDesignError("unknown design tag or version");

    // The record is read completely before the document takes it, so that a short file
    // leaves the document untouched.
    const bool isKey = tag == kKeyTag;
    if (isKey)
        m_key.load(readRecord<JIAN>(ar));
    else
        m_spring.load(readRecord<CSpring>(ar));
    m_design = isKey ? ShownDesign::Key : ShownDesign::Spring;
    m_bModified = false;
}

}  // namespace mecora
