/*
 * Finds the first answer to a repeated request so that it can be given again. Stamp::parse splits
 * the key into a run and a number, recall looks for an answer under them, and remember files a new
 * one. Answers go to one of two tables, chosen by the kind of request, and each table is trimmed
 * in its own way.
 */
#include "backend/Repeats.h"

#include "backend/Rejection.h"
#include "backend/Secrets.h"

namespace backend {
namespace {

constexpr std::size_t maxRunLength = 64;
constexpr int secretAnswersKept = 4096;

/// Old answers are dropped several at a time, since finding them means reading all of the player's.
constexpr int sweepInterval = 32;

} // namespace

Stamp Stamp::parse(std::string_view header) {
    // Splitting at the last dash lets a run contain dashes: "a-b-12" gives the run "a-b" and the
    // number 12. Without a dash, rfind returns npos, which exceeds maxRunLength and is rejected.
    const std::size_t dash = header.rfind('-');
    if (dash > 0 && dash <= maxRunLength) {
        if (const auto n = parseNumber(header.substr(dash + 1), anyIdentifier)) {
            return {fingerprintOf(header.substr(0, dash)), *n};
        }
    }
    rejectVariable(protocol::idempotencyHeader);
}

FirstAnswer::FirstAnswer(Database& database, UserNumber player, Stamp stamp, protocol::Request kind,
                         std::string_view body)
    : database_(database), player_(player), stamp_(stamp),
      request_(fingerprintOf(std::string(protocol::path(kind)).append("?").append(body))),
      isSecret_(!protocol::isNumbered(kind)) {}

std::optional<std::string> FirstAnswer::recall() {
    constexpr Sql inMemory = "SELECT request, body FROM secret_answers WHERE uid = ? AND run = ? AND n = ?";
    constexpr Sql onDisk = "SELECT request, body FROM answers WHERE uid = ? AND run = ? AND n = ?";
    Rows first = database_.query(isSecret_ ? inMemory : onDisk, player_, stamp_.run, stamp_.n);
    if (!first.next()) {
        return std::nullopt;
    }
    if (first.number(0) != request_) {
        throw Rejection{Status::KeyReused, "This Idempotency-Key was used for another request"};
    }
    return first.text(1);
}

void FirstAnswer::remember(std::string_view answer) {
    if (isSecret_) {
        database_.run("INSERT INTO secret_answers (uid, run, n, request, body) VALUES (?, ?, ?, ?, ?)", player_,
                      stamp_.run, stamp_.n, request_, answer);
        // Must directly follow the insert, whose row number it uses: at 5000 it drops 904 and
        // below, leaving at most 4096 for all players together.
        database_.run("DELETE FROM secret_answers WHERE ordinal <= last_insert_rowid() - ?", secretAnswersKept);
        return;
    }
    const std::int64_t ordinal = database_.number("SELECT answered + 1 FROM players WHERE uid = ?", player_).value();
    database_.run("UPDATE players SET answered = ? WHERE uid = ?", ordinal, player_);
    database_.run("INSERT INTO answers (uid, run, n, ordinal, request, body) VALUES (?, ?, ?, ?, ?, ?)", player_,
                  stamp_.run, stamp_.n, ordinal, request_, answer);
    // Right after a sweep at most keptPerPlayer + 1 answers remain, and up to 31 more gather
    // before the next.
    if (ordinal % sweepInterval == 0) {
        database_.run("DELETE FROM answers WHERE uid = ? AND ordinal < ?", player_, ordinal - keptPerPlayer);
    }
}

} // namespace backend
