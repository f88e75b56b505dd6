#pragma once
// Documents the design programs make, and the same documents with one finite but absurd
// number, as a damaged file could hold them.

#include <functional>
#include <string>
#include <vector>

#include "mecora/document/docfile.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keybatch.h"
#include "mecora/spring/springbatch.h"

namespace absurd {

using mecora::CMecoraDoc;
using mecora::CSpring;

inline std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A flat key as `mecora --design-key 5000 30 30 0 --power 10 --speed 1000` saves it.
inline std::string keyDocument(const std::function<void(mecora::JIAN&)>& change = {})
{
    std::string error;
    const auto request = mecora::parseDesignKeyArguments(
        {"5000", "30", "30", "0", "--power", "10", "--speed", "1000", "--save", "k"}, error);
    auto key = mecora::designKeyHeadless(*request).key;
    if (change)
        change(*key);
    CMecoraDoc doc;
    doc.BeginKeyDesign();
    doc.SetWorkKey(std::move(key));
    doc.EndKeyDesign(true);
    return asText(mecora::documentBytes(doc));
}

// A compression spring as `mecora --design-spring material=8 F2=300 lambda2=40` saves it.
inline std::string springDocument(const std::function<void(CSpring&)>& change = {})
{
    auto designed = mecora::spring::designSpringFromArguments({"material=8", "F2=300", "lambda2=40"});
    CSpring spring = *designed.spring;
    if (change)
        change(spring);
    CMecoraDoc doc;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>(spring));
    doc.EndSpringDesign(true);
    return asText(mecora::documentBytes(doc));
}

// A key power of 1e300 prints a line of 309 digits.
inline std::string keyPower1e300()
{
    return keyDocument([](mecora::JIAN& k) { k.m_dPower = 1e300; });
}
// A helix angle of 1e308 radians is "inf" degrees.
inline std::string springHelix1e308()
{
    return springDocument([](CSpring& s) { s.m_alpha = 1e308; });
}
// A load tolerance of 1e307 makes the load's tolerance "inf".
inline std::string springTolerance1e307()
{
    return springDocument([](CSpring& s) { s.m_loadTol = 1e307; });
}

struct Damaged {
    const char* what;
    std::string bytes;
};

// The three of them.
inline std::vector<Damaged> damagedDocuments()
{
    return {{"key_power_1e300", keyPower1e300()},
            {"helix_angle_1e308", springHelix1e308()},
            {"load_tolerance_1e307", springTolerance1e307()}};
}

}  // namespace absurd
