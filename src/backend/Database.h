#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

/// The database could not do what was asked. Most failures are the storage's: the disk is full or failing, the file
/// is damaged, locked or gone, memory ran out. Any statement could meet them, and they may pass. The others belong to
/// one statement and what it was given: a constraint, a value out of range, SQL that cannot run as written.
class DatabaseError : public std::runtime_error {
public:
    /// A failure of the storage that SQLite itself does not report.
    explicit DatabaseError(const std::string& message) : std::runtime_error(message) {}
    /// `code` is SQLite's result code, primary or extended.
    DatabaseError(const std::string& message, int code);

    /// Whether the fault is the failing statement's and not the storage's. SQLite has then undone that statement
    /// alone, unless the statement itself asked for the whole transaction to be rolled back.
    bool isStatementFault() const { return isStatementFault_; }

private:
    bool isStatementFault_ = false;
};

/// SQL that was written in the source. It cannot be made at run time, so input reaches SQLite only as a parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    const char* text;
};

/// The result of a query, read one row at a time.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    bool next();
    std::int64_t number(int column) const;
    std::string text(int column) const;

private:
    friend class Database;

    void bind(int index, std::int64_t number);
    void bind(int index, std::string_view text);
    void bind(int index, std::span<const unsigned char> bytes);

    /// The statement is borrowed from the database, and reset rather than destroyed.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// One SQLite connection, which prepares each statement once. Every failure is thrown as a DatabaseError.
class Database {
public:
    explicit Database(const std::string& file);

    template <class... Values>
    [[nodiscard]] Rows query(Sql sql, const Values&... values) {
        Rows rows(prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    /// The first column of the first row, if there is a row.
    template <class... Values>
    std::optional<std::int64_t> number(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        std::optional<std::int64_t> first;
        // A statement that also writes has not succeeded until it has run to its end.
        while (rows.next()) {
            first = first.value_or(rows.number(0));
        }
        return first;
    }

    /// Runs a statement and tells whether it changed any row.
    template <class... Values>
    bool run(Sql sql, const Values&... values) {
        number(sql, values...);
        return changedRows();
    }

    /// Runs several statements that have no parameters.
    void runScript(Sql script);

    /// False outside a transaction, and also once SQLite has rolled one back by itself, as some failures make it.
    bool inTransaction() const;

    /// Makes all of `work` durable or, if anything throws, none of it.
    template <class Work>
    void transaction(Work work) {
        try {
            run("BEGIN IMMEDIATE");
            work();
            commit();
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    sqlite3_stmt* prepared(Sql sql);
    bool changedRows() const;
    void commit();
    void rollBack() noexcept;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
};

} // namespace backend
