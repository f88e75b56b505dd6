#pragma once
// CMecoraDoc: one workbench document. It owns at most one key record and one spring record,
// each seen through two names: the working record a running wizard fills and the committed
// record that is shown, saved and exported. Outside a wizard run the two are the same. The
// two mode flags say which design the document is about; only that one is shown and saved.
// Everything else here (the last key conditions, the spring constraints and warnings, the
// material names and texts) lives in memory only, so that the next wizard run on the same
// document starts from the previous one.

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "mecora/document/designrecord.h"
#include "mecora/key/keywizard.h"

namespace common {
class Archive;
}

namespace mecora {

class CSpring;
class JIAN;

// A file that begins with a type tag or a version this program does not know. Opening it
// as an empty document would let the next save overwrite it with nothing, so it is refused.
class UnknownDesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kKeyTag = "KMKey";
inline constexpr const char* kSpringTag = "KMSpring";
inline constexpr const char* kDesignVersion = "1.0";

class CMecoraDoc {
public:
    CMecoraDoc();
    ~CMecoraDoc();
    CMecoraDoc(const CMecoraDoc&) = delete;
    CMecoraDoc& operator=(const CMecoraDoc&) = delete;

    // Storing: the tag and version of the design the flags select and that record's body,
    // or nothing at all when there is no such design. Loading: throws common::ArchiveError
    // when the archive ends early and mecora::UnknownDesignError for an unknown tag or
    // version; either way the document is left as it was.
    void Serialize(common::Archive& ar);

    // The records. The working record is the one a running wizard fills; outside a run it is
    // the committed record, which is shown, saved and exported. Either may be null. The
    // document owns both and frees each once; only the operations below replace or free
    // them.
    JIAN* m_pWorkKey() { return m_key.working(); }
    const JIAN* m_pWorkKey() const { return m_key.working(); }
    const JIAN* m_pKey() const { return m_key.committed(); }
    CSpring* m_pWorkSpring() { return m_spring.working(); }
    const CSpring* m_pWorkSpring() const { return m_spring.working(); }
    const CSpring* m_pSpring() const { return m_spring.committed(); }

    // A wizard run. Begin* moves the document into that design at once, even if the wizard
    // is then cancelled; the run starts on the committed record. SetWork* hands the document
    // the record a step made, new or copied from the committed one (the document owns it
    // from then on; a record an earlier step handed over is freed, the committed one stays).
    // End*(true) commits: the working record replaces the committed one, which is freed, and
    // the document is marked changed. End*(false) abandons the run: its own record is freed
    // and the committed design stays.
    void BeginKeyDesign();
    void SetWorkKey(std::unique_ptr<JIAN> key);
    void EndKeyDesign(bool committed);
    void BeginSpringDesign();
    void SetWorkSpring(std::unique_ptr<CSpring> spring);
    void EndSpringDesign(bool committed);

    // Changed since it was made, opened or last saved: closing it asks whether to save.
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified = true) { m_bModified = modified; }

    // The key design conditions that the wizard offers again in its next run on this
    // document (they are not saved in the file). A new run first takes the committed key's
    // power, speed, load, connection and material.
    KeyConditions RememberedKeyConditions() const;
    void RememberKeyConditions(const KeyConditions& conditions);
    void RememberConditionsOf(const JIAN& key);

    double m_dKeyPower = 0;
    double m_dKeySpeed = 0;
    std::int16_t m_nKeyOwnSigma = 0;
    std::int16_t m_nKeyOwnTau = 0;
    std::int32_t m_nKeyMaterial = 100;
    std::int32_t m_nKeyJoint = 400;
    std::int32_t m_nKeyLoad = 200;
    std::int32_t m_bKeyOwnSigma = 0;
    std::int32_t m_bKeyOwnTau = 0;
    std::string m_strMaterialPicked;
    std::string m_strMaterialChosen;
    std::int32_t m_bWarnD = 0;
    double m_dMaxD = 0;
    std::int32_t m_bWarnD1 = 0;
    double m_dMinD1 = 0;
    std::int32_t m_bWarnHoMax = 0;
    double m_dMaxHo = 0;
    std::int32_t m_bWarnHoMin = 0;
    double m_dMinHo = 0;
    std::int32_t m_bFoFromLoads = 0;
    double m_dFoFromLoads = 0;
    // The feature-and-use texts of the spring materials: text number n is entry n - 1.
    std::array<std::array<std::string, 5>, 21> m_aMaterialNotes;
    std::int32_t m_bKeyMode = 0;
    std::int32_t m_bSpringMode = 0;

private:
    void load(common::Archive& ar);
    void store(common::Archive& ar);

    DesignRecord<JIAN> m_key;
    DesignRecord<CSpring> m_spring;
    bool m_bModified = false;
};

}  // namespace mecora
