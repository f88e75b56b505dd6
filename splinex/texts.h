#pragma once
// The pure code's texts in the program's language (common/translate.h), all in the context
// "splinex". Texts that stand in tables are marked where they stand, so that lupdate finds
// them (QT_TRANSLATE_NOOP, common/translate.h), and translated where they are used.

#include <string>

#include "common/translate.h"

namespace splinex {

// A marked text in the program's language.
inline std::string translated(const char* marked) { return common::translate("splinex", marked); }

}  // namespace splinex
