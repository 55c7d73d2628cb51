#include "tesselund/host/menu/server_list.h"

#include "tesselund/platform/files.h"

namespace tesselund::host {
namespace {

Value read_list(const std::filesystem::path& path, const Json& json) {
    const std::string text = read_file(path).value_or("");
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

std::vector<FavoriteSpec> read_server_list(const std::filesystem::path& path,
                                           const SharedServices& services) try {
    const Value list = read_list(path, services.json);
    std::vector<FavoriteSpec> servers;
    for (const Value& entry : list.items()) {
        if (is_server(entry)) {
            servers.push_back(read_server(entry));
        } else {
            services.log.warning("Skipping a server without an address in ", path.string());
        }
    }
    return servers;
} catch (const Error& error) {
    services.log.warning("Skipping the server list ", path.string(), ": ", error.what());
    return {};
}

void delete_server(const std::filesystem::path& path, int row, const Json& json) {
    const Value read = read_list(path, json);
    Value kept = Value::list();
    int rows = 0;
    for (const Value& entry : read.items()) {
        if (!is_server(entry) || ++rows != row) kept.push(entry);
    }
    if (rows < row || row < 1) return;
    const std::optional<std::string> text = json.write_json(kept);
    if (!text) throw Error("a server's texts are not UTF-8");
    replace_file(path, *text + '\n');
}

}  // namespace tesselund::host
