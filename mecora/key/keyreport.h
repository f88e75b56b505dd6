#pragma once
// The key report: the summary of one key design that the view draws (screen form) and that
// 生成键设计报告 writes as a text file (file form). Both forms have the same lines under
// the same conditions; they differ in wording and spacing.

#include <string>

#include "mecora/base/report.h"
#include "mecora/key/jian.h"

namespace mecora {

ScreenReport keyScreenReport(const JIAN& key);
FileReport keyFileReport(const JIAN& key);

// Writes the file form to `path` in GBK with CR LF line ends, replacing the file only once
// the new one is complete. false, writing nothing, when there is no key record or the file
// cannot be written.
bool exportKeyReport(const JIAN* key, const std::string& path);

}  // namespace mecora
