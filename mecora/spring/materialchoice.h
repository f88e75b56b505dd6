#pragma once
// The decisions of the material step of the spring wizard (弹簧材料选择对话框), apart from its
// window: what the material tree holds, which row a picked label is, what the dialog shows for
// a material, the choices it opens with, and the working record its "下一步" makes. The dialog
// and the batch mode both make the record here, so the two start a design alike.

#include <array>
#include <string>
#include <vector>

#include "materials.h"
#include "spring.h"
#include "springtexts.h"

namespace mecora::spring {

// One family of the material tree and the labels of its materials, in catalogue order.
struct MaterialTreeFamily {
    std::string name;
    std::vector<std::string> materials;
    int firstRow = 0;  // the catalogue row of the first material
};
std::vector<MaterialTreeFamily> materialTree();

// The label of a tree item was picked (clicked, or reached by the keys): `picked` holds it.
// A label that names a material is accepted: it becomes the confirmed name and its row is
// returned. Any other label (a family) is no choice: the candidate goes back to the
// confirmed name and -1 is returned, so the dialog keeps what it showed.
int acceptPickedMaterial(std::string& picked, std::string& chosen);

// The feature texts: text number n is entry n - 1.
using MaterialNoteTexts = std::array<MaterialNote, 21>;

// What the dialog shows for an accepted material.
struct MaterialLines {
    std::string name;            // beside the small bitmap
    bool hardnessKnown = false;  // enables "推荐硬度范围" and the unit
    std::string hardnessUnit;    // "( HRC )"; empty when there is no recommendation: unchanged
    std::string hardness;        // "45～50", or empty
    std::string temperature;     // "-40～200", or "  300" when the range is one value
    std::array<std::string, 5> features;
};
MaterialLines materialLines(int row, const MaterialNoteTexts& notes = kMaterialNotes);

// The drop-down lists of the dialog, in their order.
inline constexpr std::array<const char*, 3> kGradeItems = {QT_TRANSLATE_NOOP("mecora::spring", "1级精度"),
                                                           QT_TRANSLATE_NOOP("mecora::spring", "2级精度"),
                                                           QT_TRANSLATE_NOOP("mecora::spring", "3级精度")};
inline constexpr std::array<const char*, 2> kUseItems = {QT_TRANSLATE_NOOP("mecora::spring", "减振弹簧"),
                                                         QT_TRANSLATE_NOOP("mecora::spring", "气门弹簧")};

// The choices besides the material, as the radios and lists give them. The defaults are
// those the dialog opens with: compression, right-hand, cold coiled, "3级精度", "减振弹簧".
struct MaterialOptions {
    int kindRadio = 0;     // 0 compression, 1 extension
    int handRadio = 0;     // 0 right-hand, 1 left-hand
    int coilingRadio = 0;  // 0 cold, 1 hot
    int gradeIndex = 2;    // position in kGradeItems
    int useIndex = 0;      // position in kUseItems
};

// "下一步" goes on only once a material is accepted.
constexpr bool materialStepReady(int acceptedRow) { return acceptedRow >= 0 && acceptedRow < kMaterialCount; }

// The working record "下一步" makes for catalogue row `row`: a next-design copy of the
// committed record when the document has one (so the loads, deflections and options of the
// last design come back), a new design otherwise; then the material, kind, hand, use,
// coiling and grade of this step.
CSpring materialRecord(const CSpring* committed, int row, const MaterialOptions& options);

}  // namespace mecora::spring
