#include "mecoradoc.h"

#include "common/archive.h"
#include "mecora/key/jian.h"
#include "mecora/spring/materials.h"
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

// The material texts as the document keeps them, made once: every document, also each one
// a file is opened into, starts with a copy.
const std::array<std::array<std::string, 5>, 21>& materialNoteTexts()
{
    static const auto texts = [] {
        std::array<std::array<std::string, 5>, 21> built;
        for (std::size_t i = 0; i < built.size(); ++i)
            for (std::size_t j = 0; j < built[i].size(); ++j)
                built[i][j] = spring::kMaterialNotes[i][j];
        return built;
    }();
    return texts;
}

}  // namespace

CMecoraDoc::CMecoraDoc() : m_aMaterialNotes(materialNoteTexts()) {}

// Here, where both records are complete types, so that their owners can free them.
CMecoraDoc::~CMecoraDoc() = default;

void CMecoraDoc::BeginKeyDesign()
{
    m_bKeyMode = 1;
    m_bSpringMode = 0;
}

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

KeyConditions CMecoraDoc::RememberedKeyConditions() const
{
    return {m_nKeyMaterial,      m_nKeyJoint,    m_nKeyLoad,        m_dKeyPower, m_dKeySpeed,
            m_bKeyOwnSigma != 0, m_nKeyOwnSigma, m_bKeyOwnTau != 0, m_nKeyOwnTau};
}

void CMecoraDoc::RememberKeyConditions(const KeyConditions& c)
{
    m_dKeyPower = c.power;
    m_dKeySpeed = c.speed;
    m_nKeyLoad = c.load;
    m_nKeyJoint = c.joint;
    m_nKeyMaterial = c.material;
    m_bKeyOwnSigma = c.ownSigmaOn;
    m_nKeyOwnSigma = c.ownSigma;
    m_bKeyOwnTau = c.ownTauOn;
    m_nKeyOwnTau = c.ownTau;
}

void CMecoraDoc::RememberConditionsOf(const JIAN& key)
{
    m_dKeyPower = key.m_dPower;
    m_dKeySpeed = key.m_dSpeed;
    m_nKeyLoad = key.m_nLoad;
    m_nKeyJoint = key.m_nJoint;
    m_nKeyMaterial = key.m_nMaterial;
}

void CMecoraDoc::BeginSpringDesign()
{
    m_bKeyMode = 0;
    m_bSpringMode = 1;
}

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
    // The design the flags select is stored. A flag without its record (a first wizard of
    // that kind cancelled) has nothing of its own to keep; the document's other design is
    // stored then, so that saving after a cancelled wizard never empties a file that held a
    // design. A document without any design is the empty file.
    JIAN* key = m_key.working();
    CSpring* spring = m_spring.working();
    bool storeKey = m_bKeyMode && key;
    bool storeSpring = !m_bKeyMode && m_bSpringMode && spring;
    if (!storeKey && !storeSpring && (m_bKeyMode || m_bSpringMode)) {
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
    m_bKeyMode = isKey ? 1 : 0;
    m_bSpringMode = isKey ? 0 : 1;
    m_bModified = false;
}

}  // namespace mecora
