#include "tesselund/host/parts.h"

#include "tesselund/host/mapgen/generator.h"
#include "tesselund/host/storage/world_database.h"

namespace tesselund::host {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse_world(const EngineOptions& options, const Error& error) {
    throw Error(
        concat("The world ", options.world_path.string(), " could not be opened: ", error.what()));
}

std::string checked_database(const EngineOptions& options) try {
    check_database_files(options.world_path);
    return (options.world_path / DATABASE_FILE).string();
} catch (const Error& error) {
    refuse_world(options, error);
}

// A world's land is made by one generator. Another, or one that is not there, would fill in the
// rest of the map with land that does not fit, and a typing error would make a new world of a
// kind that nobody asked for.
void require_generator(std::string_view name, std::string_view given_in) {
    const Texts known = generator_names();
    if (std::ranges::count(known, name) > 0) return;
    throw Error(concat(given_in, " names the map generator ", quote(name),
                       ", which does not exist; there are ", join(known, ", ")));
}

// The database is checked before anything is written beside it.
WorldConfig open_world(Database& database, const Settings& settings,
                       const EngineOptions& options) try {
    std::optional<WorldConfig> config = read_world_config(options.world_path);
    if (config) require_generator(config->mg_name, (options.world_path / CONFIG_FILE).string());
    // It may come to hold password hashes.
    const fs::path file = options.world_path / DATABASE_FILE;
    if (std::error_code unchecked; fs::file_size(file, unchecked) == 0) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, unchecked);
    }
    prepare_world_database(database);
    if (config) return *config;
    // Another seed or generator would fill in the rest of the map with land that does not fit.
    if (database.query("SELECT 1 FROM clock").next()) throw Error("its world.conf is missing");
    config = new_world_config(settings, options.seed);
    require_generator(config->mg_name, concat(settings.origin_of("mg_name"), ": mg_name"));
    write_world_config(options.world_path, *config);
    return *config;
} catch (const Error& error) {
    refuse_world(options, error);
}

}  // namespace

Parts::Parts(Journal& its_journal, SettingsFile& its_settings, EngineOptions its_options)
    : journal(its_journal),
      settings(its_settings),
      options(std::move(its_options)),
      database(checked_database(options)),
      config(open_world(database, settings, options)) {
    journal.log_to_file(options.world_path / LOG_FILE);
}

Parts::~Parts() {
    journal.log_to_file("");
}

void Parts::load_area(Area area) {
    const Area blocks = blocks_of(area);
    if (loader.is_too_large(blocks)) throw Error("The area is too large to load at once");
    loader.load_all(blocks);
    loader.introduce_new_blocks();
}

void Parts::settle() {
    players.remove_kicked();
    loader.introduce_new_blocks();
    active_blocks.update();
    inventories.update_craft_results();
    objects.destroy_removed();
}

Position Parts::spawn_point() {
    if (!spawn_point_) spawn_point_ = generator->find_spawn();
    return *spawn_point_;
}

}  // namespace tesselund::host
