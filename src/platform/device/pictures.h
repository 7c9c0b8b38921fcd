#pragma once

#include <QImage>
#include <filesystem>

#include "platform/device/http.h"

namespace qorva {

// A PNG, JPEG or GIF of a sane size, scaled down to what a screen needs; a null image for anything else.
QImage decodePicture(const QByteArray& bytes);

struct PictureResult {
    // Null when there is an error.
    QImage picture;
    std::string error;
};

// Other people's pictures, by their http or https address. Results arrive as httpGet's do.
class PictureCache {
public:
    using Done = std::function<void(PictureResult)>;

    PictureCache(Host& host, std::filesystem::path folder) : host_(host), folder_(std::move(folder)) {}

    // From the disk if it was fetched before. Only what decoded as a picture is kept.
    TaskHandle fetch(Scope& scope, const std::string& url, Done done);
    // Past the cache.
    TaskHandle download(Scope& scope, const std::string& url, Done done);
    // Empties the cache.
    void clear();

private:
    TaskHandle request(Scope& scope, const std::string& url, std::filesystem::path keepAs, Done done);

    Host& host_;
    std::filesystem::path folder_;
};

}  // namespace qorva
