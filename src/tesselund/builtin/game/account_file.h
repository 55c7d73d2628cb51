// The text of "auth.txt". Each line is NAME:HASH:PRIVILEGE,PRIVILEGE:LAST_LOGIN.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

std::string auth_file_path(const Core& core);

// A player's name as the file holds it, and back.
std::string uri_encode(std::string_view name);
std::string uri_decode(std::string_view field);

// Nothing for a number that is no date.
std::optional<std::int64_t> to_login_time(std::optional<double> seconds);

// Raises an error for a hash or a privilege that would break out of its field, or not read back as
// it was written.
void check_fits_account_line(const AuthRecord& account);
// With its line feed.
std::string account_line(std::string_view name, const AuthRecord& account);

using AccountVisitor = std::function<void(const std::string& name, const AuthRecord&)>;
// Reports each invalid line on the console, and gives the number of all lines.
int read_account_lines(Log& log, std::string_view text, const AccountVisitor& visit);

}  // namespace tesselund::builtin
