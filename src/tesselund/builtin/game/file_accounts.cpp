// Accounts held in memory, with "auth.txt" written anew at every change.

#include <system_error>

#include "tesselund/builtin/game/account_file.h"
#include "tesselund/builtin/game/account_store.h"
#include "tesselund/platform/files.h"

namespace tesselund::builtin {
namespace {

class FileAccounts final : public AccountStore {
public:
    explicit FileAccounts(Core& core)
        : core_(core), path_(auth_file_path(core)), world_(core.server.get_worldpath()) {
        read();
    }

    const AuthRecord* find(std::string_view name) override {
        const auto found = auth_table_.find(name);
        return found == auth_table_.end() ? nullptr : &found->second;
    }

    Texts names() override {
        Texts names;
        for (const auto& [name, account] : auth_table_) names.push_back(name);
        return names;
    }

    void check(const AuthRecord& account) const override { check_fits_account_line(account); }

    // A change that cannot be written is not made, in memory either: it was told as failed, and a
    // new account would let its player in, to be lost at the end. While the world's folder is not
    // the one that the file was read from, nothing is written: it would go over the accounts of
    // another folder, or nowhere.
    void save(std::string_view name, const AuthRecord& account) override {
        world_.check("The accounts are not written: ");
        AuthTable changed = auth_table_;
        changed.insert_or_assign(std::string(name), account);
        std::string text;
        for (const auto& [player, record] : changed) text += account_line(player, record);
        replace_file(path_, text, Readers::owner);
        auth_table_ = std::move(changed);
    }

    bool reload() override {
        try {
            read();
            return true;
        } catch (const Error& error) {
            core_.log.error(error.what());
            return false;
        }
    }

private:
    // Nor are the accounts of another folder read: once the world's own is back, the next change
    // would write them over its accounts.
    void read() {
        world_.check("The accounts are not read: ");
        const std::optional<std::string> text = read_file(path_);
        if (!text) {
            const auto reason = std::make_error_code(std::errc::no_such_file_or_directory);
            core_.log.info(path_, " could not be opened for reading (", reason.message(),
                           "); assuming new world");
            return;
        }
        auth_table_.clear();
        read_account_lines(core_.log, *text,
                           [&](const std::string& name, const AuthRecord& account) {
                               auth_table_.insert_or_assign(name, account);
                           });
        core_.server.notify_authentication_modified();
    }

    Core& core_;
    std::string path_;
    // The folder that the file was read from.
    const PathIdentity world_;
    AuthTable auth_table_;
};

}  // namespace

std::shared_ptr<AccountStore> open_file_accounts(Core& core) {
    return std::make_shared<FileAccounts>(core);
}

}  // namespace tesselund::builtin
