// Ownership of OpenSSL's objects, and small conveniences over them.
#pragma once

#include <openssl/bio.h>
#include <openssl/sha.h>

#include <array>
#include <boost/algorithm/hex.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace qorva::server {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;
using OwnedBio = Owned<BIO, BIO_free_all>;

// What has been written to a memory BIO.
inline std::string contentOf(BIO& memory) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(&memory, &data);
    return {data, static_cast<std::size_t>(size)};
}

inline std::string sha256InHex(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    std::string hex;
    boost::algorithm::hex_lower(digest, std::back_inserter(hex));
    return hex;
}

}  // namespace qorva::server
