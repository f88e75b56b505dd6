/*
 * Opens a document for a batch job and hands it to the job, which gives the exit status: 0 done, 2
 * when the file cannot be opened, holds no such design, or the output cannot be written. The
 * report export writes the key or the spring record's report whichever design the document shows;
 * the two export jobs share exportReportBatch and differ only in the Design they pass. The report
 * job writes the file form of the report to standard output.
 */
#include "docjobs.h"

#include <ostream>

#include "common/translate.h"
#include "mecora/document/docfile.h"
#include "mecora/document/docreport.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keyreport.h"
#include "mecora/spring/springreport.h"

namespace mecora {
namespace {

bool holds(const CMecoraDoc& doc, Design design)
{
    // Tests the committed record of the asked design, not the design the document shows.
    return design == Design::Key ? doc.m_pKey() != nullptr : doc.m_pSpring() != nullptr;
}

// An export of a design the document does not hold.
std::string noDesignMessage(const std::string& path, Design design)
{
    return common::format(design == Design::Key ? common::translate("mecora::document", "文档“%1”中没有键设计。")
                                                : common::translate("mecora::document", "文档“%1”中没有弹簧设计。"),
                          {path});
}

int exportReportBatch(const std::vector<std::string>& arguments, Design design, std::ostream& err)
{
    // at() throws std::out_of_range when fewer than two arguments are given.
    const std::string& path = arguments.at(0);
    const std::string& reportPath = arguments.at(1);
    return withOpenedDocument(path, err, [&](const CMecoraDoc& doc) {
        if (!holds(doc, design)) {
            err << noDesignMessage(path, design) << '\n';
            return 2;
        }
        // Having passed the holds check, a false here can only mean the report file could not be
        // written.
        if (!exportDesignReport(doc, design, reportPath)) {
            err << cannotWriteMessage(reportPath) << '\n';
            return 2;
        }
        return 0;
    });
}

}  // namespace

bool exportDesignReport(const CMecoraDoc& doc, Design design, const std::string& path)
{
    // Repeats the check for callers that do not go through the batch job, such as the menu
    // exports.
    if (!holds(doc, design))
        return false;
    // The committed record: an export runs outside a wizard run, where the working record is
    // the same one.
    return design == Design::Key ? exportKeyReport(doc.m_pKey(), path) : exportSpringReport(doc.m_pSpring(), path);
}

int withOpenedDocument(const std::string& path, std::ostream& err, const std::function<int(const CMecoraDoc&)>& job)
{
    OpenResult opened = openDocument(path);
    // The job never runs on a failed open; err gets the path and the reason.
    if (!opened.doc) {
        err << openFailureMessage(path, opened.error) << '\n';
        return 2;
    }
    return job(*opened.doc);
}

int runReportBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    return withOpenedDocument(arguments.at(0), err, [&out](const CMecoraDoc& doc) {
        // Each line ends with '\n' on out, not with the CR LF of the report's file form.
        for (const std::string& line : documentFileReport(doc))
            out << line << '\n';
        return 0;
    });
}

// out stays unused: the report goes to the file OUT, and only failures are written to err.
int runExportKeyReportBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    return exportReportBatch(arguments, Design::Key, err);
}

int runExportSpringReportBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    return exportReportBatch(arguments, Design::Spring, err);
}

}  // namespace mecora
