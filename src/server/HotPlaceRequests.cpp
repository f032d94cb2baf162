/*
 * Loads the boards of the hot place in a chain and registers the player on one of them.
 * `loadBoardsFrom` asks for one board, `keepingIn` stores it in the visit, and the handler then
 * starts the next step or reports the end.
 */
#include "server/HotPlaceRequests.h"

#include "root/GameRoot.h"
#include "server/KeptList.h"

#include <sstream>
#include <utility>

namespace game {

using protocol::Request;

namespace {

struct BoardLoad {
    HotPlaceBoard board;
    Request request;
};

// Steps count from 1, and the order of the rows is the order of loading.
constexpr Numbered<BoardLoad, protocol::boardCount> boardLoads{{
    {HotPlaceBoard::Sale, Request::HotplaceJewelSaleLoad},
    {HotPlaceBoard::Mission, Request::HotplaceMissionLoad},
    {HotPlaceBoard::Steal, Request::HotplaceJewelStealLoad},
}};

/// The next entry of a worn-costume list; a missing or unknown one is `plain`.
int readWorn(std::istream& list, int plain) {
    // Each call takes one entry off the stream, so the calls must follow the order of the list.
    // Once the list has run out, the entry stays empty and the result is `plain`.
    std::string entry;
    std::getline(list, entry, ',');
    const std::int64_t number = platform::Json(entry).integer().value_or(0);
    return number >= 1 && number <= tables::costumeCapMaxNum ? static_cast<int>(number) : plain;
}

std::vector<BoardUser> readBoard(const AnswerField& body) {
    std::vector<BoardUser> board;
    for (const AnswerField& entry : body["List"].elements()) {
        // Entries beyond the board's length are left unread, so a fault in one of them does not
        // spoil the answer.
        if (std::ssize(board) == protocol::boardLength) {
            break;
        }
        BoardUser user{entry["uid"].amount(), entry["nick"].text(), entry["level"].level()};
        // The costume is read through `json()` because it may be absent: the user then keeps the
        // default cap and glasses, and the answer stays sound.
        std::istringstream costume(entry["costumeEquipInfoArray"].json().text().value_or(""));
        user.cap = readWorn(costume, user.cap);
        user.glasses = readWorn(costume, user.glasses);
        board.push_back(std::move(user));
    }
    return board;
}

void loadBoardsFrom(GameRoot& root, int step, AnswerHandler done) {
    const auto goOn = [&root, step, done = std::move(done)](const Answer& answer) {
        // `keepingIn` has stored the board by the time this runs. If the visit is over, this
        // handler is dropped with the list, and the chain ends there without asking for the
        // remaining boards.
        if (answer.ok() && boardLoads.has(step + 1)) {
            loadBoardsFrom(root, step + 1, done);
        } else {
            done(answer);
        }
    };
    root.server.fetch(boardLoads[step].request, {{"uid", root.record.quorvelGameUserNum}}, readBoard,
                      keepingIn(root.visit.board(boardLoads[step].board), root.screens, goOn));
}

} // namespace

void loadHotPlaceBoards(GameRoot& root, AnswerHandler done) {
    loadBoardsFrom(root, 1, std::move(done));
}

void zkQuorvelGameHotplaceRegister(GameRoot& root, HotPlaceBoard board, AnswerHandler done) {
    // The board travels as its enum value, so renumbering `HotPlaceBoard` would change what the
    // server is told.
    root.server.send(Request::HotplaceRegister,
                     {{"uid", root.record.quorvelGameUserNum}, {"ty", static_cast<int>(board)}},
                     root.screens.duringThisVisit(std::move(done)));
}

} // namespace game
