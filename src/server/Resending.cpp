#include "server/Resending.h"

#include "root/GameRoot.h"
#include "server/CouponRequests.h"
#include "server/MarketRequests.h"
#include "server/MissionRequests.h"

#include <algorithm>
#include <utility>

namespace game {

using protocol::Request;

namespace {

// Every kind is named, so that the compiler points at one that a later change adds and forgets here.
void carryOutAnswer(GameRoot& root, const Letter& letter, const AnswerField& body) {
    switch (letter.request) {
    case Request::CashPlus:
    case Request::CashMinus:
    case Request::GoldPlus:
    case Request::GoldMinus:
    case Request::ExpLevelUpdate:
    case Request::DataSave:
    case Request::TimeSave:
    case Request::ItemSave: root.saves.confirmed(letter.request); break;
    case Request::JewelSellRegister:
    case Request::JewelSellCancel:
    case Request::JewelBuyGoldReceive:
    case Request::JewelBuyProc: carryOutMarketAnswer(root, letter, body); break;
    case Request::MissionDone:
    case Request::MissionDelete: carryOutMissionAnswer(root, letter, body); break;
    case Request::CouponCheck: carryOutCouponAnswer(root, body); break;
    // What these change on the server is all that they do: the cooldown of a board is used before it is joined.
    case Request::HotplaceRegister:
    case Request::MissionRegister:
    case Request::JewelStealLog: break;
    // These change nothing, so they never enter the outbox.
    case Request::IDMake:
    case Request::DataLoad:
    case Request::HotplaceJewelSaleLoad:
    case Request::HotplaceJewelStealLoad:
    case Request::HotplaceMissionLoad:
    case Request::JewelSellLoad:
    case Request::MissionLoad:
    case Request::JewelStealUserDataLoad:
    case Request::JewelStealUserSearch:
    case Request::JewelStealUserPwCheck:
    case Request::JewelBuyLoad:
    case Request::JewelStealUserLoad: break;
    }
}

} // namespace

void Resending::sendLeftovers(std::function<void()> done) {
    std::vector<Letter> letters = root_.outbox.letters();
    std::erase_if(letters, [this](const Letter& letter) { return answered(letter); });
    sendFrom(std::move(letters), 0, std::move(done));
}

// One at a time, since a later letter may act on what an earlier one made, as a withdrawal on its sale.
void Resending::sendFrom(std::vector<Letter> letters, std::size_t next, std::function<void()> done) {
    if (next == letters.size()) {
        done();
        return;
    }
    Letter letter = letters[next];
    root_.server.resend(letter, [this, letters = std::move(letters), next, done = std::move(done),
                                 letter](const Answer& answer, const std::string& body) mutable {
        // A lost answer of a kind that is sent again means the connection error, which ends the app.
        if (answer.outcome != Answer::Outcome::Lost || !ServerClient::resendsOnFailure(letter.request)) {
            answered_.push_back({std::move(letter), answer, body});
            sendFrom(std::move(letters), next + 1, std::move(done));
        }
    });
}

bool Resending::answered(const Letter& letter) const {
    return std::ranges::count(answered_, letter.key, [](const Answered& kept) { return kept.letter.key; }) > 0;
}

void Resending::carryOut() {
    for (const auto& [letter, answer, body] : std::exchange(answered_, {})) {
        root_.outbox.remove(letter.key);
        if (answer.ok()) {
            // Its readers ask what they read of the answer, and carry out nothing of one that is not sound.
            const platform::Json json = platform::Json::parse(body).value_or(platform::Json());
            bool faulty = false;
            carryOutAnswer(root_, letter, AnswerField(json, faulty));
        }
    }
}

} // namespace game
