// The tab "Mods", and the dialog that turns modules on and off for one world.
#pragma once

#include "tesselund/builtin/mainmenu/game_manager.h"
#include "tesselund/builtin/mainmenu/module_choice.h"

namespace tesselund::builtin::mainmenu {

class ModManager : public SupportPackage {
public:
    ModManager(MenuEnvironment& environment, const GameManager& games)
        : environment_(environment), games_(games) {}

    // Readies "dialog_configure_world". False, with an error message, when it cannot be shown.
    bool prepare_world_dialog(const WorldSpec& world, int raw_index);

    Form gettab(std::string_view tab) const override;
    std::optional<TabStateChange> handle_buttons(std::string_view tab, const Fields&) override;

private:
    Form tab_mods() const;
    Form dialog_configure_world() const;

    MenuEnvironment& environment_;
    const GameManager& games_;
    int world_to_configure_ = 0;
    std::string world_name_;
    ModuleChoice choice_;
};

}  // namespace tesselund::builtin::mainmenu
