/*
 * Translates between account records and lines of text. Names are escaped, so they may hold a
 * colon or a line break, while the hash and the privileges go in as they are and have to fit,
 * which check_fits_account_line() tells. Reading splits the text into lines and fields and hands
 * the valid accounts to a visitor in the order of the file, so what a repeated name means is left
 * to the caller.
 */
#include "tesselund/builtin/game/account_file.h"

#include <charconv>
#include <cmath>

#include "tesselund/builtin/game/privileges.h"

namespace tesselund::builtin {
namespace {

// Positions between the colons, used as indices, so their order is part of the file's format.
enum Field { name_field, password_field, privileges_field, last_login_field };

// Some 28,000 years, which the standard calendar still covers.
constexpr double FURTHEST_LOGIN = 9e11;

// The byte that "%XX" at the front of the text stands for.
std::optional<char> read_escape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned byte = 0;
    const char* const end = text.data() + 3;
    // Both digits must be hexadecimal: "%4G" stops at the G and is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return char(byte);
}

// Needs at least three fields, which read_account_lines() has made sure of.
AuthRecord read_account(const Texts& fields) {
    AuthRecord account = {fields[password_field], string_to_privs(fields[privileges_field])};
    // White space alone between commas, or before the line end, names no privilege.
    account.privileges.erase("");
    if (fields.size() > last_login_field) {
        account.last_login = to_login_time(to_number(fields[last_login_field]));
    }
    return account;
}

}  // namespace

std::string auth_file_path(const Core& core) {
    return core.server.get_worldpath() + "/auth.txt";
}

std::string uri_encode(std::string_view name) {
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    std::string field;
    for (const char c : name) {
        if (is_word_character(c) || c == '-') {
            field += c;
        } else if (c == ' ') {
            field += '+';
        } else {
            // A char may be negative, which would index before the digits. A colon is 58, or 3 *
            // 16 + 10, and becomes "%3A".
            const auto byte = std::uint8_t(c);
            field += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
        }
    }
    return field;
}

// A percent sign that begins no escape stands for itself. "%41+b" gives "A b".
std::string uri_decode(std::string_view field) {
    std::string name;
    while (!field.empty()) {
        const std::optional<char> escaped = read_escape(field);
        name += escaped.value_or(field[0] == '+' ? ' ' : field[0]);
        field.remove_prefix(escaped ? 3 : 1);
    }
    return name;
}

std::optional<std::int64_t> to_login_time(std::optional<double> seconds) {
    if (!seconds || std::abs(*seconds) > FURTHEST_LOGIN) return std::nullopt;
    // Rounds towards the past: 12.9 gives 12, and -0.5 gives -1.
    return std::int64_t(std::floor(*seconds));
}

void check_fits_account_line(const AuthRecord& account) {
    if (account.password.find_first_of(":\r\n") != std::string::npos) {
        throw Error("A password hash may hold no colon and no line break");
    }
    for (const std::string& privilege : account.privileges) {
        if (privilege.find_first_of(":,\r\n") != std::string::npos) {
            throw Error(concat("The privilege ", quote(privilege),
                               " holds a colon, a comma or a line break"));
        }
        if (privilege.empty() || trim(privilege) != privilege)
            throw Error(concat("The privilege ", quote(privilege),
                               " is empty, or begins or ends with white space"));
    }
}

// An account without a login ends in an empty field, so the line still has four.
std::string account_line(std::string_view name, const AuthRecord& account) {
    return concat(uri_encode(name), ":", account.password, ":", privs_to_string(account.privileges),
                  ":", account.last_login ? to_text(*account.last_login) : "", "\n");
}

int read_account_lines(Log& log, std::string_view text, const AccountVisitor& visit) {
    Texts lines = split(text, "\n", EmptyPieces::keep);
    // The line feed at the end leaves one empty piece, which is no line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();

    int number = 0;
    for (const std::string& line : lines) {
        // Blank lines count too, so the number in a message is the line's place in the file.
        ++number;
        if (line.empty()) continue;
        const Texts fields = split(line, ":", EmptyPieces::keep);
        // The login may be missing, but "anna:hash" has only two fields and is invalid.
        if (fields.size() <= privileges_field || fields[name_field].empty()) {
            log.print(concat("Invalid line in auth.txt:", number, " ", quote(line)));
        } else {
            visit(uri_decode(fields[name_field]), read_account(fields));
        }
    }
    return number;
}

}  // namespace tesselund::builtin
