/*
 * Holds the settings as constant tables and turns them into the entries that setting_types
 * returns. Four arrays of Declaration, one to a chapter, mix headings and settings in the order in
 * which they are to appear, and CHAPTERS names the arrays and puts them in order. setting_types
 * walks them and lets entry_of convert each row, while is_secret_setting searches the same tables
 * directly. The tables are constexpr, so neither function depends on an earlier call or on the
 * current value of a setting.
 */
#include "tesselund/builtin/mainmenu/setting_types.h"

#include <span>

namespace tesselund::builtin::mainmenu {
namespace {

// Rows may be written by position, so the order of the fields is part of the tables: values stands
// sixth and secret seventh, which is why default_password passes "" before its true. A new field
// belongs at the end; in the middle it would shift the texts of such rows, and since the
// neighbours are string views too, that could still compile. The views point at string literals,
// so nothing has to keep the texts alive.
struct Declaration {
    // A default of "" is none.
    std::string_view key, type, default_value, title, meaning;
    // The values of an "enum", parted by commas.
    std::string_view values;
    // The value is never shown or logged.
    bool secret = false;
    // On the example of a family of keys: what each of them ends with.
    std::string_view family_ending;
};

// A heading uses the row type of the settings, so that one array can hold both in order. Its title
// sits in key and the type "category" alone tells it apart, so a search for a key has to look at
// the type as well.
constexpr Declaration heading(std::string_view title) {
    return {.key = title, .type = "category"};
}

// The defaults are text whatever the type says, and nothing here parses them, so a mistyped number
// still compiles. "86400" is 24 * 3600 seconds, one day, and "72" makes a day last 24 * 60 / 72 =
// 20 minutes. The default of an "enum" is spelled like one of its values, as "biomes" is.
constexpr Declaration SERVER[] = {
    heading("Play"),
    {"creative_mode", "bool", "false", "Creative mode",
     "Players take any item from the creative inventory and keep what they place."},
    {"enable_damage", "bool", "true", "Damage", "Players can be hurt, and monsters hunt them."},
    {"enable_pvp", "bool", "true", "Player versus player", "Players can hurt each other."},
    {"static_spawnpoint", "position", "", "Static spawn point",
     "Where new players appear and dead ones return, as \"x,y,z\"."},
    {"item_entity_ttl", "float", "86400", "Life of dropped items",
     "Seconds until a loose item vanishes; 0 or less for never.\n"
     "What a player drops lasts ten years, whatever this says."},

    heading("Accounts"),
    {"name", "string", "", "Player name",
     "The name to join with. On a server, the administrator, who holds every privilege."},
    {"default_privs", "string", "interact,shout", "Default privileges",
     "The privileges of a new account."},
    {"default_privs_creative", "string", "", "Default privileges in creative mode",
     "When set, the privileges of a new account while creative_mode is on."},
    {"basic_privs", "string", "interact,shout", "Basic privileges",
     "What a holder of the privilege basic_privs may grant and revoke."},
    {"default_password", "string", "", "Default password",
     "The password of an account that is made by granting it a privilege.", "", true},
    {"auth_kv", "bool", "false", "Accounts in the database",
     "Keep the accounts in the key-value store. An auth.txt is imported once."},
    {"enable_rollback_recording", "bool", "false", "Rollback recording",
     "Record the nodes that players change, for /rollback and /rollback_check."},

    heading("World"),
    {"mg_name", "enum", "biomes", "Map generator", "The generator of a new world.",
     "biomes,v6,indev,void"},
    {"fixed_map_seed", "string", "", "Map seed",
     "The seed of a new world; empty for a random one."},
    {"mg_params", "string", "", "Terrain layers",
     "The generator's terrain layers as JSON. While it is empty the game writes its own."},
    {"map_generation_limit", "int", "31000", "Teleport limit",
     "How far from the origin, along each axis, /teleport may send a player."},
    {"time_speed", "float", "72", "Time speed",
     "How much faster than real time the day passes: at 72 it lasts 20 minutes."},
    {"active_block_range", "int", "2", "Active block range",
     "The blocks of 16 nodes on each side of a player in which the world lives."},
    {"server_map_save_interval", "float", "5", "Save interval", "Game seconds between two saves."},

    heading("Climate and liquids"),
    {"weather", "bool", "false", "Weather",
     "Heat and humidity govern growth, fire, melting and freezing, and it snows and rains."},
    {"liquid_real", "bool", "false", "Real liquid",
     "Liquids keep their amount as they flow, rain fills them, and large blasts melt nodes."},
    {"flowing_sand_disable", "int", "0", "Flowing soil",
     "0: dirt, sand and gravel flow like a thick liquid. 1: they lie still.\n"
     "2: they flow, but wash nothing away."},
    {"cloud_height", "int", "120", "Cloud height", "No snow or rain falls above this height."},
    {"void_heat", "float", "20", "Heat of the void", "The heat everywhere in a \"void\" world."},
    {"void_humidity", "float", "50", "Humidity of the void",
     "The humidity everywhere in a \"void\" world."},

    heading("Development"),
    {"mod_debugging", "bool", "false", "Recipe checker",
     "Report the recipes that name items which are not registered."},
    {"profiler.load", "bool", "false", "Profiler",
     "Measure the time that each chat command takes, and log it at the shutdown."},
};

// Some defaults hang together. share_bones_time_early has "300" because its meaning while unset is
// a quarter of share_bones_time, 1200 / 4, so a change to the one calls for a change to the other.
// "true" for enable_fire agrees in the same way with "false" for disable_fire. enable_tnt has no
// default, as its state while unset depends on the kind of game. The row mobs_animal:cow_chance
// names its fields, so it can skip the default, values and secret and still reach family_ending,
// the last one.
constexpr Declaration MODULES[] = {
    heading("Fire and explosives"),
    {"enable_fire", "bool", "true", "Fire",
     "Fire spreads and burns. While this is unset, disable_fire decides."},
    {"disable_fire", "bool", "false", "No fire", "The older opposite of enable_fire."},
    {"enable_tnt", "bool", "", "TNT",
     "TNT can be made and lit. While unset, it is on in a singleplayer game only."},
    {"tnt_radius", "float", "3", "TNT radius", "The radius of one TNT's blast."},
    {"tnt_radius_max", "float", "25", "Largest blast radius",
     "The radius that a blast may grow to by taking in more TNT."},
    {"tnt_time_max", "float", "3", "Longest blast", "The seconds of work that one blast may take."},

    heading("Stairs"),
    {"enable_stairs_replace_abm", "bool", "false", "Convert old stairs",
     "Turn the upside-down stairs and slabs of old worlds into today's."},

    heading("Creatures"),
    {"only_peaceful_mobs", "bool", "false", "Only peaceful creatures",
     "Monsters are removed as soon as they appear."},
    {"mob_difficulty", "float", "1", "Difficulty",
     "Multiplies the hit points and the damage of every creature."},
    {"mobs_disable_blood", "bool", "false", "No blood", "A creature that is hit does not bleed."},
    {"mobs_spawn_protected", "int", "1", "No spawning in protected land",
     "1 keeps creatures from spawning in protected places."},
    {"remove_far_mobs", "bool", "false", "Remove far creatures",
     "Untamed creatures are removed when their land is unloaded, rather than by age."},
    {.key = "mobs_animal:cow_chance",
     .type = "int",
     .title = "Spawn chance",
     .meaning = "Each kind has such a key, its name and \"_chance\": it spawns with chance 1 in "
                "this.\n0 stops it from spawning. While unset, the kind's own chance holds.",
     .family_ending = "_chance"},

    heading("Protection"),
    {"protector_radius", "int", "5", "Protection radius",
     "The reach of a protection block along each axis, at most 100."},
    {"protector_hurt", "int", "0", "Hurt trespassers",
     "The hit points that a refused player loses."},
    {"protector_flip", "bool", "false", "Turn trespassers", "A refused player is turned around."},
    {"protector_drop", "bool", "false", "Disarm trespassers",
     "A refused player drops the wielded item."},
    {"protector_pvp", "bool", "false", "No fights in protected land",
     "Players inside protected land cannot be hurt by other players."},
    {"protector_pvp_spawn", "int", "0", "No fights at the spawn point",
     "With protector_pvp: how far around the spawn point players cannot hurt each other."},

    heading("Bones"),
    {"bones_mode", "enum", "bones", "Belongings at death",
     "Whether a dead player's items wait in bones, are dropped or are kept.", "bones,drop,keep"},
    {"share_bones_time", "float", "1200", "Bones sharing time",
     "Seconds until anybody may take from bones; 0 for never."},
    {"share_bones_time_early", "float", "300", "Earlier sharing in protected land",
     "How many seconds sooner that is where the dead player may not build.\n"
     "While unset, a quarter of share_bones_time."},
};

// Two pairs are easily confused: address and remote_port are for joining a server, bind_address
// and port for hosting one. The multiplayer tab also writes the first pair, when a row is chosen,
// a server is joined or a favourite is deleted. Remembered places count from 1, so a default of
// "1" is the first item of its list.
constexpr Declaration MENU[] = {
    heading("Frame"),
    {"main_menu_script", "enum", "", "Menu",
     "The tabbed menu (tq_init) or the simple one. While unset, the platform decides.",
     "tq_init,init,init_simple"},
    {"main_menu_game_mgr", "bool", "false", "Games tab", "Show the tab \"Games\"."},
    {"main_menu_mod_mgr", "bool", "false", "Mods tab", "Show the tab \"Mods\"."},
    {"default_game", "string", "default", "Default game", "The first value of menu_last_game."},

    heading("Servers"),
    {"address", "string", "", "Server address", "The server to join."},
    {"remote_port", "int", "", "Remote port", "The port of the server to join."},
    {"public_serverlist", "bool", "false", "Public server list",
     "List the public servers in place of the favourites."},
    {"serverlist_file", "path", "", "Server list file", "The JSON file of the public servers."},
    {"port", "int", "", "Server port", "The port to host on."},
    {"bind_address", "string", "", "Bind address", "The address to host on; empty for all."},
    {"server_announce", "bool", "false", "Announce server",
     "Put a hosted server on the public list."},

    heading("What the menu remembers"),
    {"main_menu_tab", "string", "singleplayer", "Last tab", "The tab last chosen."},
    {"main_menu_last_game_idx", "int", "1", "Last game", "Its place in the list of games."},
    {"menu_last_game", "string", "", "Last hosted game", "Set when the server tab is first shown."},
    {"mainmenu_last_selected_world", "int", "", "Last world", "Its place in the list of worlds."},
    {"mainmenu_last_selected_TP", "int", "1", "Last texture pack", "Its row in the list of packs."},
};

// The titles of the on-off settings repeat the captions in tab_settings.cpp as separate literals,
// so a rewording has to be made in both. The same goes for the rule under "Shaders": over there
// the other six entries name enable_shaders as the setting that they need. farmesh is an "int"
// although a check box controls it, which stores 3 for on and 0 for off.
constexpr Declaration CLIENT[] = {
    heading("Interface"),
    {"enable_node_highlighting", "bool", "false", "Node Highlighting",
     "Light up the pointed node."},
    {"hotbar_cycling", "bool", "false", "Hotbar Cycling", "The last slot leads on to the first."},
    {"enable_minimap", "bool", "false", "Show minimap", "Show a small map of the surroundings."},
    {"minimap_shape_round", "bool", "false", "Minimap shape round",
     "A round map, not a square one."},

    heading("Graphics"),
    {"video_driver", "string", "", "Video driver",
     "With direct3d8 or direct3d9 there are no shaders."},
    {"texture_path", "path", "", "Texture pack", "The folder of the texture pack; empty for none."},
    {"mip_map", "bool", "false", "Mip-Mapping", "Draw far textures from smaller copies."},
    {"anisotropic_filter", "bool", "false", "Anisotropic Filtering",
     "Keep slanted textures sharp."},
    {"bilinear_filter", "bool", "false", "Bi-Linear Filtering", "Blend a texture's pixels."},
    {"trilinear_filter", "bool", "false", "Tri-Linear Filtering", "Blend between its copies too."},
    {"smooth_lighting", "bool", "false", "Smooth Lighting", "Blend the light between nodes."},
    {"new_style_leaves", "bool", "false", "Fancy trees", "Leaves can be seen through."},
    {"opaque_water", "bool", "false", "Opaque Water", "Water cannot be seen through."},
    {"connected_glass", "bool", "false", "Connected glass", "Neighbouring glass shares one frame."},
    {"enable_3d_clouds", "bool", "false", "3D Clouds", "Clouds have a thickness."},
    {"farmesh", "int", "0", "Farmesh (dev)", "Draw far land coarsely. The menu writes 3 for on."},
    {"enable_particles", "bool", "false", "Enable Particles", "Draw smoke, rain and the like."},

    heading("Shaders"),
    {"enable_shaders", "bool", "false", "Shaders", "Needed by all the others of this group."},
    {"enable_bumpmapping", "bool", "false", "Bumpmapping", "Light surfaces by their relief."},
    {"enable_parallax_occlusion", "bool", "false", "Parallax Occlusion", "Give that relief depth."},
    {"generate_normalmaps", "bool", "false", "Generate Normalmaps", "Guess it from the textures."},
    {"enable_waving_water", "bool", "false", "Waving Water", "Water has waves."},
    {"enable_waving_leaves", "bool", "false", "Waving Leaves", "Leaves sway."},
    {"enable_waving_plants", "bool", "false", "Waving Plants", "Plants sway."},
};

// The span lets arrays of different lengths stand in one list. It does not own the rows; it relies
// on the arrays above, which last as long as the program.
struct Chapter {
    std::string_view title;
    std::span<const Declaration> declarations;
};

// Both functions below reach the settings through this list alone, so a new array has no effect
// until it is named here. The order of the lines is the order of the chapters in the result.
constexpr Chapter CHAPTERS[] = {
    {"Server", SERVER},
    {"Modules", MODULES},
    {"Main menu", MENU},
    {"Client (kept for an engine that draws; the console does not)", CLIENT},
};

// Copies one row into an entry. The secret flag is not carried over, so code that holds an entry
// has to ask is_secret_setting with the entry's name before it shows a value.
SettingTypeEntry entry_of(const Declaration& declared) {
    SettingTypeEntry entry = {.type = std::string(declared.type),
                              .name = std::string(declared.key)};
    // A heading is done once it has its name and level. Level 1 sets it apart from the chapter's
    // own category, which setting_types adds without giving a level.
    if (entry.is_category()) {
        entry.level = 1;
        return entry;
    }
    entry.readable_name = declared.title;
    entry.comment = declared.meaning;
    entry.default_value = declared.default_value;
    // "bones,drop,keep" becomes three values. A setting without such a list, or without a family
    // ending in the next step, leaves that part of the entry as it was created.
    if (!declared.values.empty()) entry.values = split(declared.values, ",");
    if (!declared.family_ending.empty()) entry.family_ending = declared.family_ending;
    return entry;
}

}  // namespace

// The first row with the key decides, so a key should stand in the tables once. The comparison is
// exact: of a family only the example itself is found, and its siblings fall through to the false
// at the end. At present default_password is the one row that gives true.
bool is_secret_setting(std::string_view key) {
    for (const Chapter& chapter : CHAPTERS) {
        for (const Declaration& declared : chapter.declarations) {
            // Without the test of the type, a heading whose title equals a key would answer for
            // that setting if it came first; so the search passes over headings.
            if (declared.key == key && declared.type != "category") return declared.secret;
        }
    }
    return false;
}

// After a change to this file, run `./run --document-settings` in the project's root. It writes
// tesselund.conf.example and the translation stub anew.
SettingTypes setting_types() {
    SettingTypes entries;
    for (const Chapter& chapter : CHAPTERS) {
        // An entry does not say which chapter it belongs to; its position does. The list begins
        // with the category "Server", then the category "Play" at level 1, then creative_mode, so
        // entries must not be sorted or inserted out of turn.
        entries.push_back({.type = "category", .name = std::string(chapter.title)});
        for (const Declaration& declared : chapter.declarations)
            entries.push_back(entry_of(declared));
    }
    return entries;
}

}  // namespace tesselund::builtin::mainmenu
