// The host's services that every environment has: game, main menu and worker alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/text.h"
#include "tesselund/platform/value.h"

namespace tesselund {

// `none` is the default level, of lines that carry no mark.
enum class LogLevel { none, error, warning, action, info };

class Log {
public:
    virtual ~Log() = default;

    virtual void write(LogLevel, std::string_view line) = 0;
    // A plain line on the operator's console.
    virtual void print(std::string_view line) = 0;

    // log.action(name, " digs ", node.name(), " at ", cell)
    void error(const auto&... pieces) { write(LogLevel::error, concat(pieces...)); }
    void warning(const auto&... pieces) { write(LogLevel::warning, concat(pieces...)); }
    void action(const auto&... pieces) { write(LogLevel::action, concat(pieces...)); }
    void info(const auto&... pieces) { write(LogLevel::info, concat(pieces...)); }
};

class Settings {
public:
    virtual ~Settings() = default;

    // The host's default where it has one and the key is not set.
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    virtual void set(std::string_view key, std::string_view value) = 0;
    // Where the value in force was given, such as a file and its line, for a message about it.
    virtual std::string origin_of(std::string_view key) const;

    // "true", "yes", "y", "on" and numbers other than 0 are on; any other text is off.
    std::optional<bool> get_bool(std::string_view key) const;
    // Unset counts as off.
    bool is_on(std::string_view key) const { return get_bool(key).value_or(false); }
    // A text that is no number, or no position, counts as unset.
    std::optional<double> get_number(std::string_view key) const;
    std::optional<Position> get_pos(std::string_view key) const;
};

class Clock {
public:
    virtual ~Clock() = default;

    // Whole seconds since the Unix epoch.
    virtual std::int64_t now() const = 0;
    // The processor time that this process has used.
    virtual double cpu_seconds() const = 0;
};

// Texts under keys, in named databases; "" is the default one. A write is on the disk when it
// answers true. A read that fails raises an error.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> get(std::string_view database, std::string_view key) = 0;
    virtual bool put(std::string_view database, std::string_view key, std::string_view text) = 0;
    virtual bool erase(std::string_view database, std::string_view key) = 0;
    // Sorted.
    virtual Texts keys(std::string_view database) = 0;
};

class Json {
public:
    virtual ~Json() = default;

    // Nothing for what JSON cannot hold: a number that is not finite, a text that is not UTF-8, a
    // table with both items and fields.
    virtual std::optional<std::string> write_json(const Value&) const = 0;
    // Nothing for a text that is no JSON.
    virtual std::optional<Value> parse_json(std::string_view text) const = 0;
};

}  // namespace tesselund
