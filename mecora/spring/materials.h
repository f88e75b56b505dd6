#pragma once
// The catalogue of spring materials: 41 rows whose row number the spring record keeps, the
// four families the material tree shows, and the feature-and-use texts.

#include <array>
#include <string>

namespace mecora {
class CSpring;
}

namespace mecora::spring {

struct SpringMaterial {
    const char* name;         // byte-exact: the blanks at the end tell rolled stock from wire
    double tauP[3];           // allowable shear stress of classes 1..3 (<= 1: a fraction of σb)
    double sigmaBP[2];        // allowable bending stress of classes 2 and 3
    double G;                 // GPa
    double E;                 // GPa
    const char* hardnessUnit; // "HRC" or "HB"
    short hardnessMin;
    short hardnessMax;        // 0 = no recommendation
    short tempMin;
    short tempMax;
    short text;               // feature text 1..21
};

inline constexpr int kMaterialCount = 41;
extern const std::array<SpringMaterial, kMaterialCount> kSpringMaterials;

struct MaterialFamily {
    const char* name;
    int firstRow;
    int lastRow;
};
extern const std::array<MaterialFamily, 4> kMaterialFamilies;

// The 21 feature texts, five lines each; unused lines are empty.
using MaterialNote = std::array<const char*, 5>;
extern const std::array<MaterialNote, 21> kMaterialNotes;

// Row of a catalogue name (exact byte comparison), or -1 for a family or unknown label.
int materialRow(const std::string& name);

// Gives a record the catalogue values of a row, as the material choice does: name, G, E,
// hardness, temperatures, feature text and row number.
void applyMaterial(CSpring& spring, int row);

// The catalogue's allowable stresses of the record's class: τp of the class, and σBP for
// classes 2 and 3 (class 1 leaves σBP as it is).
void applyClassAllowables(CSpring& spring);

}  // namespace mecora::spring
