#pragma once
// What the report exports and the batch jobs that read a document have in common: open the
// file, pick the record, write its report. 生成键设计报告 and 生成弹簧设计报告 use the
// export; --export-key-report, --export-spring-report, --report and --pdf are built on it.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

class CMecoraDoc;

// The two designs a document can hold.
enum class Design { Key, Spring };

// Writes the report text file of the document's key or spring record, whatever design the
// document is about, so that a document that went on to a spring design can still give its
// key's report. False when the document has no such record or the file cannot be written.
bool exportDesignReport(const CMecoraDoc& doc, Design design, const std::string& path);

// Opens FILE and gives the status `job` returns for its document; 2 with the open-failure
// message on `err` when FILE cannot be opened.
int withOpenedDocument(const std::string& path, std::ostream& err, const std::function<int(const CMecoraDoc&)>& job);

// mecora --report FILE: the report the view shows, in the form of its text file, one line to
// a line of standard output. 0 done; 2 when FILE cannot be opened.
int runReportBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// mecora --export-key-report FILE OUT, --export-spring-report FILE OUT: the text file that
// 生成键设计报告 or 生成弹簧设计报告 writes. 0 written; 2 when FILE cannot be opened, holds no
// such design, or OUT cannot be written.
int runExportKeyReportBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int runExportSpringReportBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace mecora
