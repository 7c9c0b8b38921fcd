// Ownership of OpenSSL's objects.
#pragma once

#include <openssl/bio.h>

#include <memory>
#include <string>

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

}  // namespace qorva::server
