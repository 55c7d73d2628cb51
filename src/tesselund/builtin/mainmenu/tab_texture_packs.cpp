/*
 * Builds the tab that lists texture packs with a preview of the chosen one, and stores a newly
 * picked pack in the settings. Drawing and handling share no variable: the handler writes
 * `texture_path` and the row number, and the next drawing reads both back. Both sides get their
 * rows from `texture_packs`, so that a row number means the same pack in each.
 */
#include <filesystem>

#include "tesselund/builtin/mainmenu/tabs.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"
#include "tesselund/platform/files.h"

namespace tesselund::builtin::mainmenu {
namespace {

constexpr std::string_view NO_PACK = "None";

// Puts "None" in front after dropping "base", so folders "base" and "stone" become the rows "None"
// and "stone".
Texts filter_texture_pack_list(Texts folders) {
    std::erase(folders, "base");
    folders.emplace(folders.begin(), NO_PACK);
    return folders;
}

Texts texture_packs(const MenuServices& services) {
    return filter_texture_pack_list(services.get_dirlist(services.get_texturepath(), true));
}

std::optional<std::string> information_about(const std::string& pack_folder) {
    try {
        return read_file(pack_folder + "/info.txt");
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

Form tab_texture_packs(Menu& menu) {
    Form form;
    form.label({4, 0.5}, translate("Select texture pack:"));
    form.add(text_list({4, 1}, {11, 5}, "TPs", texture_packs(menu.services),
                       row_in_setting(menu.settings, "mainmenu_last_selected_TP").value_or(1)));

    const std::string folder = menu.setting_text("texture_path");
    // With no pack chosen there is nothing to preview, so the form ends after the list.
    if (folder.empty()) return form;
    std::string screenshot = folder + "/screenshot.png";
    // The overload with an error code does not throw, so a path that can't be examined also falls
    // back to the placeholder image.
    if (std::error_code unreadable; !std::filesystem::exists(screenshot, unreadable)) {
        screenshot = menu.defaulttexturedir + "no_screenshot.png";
    }
    const std::string text =
        information_about(folder).value_or(translate("No information available"));
    return form.image({4, 6.5}, {5, 4}, screenshot).add(read_only_text({9.3, 6.5}, {6, 4}, text));
}

void handle_texture_pack_buttons(Menu& menu, const Fields& fields) {
    const std::optional<int> row = menu.services.get_selected_row("TPs");
    if (!list_event(fields, "TPs") || !row) return;
    menu.settings.set("mainmenu_last_selected_TP", to_text(*row));

    const Texts packs = texture_packs(menu.services);
    if (const std::string* pack = at_row(packs, row)) {
        // "None" is stored as an empty path, which the drawing code above takes as no pack.
        menu.settings.set("texture_path",
                          *pack == NO_PACK ? "" : menu.services.get_texturepath() + "/" + *pack);
    }
}

}  // namespace tesselund::builtin::mainmenu
