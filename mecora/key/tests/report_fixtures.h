#pragma once
// Key records whose reports are kept as golden files in data/: one per block family of the
// report, and one of a kind the report does not know.

#include <memory>
#include <string>
#include <vector>

#include "mecora/key/keys.h"

namespace report_fixtures {

struct Fixture {
    std::string name;  // data/<name>.file.txt and data/<name>.screen.txt
    std::unique_ptr<mecora::JIAN> key;
};

inline std::vector<Fixture> fixtures()
{
    using namespace mecora;
    std::vector<Fixture> all;

    // Flat sizes with every guide key line.
    auto guide = std::make_unique<CFlatKey>(kKindGuide);
    guide->DesignKey(60, 100, 1);
    guide->m_nMaterial = kMaterialSteel;
    guide->CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0);
    all.push_back({"guide_key", std::move(guide)});

    // Taper sizes with the hook height; cast iron under light shock.
    auto gibHead = std::make_unique<CTaperKey>(kKindGibHead);
    gibHead->DesignKey(40, 50, 0);
    gibHead->m_nMaterial = kMaterialCastIron;
    gibHead->CheckStrength(5, 500, kJointStatic, kMaterialCastIron, kLoadLightShock, 0, 0, 0);
    all.push_back({"gib_head_key", std::move(gibHead)});

    // Woodruff sizes: no hub length, its use instead of an end form; sliding under shock.
    auto woodruff = std::make_unique<CWoodruffKey>();
    woodruff->m_nKeyForm = kUseLocating;
    woodruff->DesignKey(20, 1, 2);
    woodruff->m_nMaterial = kMaterialSteel;
    woodruff->CheckStrength(1, 1000, kJointSliding, kMaterialSteel, kLoadShock, 0, 0, 0);
    all.push_back({"woodruff_key", std::move(woodruff)});

    // Tangential sizes of a heavy-duty key off the table.
    auto tangential = std::make_unique<CTangentialKey>(kKindHeavyTangential);
    tangential->DesignKey(700, 100, 0);
    tangential->m_nMaterial = kMaterialSteel;
    tangential->CheckStrength(100, 100, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0);
    all.push_back({"heavy_tangential_key", std::move(tangential)});

    // A kind the report does not know: heading, conditions and legend only.
    auto unknown = std::make_unique<JIAN>();
    unknown->m_nKeyKind = 4999;
    unknown->m_nKeyForm = kFormC;
    unknown->m_nShaftD = 30;
    unknown->m_nHubL = 30;
    unknown->m_nFit = 1;
    unknown->m_nMaterial = kMaterialSteel;
    unknown->m_nJoint = kJointStatic;
    unknown->m_nLoad = kLoadSteady;
    unknown->m_dPower = 10;
    unknown->m_dSpeed = 1000;
    all.push_back({"unknown_kind", std::move(unknown)});
    return all;
}

}  // namespace report_fixtures
