// The program's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "tesselund/platform/text.h"

namespace tesselund::console {

struct Options {
    // Without one, the main menu is shown.
    std::optional<std::filesystem::path> world;
    bool singleplayer = false;
    std::filesystem::path user_dir;
    // Absent: "tesselund.conf" in the user's folder.
    std::optional<std::filesystem::path> config;
    // For this run only.
    std::map<std::string, std::string> settings;
    Texts enable, disable;
    std::optional<std::uint64_t> seed;
    bool json = false;
    bool document_settings = false;
};

// The options, or else the text that --help or --version asks for. A command line that makes no
// sense raises an error.
std::variant<Options, std::string> read_options(const Texts& arguments);

}  // namespace tesselund::console
