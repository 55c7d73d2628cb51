// The fuzz targets: one for each kind of text or record that comes from outside. libFuzzer feeds
// them new inputs, and the tests replay those kept in fuzz/inputs.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tesselund::fuzz {

// Takes one input after another, and keeps between them what is slow to make.
using Target = std::function<void(std::string_view input)>;

Target account_file();
Target configured_game();
Target console_lines();
Target entities();
Target form_text();
Target json_text();
Target item_string();
Target saved_text();
Target schematic();
Target server_list();
Target settings_file();
Target stored_block();
Target stored_hook_writes();
Target stored_player();

// What it raises is no `Error`, so that it can't be taken for the refusal of an input.
inline void require(bool holds, std::string_view promise) {
    if (!holds) throw std::logic_error("Broken: " + std::string(promise));
}

}  // namespace tesselund::fuzz
