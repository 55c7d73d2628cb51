// SQLite through prepared statements. Every failure raises an error with SQLite's message.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tesselund/platform/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tesselund::host {

class Database;

// The rows of one running statement.
class Rows {
public:
    Rows(sqlite3_stmt* statement, Database& database)
        : statement_(statement), database_(&database) {}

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

    void check(int result) const;

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
    Database* database_;
};

// A database in a file writes only while the file, and the folder that holds it, are still the
// ones it opened: otherwise every write fails with an error that says what became of them.
class Database {
public:
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    ~Database();

    // Each statement is prepared once. Texts are bound as bytes, so that any text survives.
    template <class... Arguments>
    [[nodiscard]] Rows query(std::string_view sql, const Arguments&... arguments) {
        Rows rows(prepared(sql), *this);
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

private:
    friend class Rows;

    sqlite3_stmt* prepared(std::string_view sql);
    // Turns each commit into a rollback while the database is not in place.
    static int refuse_out_of_place(void* database);

    // The file that was opened and its folder; none for a database in memory.
    std::vector<PathIdentity> places_;
    // Why the last commit was refused.
    std::string refusal_;
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace tesselund::host
