#pragma once
// The pure code's texts in the program's language (common/translate.h), all in the context
// "splinex". Texts that stand in tables are marked where they stand, so that lupdate finds
// them, and translated where they are used; the marker is Qt's, spelled as Qt spells it, so
// that a window's source may include both.

#include <string>

#include "common/translate.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace splinex {

// A marked text in the program's language.
inline std::string translated(const char* marked) { return common::translate("splinex", marked); }

}  // namespace splinex
