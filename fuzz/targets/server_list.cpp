// A list of servers as favorites.json holds it, and the deletion of each of its servers.
#include "tesselund/host/menu/server_list.h"

#include "fuzz/targets.h"
#include "tesselund/host/services/journal.h"
#include "tesselund/host/services/settings_file.h"
#include "tesselund/host/services/worldless.h"
#include "tesselund/platform/files.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::fuzz {
namespace {

// Rows past these show nothing new.
constexpr int ROWS_DELETED = 4;

class Lists {
public:
    // Reads the list, then deletes rows one at a time, each from a fresh copy of the file, and
    // compares what is left with the entries first read. An empty list ends after the first check.
    void read(std::string_view text) {
        replace_file(path_, text);
        const host::ServerList list = host::read_server_list(path_, services_);
        require(list.servers.size() == list.entries.size(), "each server has its entry");
        for (int row = 1; row <= std::min(std::ssize(list.entries), std::ptrdiff_t(ROWS_DELETED));
             ++row) {
            // The deletion before this one changed the file, while `row` counts in the list as
            // first read.
            replace_file(path_, text);
            try {
                // A broken promise is no `Error`, so the catch below does not swallow it.
                require(host::delete_server(path_, list.entries, row, services_.json),
                        "a server of the file as it was read can be deleted");
            } catch (const Error&) {
                continue;  // Texts that are no UTF-8 cannot be written back.
            }
            std::vector<Value> kept = list.entries;
            // Rows count from 1: row 1 erases the first entry.
            kept.erase(kept.begin() + row - 1);
            require(host::read_server_list(path_, services_).entries == kept,
                    "a deletion takes the server chosen and keeps the others as they were");
        }
        // The journal outlives the input, and would otherwise gather the events of them all.
        journal_.take_events();
    }

private:
    // The order of these members matters: the path is made from the folder, and the services from
    // the journal and the settings above them.
    testing::ScratchFolder folder_;
    std::filesystem::path path_ = folder_.path() / "favorites.json";
    host::Journal journal_;
    host::SettingsFile settings_;
    host::WorldlessServices worldless_{journal_};
    SharedServices services_ = worldless_.with(settings_);
};

}  // namespace

Target server_list() {
    const auto lists = std::make_shared<Lists>();
    return [lists](std::string_view text) { lists->read(text); };
}

}  // namespace tesselund::fuzz
