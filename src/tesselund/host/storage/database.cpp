#include "tesselund/host/storage/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include "tesselund/platform/error.h"
#include "tesselund/platform/text.h"

namespace tesselund::host {
namespace {

void check(int result, sqlite3_stmt* statement) {
    if (result != SQLITE_OK) throw Error(sqlite3_errmsg(sqlite3_db_handle(statement)));
}

std::optional<std::pair<dev_t, ino_t>> identity_of(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    return std::pair(status.st_dev, status.st_ino);
}

}  // namespace

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

bool Rows::next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result, statement_.get());
    return result == SQLITE_ROW;
}

std::int64_t Rows::whole(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Rows::number(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Rows::bytes(int column) const {
    const auto* first = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return first ? std::string(first, sqlite3_column_bytes(statement_.get(), column)) : "";
}

void Rows::bind(int index, std::string_view bytes) {
    // A null pointer would bind NULL.
    const char* first = bytes.empty() ? "" : bytes.data();
    check(sqlite3_bind_blob64(statement_.get(), index, first, bytes.size(), SQLITE_TRANSIENT),
          statement_.get());
}

void Rows::bind(int index, double number) {
    check(sqlite3_bind_double(statement_.get(), index, number), statement_.get());
}

void Rows::bind(int index, std::int64_t whole) {
    check(sqlite3_bind_int64(statement_.get(), index, whole), statement_.get());
}

Database::Database(const std::string& path) : path_(path) {
    if (sqlite3_open(path.c_str(), &connection_) == SQLITE_OK) {
        // SQLite makes the file at once, so that there is one to know it by.
        if (const char* file = sqlite3_db_filename(connection_, "main"); file && *file)
            identity_ = identity_of(path);
        return;
    }
    const std::string reason = sqlite3_errmsg(connection_);
    sqlite3_close(connection_);
    throw Error(path + " could not be opened: " + reason);
}

Database::~Database() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::transaction(const std::function<void()>& write) {
    execute("BEGIN IMMEDIATE");
    try {
        write();
        execute("COMMIT");
    } catch (...) {
        // After some failures, a full disk among them, SQLite has rolled back by itself.
        if (!sqlite3_get_autocommit(connection_)) execute("ROLLBACK");
        throw;
    }
}

void Database::check_in_place() const {
    if (!identity_) return;
    const auto now = identity_of(path_);
    if (!now) throw Error(concat(path_, " is gone: the world's folder was moved or removed"));
    if (*now != *identity_) throw Error(concat(path_, " was replaced by another file"));
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql.data(), int(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        throw Error(sqlite3_errmsg(connection_));
    }
    return statements_[std::string(sql)] = statement;
}

}  // namespace tesselund::host
