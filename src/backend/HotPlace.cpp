/*
 * Keeps the boards as rows of one table whose descending `id` is the display order: pinning writes
 * a row and trims the tail, and the three loaders share one query that differs only in the board.
 */
#include "backend/HotPlace.h"

#include "backend/Players.h"
#include "backend/Record.h"

namespace backend::hotplace {
namespace {

Json load(Database& database, Board board) {
    Json list = Json::array();
    Rows rows = database.query("SELECT uid FROM boards WHERE board = ? ORDER BY id DESC", static_cast<int>(board));
    while (rows.next()) {
        const UserNumber player = rows.number(0);
        Json& entry = list.emplace_back(players::introduce(database, player));
        entry[std::string(record::costume.name)] = record::read(database, player, record::costume);
    }
    return ok("List", std::move(list));
}

} // namespace

void pin(Database& database, Board board, UserNumber player) {
    database.run("REPLACE INTO boards (board, uid) VALUES (?, ?)", static_cast<int>(board), player);
    // The offset skips the `boardLength` newest rows, so with a length of 3 and ids 9, 7, 4, 2 it
    // picks 2. On a shorter board the subquery is NULL, which equals no id, and nothing is
    // deleted.
    database.run("DELETE FROM boards WHERE id = (SELECT id FROM boards WHERE board = ? ORDER BY id DESC LIMIT ?, 1)",
                 static_cast<int>(board), protocol::boardLength);
}

Json registerOnBoard(const Call& call) {
    // The range is checked before the cast, so a `ty` outside it is rejected with nothing written.
    pin(call.world.database, static_cast<Board>(call.form.number("ty", {1, protocol::boardCount})), call.player);
    return ok();
}

Json loadSaleBoard(const Call& call) {
    return load(call.world.database, Board::Sale);
}

Json loadStealBoard(const Call& call) {
    return load(call.world.database, Board::Steal);
}

Json loadMissionBoard(const Call& call) {
    return load(call.world.database, Board::Mission);
}

} // namespace backend::hotplace
