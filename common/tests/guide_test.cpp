/*
 * Checks reading of the Markdown guide. readGuide splits it into headed sections with levels,
 * viewer-style anchors and ids taken from help comments, and strips those comments from the text.
 * sectionAnchor turns a link target or an id into a section's anchor. The shipped guides are then
 * checked so that every in-page link resolves.
 */
#include "common/guide.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

using namespace common;

TEST(Guide, HeadingAnchorsFollowMarkdownViewers)
{
    // Anchors are lowercased and spaces become dashes. Punctuation of any width is dropped, while
    // letters, digits, '_' and '-' stay, so "C–d 图 “说明”" loses its en dash and quotes and becomes
    // "cd-图-说明".
    const struct {
        const char* heading;
        const char* anchor;
    } cases[] = {
        {"Keybear 平键挤压强度校核", "keybear-平键挤压强度校核"},
        {"窗口的用法", "窗口的用法"},
        {"Key design: conditions (step 2)", "key-design-conditions-step-2"},
        {"键设计条件（第 2 步）：许用应力", "键设计条件第-2-步许用应力"},
        {"C–d 图 “说明”", "cd-图-说明"},
        {"snake_case and-dash", "snake_case-and-dash"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headingAnchor(c.heading), c.anchor) << c.heading;
}

TEST(Guide, ReadsSectionsWithIdsAndRepeatedTitlesOutsideCode)
{
    // A heading needs one to six '#' and a space, is never counted inside a fenced code block, and
    // drops trailing '#'s. It takes an id only from a comment starting with "help:", with spaces
    // allowed after the colon.
    const Guide guide = readGuide("# 指南\n"
                                  "## Tripeg <!-- help:tripeg -->\n"
                                  "### 窗口的用法 ###\n"
                                  "```sh\n# not a heading\n```\n"
                                  "#not a heading either\n"
                                  "## Keybear   <!-- help: keybear -->  \n"
                                  "### 窗口的用法 <!-- a note, not an id -->\n"
                                  "####### seven is too many");
    ASSERT_EQ(guide.sections.size(), 5u);
    const struct {
        int level;
        const char* title;
        const char* anchor;
        const char* id;
    } expected[] = {
        {1, "指南", "指南", ""},
        {2, "Tripeg", "tripeg", "tripeg"},
        {3, "窗口的用法", "窗口的用法", ""},
        {2, "Keybear", "keybear", "keybear"},
        {3, "窗口的用法", "窗口的用法-1", ""},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(guide.sections[i].level, expected[i].level) << i;
        EXPECT_EQ(guide.sections[i].title, expected[i].title) << i;
        EXPECT_EQ(guide.sections[i].anchor, expected[i].anchor) << i;
        EXPECT_EQ(guide.sections[i].id, expected[i].id) << i;
    }
    // The comments are gone from the text shown; everything else stays as written.
    EXPECT_EQ(guide.markdown, "# 指南\n"
                              "## Tripeg\n"
                              "### 窗口的用法 ###\n"
                              "```sh\n# not a heading\n```\n"
                              "#not a heading either\n"
                              "## Keybear\n"
                              "### 窗口的用法\n"
                              "####### seven is too many");

    // sectionAnchor accepts either an anchor or an id and answers with an anchor, or with an empty
    // string when nothing matches.
    EXPECT_EQ(sectionAnchor(guide, "keybear"), "keybear");
    EXPECT_EQ(sectionAnchor(guide, "窗口的用法"), "窗口的用法");
    EXPECT_EQ(sectionAnchor(guide, "窗口的用法-1"), "窗口的用法-1");
    EXPECT_EQ(sectionAnchor(guide, "nothing"), "");
    EXPECT_EQ(sectionAnchor(guide, ""), "");
}

// An id that reads like another section's anchor does not take that section's place.
TEST(Guide, AnAnchorComesBeforeAnIdOfTheSameName)
{
    // "second" is First's id but Second's anchor, and the anchor wins.
    const Guide guide = readGuide("## First <!-- help:second -->\n## Second\n");
    EXPECT_EQ(sectionAnchor(guide, "second"), "second");
    EXPECT_EQ(sectionAnchor(guide, "first"), "first");
}

TEST(Guide, RepeatedTitlesGetNumberedAnchors)
{
    // The third title's own anchor, 批处理-1, was already given to the second section, so it gets
    // 批处理-1-1. The fourth takes the next free number, 2.
    const Guide guide = readGuide("## 批处理\n## 批处理\n## 批处理-1\n## 批处理\n");
    std::vector<std::string> anchors;
    for (const GuideSection& s : guide.sections)
        anchors.push_back(s.anchor);
    // As viewers number them: a title whose own anchor is taken by an earlier number gets one too.
    EXPECT_EQ(anchors, (std::vector<std::string>{"批处理", "批处理-1", "批处理-1-1", "批处理-2"}));
}

// Every link inside a guide leads to a section of it, in every language.
TEST(Guide, LinksOfTheShippedGuidesLeadToTheirSections)
{
    for (const char* name : {"guide.md", "guide.en.md"}) {
        std::ifstream file(std::string(SUITE_SOURCE_DIR) + "/docs/" + name);
        // Only the English guide may be absent; the Chinese one must exist.
        if (!file && std::string(name) == "guide.en.md")
            continue;
        ASSERT_TRUE(file) << name;
        std::stringstream text;
        text << file.rdbuf();
        const Guide guide = readGuide(text.str());
        EXPECT_FALSE(guide.sections.empty()) << name;
        const std::string markdown = guide.markdown;
        // Matches in-page links of the form ](#target) and captures the target.
        const std::regex link(R"(\]\(#([^)]+)\))");
        for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), link); it != std::sregex_iterator(); ++it)
            EXPECT_FALSE(sectionAnchor(guide, (*it)[1].str()).empty()) << name << ": #" << (*it)[1].str();
    }
}
