/*
 * Turns a file's bytes into a document through the archive and maps each way that can fail to an
 * OpenError, so the window and the batch jobs report the same failures. Saving runs the same
 * Serialize on an empty archive and writes the bytes it gets. The message functions turn a path
 * and an error into the translated UTF-8 texts the user sees.
 */
#include "docfile.h"

#include "common/archive.h"
#include "common/textfile.h"
#include "common/translate.h"
#include "mecora/document/reportsanity.h"

namespace mecora {

OpenResult loadDocument(const std::string& bytes)
{
    auto doc = std::make_unique<CMecoraDoc>();
    // An empty document is saved as an empty file; such a file is not read at all.
    if (bytes.empty())
        return {std::move(doc), OpenError::None};
    common::Archive ar(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    try {
        doc->Serialize(ar);
    } catch (const UnknownDesignError&) {
        return {nullptr, OpenError::UnknownKind};
    } catch (const common::ArchiveError&) {
        return {nullptr, OpenError::Damaged};
    }
    // An archive that reads to its end is still refused as Damaged when its report check fails.
    if (!reportIsSensible(*doc))
        return {nullptr, OpenError::Damaged};
    return {std::move(doc), OpenError::None};
}

OpenResult openDocument(const std::string& path)
{
    std::string bytes;
    // Only an unreadable file gives Unreadable; an existing empty file reads as zero bytes and
    // opens as an empty document.
    if (!common::readWholeFile(path, bytes))
        return {nullptr, OpenError::Unreadable};
    return loadDocument(bytes);
}

std::vector<std::uint8_t> documentBytes(CMecoraDoc& doc)
{
    common::Archive ar;
    // Serialize both reads and writes, so the document cannot be const here.
    doc.Serialize(ar);
    return ar.bytes();
}

bool saveDocument(CMecoraDoc& doc, const std::string& path)
{
    const std::vector<std::uint8_t> bytes = documentBytes(doc);
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!common::writeFileAtomically(path, view))
        return false;
    // A failed write leaves the modified flag as it was, so the document still counts as unsaved.
    doc.SetModified(false);
    return true;
}

std::string openFailureMessage(const std::string& path, OpenError error)
{
    switch (error) {
    case OpenError::Unreadable:
        return common::format(common::translate("mecora::document", "无法打开文件“%1”：文件不存在或不能读取。"),
                              {path});
    case OpenError::Damaged:
        return common::format(common::translate("mecora::document", "无法打开文档“%1”：文件已损坏或不完整。"), {path});
    case OpenError::UnknownKind:
        return common::format(
            common::translate("mecora::document", "无法打开文档“%1”：它不是已知版本的 Mecora 设计文件。"), {path});
    // None has no message; the empty string is returned.
    case OpenError::None: break;
    }
    return {};
}

std::string saveFailureMessage(const std::string& path)
{
    return common::format(common::translate("mecora::document", "无法保存文档“%1”：文件不能写入，原来的文件保持不变。"),
                          {path});
}

std::string cannotWriteMessage(const std::string& path)
{
    return common::format(common::translate("mecora::document", "无法写入文件“%1”。"), {path});
}

}  // namespace mecora
