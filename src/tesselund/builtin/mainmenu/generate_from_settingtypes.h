// The developer's tool that documents the settings: `tesselund --document-settings`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tesselund/platform/text.h"

namespace tesselund::builtin::mainmenu {

// A setting, or the heading of a category.
struct SettingTypeEntry {
    // "category", or the type of the setting's value.
    std::string type;
    // The category's title, or the setting's key.
    std::string name;
    // The depth of a category, from 0.
    int level = 0;
    std::optional<std::string> readable_name;
    std::string comment;
    std::string default_value;
    std::optional<std::string> min, max;
    std::optional<Texts> values;
    // Parted by commas.
    std::optional<std::string> possible;
    // Set on the example of a family of keys, each a name and then this ending.
    std::optional<std::string> family_ending;

    bool is_category() const { return type == "category"; }
};

using SettingTypes = std::vector<SettingTypeEntry>;

inline constexpr std::string_view EXAMPLE_CONFIGURATION_FILE = "tesselund.conf.example";
inline constexpr std::string_view TRANSLATION_STUB_FILE = "src/settings_translation_file.cpp";

std::string example_configuration(const SettingTypes& settings);
// Source text from which a translation tool collects the titles and comments.
std::string translation_stub(const SettingTypes& settings);

// Writes the example, then the stub, whose folder must exist. A failure raises an error with the
// system's message.
void generate_from_settingtypes(const SettingTypes& settings, const std::filesystem::path& folder);

}  // namespace tesselund::builtin::mainmenu
