/*
 * Keeps the players table and the reports that wait for a player. A new player gets a row and a
 * password field in the record, and the row's number identifies the player from then on. Reports
 * gather through report until takeReports hands them over and clears them.
 */
#include "backend/Players.h"

#include "backend/Record.h"
#include "backend/Secrets.h"

namespace backend::players {

UserNumber add(World& world, std::string_view nickname, std::string_view password,
               std::optional<std::string_view> key) {
    Database& database = world.database;
    if (key) {
        database.run("INSERT INTO players (nick, visited, key_hash) VALUES (?, ?, ?)", nickname, world.now,
                     hashOf(*key));
    } else {
        database.run("INSERT INTO players (nick, visited) VALUES (?, ?)", nickname, world.now);
    }
    // Must come before record::write, whose own insert would change last_insert_rowid.
    const UserNumber player = database.number("SELECT last_insert_rowid()").value();
    record::write(database, player, record::password, password);
    return player;
}

std::optional<UserNumber> ownerOfKey(Database& database, std::string_view key) {
    // The table holds only the hash of a key, so the search hashes the given key the same way.
    return database.number("SELECT uid FROM players WHERE key_hash = ?", hashOf(key));
}

bool exists(Database& database, UserNumber player) {
    return database.number("SELECT 1 FROM players WHERE uid = ?", player).has_value();
}

Json introduce(Database& database, UserNumber player) {
    Rows row = database.query("SELECT nick FROM players WHERE uid = ?", player);
    row.next();
    Json introduction;
    introduction["uid"] = player;
    introduction["nick"] = row.text(0);
    introduction["level"] = record::readNumber(database, player, record::level);
    return introduction;
}

void report(Database& database, UserNumber player, Deed deed, UserNumber other) {
    database.run("INSERT OR IGNORE INTO reports (uid, deed, other) VALUES (?, ?, ?)", player, static_cast<int>(deed),
                 other);
}

Json takeReports(Database& database, UserNumber player, Deed deed) {
    Json pairs = Json::array();
    // Rows lives only as long as the loop, so reading has ended before the DELETE below. A report
    // whose other player has no row drops out of the join but is deleted too.
    for (Rows rows = database.query("SELECT other, nick FROM reports JOIN players ON players.uid = other "
                                    "WHERE reports.uid = ? AND deed = ? ORDER BY id",
                                    player, static_cast<int>(deed));
         rows.next();) {
        pairs.push_back(Json::array({rows.number(0), rows.text(1)}));
    }
    database.run("DELETE FROM reports WHERE uid = ? AND deed = ?", player, static_cast<int>(deed));
    return pairs;
}

} // namespace backend::players
