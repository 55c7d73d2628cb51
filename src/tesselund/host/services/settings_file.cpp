/*
 * Reads `key = value` text into maps, edits such text in place and answers lookups from layers of
 * settings. A lookup tries what was given for this run, then the stored values, then the defaults.
 * The constructor reads the file, set changes memory only, and save reads the file again and puts
 * the unsaved keys into the text it finds there. The lines noted at reading and the set of changed
 * keys together tell where a value came from.
 */
#include "tesselund/host/services/settings_file.h"

#include <algorithm>

#include "tesselund/platform/error.h"
#include "tesselund/platform/files.h"

namespace tesselund::host {
namespace {

using Setting = std::pair<std::string, std::string>;

constexpr std::string_view THIS_RUN = "the settings of this run";

// Splits a line at its first equals sign. A quoted key is consumed before the search, so an equals
// sign inside the quotes doesn't end it.
std::optional<Setting> read_line(std::string_view line) {
    std::string_view rest = trim(line);
    if (rest.starts_with('#')) return {};
    std::optional<std::string> key = rest.starts_with('"') ? read_quoted(rest) : std::nullopt;
    const std::size_t equals = rest.find('=');
    if (equals == rest.npos) return {};
    if (!key) key = trim(rest.substr(0, equals));

    const std::string_view plain = trim(rest.substr(equals + 1));
    rest = plain;
    const std::optional<std::string> quoted =
        rest.starts_with('"') ? read_quoted(rest) : std::nullopt;
    // Quotes count only when they span the whole value: `"a" b` is kept as it stands, quotes
    // included.
    return Setting{*key, quoted && rest.empty() ? *quoted : std::string(plain)};
}

// Passes only text that read_line would give back unchanged: outer spaces would be trimmed, an
// opening quote taken for quoting, and a line break would split the line.
bool can_stand_plainly(std::string_view text) {
    return trim(text) == text && !text.starts_with('"') && std::ranges::none_of(text, is_control);
}

std::string write_line(const std::string& key, const std::string& value) {
    // A key has two more hazards: a leading # would turn the line into a comment, and an equals
    // sign would end the key early.
    const bool plain_key = can_stand_plainly(key) && !key.starts_with('#') && !contains(key, "=");
    return concat(plain_key ? key : quote(key), " = ",
                  can_stand_plainly(value) ? value : quote(value));
}

}  // namespace

// The three bounded numbers here repeat the fallbacks in setting_bounds.h, so a change to one
// needs the same change to the other.
SettingValues default_settings() {
    return {
        {"mg_name", "biomes"},    {"mg_params", ""},           {"default_privs", "interact,shout"},
        {"default_password", ""}, {"enable_damage", "true"},   {"enable_pvp", "true"},
        {"weather", "false"},     {"liquid_real", "false"},    {"time_speed", "72"},
        {"cloud_height", "120"},  {"active_block_range", "2"}, {"server_map_save_interval", "5"},
        {"void_heat", "20"},      {"void_humidity", "50"},
    };
}

SettingValues read_settings(std::string_view text) {
    return read_settings_text(text).values;
}

Texts SettingsText::told(std::string_view file) const {
    std::vector<Problem> in_order = problems;
    // The sort is stable, so problems of one line keep the order in which they were found.
    std::ranges::stable_sort(in_order, {}, &Problem::line);
    Texts told;
    for (const Problem& problem : in_order)
        told.push_back(concat(file, ", line ", problem.line, ": ", problem.text));
    return told;
}

SettingsText read_settings_text(std::string_view text, RepeatedKey repeated) {
    SettingsText read;
    int number = 0;
    // Empty lines are kept so that the count stays true to the file.
    for (const std::string& line : split(text, "\n", EmptyPieces::keep)) {
        ++number;
        std::optional<Setting> setting = read_line(line);
        if (!setting) {
            // Its text is not told: it may be a password that lost its key.
            if (!trim(line).empty() && !trim(line).starts_with('#'))
                read.problems.push_back(
                    {number, "this is no `key = value` line; it is passed over"});
            continue;
        }
        if (const auto earlier = read.lines.find(setting->first); earlier != read.lines.end()) {
            const bool first_holds = repeated == RepeatedKey::first_line_holds;
            read.problems.push_back(
                {number,
                 concat(quote(setting->first), " is given again, after line ", earlier->second,
                        first_holds ? "; this line is passed over" : "; this line is used")});
            if (first_holds) continue;
        }
        read.lines[setting->first] = number;
        read.values[setting->first] = std::move(setting->second);
    }
    return read;
}

// The copy of the values serves as a list of work: a key written into a line leaves it, and what
// remains is appended at the end.
std::string update_settings(std::string_view old_text, SettingValues values) {
    Texts lines = split(old_text, "\n", EmptyPieces::keep);
    // Text that ends in a line break yields an empty last piece, which would leave a blank line
    // before the added ones.
    if (lines.back().empty()) lines.pop_back();
    // Goes from the last line up, because the last of several lines with one key is the one that
    // holds on reading. The earlier repeats stay untouched.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::optional<Setting> setting = read_line(*line);
        if (!setting) continue;
        if (const auto value = values.extract(setting->first))
            *line = write_line(value.key(), value.mapped());
    }
    for (const auto& [key, value] : values) lines.push_back(write_line(key, value));
    return join(lines, "\n") + '\n';
}

