#pragma once
// The splines of tests/data/splines.txt: each case's arguments and the box texts expected
// for it, worked out apart from the program.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace splinex_testing {

struct SplineCase {
    std::vector<std::string> arguments;  // as for --batch
    std::string boxes;                   // "name\ttext\n" for every box, in the form's order
};

inline std::vector<SplineCase> splineCases()
{
    std::ifstream file("tests/data/splines.txt");
    std::vector<SplineCase> cases;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.find('\t') == std::string::npos) {
            SplineCase c;
            std::istringstream words(line);
            for (std::string word; words >> word;)
                c.arguments.push_back(word);
            cases.push_back(c);
        } else if (!cases.empty()) {
            cases.back().boxes += line + '\n';
        }
    }
    return cases;
}

inline std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace splinex_testing
