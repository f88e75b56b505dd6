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
    const char* name;          // byte-exact: the blanks at the end tell rolled stock from wire
    double tauP[3];            // allowable shear stress of classes 1..3 (<= 1: a fraction of σb)
    double sigmaBP[2];         // allowable bending stress of classes 2 and 3
    double G;                  // GPa
    double E;                  // GPa
    const char* hardnessUnit;  // "HRC" or "HB"
    short hardnessMin;
    short hardnessMax;  // 0 = no recommendation
    short tempMin;
    short tempMax;
    short text;  // feature text 1..21
};

inline constexpr int kMaterialCount = 41;
extern const std::array<SpringMaterial, kMaterialCount> kSpringMaterials;

// The catalogue rows that sizing, the checks and the report tell apart, by their names in
// the catalogue. Rows 0..7 are the carbon wires, whose τp is a fraction of σb and whose σb
// depends on the wire diameter; rows 8..13 the silicon alloy wires.
inline constexpr int kRowCarbonWireI = 0;    // 碳素弹簧钢丝Ⅰ组
inline constexpr int kRowCarbonWireII = 1;   // 碳素弹簧钢丝Ⅱ组
inline constexpr int kRowCarbonWireIIa = 2;  // 碳素弹簧钢丝Ⅱa组
inline constexpr int kRowCarbonWireIII = 3;  // 碳素弹簧钢丝Ⅲ组
inline constexpr int kRowSpecialWireA = 4;   // 特殊用途弹簧钢丝甲组
inline constexpr int kRowSpecialWireC = 6;   // 特殊用途弹簧钢丝丙组
inline constexpr int kRowImportantWire = 7;  // 重要用途弹簧钢丝65Mn, the last carbon wire
inline constexpr int kRow60Si2Mn = 8;        // the first silicon alloy wire
inline constexpr int kRow60Si2MnA = 9;
inline constexpr int kRow60Si2CrA = 10;
inline constexpr int kRow60Si2CrVA = 13;  // the last silicon alloy wire
inline constexpr int kRow50CrVA = 14;
inline constexpr int kRow30W4Cr2VA = 15;       // the last row of the family 钢丝
inline constexpr int kRowFirstStainless = 16;  // family 不锈钢丝: 1Cr18Ni9 ..
inline constexpr int kRowLastStainless = 24;   // .. Co40CrNiMo
inline constexpr int kRowQSi3_1 = 25;          // family 青铜丝: QSi3-1 ..
inline constexpr int kRowQSn6_5 = 27;          // QSn6.5-0.1
inline constexpr int kRowQBe2 = 28;            // .. QBe2
inline constexpr int kRowFirstRolled = 29;     // family 轧材: 65Mn .. 30W4Cr2VA (row 40)

// The rows of the carbon wires, which have their own sizing tables.
inline constexpr int kCarbonWireRows = kRowImportantWire + 1;

constexpr bool isCarbonWire(int row) { return row >= kRowCarbonWireI && row <= kRowImportantWire; }
constexpr bool isSpecialPurposeWire(int row) { return row >= kRowSpecialWireA && row <= kRowSpecialWireC; }
constexpr bool isSiliconWire(int row) { return row >= kRow60Si2Mn && row <= kRow60Si2CrVA; }
constexpr bool isStainless(int row) { return row >= kRowFirstStainless && row <= kRowLastStainless; }
constexpr bool isBronze(int row) { return row >= kRowQSi3_1 && row <= kRowQBe2; }
// The grades whose yield limit is known for hot coiling: 65Mn, 60Si2Mn(A) and 50CrVA.
constexpr bool hasHotCoiledYield(int row)
{
    return row == kRowImportantWire || row == kRow60Si2Mn || row == kRow60Si2MnA || row == kRow50CrVA;
}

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

// A catalogue name as the program's language shows it. The record keeps the catalogue's own
// (Chinese) name whatever the language, so that documents stay the same; only the display
// and the report translate it.
std::string materialName(const std::string& name);

// A family name or a line of a feature text, in the program's language.
std::string materialText(const char* text);

// Gives a record the catalogue values of a row, as the material choice does: name, G, E,
// hardness, temperatures, feature text and row number.
void applyMaterial(CSpring& spring, int row);

// The catalogue's allowable stresses of the record's class: τp of the class, and σBP for
// classes 2 and 3 (class 1 leaves σBP as it is).
void applyClassAllowables(CSpring& spring);

}  // namespace mecora::spring
