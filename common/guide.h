#pragma once
// The user guide as the help window reads it: its sections by heading, each with the anchor
// a Markdown viewer gives the heading (so links written for one work in the other) and,
// where the guide names one, a fixed id that stays the same in every language of the guide.
//
// A heading takes an id from an HTML comment at its end, which Markdown viewers hide:
//   ## Keybear 平键挤压强度校核 <!-- help:keybear -->

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The anchor of a heading, as Markdown viewers on the web make it: ASCII letters in lower
// case, spaces as "-", punctuation (ASCII, CJK and general) left out; letters of every
// script and digits, "-" and "_" stay. "Keybear 平键挤压强度校核" -> "keybear-平键挤压强度校核".
std::string headingAnchor(std::string_view heading);

struct GuideSection {
    int level = 0;       // 1 for "#", 2 for "##" ...
    std::string title;   // the heading's text, without its id
    std::string anchor;  // headingAnchor, with "-1", "-2" ... after repeated titles
    std::string id;      // the fixed id, empty when the heading has none
};

struct Guide {
    std::string markdown;  // the text to show: the headings' ids taken out
    std::vector<GuideSection> sections;
};

// Reads the guide's Markdown. Headings are the ATX kind ("# ...") outside fenced code.
Guide readGuide(std::string_view markdown);

// The anchor of the section whose anchor is `name`, else of the first whose id is `name`;
// empty when there is none.
std::string sectionAnchor(const Guide& guide, std::string_view name);

// What the guide's file is called for a language: "guide.md" for Chinese (and any language
// the guide is not written in), "guide.en.md" for English.
std::string guideFileName(std::string_view language);

// Where the guide is installed for programs in `programFolder`: the suite's document folder
// beside it (<bin>/../share/doc/<package>). The build puts a copy in the same place next to
// the programs it builds, so a program finds its guide in the build tree too.
std::filesystem::path guideFolder(const std::filesystem::path& programFolder);

// The guide's path for the running program, as --help names it.
std::string runningProgramGuide();

}  // namespace common
