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

void carryOutAnswer(GameRoot& root, const Letter& letter, const AnswerField& body) {
    switch (ServerClient::effectOf(letter.request)) {
    case RecordEffect::OwnRecord: root.saves.confirmed(letter.request, letter.key); break;
    case RecordEffect::Market: carryOutMarketAnswer(root, letter, body); break;
    case RecordEffect::Missions: carryOutMissionAnswer(root, letter, body); break;
    case RecordEffect::Coupon: carryOutCouponAnswer(root, body); break;
    // The cooldown of a board is used before it is joined.
    case RecordEffect::ServerOnly:
    // These never enter the outbox.
    case RecordEffect::None: break;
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
    bool refused = false;
    for (const auto& [letter, answer, body] : std::exchange(answered_, {})) {
        root_.outbox.remove(letter.key);
        if (answer.ok()) {
            // Its readers ask what they read of the answer, and carry out nothing of one that is not sound.
            const platform::Json json = platform::Json::parse(body).value_or(platform::Json());
            bool faulty = false;
            carryOutAnswer(root_, letter, AnswerField(json, faulty));
        } else if (answer.refused()) {
            refused = root_.saves.dropWhatWaited(letter.key) || refused;
        }
    }
    // The record was loaded after these answers, so it is the server's already.
    if (refused) {
        root_.saves.tellRefused(false);
    }
}

} // namespace game
