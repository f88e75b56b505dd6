#pragma once
// CMecoraDoc: one workbench document. It owns at most one key record and one spring record,
// each seen through two names: the working record a running wizard fills and the committed
// record that is shown, saved and exported. Outside a wizard run the two are the same. The
// document is about one design at a time (design()); only that one is shown and saved.
// What the wizards keep besides the records (the last key conditions, the spring wizard's
// limits, warnings and material names) lives in memory only, so that the next wizard run on
// the same document starts from the previous one.

#include <memory>
#include <stdexcept>
#include <string>

#include "mecora/document/designrecord.h"
#include "mecora/key/keywizard.h"
#include "mecora/spring/springdesign.h"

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

// The design a document is about: none yet, its key or its spring. A wizard run moves the
// document into its design at once; opening a file moves it into the design the file holds.
enum class ShownDesign { None, Key, Spring };

class CMecoraDoc {
public:
    CMecoraDoc();
    ~CMecoraDoc();
    CMecoraDoc(const CMecoraDoc&) = delete;
    CMecoraDoc& operator=(const CMecoraDoc&) = delete;

    // Storing: the tag and version of the design the document is about and that record's body,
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

    // Which design the document is about; only the wizard runs and loading change it.
    ShownDesign design() const { return m_design; }

    // The key design conditions the key wizard offers again in its next run on this document.
    // A new run first takes the committed key's codes, power and speed (keyConditionsOf).
    KeyConditions m_keyConditions;
    // The spring wizard's dimensional limits and the initial tension from two load points.
    spring::SpringWizardState m_springWizard;
    // The warning flags the spring's fine-tuning step set last.
    spring::SpringWarnFlags m_springWarnings;
    // The material step's candidate label and the material it accepted last.
    std::string m_strMaterialPicked;
    std::string m_strMaterialChosen;

private:
    void load(common::Archive& ar);
    void store(common::Archive& ar);

    DesignRecord<JIAN> m_key;
    DesignRecord<CSpring> m_spring;
    ShownDesign m_design = ShownDesign::None;
    bool m_bModified = false;
};

}  // namespace mecora
