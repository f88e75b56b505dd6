#pragma once
// CMecoraDoc: one workbench document. It owns at most one key record and one spring record,
// each through two pointers: the working record a running wizard fills and the committed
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

}  // namespace mecora

class CMecoraDoc {
public:
    using CSpring = mecora::CSpring;
    using JIAN = mecora::JIAN;

    CMecoraDoc();
    ~CMecoraDoc();
    CMecoraDoc(const CMecoraDoc&) = delete;
    CMecoraDoc& operator=(const CMecoraDoc&) = delete;

    // Storing: the tag and version of the design the flags select and that record's body,
    // or nothing at all when there is no such design. Loading: throws common::ArchiveError
    // when the archive ends early and mecora::UnknownDesignError for an unknown tag or
    // version; either way the document is left as it was.
    void Serialize(common::Archive& ar);

    // The wizards' start and end. Begin* moves the document into that design at once, even
    // if the wizard is then cancelled. SetWork* hands the document a new working record (the
    // document owns it from then on; a previous working record that is not the committed one
    // is freed). End*(true) commits the working record, frees the one it replaces and marks
    // the document changed; End*(false) drops the working record and goes back to the
    // committed one.
    void BeginKeyDesign();
    void SetWorkKey(std::unique_ptr<JIAN> key);
    void EndKeyDesign(bool committed);
    void BeginSpringDesign();
    void SetWorkSpring(std::unique_ptr<CSpring> spring);
    void EndSpringDesign(bool committed);

    // Changed since it was made, opened or last saved: closing it asks whether to save.
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified = true) { m_bModified = modified; }

    JIAN* m_pWorkKey = nullptr;
    JIAN* m_pKey = nullptr;
    double m_dKeyPower = 0;
    double m_dKeySpeed = 0;
    std::int16_t m_nKeyOwnSigma = 0;
    std::int16_t m_nKeyOwnTau = 0;
    std::int32_t m_nKeyMaterial = 100;
    std::int32_t m_nKeyJoint = 400;
    std::int32_t m_nKeyLoad = 200;
    std::int32_t m_bKeyOwnSigma = 0;
    std::int32_t m_bKeyOwnTau = 0;
    CSpring* m_pWorkSpring = nullptr;
    CSpring* m_pSpring = nullptr;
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

    bool m_bModified = false;
};
