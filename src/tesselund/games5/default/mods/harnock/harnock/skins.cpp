// A player's skin, where an outside module offers one.
#include <filesystem>

#include "tesselund/games5/default/mods/harnock/harnock/internal.h"

namespace tesselund::harnock {
namespace {

// Skin tables may hold a name with or without this ending. Within this file get_player_skin gives
// it without, and the file names that are stored or returned carry it.
constexpr std::string_view PNG = ".png";

std::optional<std::string> entry_for(const TextByPlayer& skins, std::string_view name) {
    const auto found = skins.find(name);
    return found == skins.end() ? std::nullopt : std::optional(found->second);
}

// An entry from the Wardrobe table is returned unchanged, while one from the Skins table gets
// ".png" appended. Nothing comes back if the player has no entry.
std::optional<std::string> model_skin_file(const Armor& armor, std::string_view name) {
    if (const auto* wardrobe = outside_table<Wardrobe>(armor, armor.skin_module)) {
        return entry_for(wardrobe->playerSkins, name);
    }
    const auto* module = outside_table<Skins>(armor, armor.skin_module);
    const auto skin = module ? entry_for(module->skins, name) : std::nullopt;
    if (!skin) return std::nullopt;
    // "simple_skins" skips the type check. With the others, a skin that is not of the model type
    // counts as none, so choose_skin falls back to the default.
    const bool has_types = armor.skin_module != "simple_skins";
    if (has_types && module->get_type(*skin) != Skins::Type::model) return std::nullopt;
    return concat(*skin, PNG);
}

// Stores the file name before set_player_armor runs. The index creates the player's entry if there
// is none yet.
void change_skin(Armor& armor, ObjectRef player, const std::string& name) {
    armor.textures[name].skin = concat(armor.get_player_skin(name), PNG);
    armor.set_player_armor(player);
}

}  // namespace

std::string Armor::get_player_skin(std::string_view name) const {
    std::optional<std::string> skin;
    if (const auto* module = outside_table<Skins>(*this, skin_module)) {
        skin = entry_for(module->skins, name);
    } else if (const auto* wardrobe = outside_table<Wardrobe>(*this, skin_module)) {
        skin = entry_for(wardrobe->playerSkins, name);
        // An entry "a.png" becomes "a", so that callers can append ".png" or "_preview.png"
        // without doubling the ending.
        if (skin && skin->ends_with(PNG)) skin->resize(skin->size() - PNG.size());
    }
    return skin.value_or(default_skin);
}

std::optional<std::string> Armor::get_preview(std::string_view name) const {
    if (skin_module != "skins") return std::nullopt;
    return get_player_skin(name) + "_preview.png";
}

// A "player_<name>.png" in the textures folder of "player_textures" wins over the skin module, and
// the default comes last.
std::string choose_skin(const Armor& armor, std::string_view name) {
    if (const auto folder = armor.core.modules.get_modpath("player_textures")) {
        std::string file = concat("player_", name, PNG);
        // With an error code, exists() reports a failure as false instead of throwing, and the
        // search goes on.
        std::error_code unreadable;
        if (std::filesystem::exists(*folder + "/textures/" + file, unreadable)) return file;
    }
    return model_skin_file(armor, name).value_or(concat(armor.default_skin, PNG));
}

void follow_skin_changes(Armor& armor, ObjectRef player, const Fields& fields) {
    for (const auto& [field, text] : fields) {
        if (!contains(field, "skins_set")) continue;
        // The skin module may see the form only after this.
        armor.core.time.after(0, [&armor, player, name = player.get_player_name()] {
            change_skin(armor, player, name);
        });
    }
}

}  // namespace tesselund::harnock