SettingsFile::SettingsFile(std::filesystem::path path, SettingValues defaults,
                           DocumentedSettings documented)
    : path_(std::move(path)), defaults_(std::move(defaults)), documented_(std::move(documented)) {
    if (path_.empty()) return;
    read_ = read_settings_text(read_file(path_).value_or(""));
    stored_ = read_.values;
}

std::optional<std::string> SettingsFile::get(std::string_view key) const {
    for (const SettingValues* layer : {&for_this_run_, &stored_, &defaults_}) {
        if (const auto value = layer->find(key); value != layer->end()) return value->second;
    }
    return {};
}

void SettingsFile::set(std::string_view key, std::string_view value) {
    const std::string name(key);
    // stored_ serves lookups and unsaved_ waits for save. The override for this run must go too,
    // or get would still find it first.
    unsaved_[name] = stored_[name] = value;
    for_this_run_.erase(name);
    changed_.insert(name);
}

void SettingsFile::set_for_this_run(std::string_view key, std::string_view value) {
    for_this_run_[std::string(key)] = value;
}

Texts SettingsFile::problems() const {
    return read_.told(path_.string());
}

std::vector<SettingsFile::Given> SettingsFile::given() const {
    std::vector<Given> given;
    for (const auto& [key, line] : read_.lines) {
        // What was set since, say by the menu, is the value in force and no longer that line's.
        if (!changed_.contains(key))
            given.push_back({key, read_.values.at(key), line_of_file(line)});
    }
    // The map yields its keys in alphabetical order, so they are put in line order here. This must
    // come before the values for this run are added: their keys may have no line, and at() would
    // throw.
    std::ranges::sort(given, {}, [&](const Given& setting) { return read_.lines.at(setting.key); });
    for (const auto& [key, value] : for_this_run_)
        given.push_back({key, value, std::string(THIS_RUN)});
    return given;
}

std::string SettingsFile::line_of_file(int line) const {
    return concat(path_.string(), ", line ", line);
}

std::string SettingsFile::origin_of(std::string_view key) const {
    if (for_this_run_.contains(key)) return std::string(THIS_RUN);
    // A key set since the reading is in stored_ as well, but its old line no longer holds the
    // value, so the file is then named without a line.
    if (const auto line = read_.lines.find(key);
        line != read_.lines.end() && !changed_.contains(key))
        return line_of_file(line->second);
    if (!stored_.contains(key)) return "the defaults";
    return path_.empty() ? Settings::origin_of(key) : path_.string();
}

void SettingsFile::save() {
    if (path_.empty() || unsaved_.empty()) return;
    std::error_code unchecked;  // The write reports what is wrong.
    std::filesystem::create_directories(path_.parent_path(), unchecked);
    // It may hold `default_password`. A link that the user made stays a link.
    replace_file(path_, update_settings(read_file(path_).value_or(""), unsaved_), Readers::owner);
    // Reached only when the write raised no error, so a failed save keeps its values for the next
    // try.
    unsaved_.clear();
}

}  // namespace tesselund::host
