/*
 * Runs the spring jobs headless. The design job hands everything before "--save FILE" to the
 * spring batch, fills a document as the wizard's last step leaves it and saves it. The search job
 * reads its options and builds a search task. It searches, then sorts and cuts a copy of the hits,
 * prints a summary and writes the listing as CSV to out or to the CSV and JSON files asked for.
 * Exit 0 means done, 1 a malformed command line with its usage, and 2 a refusal or an unwritable
 * file.
 */
#include "springjobs.h"

#include <memory>
#include <ostream>
#include <string>

#include "common/textfile.h"
#include "common/translate.h"
#include "mecora/document/docfile.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springsearchbatch.h"

namespace mecora {

int runDesignSpringBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    // The keys, then --save and the file, last.
    const std::size_t n = arguments.size();
    // n < 2 is tested first, so arguments[n - 2] is never read before the start.
    if (n < 2 || arguments[n - 2] != "--save") {
        err << common::translate("mecora::document", "用法: mecora --design-spring 键=值 ... --save 文件\n")
            << spring::springBatchKeys();
        return 1;
    }
    const std::string& path = arguments[n - 1];
    const spring::SpringBatchResult result =
        spring::designSpringFromArguments({arguments.begin(), arguments.end() - 2});
    // The batch's own nonzero status becomes the exit status, and only status 1 also lists the
    // keys.
    if (result.status != 0) {
        err << result.message << '\n';
        if (result.status == 1)
            err << spring::springBatchKeys();
        return result.status;
    }

    // The document as the wizard leaves it after its final step.
    CMecoraDoc doc;
    doc.BeginSpringDesign();
    // The document gets its own copy of the spring. The chosen material and the wizard state fill
    // the memory-only fields as a wizard run would.
    doc.SetWorkSpring(std::make_unique<CSpring>(*result.spring));
    doc.m_strMaterialChosen = result.spring->m_strMaterial;
    doc.m_springWizard = result.state;
    doc.EndSpringDesign(true);
    if (!saveDocument(doc, path)) {
        err << cannotWriteMessage(path) << '\n';
        return 2;
    }
    return 0;
}

int runSearchSpringBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const spring::SpringSearchArguments a = spring::readSearchArguments(arguments);
    if (a.status != 0) {
        err << a.message << '\n';
        if (a.status == 1)
            err << common::translate("mecora::document",
                                     "用法: mecora --search-spring 键=值 ... [--sort mass|D|Ho|margin] [--limit N] "
                                     "[--csv 文件] [--json 文件]\n")
                << spring::searchBatchUsage();
        return a.status;
    }
    std::string refusal;
    const spring::SearchTask task = spring::searchTaskOf(a.task, a.rows, a.endTypes, refusal);
    // Without seeds there is nothing to search; refusal holds the reason.
    if (task.seeds.empty()) {
        err << refusal << '\n';
        return 2;
    }
    const spring::SearchResult result = spring::searchSprings(task);
    // Sorting and the limit act on a copy. result.hits stays whole, so the summary counts every
    // hit and the JSON gets both lists.
    std::vector<spring::SearchHit> listed = result.hits;
    spring::sortByWord(listed, a.sort);
    // A negative limit keeps everything. A limit of 5 on 12 hits keeps the first 5 after sorting.
    if (a.limit >= 0 && static_cast<std::size_t>(a.limit) < listed.size())
        listed.resize(static_cast<std::size_t>(a.limit));

    const int kind = a.task.record.m_nKind;
    out << common::format(common::translate("mecora::document", "搜索了 %1 个候选方案, 合格的弹簧 %2 个.\n"),
                          {std::to_string(result.space), std::to_string(result.hits.size())});
    if (result.hits.empty())
        out << spring::emptyResultExplanation(result, task) << '\n';
    const std::string csv = spring::searchCsv(listed, kind);
    // The CSV goes to out only when no file is asked for and something is listed.
    if (a.csv.empty() && a.json.empty() && !listed.empty())
        out << csv;
    // The JSON is built only when its path is given. The files are written in order, CSV first,
    // and the first failure stops with exit 2, so a CSV may already be written when the JSON
    // fails.
    const std::pair<const std::string&, std::string> files[] = {
        {a.csv, csv}, {a.json, a.json.empty() ? std::string() : spring::searchJson(task, result, listed)}};
    for (const auto& [path, bytes] : files)
        if (!path.empty() && !common::writeFileAtomically(path, bytes)) {
            err << cannotWriteMessage(path) << '\n';
            return 2;
        }
    return 0;
}

}  // namespace mecora
