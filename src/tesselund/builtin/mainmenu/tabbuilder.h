// The frame of the tabbed menu: which tab or dialog is shown, and the column of tabs beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/form.h"
#include "tesselund/platform/services.h"

namespace tesselund::builtin::mainmenu {

// How a support package steers the frame. What is absent stays as it is, but `ignore_menu_quit`,
// which then goes off.
struct TabStateChange {
    std::optional<std::string> current_tab;
    std::optional<bool> is_dialog, show_buttons, skipformupdate, ignore_menu_quit;
};

// Adds tabs and dialogs of its own to the frame. It is asked about every tab, and answers nothing
// for those of others.
class SupportPackage {
public:
    virtual ~SupportPackage() = default;

    virtual Form gettab(std::string_view tab) const = 0;
    virtual std::optional<TabStateChange> handle_buttons(std::string_view tab, const Fields&) = 0;
};

enum class TabColumn { hidden, shown };

TabStateChange dialog_opened(std::string_view name, TabColumn column);
// Back to the tab that was last chosen.
TabStateChange dialog_closed(const Settings& settings);

struct TabBuilder {
    struct Tab {
        std::string name, caption;
    };

    void init(Settings& settings);
    void checkretval(const std::optional<TabStateChange>& change);
    void follow_tab_click(const Fields& fields, Settings& settings);
    Form tab_header(const std::string& texture_folder) const;

    // A tab's name, or a dialog's.
    std::string current_tab;
    // `current_tab` at the end of the previous submission.
    std::optional<std::string> old_tab;
    std::optional<int> last_tab_index;
    std::vector<Tab> current_buttons;
    bool show_buttons = true;
    bool is_dialog = false;
    // Skips the redraw at the end of this submission.
    bool skipformupdate = false;
    // Escape does not close the dialog.
    bool ignore_menu_quit = false;
};

}  // namespace tesselund::builtin::mainmenu
