/*
 * Reads whole files, and replaces them through a temporary file. Failure shows as nullopt or
 * false, with no reason given.
 */
#include "platform/device/files.h"

#include <QFile>
#include <QSaveFile>

namespace qorva {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) return std::nullopt;
    return source.readAll().toStdString();
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(file.parent_path(), reportedByOpen);
    QSaveFile target(QString::fromStdString(file));
    const auto size = static_cast<qint64>(content.size());
    // Permissions are narrowed before the first byte is written, and commit() puts the new file in
    // place only after a full write.
    return target.open(QIODevice::WriteOnly) && target.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           target.write(content.data(), size) == size && target.commit();
}

}  // namespace qorva
