// Settings that last in a file of `key = value` lines and `#` comments. A key or value that could
// not stand there plainly is written in double quotes, with backslash escapes.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tesselund/host/services/documented_settings.h"
#include "tesselund/platform/services.h"

namespace tesselund::host {

using SettingValues = std::map<std::string, std::string, std::less<>>;

// The host's defaults for the user's settings.
SettingValues default_settings();

// Lines that are no setting are passed over, and a later line wins.
SettingValues read_settings(std::string_view text);

struct SettingsText {
    SettingValues values;
    // Where each value was read, counted from 1.
    std::map<std::string, int, std::less<>> lines;
    // A line that is no setting, or that gives a key again.
    struct Problem {
        int line;
        std::string text;
    };
    std::vector<Problem> problems;

    // Each problem, after the file's name and the line, in the order of the lines.
    Texts told(std::string_view file) const;
};
enum class RepeatedKey { later_line_holds, first_line_holds };
SettingsText read_settings_text(std::string_view text,
                                RepeatedKey repeated = RepeatedKey::later_line_holds);
// The old text with these values in place or added. Its comments and its order stay.
std::string update_settings(std::string_view old_text, SettingValues values);

class SettingsFile : public Settings {
public:
    // A missing file holds no settings; one that can't be read raises an error. With the path ""
    // nothing is read or written.
    explicit SettingsFile(std::filesystem::path path = {},
                          SettingValues defaults = default_settings(),
                          DocumentedSettings documented = {});

    std::optional<std::string> get(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    // Hides the file's value until the key is next set, and is never written.
    void set_for_this_run(std::string_view key, std::string_view value);

    // Writes what was set since the last call, if anything. A failure raises an error.
    void save();

    // What was wrong in the file's lines, each after its name and the line.
    Texts problems() const;
    std::string origin_of(std::string_view key) const override;

    struct Given {
        std::string key, value, origin;
    };
    // What the file held when it was read and was not set since, in the order of its lines, and
    // then what was given for this run.
    std::vector<Given> given() const;
    const DocumentedSettings& documented() const { return documented_; }

private:
    std::string line_of_file(int line) const;

    std::filesystem::path path_;
    SettingValues defaults_, stored_, unsaved_, for_this_run_;
    DocumentedSettings documented_;
    SettingsText read_;
    // Set since the file was read, so that its line no longer tells where the value came from.
    std::set<std::string, std::less<>> changed_;
};

}  // namespace tesselund::host
