/*
 * Turns the catalogue into what the material step shows and makes: the family tree, the row a
 * picked label names, the display lines of a row, and the record that starts a design. Rows are
 * catalogue indices, so a row from acceptPickedMaterial feeds materialLines and materialRecord
 * directly.
 */
#include "materialchoice.h"

#include <algorithm>

#include "common/strformat.h"

namespace mecora::spring {

std::vector<MaterialTreeFamily> materialTree()
{
    std::vector<MaterialTreeFamily> tree;
    for (const MaterialFamily& family : kMaterialFamilies) {
        MaterialTreeFamily& item = tree.emplace_back();
        item.name = family.name;
        item.firstRow = family.firstRow;
        // Rows firstRow..lastRow inclusive, so item i of a family is catalogue row firstRow + i;
        // labels are the untranslated catalogue names that materialRow matches byte for byte.
        for (int row = family.firstRow; row <= family.lastRow; ++row)
            item.materials.emplace_back(kSpringMaterials[static_cast<std::size_t>(row)].name);
    }
    return tree;
}

int acceptPickedMaterial(std::string& picked, std::string& chosen)
{
    const int row = materialRow(picked);
    if (row < 0) {
        picked = chosen;
        return -1;
    }
    chosen = picked;
    return row;
}

MaterialLines materialLines(int row, const MaterialNoteTexts& notes)
{
    // .at throws std::out_of_range for a row outside 0..40.
    const SpringMaterial& m = kSpringMaterials.at(static_cast<std::size_t>(row));
    MaterialLines lines;
    lines.name = m.name;
    lines.hardnessKnown = m.hardnessMax != 0;
    if (lines.hardnessKnown) {
        lines.hardnessUnit = common::strprintf("( %s )", m.hardnessUnit);
        lines.hardness = common::strprintf(springText(QT_TRANSLATE_NOOP("mecora::spring", "%d～%d")).c_str(),
                                           m.hardnessMin, m.hardnessMax);
    }
    // A one-value range, such as 300 to 300, shows the number alone.
    lines.temperature = m.tempMin == m.tempMax
                            ? common::strprintf("  %d", m.tempMin)
                            : common::strprintf(springText(QT_TRANSLATE_NOOP("mecora::spring", "%d～%d")).c_str(),
                                                m.tempMin, m.tempMax);
    // A text number outside the table shows no features rather than someone else's.
    if (m.text >= 1 && m.text <= static_cast<int>(notes.size()))
        std::ranges::copy(notes[static_cast<std::size_t>(m.text - 1)], lines.features.begin());
    return lines;
}

CSpring materialRecord(const CSpring* committed, int row, const MaterialOptions& o)
{
    const char* name = kSpringMaterials.at(static_cast<std::size_t>(row)).name;
    const int kind = CSpring::kCompression + o.kindRadio;
    const int hand = CSpring::kRightHand + o.handRadio;
    // The name and kind given here are overwritten just below; only the next-design copy brings
    // anything further along.
    CSpring s = committed ? CSpring(CSpring::NextDesign{}, *committed) : CSpring(name, kind, hand);
    applyMaterial(s, row);
    s.m_nKind = kind;
    s.m_nHand = hand;
    s.m_nUse = o.useIndex;
    s.m_bHotCoiled = o.coilingRadio;
    // Grades are 1-based: the default gradeIndex 2 becomes grade 3. No class is set here, so τp
    // and σBP are not refreshed by this step.
    s.m_nGrade = o.gradeIndex + 1;
    return s;
}

}  // namespace mecora::spring
