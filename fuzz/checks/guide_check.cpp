// The user guide as the help window reads it.

#include <algorithm>
#include <set>

#include "checks.h"
#include "common/guide.h"

namespace fuzzing {

std::string checkGuide(std::string_view bytes)
{
    const common::Guide guide = common::readGuide(bytes);
    // Only the headings' comments are taken out: no line is lost, nothing grows.
    if (guide.markdown.size() > bytes.size())
        return "the text shown is longer than the guide";
    if (std::count(guide.markdown.begin(), guide.markdown.end(), '\n') != std::count(bytes.begin(), bytes.end(), '\n'))
        return "the text shown has another number of lines than the guide";
    std::set<std::string> anchors;
    for (const common::GuideSection& s : guide.sections) {
        if (!anchors.insert(s.anchor).second)
            return "two sections share the anchor " + s.anchor;
        if (common::sectionAnchor(guide, s.anchor) != s.anchor)
            return "the section of anchor " + s.anchor + " is not found by it";
        if (s.level < 1 || s.level > 6)
            return "a heading level outside 1 to 6";
    }
    return {};
}

}  // namespace fuzzing
