#include "platform/cloud/secret_file.h"

#include "platform/cloud/errors.h"
#include "platform/device/files.h"

namespace qorva::cloud {

std::string SecretFile::load() const {
    return readFile(file_).value_or("");
}

void SecretFile::save(const std::string& text) const {
    std::error_code failure;
    if (text.empty()) std::filesystem::remove(file_, failure);
    if (failure || (!text.empty() && !writeFileAtomically(file_, text))) kLog.error("Cannot write ", file_);
}

}  // namespace qorva::cloud
