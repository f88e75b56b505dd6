/*
 * Splits a Markdown guide into sections at ATX heading lines found outside fenced code. Each
 * section gets its anchor, and an id if a trailing comment gives one. The text is rebuilt with
 * those comments cut out. headingAnchor walks the heading by code point, using codePointAt and
 * isPunctuation. readGuide keeps a map of the anchors already used, so that repeated anchors get
 * numbered. sectionAnchor looks a name up by anchor, then by id. guideFolder, guideFileName and
 * runningProgramGuide locate the installed file.
 */
#include "guide.h"

#include <algorithm>
#include <map>

#include "translate.h"

#ifndef SUITE_GUIDE_FOLDER
// The default is relative to the installation prefix; a build may define another folder.
#define SUITE_GUIDE_FOLDER "share/doc/mechanical-design-suite"
#endif

namespace common {

namespace {

// The code point that starts at s[i] and how many bytes it takes; a stray byte counts as one.
std::pair<char32_t, std::size_t> codePointAt(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    // A continuation byte or an invalid lead byte counts as length 1. So does a sequence cut off
    // at the end of the text, which is then returned as its first byte's value.
    std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + length > s.size())
        length = 1;
    if (length == 1)
        return {b, 1};
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For C3 A9: (0x03 << 6) | 0x29 = U+00E9.
    char32_t c = b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(i + k) & 0x3F);
    return {c, length};
}

bool isPunctuation(char32_t c)
{
    return (c >= 0x2000 && c <= 0x206F)     // general punctuation: – — “ ” …
           || (c >= 0x3000 && c <= 0x303F)  // CJK symbols and punctuation: 、。「」
           || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65);  // full-width forms of ASCII punctuation: （）：，
}

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string_view rightTrimmed(std::string_view s) { return s.substr(0, s.find_last_not_of(" \t\r") + 1); }

// The heading level of an ATX heading line, 0 for any other line.
int headingLevel(std::string_view line)
{
    std::size_t spaces = 0;
    // At most three leading spaces are allowed; with four, the line is not taken as a heading.
    while (spaces < line.size() && spaces < 3 && line[spaces] == ' ')
        ++spaces;
    line.remove_prefix(spaces);
    std::size_t hashes = 0;
    while (hashes < line.size() && line[hashes] == '#')
        ++hashes;
    if (hashes == 0 || hashes > 6)
        return 0;
    // "#title" is not a heading, because a blank must follow the hashes; a lone "#" is a level-1
    // heading with empty text.
    if (hashes < line.size() && line[hashes] != ' ' && line[hashes] != '\t' && line[hashes] != '\r')
        return 0;
    return static_cast<int>(hashes);
}

bool isFence(std::string_view line)
{
    const std::string_view t = trimmed(line);
    return t.starts_with("```") || t.starts_with("~~~");
}

}  // namespace

std::string headingAnchor(std::string_view heading)
{
    std::string anchor;
    for (std::size_t i = 0; i < heading.size();) {
        const auto [c, length] = codePointAt(heading, i);
        // ASCII punctuation other than '-' and '_' matches none of these branches and is dropped.
        if (c < 0x80) {
            const char a = static_cast<char>(c);
            if (a >= 'A' && a <= 'Z')
                anchor += static_cast<char>(a - 'A' + 'a');
            else if ((a >= 'a' && a <= 'z') || (a >= '0' && a <= '9') || a == '-' || a == '_')
                anchor += a;
            else if (a == ' ')
                anchor += '-';
        } else if (!isPunctuation(c)) {
            anchor.append(heading.substr(i, length));
        }
        i += length;
    }
    return anchor;
}

Guide readGuide(std::string_view markdown)
{
    Guide guide;
    std::map<std::string, int> seen;
    bool inCode = false;
    while (!markdown.empty()) {
        const std::size_t end = markdown.find('\n');
        std::string_view line = markdown.substr(0, end);
        markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
        const bool lastLine = end == std::string_view::npos;

        // Both the opening and the closing fence toggle the state, and either fence kind closes
        // the other.
        if (isFence(line))
            inCode = !inCode;
        const int level = inCode ? 0 : headingLevel(line);
        if (level > 0) {
            GuideSection section;
            section.level = level;
            // The line is trimmed first, to drop the up to three spaces headingLevel skipped; then
            // the `level` hashes are cut.
            std::string_view text = trimmed(trimmed(line).substr(static_cast<std::size_t>(level)));
            // A comment at the end is hidden by viewers: "help:" in it names the section's id.
            if (text.ends_with("-->")) {
                if (const std::size_t open = text.rfind("<!--"); open != std::string_view::npos) {
                    // The +4 skips "<!--", and the −7 drops both markers (4 + 3). For "Keybear
                    // <!-- help:keybear -->", the comment is "help:keybear" and the id is
                    // "keybear".
                    const std::string_view comment = trimmed(text.substr(open + 4, text.size() - open - 7));
                    if (comment.starts_with("help:"))
                        section.id = std::string(trimmed(comment.substr(5)));
                    text = trimmed(text.substr(0, open));
                    // The comment leaves the shown text even when it holds no "help:".
                    line = rightTrimmed(line.substr(0, line.rfind("<!--")));
                }
            }
            // The closing hashes of a heading such as "## Title ##" are dropped.
            while (text.ends_with('#'))
                text.remove_suffix(1);
            section.title = std::string(trimmed(text));
            // A repeated anchor takes the next free number, as viewers number them.
            const std::string anchor = headingAnchor(section.title);
            section.anchor = anchor;
            // Three "Usage" headings give usage, usage-1 and usage-2, as seen["usage"] counts up.
            // Each numbered anchor is recorded too, so a later "Usage 1" becomes usage-1-1.
            while (seen.contains(section.anchor))
                section.anchor = anchor + "-" + std::to_string(++seen[anchor]);
            seen[section.anchor] = 0;
            guide.sections.push_back(std::move(section));
        }
        guide.markdown.append(line);
        // No newline is added after the last line, so the text keeps or lacks its final newline as
        // the input did.
        if (!lastLine)
            guide.markdown += '\n';
    }
    return guide;
}

std::string sectionAnchor(const Guide& guide, std::string_view name)
{
    // Without this check, an empty name would match the first section that has no id.
    if (name.empty())
        return {};
    // Anchors first: they are unique, and an id may happen to read like another's anchor.
    for (const GuideSection& s : guide.sections)
        if (s.anchor == name)
            return s.anchor;
    for (const GuideSection& s : guide.sections)
        if (s.id == name)
            return s.anchor;
    return {};
}

std::filesystem::path guideFolder(const std::filesystem::path& programFolder)
{
    // Resolves "..": for /usr/bin this gives /usr/share/doc/mechanical-design-suite.
    return (programFolder / ".." / SUITE_GUIDE_FOLDER).lexically_normal();
}

std::string runningProgramGuide()
{
    std::error_code error;
    // When /proc/self/exe cannot be read, the program is assumed to live in /usr/bin.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path("/usr/bin") : program.parent_path();
    // The guide of the language the program speaks: its translation names the file.
    return (guideFolder(folder) / translate("common", "guide.md")).string();
}

// Only the exact code "en" selects the English file.
std::string guideFileName(std::string_view language) { return language == "en" ? "guide.en.md" : "guide.md"; }

}  // namespace common
