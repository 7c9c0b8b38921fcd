/*
 * Maps each provider to the fixed name by which auth.cpp sends and recognises it.
 */
#include "platform/cloud/account.h"

namespace qorva::cloud {

std::string_view providerName(Provider provider) {
    switch (provider) {
        case Provider::Facebook: return "facebook";
        case Provider::Google: return "google";
        case Provider::Apple: return "apple";
    }
    return {};
}

}  // namespace qorva::cloud
