#pragma once
// The spring side's texts in the program's language. The pure code writes them in Chinese
// under the one context "mecora::spring": common::translate("mecora::spring", "...") where a
// text is used, QT_TRANSLATE_NOOP("mecora::spring", "...") where a table holds it, and
// springText() translates such a table entry where it is shown.

#include <string>

#include "common/translate.h"

namespace mecora::spring {

// A text marked with QT_TRANSLATE_NOOP("mecora::spring", ...), in the program's language.
inline std::string springText(const char* text) { return common::translate("mecora::spring", text); }

}  // namespace mecora::spring
