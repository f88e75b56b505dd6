#pragma once
// Conversion between the UTF-8 text that every program keeps in memory and the GBK
// (Windows code page 936) bytes of the files the programs read and write.
//
// Neither direction ever fails or throws:
//  - utf8ToGbk: a character that GBK cannot hold, and every byte that is not part of a
//    well-formed UTF-8 sequence, becomes one '?'.
//  - gbkToUtf8: every byte that does not start a valid GBK character (a stray trail byte,
//    a lead byte cut off at the end of the text) becomes U+FFFD, the replacement character.
// Plain ASCII passes through both directions unchanged.

#include <string>
#include <string_view>

namespace common {

std::string utf8ToGbk(std::string_view utf8);
std::string gbkToUtf8(std::string_view gbk);

}  // namespace common
