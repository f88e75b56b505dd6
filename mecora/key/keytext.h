#pragma once
// Marks a text of the key design for Qt's lupdate where it is written into a table or handed
// on as it is, and translated (common::translate, with the same context) only where it is
// shown. The pure code does not include Qt; the definition is Qt's own, so that a file that
// includes both sees the same macro.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
