#pragma once
// Builds a design report in both its forms at once: each line is written once, with its
// condition, its screen text, its file text and the values its formats take, in the order
// the report shows it.

#include <string>

#include "common/strformat.h"
#include "mecora/base/report.h"

namespace mecora {

class ReportLines {
public:
    // A line with its screen and file text (nullptr: that form has no such line), filled in
    // with printf-style formatting when values are given. Short values reach printf promoted
    // to int, as "%d" expects.
    template <class... V> void add(bool when, const char* screen, const char* file, V... values)
    {
        if (!when)
            return;
        if (screen)
            m_screen.push_back({fill(screen, values...), false});
        if (file)
            m_file.push_back(fill(file, values...));
    }
    // The title line: drawn on screen at the top of the view, and the first line of the file.
    void title(bool when, const char* screen, const char* file)
    {
        if (!when)
            return;
        m_screen.push_back({screen, true});
        m_file.push_back(file);
    }

    const ScreenReport& screen() const { return m_screen; }
    const FileReport& file() const { return m_file; }
    ScreenReport takeScreen() { return std::move(m_screen); }
    FileReport takeFile() { return std::move(m_file); }

private:
    template <class... V> static std::string fill(const char* format, V... values)
    {
        if constexpr (sizeof...(V) == 0)
            return format;
        else
            return common::strprintf(format, values...);
    }

    ScreenReport m_screen;
    FileReport m_file;
};

}  // namespace mecora
