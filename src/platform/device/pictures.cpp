/*
 * Fetches pictures through httpGet, checks and shrinks them, and keeps the bytes as they were
 * received, under the SHA-256 of their address. A cached file passes through the same decoder as a
 * download, so a damaged one merely leads to a new request.
 */
#include "platform/device/pictures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>

#include "platform/device/files.h"

namespace qorva {
namespace {

constexpr std::size_t kMaxBytes = 4 << 20;
constexpr int kMaxSide = 4096;
constexpr int kKeptSide = 512;
constexpr int kMaxCachedFiles = 400;

void keep(const std::filesystem::path& file, const QByteArray& bytes) {
    writeFileAtomically(file, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    QDir folder(file.parent_path());
    // The list runs from newest to oldest, so with 403 files the last three go. A cache hit does
    // not rewrite its file, which makes age count from the download and not from the last use.
    for (const QString& oldest : folder.entryList(QDir::Files, QDir::Time).mid(kMaxCachedFiles)) folder.remove(oldest);
}

}  // namespace

QImage decodePicture(const QByteArray& bytes) {
    // The format is settled here, so that a stranger's bytes never reach any other decoder.
    const char* format = bytes.startsWith("\x89PNG")    ? "png"
                         : bytes.startsWith("\xFF\xD8") ? "jpeg"
                         : bytes.startsWith("GIF8")     ? "gif"
                                                        : nullptr;
    if (!format) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // This comes from the header, before any pixels are decoded, so an oversized picture is
    // refused without making room for it. An unreadable header gives an invalid size, which counts
    // as empty.
    const QSize size = reader.size();
    const int longest = std::max(size.width(), size.height());
    if (size.isEmpty() || longest > kMaxSide) return {};
    // Only ever shrinks: 2048 x 1024 becomes 512 x 256, while 300 x 200 stays as it is.
    if (longest > kKeptSide) reader.setScaledSize(size.scaled(kKeptSide, kKeptSide, Qt::KeepAspectRatio));
    return reader.read();
}

TaskHandle PictureCache::fetch(Scope& scope, const std::string& url, Done done) {
    const auto file =
        folder_ / QCryptographicHash::hash(QByteArray::fromStdString(url), QCryptographicHash::Sha256).toHex().data();
    // A missing file reads as no bytes, which match no format and give a null image.
    const QImage cached = decodePicture(QByteArray::fromStdString(readFile(file).value_or("")));
    if (cached.isNull()) return request(scope, url, file, std::move(done));
    return scope.invoke("picture", 0, [cached, done = std::move(done)] { done({.picture = cached}); });
}

void PictureCache::clear() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

TaskHandle PictureCache::download(Scope& scope, const std::string& url, Done done) {
    return request(scope, url, {}, std::move(done));
}

TaskHandle PictureCache::request(Scope& scope, const std::string& url, std::filesystem::path keepAs, Done done) {
    auto decode = [keepAs = std::move(keepAs), done = std::move(done)](const HttpResponse& response) {
        if (!response.ok()) return done({.error = response.error});
        const QImage picture = decodePicture(response.body);
        if (picture.isNull()) return done({.error = "the answer is not a usable picture"});
        // An empty path, as download() passes, means that nothing is written.
        if (!keepAs.empty()) keep(keepAs, response.body);
        done({.picture = picture});
    };
    return httpGet(scope, host_, {.url = url, .maxBytes = kMaxBytes}, std::move(decode));
}

}  // namespace qorva
