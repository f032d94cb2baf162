/*
 * Carries a request from its form to its handled answer. `start` and `resend` each make one shared
 * `Exchange` and pass it to `post`; `readAnswer` sorts the response, and then either `finish` ends
 * the exchange or `connectionFailed` posts the same message again. `underWay_` goes up once for an
 * exchange and down once in `finish`, however often it is resent, and `busy` and `whenQuiet` rest
 * on that. The count of failures is shared by all requests.
 */
#include "server/ServerClient.h"

#include "root/GameRoot.h"

#include <optional>

namespace game {

using protocol::Request;

/// A request from its first sending to its end.
struct ServerClient::Exchange {
    Request request;
    // Built once and posted again as it is, so a resend carries the same form and the same key.
    platform::HttpRequest message;
    // Empty for a plain `send`, whose "ok" therefore cannot turn out faulty.
    Reader reader;
    AnswerHandler handler;
    /// Its letter in the outbox, which its answer takes out; empty when the request changes nothing.
    std::string letter;
};

namespace {

constexpr bool refusing(int status) {
    // From 400 to 500 inclusive; a 502 or 503 is outside.
    return status >= 400 && status <= platform::HttpResponse::internalError;
}

/// Nothing when the answer may not be the server's, so that the request is sent again.
std::optional<Answer> readAnswer(const platform::HttpResponse& response,
                                 const std::function<void(const AnswerField&)>& reader) {
    if (response.connectionFailed()) {
        return std::nullopt;
    }
    const platform::Json json = platform::Json::parse(response.body).value_or(platform::Json());
    const std::string* result = json["result"].string();
    const bool ok = result != nullptr && *result == protocol::result::ok;
    // A 500 is the server's refusal only when it carries its own answer; a 4xx is one whatever its body says.
    const bool answered = response.status == platform::HttpResponse::internalError
                              ? result != nullptr && !ok
                              : result != nullptr || refusing(response.status);
    // This catches a 200 whose body is not JSON, a 503 page without a result, and a 500 that says
    // "ok". A 404 with any body passes on as a refusal.
    if (!answered) {
        return std::nullopt;
    }
    // A 4xx is refused even when its body says "ok".
    if (!ok || refusing(response.status)) {
        const std::string message = json["message"].text().value_or("");
        return Answer{Answer::Outcome::Refused, message, result != nullptr && result->empty() && message.empty()};
    }
    // The reader reports an unsound field through this flag. A faulty answer still counts as
    // given: the request is not sent again, and its letter leaves the outbox.
    bool faulty = false;
    if (reader) {
        reader(AnswerField(json, faulty));
    }
    return Answer{faulty ? Answer::Outcome::Faulty : Answer::Outcome::Ok};
}

} // namespace

bool ServerClient::resendsOnFailure(Request request) {
    return request != Request::MissionRegister && request != Request::JewelStealLog;
}

RecordEffect ServerClient::effectOf(Request request) {
    switch (request) {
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
    case Request::JewelStealUserLoad: return RecordEffect::None;
    case Request::CashPlus:
    case Request::CashMinus:
    case Request::GoldPlus:
    case Request::GoldMinus:
    case Request::ExpLevelUpdate:
    case Request::DataSave:
    case Request::TimeSave:
    case Request::ItemSave: return RecordEffect::OwnRecord;
    case Request::JewelSellRegister:
    case Request::JewelSellCancel:
    case Request::JewelBuyGoldReceive:
    case Request::JewelBuyProc: return RecordEffect::Market;
    case Request::MissionDone:
    case Request::MissionDelete: return RecordEffect::Missions;
    case Request::CouponCheck: return RecordEffect::Coupon;
    case Request::HotplaceRegister:
    case Request::MissionRegister:
    case Request::JewelStealLog: return RecordEffect::ServerOnly;
    }
    // Reached only by a value outside the enumeration, which then goes through the outbox like the
    // other requests that change something.
    return RecordEffect::ServerOnly;
}

std::string ServerClient::send(Request request, const Form& form, AnswerHandler handler, platform::Json terms) {
    return start(request, form, {}, std::move(handler), std::move(terms));
}

std::string ServerClient::start(Request request, const Form& form, Reader reader, AnswerHandler handler,
                                platform::Json terms) {
    platform::HttpRequest::Pairs pairs;
    for (const FormValue& variable : form) {
        pairs.emplace_back(variable.name, variable.value);
    }
    // By this key the server knows a resend from a new request, and an older save from a newer one.
    const std::string key = root_.device.launchId + "-" + std::to_string(++sent_);
    std::string letter;
    if (changesRecord(request)) {
        // Filed before the request is posted, so that an end of the app in between leaves the
        // letter behind. The pairs are copied, as the message needs them too.
        root_.outbox.add({key, request, pairs, std::move(terms)});
        letter = key;
    }
    ++underWay_;
    post(std::make_shared<Exchange>(
        Exchange{request, message(request, pairs, key), std::move(reader), std::move(handler), std::move(letter)}));
    // The counter goes up before it is used: the third request of a launch with the id "a7" has
    // the key "a7-3".
    return key;
}

void ServerClient::resend(const Letter& letter, std::function<void(const Answer&, const std::string&)> done) {
    const auto body = std::make_shared<std::string>();
    ++underWay_;
    // The exchange names no letter, so `finish` leaves the outbox alone and `Resending::carryOut`
    // removes the letter later. The reader only copies the body; its fields are judged when the
    // answer is carried out. After a refusal or a loss the body is empty.
    post(std::make_shared<Exchange>(
        Exchange{letter.request,
                 message(letter.request, letter.form, letter.key),
                 [body](const AnswerField& answer) { *body = answer.json().dump(); },
                 [body, done = std::move(done)](const Answer& answer) { done(answer, *body); },
                 {}}));
}

platform::HttpRequest ServerClient::message(Request request, const platform::HttpRequest::Pairs& form,
                                            const std::string& key) const {
    platform::HttpRequest message{root_.settings.gameServerBaseAddress + std::string(protocol::path(request)), form};
    // The user key is read from the store as the message is built. A letter does not hold it, so a
    // leftover goes out with the key of the present launch.
    if (protocol::isNumbered(request)) {
        message.headers.emplace_back(protocol::authorizationHeader,
                                     std::string(protocol::bearerPrefix) + root_.store.quorvelGameUserKey);
    }
    message.headers.emplace_back(protocol::idempotencyHeader, key);
    return message;
}

void ServerClient::post(const std::shared_ptr<Exchange>& exchange) {
    // The callback shares the exchange and so keeps it alive until the response, through every
    // resend.
    root_.device.http.post(exchange->message, [this, exchange](const platform::HttpResponse& response) {
        const std::optional<Answer> answer = readAnswer(response, exchange->reader);
        if (!answer) {
            connectionFailed(exchange);
            return;
        }
        // "Not found" is an ordinary answer to a look-up.
        if (answer->ok() || (answer->refused() && exchange->request == Request::JewelStealUserSearch)) {
            // Other refusals and faulty answers leave the count as it was, so failures with only
            // those between them still add up.
            dataConnectCheckNum_ = 0;
        }
        finish(*exchange, *answer, true);
    });
}

void ServerClient::connectionFailed(const std::shared_ptr<Exchange>& exchange) {
    const bool resent = resendsOnFailure(exchange->request);
    // With a limit of 3, the first three failures in a row are resent and the fourth ends its
    // request as lost. Two requests that fail in turn use up the same three. The popup does not
    // reset the count, so further failures end at once until an answer clears it.
    if (resent && dataConnectCheckNum_ < dataConnectCheckMaxNum) {
        ++dataConnectCheckNum_;
        post(exchange);
        return;
    }
    // A dropped request is done with; one that waits for the connection stays for the next launch.
    finish(*exchange, {Answer::Outcome::Lost}, !resent);
    if (resent) {
        root_.popups.messageMCOpen(PopupKind::ConnectionError);
    }
}

void ServerClient::finish(Exchange& exchange, const Answer& answer, bool done) {
    // Counted down before the handler runs, so a handler no longer sees its own request as busy,
    // and `whenQuiet` called from the last one runs at once.
    --underWay_;
    if (done && !exchange.letter.empty()) {
        root_.outbox.remove(exchange.letter);
    }
    // The handler ends here, and with it any promise that it holds.
    if (const AnswerHandler handler = std::exchange(exchange.handler, {})) {
        handler(answer);
    }
    // Asked after the handler, which may have sent a new request; the waiting functions then stay
    // for the end of that one.
    if (!busy()) {
        // The list is taken out first, so that a function may call `whenQuiet` again without
        // changing the list being walked.
        for (const auto& then : std::exchange(whenQuiet_, {})) {
            then();
        }
    }
}

void ServerClient::whenQuiet(std::function<void()> then) {
    if (busy()) {
        whenQuiet_.push_back(std::move(then));
    } else {
        then();
    }
}

} // namespace game
