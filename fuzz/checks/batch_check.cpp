// The batch modes, fed the fuzzer's bytes split into arguments at each newline: every run
// ends with one of the statuses its usage names, and a run that succeeds prints no "nan" or
// "inf". Documents the batch modes design must open again.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "checks.h"
#include "cogalloc/batch.h"
#include "common/numtext.h"
#include "common/textfile.h"
#include "keybear/batch.h"
#include "mecora/document/docfile.h"
#include "mecora/document/keyjobs.h"
#include "mecora/document/springjobs.h"
#include "splinex/batch.h"
#include "tripeg/batch.h"

namespace fuzzing {
namespace {

using Arguments = std::vector<std::string>;
using Batch = int (*)(const Arguments&, std::ostream&, std::ostream&);

constexpr std::size_t kMostArguments = 32;

Arguments split(std::string_view bytes)
{
    Arguments arguments;
    while (arguments.size() < kMostArguments) {
        const std::size_t end = bytes.find('\n');
        arguments.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return arguments;
}

// A folder of this process's own for the files the batch modes write: a fuzzed "--save"
// must never name a file of the machine's.
class ScratchFolder {
public:
    ScratchFolder()
    {
        char folder[] = "/tmp/suite-fuzz-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        folder_ = folder;
    }
    ~ScratchFolder() { std::filesystem::remove_all(folder_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file() const { return folder_ + "/out"; }

private:
    std::string folder_;
};

const std::string& scratchFile()
{
    static const ScratchFolder folder;
    static const std::string path = folder.file();
    return path;
}

// Every "--save" writes into the scratch folder, and so does every "--profile" (keeping the
// kind its name asks for).
Arguments savingToScratch(Arguments arguments)
{
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--save")
            arguments[i + 1] = scratchFile();
        else if (arguments[i] == "--profile" || (arguments[i] == "--table" && arguments[i + 1] != "csv"))
            arguments[i + 1] = scratchFile() + std::filesystem::path(arguments[i + 1]).extension().string();
    }
    return arguments;
}

bool hasSpecialNumber(const std::string& text)
{
    for (const char* word : {"nan", "inf", "NaN", "Inf", "NAN", "INF"})
        if (text.find(word) != std::string::npos)
            return true;
    return false;
}

struct Run {
    int status;
    std::string out, err;
};

Run run(Batch batch, const Arguments& arguments)
{
    std::ostringstream out, err;
    const int status = batch(arguments, out, err);
    return {status, out.str(), err.str()};
}

std::string checkRun(const Run& r, std::initializer_list<int> statuses)
{
    bool known = false;
    for (int s : statuses)
        known = known || s == r.status;
    if (!known)
        return "exit status " + std::to_string(r.status) + " is not one the usage names";
    if (r.status == 0 && hasSpecialNumber(r.out))
        return "a run that succeeded prints a number that is not one:\n" + r.out.substr(0, 2000);
    if (r.status != 0 && r.status != 3 && !r.out.empty())
        return "a refused run printed results";
    if (r.status != 0 && r.err.empty())
        return "a refused run says nothing";
    return {};
}

// A document a batch mode saved opens again, and passes the document target's checks.
std::string checkSavedDocument()
{
    std::string bytes;
    if (!common::readWholeFile(scratchFile(), bytes))
        return "the saved document cannot be read";
    std::remove(scratchFile().c_str());
    const mecora::OpenResult opened = mecora::loadDocument(bytes);
    if (!opened.doc)
        return "a document the batch mode designed does not open";
    return checkDocument(bytes);
}

// The cogalloc search walks every pair of teeth of every stage; a tooth total of thousands
// over four stages is a run of hours. The target keeps to trains of a plausible size.
bool plausibleTrain(const Arguments& arguments)
{
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const std::string& value = arguments[i + 1];
        const auto number = [](std::string_view text) { return std::fabs(common::readNumber(text)); };
        if (name == "--stage") {
            const std::size_t comma = value.find(',');
            const double mn = number(value.substr(0, comma));
            const double a = comma == std::string::npos ? 0 : number(value.substr(comma + 1));
            if (mn > 0 && 2 * a / mn > 300)
                return false;
        } else if (name == "--sum") {
            if (number(value.substr(std::min(value.size(), value.find('=') + 1))) > 300)
                return false;
        } else if ((name == "--band" && number(value) > 1) || (name == "--tooth-dev" && number(value) > 4)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string checkKeybearBatch(std::string_view bytes)
{
    return checkRun(run(keybear::runBatch, split(bytes)), {0, 1, 2});
}

std::string checkTripegBatch(std::string_view bytes)
{
    return checkRun(run(tripeg::runBatch, split(bytes)), {0, 1, 2});
}

std::string checkSplinexBatch(std::string_view bytes)
{
    Run r = run(splinex::runBatch, savingToScratch(split(bytes)));
    for (const char* written : {".txt", ".dxf", ".svg", ".DXF", ".SVG"})
        std::remove((scratchFile() + written).c_str());
    // 4: an inspected part outside its limits, a finished run that prints its results.
    if (r.status == 4) {
        if (r.out.empty() || !r.err.empty())
            return "an inspection outside the limits printed no results or a message";
        r.status = 0;
    }
    return checkRun(r, {0, 1, 2, 3});
}

namespace {

// A loose tolerance accepts millions of lines (hundreds of megabytes); past this many the
// run ends as it does for a reader that has had enough, so that its length is set by its
// output and not by how the fuzzer's numbers happen to fall.
constexpr std::size_t kMostCogallocLines = 20000;

int boundedCogalloc(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    return cogalloc::runBatch(arguments, out, err, kMostCogallocLines);
}

}  // namespace

std::string checkCogallocBatch(std::string_view bytes)
{
    const Arguments arguments = split(bytes);
    if (!plausibleTrain(arguments))
        return {};
    return checkRun(run(boundedCogalloc, arguments), {0, 1, 2});
}

std::string checkDesignKeyBatch(std::string_view bytes)
{
    const Run r = run(mecora::runDesignKeyBatch, savingToScratch(split(bytes)));
    if (std::string wrong = checkRun(r, {0, 1, 2}); !wrong.empty())
        return wrong;
    return r.status == 0 ? checkSavedDocument() : "";
}

std::string checkSearchSpringBatch(std::string_view bytes)
{
    // The files it writes go into the scratch folder too.
    Arguments arguments = split(bytes);
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "--csv" || arguments[i] == "--json")
            arguments[i + 1] = scratchFile() + (arguments[i] == "--csv" ? ".csv" : ".json");
    const Run r = run(mecora::runSearchSpringBatch, arguments);
    if (std::string wrong = checkRun(r, {0, 1, 2}); !wrong.empty())
        return wrong;
    for (const char* extension : {".csv", ".json"}) {
        std::string bytesWritten;
        const std::string path = scratchFile() + extension;
        if (!common::readWholeFile(path, bytesWritten))
            continue;
        std::remove(path.c_str());
        if (r.status != 0)
            return std::string("a refused search wrote ") + extension;
        if (hasSpecialNumber(bytesWritten))
            return std::string("the search wrote a number that is not one into ") + extension;
        if (std::string(extension) == ".csv" && bytesWritten.rfind("material_row,", 0) != 0)
            return "the CSV does not begin with its header";
    }
    return {};
}

std::string checkDesignSpringBatch(std::string_view bytes)
{
    const Run r = run(mecora::runDesignSpringBatch, savingToScratch(split(bytes)));
    if (std::string wrong = checkRun(r, {0, 1, 2}); !wrong.empty())
        return wrong;
    return r.status == 0 ? checkSavedDocument() : "";
}

}  // namespace fuzzing
