/*
 * Turns the command line into an Options value, or into the text that --help and --version print.
 * Callbacks registered with CLI11 write straight into a local Options while the arguments are
 * parsed. The library reports help, version and bad input by throwing, which read_options turns
 * into a returned text or an Error. The default user folder is worked out last, since it may fail
 * and is not always needed.
 */
#include "console/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

#include "tesselund/host/engine.h"

namespace tesselund::console {
namespace {

std::filesystem::path default_user_dir() {
    const auto variable = [](const char* name) {
        const char* text = std::getenv(name);
        // `getenv` gives null for an unset variable, from which no path can be built; as "" an
        // unset and an empty variable are treated alike, so an empty XDG_DATA_HOME falls through
        // to HOME.
        return std::filesystem::path(text ? text : "");
    };
    if (const auto data = variable("XDG_DATA_HOME"); !data.empty()) return data / "tesselund";
    if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share/tesselund";
    throw Error("Neither XDG_DATA_HOME nor HOME is set; name a folder with --user-dir.");
}

std::uint64_t read_seed(std::string_view text) {
    // The seed also starts the clock, which must have room to run.
    constexpr std::uint64_t HIGHEST = std::uint64_t(1) << 62;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // `from_chars` stops at the first character that is no digit and still succeeds, so only the
    // comparison with the end refuses "12x". The bound itself, 4611686018427387904, is accepted.
    if (error != std::errc() || end != text.end() || seed > HIGHEST) {
        throw Error(concat("--seed takes a whole number from 0 to ", HIGHEST, "."));
    }
    return seed;
}

std::pair<std::string, std::string> read_setting(const std::string& text) {
    // Only the first equals sign splits: "a=b=c" gives the key "a" and the value "b=c". "a=" gives
    // an empty value, and "=b" is refused for want of a key.
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == text.npos) throw Error("--set takes KEY=VALUE.");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

std::variant<Options, std::string> read_options(const Texts& arguments) {
    Options options;
    CLI::App app(
        "Tesselund, a voxel sandbox game, played by typing. Without --world it starts at "
        "the main menu.",
        "tesselund");
    using Reader = std::function<void(const std::string&)>;
    // Every occurrence takes one value, as it was typed.
    const auto add = [&](const char* name, const char* value, const char* help, Reader read) {
        // `each` calls the reader for every value in turn, so a repeated --seed keeps the last one
        // while a repeated --enable adds to its list.
        return app.add_option(name)->description(help)->type_name(value)->take_all()->each(
            [name, read](const std::string& text) {
                if (text.empty()) throw Error(concat(name, " takes a value that is not empty."));
                read(text);
            });
    };

    CLI::Option* world =
        add("--world", "DIR", "Open that world as a server, creating it if missing",
            [&](auto& text) { options.world = text; });
    // `needs` makes --singleplayer without --world a parse error.
    app.add_flag("--singleplayer", options.singleplayer, "Play the world alone")->needs(world);
    add("--user-dir", "DIR", "Home of the worlds and settings; default $XDG_DATA_HOME/tesselund",
        [&](auto& text) { options.user_dir = text; });
    add("--config", "FILE", "Another settings file", [&](auto& text) { options.config = text; });
    add("--set", "KEY=VALUE", "A setting for this run only; may be repeated", [&](auto& text) {
        const auto [key, value] = read_setting(text);
        options.settings[key] = value;
    });
    add("--enable", "FOLDER", "Turn a module on for this run",
        [&](auto& text) { options.enable.push_back(text); });
    add("--disable", "FOLDER", "Turn a module off for this run",
        [&](auto& text) { options.disable.push_back(text); });
    add("--seed", "N", "The seed of a new world, and made-up clocks, so that a run repeats",
        [&](auto& text) { options.seed = read_seed(text); });
    app.add_flag("--json", options.json, "Answer in JSON lines");
    app.add_flag("--document-settings", options.document_settings,
                 "Write the example configuration and the translation stub here, and exit");
    app.set_version_flag("--version", concat("Tesselund ", host::VERSION));

    try {
        // CLI11 takes a vector of arguments last one first, hence the reversed copy.
        app.parse(Texts(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // The exceptions for help and version derive from ParseError too, so their handlers must
        // stand before the general one.
        return app.help();
    } catch (const CLI::CallForVersion& version) {
        return concat(version.what(), "\n");
    } catch (const CLI::ParseError& error) {
        throw Error(concat(error.what(), " (--help lists the options)"));
    }
    // --document-settings writes to the current folder, so it works even where neither variable is
    // set.
    if (options.user_dir.empty() && !options.document_settings)
        options.user_dir = default_user_dir();
    return options;
}

}  // namespace tesselund::console
