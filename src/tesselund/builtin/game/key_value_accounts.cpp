// Accounts in the key-value store, a record for each, read when they are first needed.

#include <algorithm>
#include <filesystem>

#include "tesselund/builtin/game/account_file.h"
#include "tesselund/builtin/game/account_store.h"
#include "tesselund/builtin/key_value_storage.h"
#include "tesselund/platform/files.h"

namespace tesselund::builtin {
namespace {

constexpr std::string_view AUTH_DB = "players_auth";
constexpr std::string_view AUTH_PREFIX = "auth_";

Value to_record(const AuthRecord& account) {
    Value privileges = Value::record();
    for (const std::string& privilege : account.privileges) privileges.set(privilege, true);
    return Value::record({
        {"password", account.password},
        {"privileges", privileges},
        {"last_login", account.last_login},
    });
}

// A text that is no JSON, or no record with a text "password", is refused as damaged: to read it as
// no account would let anybody take the name and write over it, and to read it as the empty
// password would open the account to anybody.
AuthRecord to_account(std::string_view name, const std::optional<Value>& record) {
    const std::optional<std::string> password =
        record ? (*record)["password"].text() : std::nullopt;
    if (!password) {
        throw Error(concat("The account of player '", name,
                           "' is damaged, and is kept as it is until it is mended"));
    }
    AuthRecord account = {*password, {}, to_login_time((*record)["last_login"].number())};
    for (const Value::Field& privilege : (*record)["privileges"].fields()) {
        if (privilege.value != Value(false)) account.privileges.insert(privilege.name);
    }
    return account;
}

class KeyValueAccounts final : public AccountStore {
public:
    explicit KeyValueAccounts(Core& core) : core_(core), world_(core.server.get_worldpath()) {}

    const AuthRecord* find(std::string_view name) override {
        import_once();
        return name.empty() ? nullptr : read_auth(name);
    }

    Texts names() override {
        import_once();
        Texts names;
        for (const std::string& key : core_.key_value_store.keys(AUTH_DB)) {
            if (key.starts_with(AUTH_PREFIX)) names.push_back(key.substr(AUTH_PREFIX.size()));
        }
        for (const auto& [name, account] : unconverted_) names.push_back(name);
        return names;
    }

    void save(std::string_view name, const AuthRecord& account) override {
        import_once();
        auth_table_.erase(std::string(name));
        if (!write(name, to_record(account))) {
            throw Error(concat("The account of player '", name, "' could not be stored"));
        }
    }

    bool reload() override {
        import_once();
        auth_table_.clear();
        core_.server.notify_authentication_modified();
        return true;
    }

private:
    const AuthRecord* read_auth(std::string_view name) {
        if (const auto cached = auth_table_.find(name); cached != auth_table_.end())
            return &cached->second;
        if (const std::optional<std::string> text = stored_text(name)) {
            return &auth_table_.emplace(name, to_account(name, core_.json.parse_json(*text)))
                        .first->second;
        }
        const auto waiting = unconverted_.find(name);
        return waiting == unconverted_.end() ? nullptr : &waiting->second;
    }

    std::optional<std::string> stored_text(std::string_view name) {
        return core_.key_value_store.get(AUTH_DB, concat(AUTH_PREFIX, name));
    }

    // A record that JSON cannot hold is logged without the password's hash.
    bool write(std::string_view name, const Value& record) {
        Value shown = record;
        shown.set("password", Value());
        return kv_put(core_, concat(AUTH_PREFIX, name), record, AUTH_DB, shown);
    }

    // While the file cannot be read every operation fails, or its names would be free to take. So
    // does it while a folder is in the world's place: its accounts are another world's.
    void import_once() {
        if (imported_) return;
        world_.check("The accounts are not imported: ");
        const std::string path = auth_file_path(core_);
        if (const std::optional<std::string> text = read_file(path)) {
            core_.log.action("Converting auth to kv ", path, " ");
            const int lines = read_account_lines(core_.log, *text,
                                                 std::bind_front(&KeyValueAccounts::convert, this));
            move_aside(path, lines);
        }
        imported_ = true;
    }

    void convert(const std::string& name, const AuthRecord& account) {
        // A damaged record is kept too.
        if (stored_text(name)) {
            core_.print(concat("Player [", name, "] already converted, skipping"));
            return;
        }
        Value record = to_record(account);
        record.set("name", name);
        if (!write(name, record)) unconverted_.emplace(name, account);
    }

    void move_aside(const std::string& path, int lines) {
        if (!unconverted_.empty()) {
            core_.log.error(unconverted_.size(), " accounts could not be stored; ", path,
                            " is kept, and is converted again at the next start");
            return;
        }
        std::error_code error;
        std::filesystem::rename(path, path + ".old", error);
        if (error) {
            core_.log.error(path,
                            " was converted, but could not be moved aside: ", error.message());
        } else {
            core_.log.action("Converted ", lines, " players. auth.txt renamed to auth.txt.old ");
        }
    }

    Core& core_;
    // The folder whose auth.txt is imported.
    const PathIdentity world_;
    // A cache: the records that were read, and not saved since.
    AuthTable auth_table_;
    // Accounts of the file that the store refused. They still belong to their players.
    AuthTable unconverted_;
    bool imported_ = false;
};

}  // namespace

std::shared_ptr<AccountStore> open_key_value_accounts(Core& core) {
    return std::make_shared<KeyValueAccounts>(core);
}

bool has_key_value_accounts(Core& core) {
    return std::ranges::any_of(core.key_value_store.keys(AUTH_DB),
                               [](std::string_view key) { return key.starts_with(AUTH_PREFIX); });
}

}  // namespace tesselund::builtin
