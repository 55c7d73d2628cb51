/*
 * Opens an SQLite connection, keeps its prepared statements and runs them through Rows. A
 * statement is found by its SQL text, bound and stepped by a Rows, and reset when that Rows ends.
 * Two Rows of the same SQL share one statement, so they must not be alive together, and none may
 * outlive the database. A commit hook checks the opened places, and its reason for a refusal waits
 * in refusal_ until Rows::check raises it.
 */
#include "tesselund/host/storage/database.h"

#include <sqlite3.h>

#include "tesselund/platform/error.h"

namespace tesselund::host {
namespace {

void raise_on_failure(int result, sqlite3_stmt* statement) {
    if (result != SQLITE_OK) throw Error(sqlite3_errmsg(sqlite3_db_handle(statement)));
}

}  // namespace

// Ends the run but keeps the statement, which the database owns and finalizes. The result only
// repeats a failure of the last step, so it is dropped.
void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

bool Rows::next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
    return result == SQLITE_ROW;
}

void Rows::check(int result) const {
    // SQLite reports a refused commit as a mere constraint failure, so the kept reason goes first.
    // Taking it out keeps it from being told for a later failure.
    if (!database_->refusal_.empty()) throw Error(std::exchange(database_->refusal_, ""));
    raise_on_failure(result, statement_.get());
}

std::int64_t Rows::whole(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Rows::number(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Rows::bytes(int column) const {
    // The pointer is null for NULL and for a blob of no length, and both become the empty string.
    // The bytes are copied, since SQLite's own last only until the next step or reset.
    const auto* first = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return first ? std::string(first, sqlite3_column_bytes(statement_.get(), column)) : "";
}

void Rows::bind(int index, std::string_view bytes) {
    // A null pointer would bind NULL.
    const char* first = bytes.empty() ? "" : bytes.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as the argument may be gone before the rows
    // are read.
    raise_on_failure(
        sqlite3_bind_blob64(statement_.get(), index, first, bytes.size(), SQLITE_TRANSIENT),
        statement_.get());
}

void Rows::bind(int index, double number) {
    raise_on_failure(sqlite3_bind_double(statement_.get(), index, number), statement_.get());
}

void Rows::bind(int index, std::int64_t whole) {
    raise_on_failure(sqlite3_bind_int64(statement_.get(), index, whole), statement_.get());
}

Database::Database(const std::string& path) {
    if (sqlite3_open(path.c_str(), &connection_) == SQLITE_OK) {
        // SQLite makes the file at once, so that there is one to know it by.
        if (const char* file = sqlite3_db_filename(connection_, "main"); file && *file) {
            // A database in memory has an empty file name and doesn't get here, so its commits
            // find no place to check.
            const std::filesystem::path opened = path;
            places_.emplace_back(opened);
            places_.emplace_back(opened.has_parent_path() ? opened.parent_path() : ".");
        }
        sqlite3_commit_hook(connection_, &Database::refuse_out_of_place, this);
        return;
    }
    // The message belongs to the connection and is copied before the close. Even a failed open can
    // leave a connection that must be closed.
    const std::string reason = sqlite3_errmsg(connection_);
    sqlite3_close(connection_);
    throw Error(path + " could not be opened: " + reason);
}

Database::~Database() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::transaction(const std::function<void()>& write) {
    // IMMEDIATE takes the write lock now, so a lock held elsewhere fails before any write runs.
    // SQLite refuses a BEGIN inside another transaction, so calls can't be nested.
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

// SQLite calls this from C code, which an exception must not cross, so the error is kept as text
// and a non-zero result refuses the commit.
int Database::refuse_out_of_place(void* database) {
    auto& self = *static_cast<Database*>(database);
    try {
        for (const PathIdentity& place : self.places_) place.check();
        return 0;
    } catch (const Error& error) {
        self.refusal_ = error.what();
        return 1;
    }
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql.data(), int(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        throw Error(sqlite3_errmsg(connection_));
    }
    // Only a statement that was prepared is stored, so SQL that failed is tried afresh the next
    // time.
    return statements_[std::string(sql)] = statement;
}

}  // namespace tesselund::host
