#pragma once
// Texts of the pure code in the language the program runs in. The texts are written in
// Chinese, which is the default; a program that runs in English installs a function that
// looks them up in its translations (Qt's, in common/ui/language.h), and the pure code asks
// through translate() without knowing of Qt. Qt's lupdate finds the texts by the call:
//   common::translate("keybear", "功率不能为负数!")

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for lupdate where it is written into a table or handed on as it is, to be
// translated only where it is shown. The definition is Qt's own, so that a file that includes
// Qt too sees the same macro.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace common {

using TranslateFunction = std::string (*)(const char* context, const char* source);

// The text of `source` in the program's language: `source` itself until a function is installed.
std::string translate(const char* context, const char* source);

// Installs the function that translate() asks; nullptr goes back to the written texts.
void setTranslateFunction(TranslateFunction function);

// The text with its %1, %2 ... replaced by the values, in order: the translated texts put
// the values where their language wants them.
std::string format(std::string text, std::initializer_list<std::string_view> values);

}  // namespace common
