// Opening a document: the archive, its GBK strings, the new document's own texts and the
// check of its report. It runs for every file opened and for every input the document fuzz
// target tries, so it must stay in the tens of microseconds.

#include <benchmark/benchmark.h>

#include "mecora/document/docfile.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keybatch.h"
#include "mecora/spring/springbatch.h"

namespace {

using mecora::CMecoraDoc;
using mecora::CSpring;

std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string keyDocument()
{
    std::string error;
    const auto request = mecora::parseDesignKeyArguments(
        {"5002", "60", "100", "1", "--power", "10", "--speed", "1000", "--save", "k"}, error);
    CMecoraDoc doc;
    doc.BeginKeyDesign();
    doc.SetWorkKey(mecora::designKeyHeadless(*request).key);
    doc.EndKeyDesign(true);
    return asText(mecora::documentBytes(doc));
}

std::string springDocument()
{
    const auto designed = mecora::spring::designSpringFromArguments({"material=8", "kind=extension", "condition=2",
                                                                     "F2=500", "lambda2=40", "F1=200", "lambda1=10",
                                                                     "fatigue=100000", "static=1", "hook=1"});
    CMecoraDoc doc;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>(*designed.spring));
    doc.EndSpringDesign(true);
    return asText(mecora::documentBytes(doc));
}

void load(benchmark::State& state, const std::string& bytes)
{
    if (!mecora::loadDocument(bytes).doc)
        state.SkipWithError("the document does not open");
    for (auto _ : state)
        benchmark::DoNotOptimize(mecora::loadDocument(bytes));
}

void OpenKeyDocument(benchmark::State& state) { load(state, keyDocument()); }
BENCHMARK(OpenKeyDocument);

void OpenSpringDocument(benchmark::State& state) { load(state, springDocument()); }
BENCHMARK(OpenSpringDocument);

}  // namespace
