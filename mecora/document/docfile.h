#pragma once
// Opening and saving a document file, for the window and the batch mode alike.

#include <memory>
#include <string>
#include <vector>

#include "mecora/document/mecoradoc.h"

namespace mecora {

enum class OpenError {
    None,
    Unreadable,   // the file cannot be read at all
    Damaged,      // the archive ends before the design is complete, or its report would be nonsense
    UnknownKind,  // not a design of a kind and version this program knows
};

struct OpenResult {
    std::unique_ptr<CMecoraDoc> doc;  // null unless error is None
    OpenError error = OpenError::None;
};

// A new document loaded from the bytes of a file. Zero bytes is the empty document.
OpenResult loadDocument(const std::string& bytes);
OpenResult openDocument(const std::string& path);

// The archive of the document: what a save writes.
std::vector<std::uint8_t> documentBytes(CMecoraDoc& doc);

// Writes the document beside its file and replaces the file only when that succeeded, so a
// failed save keeps the previous file. Marks the document unchanged on success.
bool saveDocument(CMecoraDoc& doc, const std::string& path);

// The messages the user sees when a file cannot be opened or saved (UTF-8).
std::string openFailureMessage(const std::string& path, OpenError error);
std::string saveFailureMessage(const std::string& path);

// What a batch job says of an output file it cannot write.
std::string cannotWriteMessage(const std::string& path);

}  // namespace mecora
