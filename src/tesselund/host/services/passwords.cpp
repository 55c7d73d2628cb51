/*
 * Hashes passwords with libsodium and checks them against stored hashes, keeping the empty
 * password apart as the empty hash.
 */
#include "tesselund/host/services/passwords.h"

#include <sodium.h>

#include "tesselund/platform/error.h"

namespace tesselund::host {

std::string hash_password(std::string_view password) {
    if (password.empty()) return "";
    char hash[crypto_pwhash_STRBYTES];
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0 || crypto_pwhash_str_alg(hash, password.data(), password.size(),
                                                   crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                                   crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw Error("The password could not be hashed");
    }
    return hash;
}

bool password_matches(const std::string& hash, std::string_view password) {
    // An empty side matches only another empty one and never reaches the verifier.
    if (hash.empty() || password.empty()) return hash.empty() && password.empty();
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace tesselund::host
