/*
 * Draws the on-off settings in columns from constant tables and writes back the boxes that the
 * player toggles. tab_settings gives each group a heading and each entry a line;
 * handle_settings_buttons goes through the same GROUPS, finds an entry's box by its field and
 * passes the new state to toggle. is_live serves both, so an entry is greyed and ignored under the
 * same condition. A new check box needs only a new table row, unless its setting is not a plain
 * bool.
 */
#include <span>
#include <vector>

#include "tesselund/builtin/mainmenu/tabs.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"

namespace tesselund::builtin::mainmenu {
namespace {

// field names the check box in the form and setting the key that it changes; the two may differ,
// as cb_mipmapping and mip_map do.
struct Entry {
    std::string_view field, setting, caption;
    // Greyed out while this setting is off.
    std::string_view needs;
};

constexpr Entry UI[] = {
    {"cb_enable_node_highlighting", "enable_node_highlighting", "Node Highlighting"},
    {"cb_hotbar_cycling", "hotbar_cycling", "Hotbar Cycling"},
    {"cb_enable_minimap", "enable_minimap", "Show minimap"},
    {"cb_minimap_shape_round", "minimap_shape_round", "Minimap shape round", "enable_minimap"},
};

constexpr Entry GRAPHICS[] = {
    {"cb_mipmapping", "mip_map", "Mip-Mapping"},
    {"cb_anisotrophic", "anisotropic_filter", "Anisotropic Filtering"},
    {"cb_bilinear", "bilinear_filter", "Bi-Linear Filtering"},
    {"cb_trilinear", "trilinear_filter", "Tri-Linear Filtering"},
    {"cb_smooth_lighting", "smooth_lighting", "Smooth Lighting"},
    {"cb_fancy_trees", "new_style_leaves", "Fancy trees"},
    {"cb_opaque_water", "opaque_water", "Opaque Water"},
    {"cb_connected_glass", "connected_glass", "Connected glass"},
    {"cb_3d_clouds", "enable_3d_clouds", "3D Clouds"},
    {"cb_farmesh", "farmesh", "Farmesh (dev)"},
};

constexpr Entry EFFECTS[] = {
    {"cb_particles", "enable_particles", "Enable Particles"},
    {"cb_shaders", "enable_shaders", "Shaders"},
};

constexpr Entry ENVIRONMENT[] = {
    {"cb_liquid_real", "liquid_real", "Real Liquid"},
    {"cb_weather", "weather", "Weather"},
    {"cb_bumpmapping", "enable_bumpmapping", "Bumpmapping", "enable_shaders"},
    {"cb_parallax", "enable_parallax_occlusion", "Parallax Occlusion", "enable_shaders"},
    {"cb_generate_normalmaps", "generate_normalmaps", "Generate Normalmaps", "enable_shaders"},
    {"cb_waving_water", "enable_waving_water", "Waving Water", "enable_shaders"},
    {"cb_waving_leaves", "enable_waving_leaves", "Waving Leaves", "enable_shaders"},
    {"cb_waving_plants", "enable_waving_plants", "Waving Plants", "enable_shaders"},
};

struct Group {
    std::string_view title;
    std::span<const Entry> entries;
};

constexpr Group GROUPS[] = {
    {"UI settings", UI},
    {"Graphics settings", GRAPHICS},
    {"Effects settings", EFFECTS},
    {"Enviroment settings", ENVIRONMENT},
};

constexpr int ROWS_PER_COLUMN = 23;
constexpr XY ROW_SIZE = {5.5, 0.45};
constexpr std::string_view TITLE_COLOR = "#ffffff", GREYED_COLOR = "#888888";

// The rows are counted from 0 through all columns.
XY place_of(int row) {
    const int column = row / ROWS_PER_COLUMN;
    return {4 + column * ROW_SIZE.x, row % ROWS_PER_COLUMN * ROW_SIZE.y};
}

// A check box has no colour of its own here, so headings and greyed captions are drawn as text
// lists of one line, with the colour put before the text.
Form coloured_line(int row, std::string_view color, std::string_view text) {
    return text_list(place_of(row), ROW_SIZE, "", {concat(color, translate(text))}, {}, true);
}

bool is_live(const Entry& entry, const Settings& settings) {
    return entry.needs.empty() || settings.is_on(entry.needs);
}

Form entry_line(int row, const Entry& entry, const Settings& settings) {
    if (!is_live(entry, settings)) return coloured_line(row, GREYED_COLOR, entry.caption);
    return Form().checkbox(place_of(row), entry.field, translate(entry.caption),
                           settings.is_on(entry.setting));
}

bool driver_lacks_shaders(const Menu& menu) {
    const std::string driver = menu.setting_text("video_driver");
    return driver == "direct3d8" || driver == "direct3d9";
}

// Two settings are special. farmesh holds a number, so on is stored as "3". enable_shaders is
// forced to "false" under a driver without shaders, with a message that tells the player why.
void toggle(Menu& menu, const Entry& entry, bool on) {
    if (entry.setting == "farmesh") {
        menu.settings.set(entry.setting, on ? "3" : "0");
    } else if (entry.setting == "enable_shaders" && driver_lacks_shaders(menu)) {
        menu.settings.set(entry.setting, "false");
        menu.gamedata.errormessage =
            translate("To enable shaders the OpenGL driver needs to be used.");
    } else {
        menu.settings.set(entry.setting, to_text(on));
    }
}

}  // namespace

Form tab_settings(Menu& menu) {
    Form form;
    int row = 0;
    for (const Group& group : GROUPS) {
        // Leaves a blank row before a group, except at the top of a column. The first group fills
        // rows 0 to 4, row 5 stays empty and the next heading stands in row 6.
        if (row % ROWS_PER_COLUMN != 0) ++row;
        form.add(coloured_line(row++, TITLE_COLOR, group.title));
        for (const Entry& entry : group.entries) form.add(entry_line(row++, entry, menu.settings));
    }
    return form.button({4, 11}, BUTTON_SIZE, "btn_change_keys", translate("Change keys"));
}

void handle_settings_buttons(Menu& menu, const Fields& fields) {
    // A greyed entry was drawn as no check box, so no form that was shown sends a value for it.
    std::vector<const Entry*> live;
    // The live entries are gathered before anything is toggled. If one form turns enable_shaders
    // off and also changes cb_waving_water, testing inside the second loop would lose the later
    // change, though its box was on the page. The pointers stay valid because the tables are
    // constant.
    for (const Group& group : GROUPS) {
        for (const Entry& entry : group.entries) {
            if (is_live(entry, menu.settings)) live.push_back(&entry);
        }
    }
    for (const Entry* entry : live) {
        if (const auto on = checkbox_state(fields, entry->field)) toggle(menu, *entry, *on);
    }
    if (fields.contains("btn_change_keys")) menu.services.show_keys_menu();
}

}  // namespace tesselund::builtin::mainmenu
