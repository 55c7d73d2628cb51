// The settings file, and the keys and values that `/set` can put into it.
#include "tesselund/host/services/settings_file.h"

#include "fuzz/targets.h"

namespace tesselund::fuzz {
namespace {

using namespace host;

void read(std::string_view text) {
    SettingValues values = read_settings(text);
    require(read_settings(update_settings("", values)) == values,
            "settings read back as they were written");

    // A world's file, where the first line of a key holds, has the same keys and problems.
    const SettingsText later = read_settings_text(text),
                       first = read_settings_text(text, RepeatedKey::first_line_holds);
    require(first.values.size() == values.size() && first.problems.size() == later.problems.size(),
            "the first line of a key holds, and changes only which value");
    for (const auto& [key, line] : first.lines)
        require(values.contains(key) && line <= later.lines.at(key), "the first line is earlier");

    const std::string key(text.substr(0, text.find(' '))), value(text.substr(text.size() / 2));
    values[key] = value;
    require(read_settings(update_settings(text, {{key, value}})) == values,
            "setting one key changes that key and no other");
}

}  // namespace

Target settings_file() {
    return read;
}

}  // namespace tesselund::fuzz
