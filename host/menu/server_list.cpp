/*
 * Turns the user's saved servers from JSON into FavoriteSpec records and back. Both ways begin
 * with the same parsing step, but the reader turns its error into a warning and an empty list,
 * while the writer lets it pass to the caller before anything is overwritten. A write replaces the
 * whole list, so the caller has to pass the servers to keep along with a new one.
 */
#include "host/menu/server_list.h"

#include "platform/files.h"

namespace tesselund::host {
namespace {

// A missing file and one of white space alone both count as "[]". Other JSON, such as an object,
// is refused.
Value read_list(const std::filesystem::path& path, const Json& json) {
    const std::string text = read_file(path).value_or("");
    std::optional<Value> list = json.parse_json(trim(text).empty() ? "[]" : text);
    if (!list || !list->is_list()) throw Error("it is no JSON list");
    return std::move(*list);
}

// A text or flag that is missing or of another type becomes empty or false. The port may be a
// number or a text in the file but is held as text, so the next save writes it as text.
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

// Here `password` is a mere flag. The player's own password is `playerpassword`, which must stay
// out of this record.
Value to_value(const FavoriteSpec& server) {
    return Value::record({{"name", server.name},
                          {"address", server.address},
                          {"port", server.port},
                          {"description", server.description},
                          {"clients", server.clients},
                          {"clients_max", server.clients_max},
                          {"password", server.password},
                          {"creative", server.creative},
                          {"damage", server.damage},
                          {"pvp", server.pvp},
                          {"playername", server.playername}});
}

}  // namespace

std::vector<FavoriteSpec> read_server_list(const std::filesystem::path& path,
                                           const SharedServices& services) try {
    const Value list = read_list(path, services.json);
    std::vector<FavoriteSpec> servers;
    for (const Value& entry : list.items()) {
        // The address is the one field that an entry must have. Its lack costs this entry alone,
        // whereas an error from the file or its parsing drops the whole list below.
        if (entry["address"].text()) {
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

void write_server_list(const std::filesystem::path& path, const std::vector<FavoriteSpec>& servers,
                       const Json& json) {
    read_list(path, json);  // A damaged file still holds servers that the user can rescue.
    Value list = Value::list();
    for (const FavoriteSpec& server : servers) list.push(to_value(server));
    // The text is complete before the file is touched, so a failure here leaves the old list in
    // place.
    const std::optional<std::string> text = json.write_json(list);
    if (!text) throw Error("a server's texts are not UTF-8");
    std::error_code unchecked;  // The write reports what is wrong.
    std::filesystem::create_directories(path.parent_path(), unchecked);
    replace_file(path, *text + '\n');
}

}  // namespace tesselund::host
