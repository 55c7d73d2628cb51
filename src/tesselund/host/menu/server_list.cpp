/*
 * Reads a JSON list of servers into two parallel vectors, one with typed fields to show and one
 * with the raw entries, and takes single entries out of the file again. A deletion gets those raw
 * entries back together with a row counted from 1, reads the file afresh and looks for the entry
 * by its whole content, not by its place. Reading turns errors into warnings, while deleting lets
 * them through to the caller.
 */
#include "tesselund/host/menu/server_list.h"

#include <algorithm>

#include "tesselund/platform/files.h"

namespace tesselund::host {
namespace {

Value read_list(const std::filesystem::path& path, const Json& json) {
    const std::string text = read_file(path).value_or("");
    // Blank text would not parse as JSON, so it is read as an empty list.
    std::optional<Value> list = json.parse_json(trim(text).empty() ? "[]" : text);
    if (!list || !list->is_list()) throw Error("it is no JSON list");
    return std::move(*list);
}

FavoriteSpec read_server(const Value& entry) {
    const auto text = [&](const char* name) { return entry[name].text().value_or(""); };
    const auto flag = [&](const char* name) { return entry[name].flag().value_or(false); };
    return {.name = text("name"),
            .address = text("address"),
            .port = entry["port"].number() ? to_text(entry["port"].number()) : text("port"),
            .description = text("description"),
            .clients = entry["clients"].whole(),
            .clients_max = entry["clients_max"].whole(),
            .password = flag("password"),
            .creative = flag("creative"),
            .damage = flag("damage"),
            .pvp = flag("pvp"),
            .playername = entry["playername"].text(),
            .playerpassword = entry["playerpassword"].text()};
}

// What the list shows of a file's entries.
bool is_server(const Value& entry) {
    return entry["address"].text().has_value();
}

}  // namespace

ServerList read_server_list(const std::filesystem::path& path, const SharedServices& services) try {
    const Value list = read_list(path, services.json);
    ServerList read;
    for (const Value& entry : list.items()) {
        if (is_server(entry)) {
            read.servers.push_back(read_server(entry));
            // Pushed together with the server, so that both vectors share their rows. Skipped
            // entries are in neither and take up no row.
            read.entries.push_back(entry);
        } else {
            services.log.warning("Skipping a server without an address in ", path.string());
        }
    }
    return read;
} catch (const Error& error) {
    services.log.warning("Skipping the server list ", path.string(), ": ", error.what());
    return {};
}

bool delete_server(const std::filesystem::path& path, const std::vector<Value>& read, int row,
                   const Json& json) {
    if (row < 1 || row > std::ssize(read)) return false;
    const Value& chosen = read[row - 1];
    // Entries alike cannot be told apart but by their order among themselves.
    const auto alike_before = std::count(read.begin(), read.begin() + row - 1, chosen);
    const Value now = read_list(path, json);
    // With A, B, A read and row 3 chosen, the file must still hold exactly two As. Other entries
    // may have come, gone or moved.
    if (std::ranges::count(now.items(), chosen) != std::ranges::count(read, chosen)) return false;
    Value kept = Value::list();
    std::ptrdiff_t alike = 0;
    for (const Value& entry : now.items()) {
        // The count goes up only at entries equal to the chosen one. For row 3 of A, B, A one A
        // comes before it, so the first A (0) stays and the second (1) is dropped.
        if (entry != chosen || alike++ != alike_before) kept.push(entry);
    }
    const std::optional<std::string> text = json.write_json(kept);
    if (!text) throw Error("a server's texts are not UTF-8");
    replace_file(path, *text + '\n', Readers::owner);
    return true;
}

}  // namespace tesselund::host
