// The mod store, reached from the tab "Mods". Modules are compiled in, so its shelves are empty.
#pragma once

#include "tesselund/builtin/mainmenu/tabbuilder.h"

namespace tesselund::builtin::mainmenu {

class ModStore : public SupportPackage {
public:
    explicit ModStore(const Settings& settings) : settings_(settings) {}

    Form gettab(std::string_view tab) const override;
    std::optional<TabStateChange> handle_buttons(std::string_view tab, const Fields&) override;

private:
    const Settings& settings_;
};

}  // namespace tesselund::builtin::mainmenu
