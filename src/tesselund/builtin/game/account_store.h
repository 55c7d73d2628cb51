// Where the built-in authentication handler keeps its accounts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::builtin {

using AuthTable = std::map<std::string, AuthRecord, std::less<>>;

class AccountStore {
public:
    virtual ~AccountStore() = default;

    // Null for a name without an account; valid until the store is next called.
    virtual const AuthRecord* find(std::string_view name) = 0;
    virtual Texts names() = 0;
    // Raises an error for an account that the store could not keep as it is.
    virtual void check(const AuthRecord&) const {}
    // Raises an error when the account did not reach the disk.
    virtual void save(std::string_view name, const AuthRecord& account) = 0;
    virtual bool reload() = 0;
};

// Raises an error when the world has an account file that cannot be read.
std::shared_ptr<AccountStore> open_file_accounts(Core& core);
// Takes over the world's account file, if there is one, when it is first used.
std::shared_ptr<AccountStore> open_key_value_accounts(Core& core);
// Whether the world's key-value store holds an account.
bool has_key_value_accounts(Core& core);

}  // namespace tesselund::builtin
