// Password hashes: salted Argon2id strings, and "" for the empty password.
#pragma once

#include <string>
#include <string_view>

namespace tesselund::host {

std::string hash_password(std::string_view password);
bool password_matches(const std::string& hash, std::string_view password);

}  // namespace tesselund::host
