/*
 * Builds the module's settings from defaults and up to two armor.conf files. read_settings starts
 * from defaults that depend on the installed modules, then applies the file in the module's folder
 * and the one in the world's, so the world has the last word. apply_file finds each assigned name
 * in SETTINGS and lets the field's type choose the assign function that checks and stores the
 * value. A value that does not fit ends the reading with an Error.
 */
#include "tesselund/games5/default/mods/harnock/harnock/settings.h"

#include <variant>

#include "tesselund/platform/files.h"
#include "tesselund/platform/serialize.h"

namespace tesselund::harnock {
namespace {

using Materials = decltype(ArmorSettings::ARMOR_MATERIALS);
using HotNodes = decltype(ArmorSettings::ARMOR_FIRE_NODES);

// The kind of member pointer decides which assign is called, so a setting of a new type needs both
// an alternative in the variant and an overload of assign.
struct Setting {
    std::string_view name;
    std::variant<double ArmorSettings::*, bool ArmorSettings::*, Materials ArmorSettings::*,
                 HotNodes ArmorSettings::*>
        field;
};

constexpr Setting SETTINGS[] = {
    {"ARMOR_INIT_DELAY", &ArmorSettings::ARMOR_INIT_DELAY},
    {"ARMOR_INIT_TIMES", &ArmorSettings::ARMOR_INIT_TIMES},
    {"ARMOR_BONES_DELAY", &ArmorSettings::ARMOR_BONES_DELAY},
    {"ARMOR_UPDATE_TIME", &ArmorSettings::ARMOR_UPDATE_TIME},
    {"ARMOR_DROP", &ArmorSettings::ARMOR_DROP},
    {"ARMOR_DESTROY", &ArmorSettings::ARMOR_DESTROY},
    {"ARMOR_LEVEL_MULTIPLIER", &ArmorSettings::ARMOR_LEVEL_MULTIPLIER},
    {"ARMOR_HEAL_MULTIPLIER", &ArmorSettings::ARMOR_HEAL_MULTIPLIER},
    {"ARMOR_RADIATION_MULTIPLIER", &ArmorSettings::ARMOR_RADIATION_MULTIPLIER},
    {"ARMOR_MATERIALS", &ArmorSettings::ARMOR_MATERIALS},
    {"ARMOR_FIRE_PROTECT", &ArmorSettings::ARMOR_FIRE_PROTECT},
    {"ARMOR_FIRE_NODES", &ArmorSettings::ARMOR_FIRE_NODES},
};

// What the value should have been, where it does not fit.
using Expected = std::optional<std::string_view>;

Expected assign(double& number, const Value& value) {
    if (!value.number()) return "a number";
    number = *value.number();
    return std::nullopt;
}

Expected assign(bool& flag, const Value& value) {
    // A value of nothing switches a flag off, while for a number it is refused.
    if (!value.flag() && !value.is_nothing()) return "true or false";
    flag = value.flag().value_or(false);
    return std::nullopt;
}

Expected assign(Materials& materials, const Value& value) {
    constexpr std::string_view shape = "a table of material = \"ingredient\"";
    if (!value.is_table() || !value.items().empty()) return shape;
    // A file's table replaces the whole earlier one instead of adding to it. A bad entry further
    // on leaves it half filled, but the Error from apply_file then discards the settings.
    materials.clear();
    for (const Value::Field& material : value.fields()) {
        if (!material.value.text()) return shape;
        materials[material.name] = *material.value.text();
    }
    return std::nullopt;
}

Expected assign(HotNodes& nodes, const Value& value) {
    constexpr std::string_view shape = "a list of {\"node\", protection, damage}";
    if (!value.is_table() || !value.fields().empty()) return shape;
    nodes.clear();
    for (const Value& item : value.items()) {
        const std::vector<Value>& row = item.items();
        // A row has exactly three values: {"some:node", 3, 4} asks for a fire protection of 3 and
        // otherwise costs 4 hp per second.
        if (row.size() != 3 || !row[0].text() || !row[1].number() || !row[2].number()) return shape;
        nodes.push_back({*row[0].text(), *row[1].number(), *row[2].number()});
    }
    return std::nullopt;
}

// A missing file and an unreadable one both read as empty, so they assign nothing and the settings
// stay as they were.
std::string text_if_readable(const std::string& path) {
    try {
        return read_file(path).value_or("");
    } catch (const Error&) {
        return "";
    }
}

void apply_file(ArmorSettings& settings, const std::string& folder) {
    const std::string path = folder + "/armor.conf";
    for (const Assignment& line : read_assignments(text_if_readable(path), path)) {
        for (const Setting& setting : SETTINGS) {
            // A name that is not in SETTINGS matches nothing and is passed over.
            if (setting.name != line.name) continue;
            const auto assign_to = [&](auto field) { return assign(settings.*field, line.value); };
            if (const Expected expected = std::visit(assign_to, setting.field)) {
                throw Error(concat(path, ":", line.line, ": ", line.name, " must be ", *expected));
            }
        }
    }
}

}  // namespace

ArmorSettings read_settings(Core& core) {
    const Modules& modules = core.modules;
    ArmorSettings settings = {.ARMOR_DROP = modules.is_installed("bones"),
                              .ARMOR_FIRE_PROTECT = modules.is_installed("ethereal")};
    if (const auto folder = modules.get_modpath(ARMOR_MOD_NAME)) apply_file(settings, *folder);
    apply_file(settings, core.server.get_worldpath());

    // Comes after both files, so that neither can bring back a material whose module is absent.
    if (!modules.is_installed("moreores")) settings.ARMOR_MATERIALS.erase("mithril");
    if (!modules.is_installed("ethereal")) settings.ARMOR_MATERIALS.erase("crystal");
    return settings;
}

}  // namespace tesselund::harnock
