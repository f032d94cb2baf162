/*
 * Brings a database file to the layout the server expects. A file that already has tables must
 * first show the right application id and schema version, and nothing is written before that. Then
 * the connection is set up, and one transaction creates the main tables if the file is blank and
 * adds the later ones if they are missing. A failure in that transaction therefore leaves no
 * half-built schema behind.
 */
#include "backend/Schema.h"

namespace backend {
namespace {

// Both are written by the first two lines of `tables`. The application id spells "QVMN".
constexpr std::int64_t applicationId = 0x51564d4e;
constexpr std::int64_t schemaVersion = 1;

// Runs only on a blank file, so a change here does not reach databases that already exist.
constexpr Sql tables = R"(
    PRAGMA application_id = 0x51564d4e;
    PRAGMA user_version = 1;

    -- Nobody is ever deleted, so the user numbers run from 1 without a gap.
    CREATE TABLE players (
        uid      INTEGER PRIMARY KEY,
        key_hash BLOB UNIQUE,                -- NULL for a resident
        nick     TEXT NOT NULL,
        cash     INTEGER NOT NULL DEFAULT 0,
        gold     INTEGER NOT NULL DEFAULT 0,
        visited  INTEGER NOT NULL,           -- when the record was last loaded
        answered INTEGER NOT NULL DEFAULT 0  -- counts the rows ever added to answers
    ) STRICT;

    -- What the player's saves have written, and which request wrote it. A field without a row has its default.
    CREATE TABLE fields (
        uid   INTEGER NOT NULL,
        name  TEXT NOT NULL,
        value TEXT NOT NULL,
        run   INTEGER NOT NULL,
        n     INTEGER NOT NULL,
        PRIMARY KEY (uid, name)
    ) STRICT, WITHOUT ROWID;

    -- A serial is never used twice, so a late request cannot hit the box or the mission that came after.
    CREATE TABLE boxes (
        sn           INTEGER PRIMARY KEY AUTOINCREMENT,
        uid          INTEGER NOT NULL,
        slot         INTEGER NOT NULL,
        kind         INTEGER NOT NULL,
        count        INTEGER NOT NULL,
        price        INTEGER NOT NULL,
        sold         INTEGER NOT NULL DEFAULT 0,
        changed      INTEGER NOT NULL,       -- when it was put on sale or, once sold, bought
        shuffle      INTEGER NOT NULL,       -- a random place in the order from which buy lists are cut
        resident_due INTEGER,                -- when a resident will buy it; NULL until one has seen it
        UNIQUE (uid, slot)
    ) STRICT;
    CREATE INDEX boxes_shuffled ON boxes (shuffle) WHERE NOT sold;
    CREATE INDEX boxes_due ON boxes (resident_due) WHERE NOT sold;

    CREATE TABLE missions (
        sn      INTEGER PRIMARY KEY AUTOINCREMENT,
        uid     INTEGER NOT NULL,
        slot    INTEGER NOT NULL,
        kind    INTEGER NOT NULL,
        count   INTEGER NOT NULL,
        exp     INTEGER NOT NULL,
        gold    INTEGER NOT NULL,
        done    INTEGER,                     -- when it was completed
        helper  INTEGER NOT NULL DEFAULT 0,  -- by whom, unless by its owner
        UNIQUE (uid, slot)
    ) STRICT;

    -- Who has helped or robbed the player since the last load.
    CREATE TABLE reports (
        id    INTEGER PRIMARY KEY,
        uid   INTEGER NOT NULL,
        deed  INTEGER NOT NULL,
        other INTEGER NOT NULL,
        UNIQUE (uid, deed, other)
    ) STRICT;

    CREATE TABLE boards (
        id    INTEGER PRIMARY KEY,
        board INTEGER NOT NULL,
        uid   INTEGER NOT NULL,
        UNIQUE (board, uid)
    ) STRICT;

    CREATE TABLE redemptions (
        uid       INTEGER NOT NULL,
        code_hash BLOB NOT NULL,
        PRIMARY KEY (uid, code_hash)
    ) STRICT, WITHOUT ROWID;

    -- The first answers to each player's latest numbered requests.
    CREATE TABLE answers (
        uid     INTEGER NOT NULL,
        run     INTEGER NOT NULL,
        n       INTEGER NOT NULL,
        ordinal INTEGER NOT NULL,
        request INTEGER NOT NULL,            -- a fingerprint of its path and body
        body    TEXT NOT NULL,
        PRIMARY KEY (uid, run, n)
    ) STRICT, WITHOUT ROWID;
)";

// Tables added since the first version of the schema. Every start adds those that a file lacks, and a server that
// does not know them leaves them alone.
constexpr Sql additions = R"(
    -- Right guesses at a vault's password that no theft record has used yet.
    CREATE TABLE IF NOT EXISTS cracks (
        id     INTEGER PRIMARY KEY,
        thief  INTEGER NOT NULL,
        victim INTEGER NOT NULL,
        made   INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX IF NOT EXISTS cracks_pair ON cracks (thief, victim);
    CREATE INDEX IF NOT EXISTS cracks_made ON cracks (made);
)";

// With FULL, a commit returns only when it is on the disk. Temporary tables stay in memory, as the answers that
// contain a user key must.
constexpr Sql connectionSettings = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA wal_autocheckpoint = 4000;
    PRAGMA cache_size = -32000;
    PRAGMA temp_store = MEMORY;

    CREATE TEMP TABLE secret_answers (
        ordinal INTEGER PRIMARY KEY,
        uid     INTEGER NOT NULL,
        run     INTEGER NOT NULL,
        n       INTEGER NOT NULL,
        request INTEGER NOT NULL,
        body    TEXT NOT NULL,
        UNIQUE (uid, run, n)
    ) STRICT;
)";

// Counts schema entries and not bytes, because switching to WAL can write a header to a file that
// has no tables yet. Temporary tables are listed in a schema of their own, so secret_answers does
// not make a new file look filled.
bool isBlank(Database& database) {
    return database.number("SELECT count(*) FROM sqlite_schema") == 0;
}

} // namespace

void prepareSchema(Database& database) {
    if (!isBlank(database)) {
        // The id is tested first, since another program's user_version says nothing about this
        // schema. A blank file carries neither number yet and skips both tests.
        if (database.number("PRAGMA application_id") != applicationId) {
            throw DatabaseError("this is not a Quorvel Mine database");
        }
        if (database.number("PRAGMA user_version") != schemaVersion) {
            throw DatabaseError("the database was written by another version of the server");
        }
    }
    // This must stay outside the transaction, where SQLite does not allow a change to WAL, and
    // after the tests, because WAL mode is recorded in the file. The temporary table is created
    // without IF NOT EXISTS, so a connection can be prepared only once.
    database.runScript(connectionSettings);
    database.transaction([&] {
        // Asked again inside the transaction, since another process may have filled the file after
        // the first look.
        if (isBlank(database)) {
            database.runScript(tables);
        }
        // Runs for new and old files alike. A table that exists is left as it is, so editing its
        // columns in the script changes nothing in a file that already has it.
        database.runScript(additions);
    });
}

} // namespace backend
