// The installed games, and the tab "Games" that shows them.
#pragma once

#include "tesselund/builtin/mainmenu/tabbuilder.h"
#include "tesselund/platform/menu.h"

namespace tesselund::builtin::mainmenu {

class GameManager : public SupportPackage {
public:
    explicit GameManager(MenuServices& services) : services_(services) {}

    void refresh() { games_ = services_.get_games(); }
    const std::vector<GameSpec>& games() const { return games_; }
    // For a text list.
    Texts items() const;
    std::optional<int> position_of(std::string_view id) const;

    Form gettab(std::string_view tab) const override;
    std::optional<TabStateChange> handle_buttons(std::string_view tab, const Fields&) override;

private:
    MenuServices& services_;
    std::vector<GameSpec> games_;
    std::optional<int> selected_ = 1;
};

}  // namespace tesselund::builtin::mainmenu
