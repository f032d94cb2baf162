#include "backend/Database.h"

#include <sqlite3.h>

namespace backend {
namespace {

constexpr int busyTimeoutMilliseconds = 2000;

/// Whether a result code tells of one statement and what it was given: a constraint, a type, a text too big, a value
/// that a function refuses (an integer overflow) or SQL that does not fit the tables, and the faults of the code that
/// calls SQLite (a parameter that the statement lacks, a call out of turn). Every other code, and any that a later
/// SQLite adds, is taken for the storage's: a full or failing disk, a lock held too long, a damaged or foreign file,
/// memory running out, a file that cannot be opened or written, a broken locking protocol, a malfunction, an abort.
bool isStatementCode(int code) {
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_ERROR:
    case SQLITE_RANGE:
    case SQLITE_MISUSE: return true;
    default: return false;
    }
}

void check(int code, sqlite3* connection) {
    if (code != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(connection), code);
    }
}

void check(int code, sqlite3_stmt* statement) {
    check(code, sqlite3_db_handle(statement));
}

} // namespace

DatabaseError::DatabaseError(const std::string& message, int code)
    : std::runtime_error(message), isStatementFault_(isStatementCode(code)) {}

Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool Rows::next() {
    const int code = sqlite3_step(statement_.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        check(code, statement_.get());
    }
    return code == SQLITE_ROW;
}

std::int64_t Rows::number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::text(int column) const {
    const auto* characters = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return characters ? std::string(characters, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

void Rows::bind(int index, std::int64_t number) {
    check(sqlite3_bind_int64(statement_.get(), index, number), statement_.get());
}

void Rows::bind(int index, std::string_view text) {
    // SQLite would take the null pointer of an empty view for NULL.
    const char* characters = text.empty() ? "" : text.data();
    check(sqlite3_bind_text64(statement_.get(), index, characters, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          statement_.get());
}

void Rows::bind(int index, std::span<const unsigned char> bytes) {
    check(sqlite3_bind_blob64(statement_.get(), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT), statement_.get());
}

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
    if (file.empty()) {
        // SQLite would open a scratch database that vanishes with the process.
        throw DatabaseError("no file is named");
    }
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    check(code, connection);
    sqlite3_busy_timeout(connection, busyTimeoutMilliseconds);
}

void Database::runScript(Sql script) {
    check(sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr), connection_.get());
}

sqlite3_stmt* Database::prepared(Sql sql) {
    auto found = statements_.find(sql.text);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
              connection_.get());
        found = statements_.try_emplace(sql.text, statement, sqlite3_finalize).first;
    }
    return found->second.get();
}

bool Database::inTransaction() const {
    return sqlite3_get_autocommit(connection_.get()) == 0;
}

bool Database::changedRows() const {
    return sqlite3_changes(connection_.get()) > 0;
}

void Database::commit() {
    // SQLite would go on writing to a deleted file, and all of that would be gone at the next start.
    int hasMoved = 0;
    sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
    if (hasMoved) {
        throw DatabaseError("the file has been moved or deleted");
    }
    run("COMMIT");
}

void Database::rollBack() noexcept {
    // After some failures SQLite has already rolled back, and then refuses this harmlessly.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace backend
