// SQLite through prepared statements. Every failure raises an error with SQLite's message.
#pragma once

#include <sys/types.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace tesselund::host {

// The rows of one running statement.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}

    // Moves to the next row; false after the last.
    bool next();
    std::int64_t whole(int column) const;
    double number(int column) const;
    std::string bytes(int column) const;

private:
    friend class Database;
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bind(int index, std::string_view bytes);
    void bind(int index, double number);
    void bind(int index, std::int64_t whole);
    template <std::integral Whole>
    void bind(int index, Whole whole) {
        bind(index, std::int64_t(whole));
    }

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
};

class Database {
public:
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    ~Database();

    // Each statement is prepared once. Texts are bound as bytes, so that any text survives.
    template <class... Arguments>
    [[nodiscard]] Rows query(std::string_view sql, const Arguments&... arguments) {
        Rows rows(prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, arguments), ...);
        return rows;
    }
    template <class... Arguments>
    void execute(std::string_view sql, const Arguments&... arguments) {
        for (Rows rows = query(sql, arguments...); rows.next();) {
        }
    }
    // All of the writes, or, when an error is raised, none.
    void transaction(const std::function<void()>& write);
    // Raises an error when the file that was opened is no longer the one at its path: it was
    // removed, or put in another place, and whatever is written to it is lost.
    void check_in_place() const;

private:
    sqlite3_stmt* prepared(std::string_view sql);

    std::string path_;
    // Of the file that was opened; none for a database in memory.
    std::optional<std::pair<dev_t, ino_t>> identity_;
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace tesselund::host
