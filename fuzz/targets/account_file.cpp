// "auth.txt", which is written anew at every change: no account may be lost or altered by that.
#include "tesselund/builtin/game/account_file.h"

#include "fuzz/targets.h"
#include "tesselund/builtin/game/account_store.h"
#include "tesselund/host/services/journal.h"

namespace tesselund::fuzz {
namespace {

using namespace builtin;

// Where a name comes twice, the later line wins. The journal is dropped on return, so complaints
// about faulty lines are not looked at.
AuthTable accounts_in(std::string_view text) {
    host::Journal log;
    AuthTable accounts;
    read_account_lines(log, text, [&](const std::string& name, const AuthRecord& account) {
        accounts.insert_or_assign(name, account);
    });
    return accounts;
}

void read(std::string_view text) {
    // Tried on the whole input, so that bytes which form no account are covered too.
    require(uri_decode(uri_encode(text)) == text, "a name reads back as it was written");
    for (const auto& [name, account] : accounts_in(text)) {
        // Each account is written and read alone, so a name or field that broke its line into two
        // would show as a wrong count or a missing name.
        const AuthTable again = accounts_in(account_line(name, account));
        require(again.size() == 1 && again.contains(name), "an account keeps its name");
        const AuthRecord& same = again.at(name);
        require(same.password == account.password && same.privileges == account.privileges &&
                    same.last_login == account.last_login,
                "an account reads back as it was written");
    }
}

}  // namespace

Target account_file() {
    return read;
}

}  // namespace tesselund::fuzz
