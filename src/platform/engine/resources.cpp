/*
 * Finds packaged files by name in a sorted index of the mounted package. The index is built at the
 * first lookup and not renewed, so mount() must come before it.
 */
#include "platform/engine/resources.h"

#include <QDirIterator>
#include <QResource>
#include <cstring>
#include <filesystem>
#include <map>

namespace qorva::resources {
namespace {

using Index = std::map<std::string, QString, std::less<>>;

const Index& index() {
    static const Index all = [] {
        const QString root = QStringLiteral(":/resources/");
        Index files;
        for (QDirIterator walk(root, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
            const QString file = walk.next();
            // ":/resources/cards/sa.png" becomes "cards/sa". Files that differ only in their
            // ending share a name, and the last one visited wins.
            files[file.left(file.lastIndexOf('.')).mid(root.size()).toStdString()] = file;
        }
        return files;
    }();
    return all;
}

}  // namespace

bool mount() {
    std::error_code unknown;
    // Two levels up from the program: /opt/x/bin/app leads to /opt/x. The error code keeps a
    // failed read from throwing.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path().parent_path();
    return QResource::registerResource(QString::fromStdString(prefix / "share/qorva/qorva.rcc"));
}

std::optional<QString> locate(std::string_view path) {
    const auto found = index().find(path);
    return found == index().end() ? std::nullopt : std::optional(found->second);
}

bool exists(std::string_view path) {
    return index().contains(path);
}

std::vector<std::string> list(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> names;
    // Names with a common prefix are neighbours in the sorted map, so the walk can stop at the
    // first other one.
    for (auto each = index().lower_bound(prefix); each != index().end() && each->first.starts_with(prefix); ++each) {
        if (each->first.find('/', prefix.size()) == std::string::npos)
            names.push_back(each->first.substr(prefix.size()));
    }
    // Compares runs of digits as numbers, so "a2" comes before "a10".
    std::ranges::sort(names, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

}  // namespace qorva::resources
