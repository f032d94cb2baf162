#include "server/ServerClient.h"

#include "root/GameRoot.h"

namespace game {

using protocol::Request;

/// A request from its first sending to its end.
struct ServerClient::Exchange {
    Request request;
    platform::HttpRequest message;
    Reader reader;
    AnswerHandler handler;
};

namespace {

/// The game can do without these two, so a failed one is dropped without counting.
bool isResent(Request request) {
    return request != Request::MissionRegister && request != Request::JewelStealLog;
}

Answer readAnswer(const std::string& body, const std::function<void(const AnswerField&)>& reader) {
    const platform::Json json = platform::Json::parse(body).value_or(platform::Json());
    const std::string* result = json["result"].string();
    if (result == nullptr) {
        return {Answer::Outcome::Faulty};
    }
    if (*result != protocol::result::ok) {
        const std::string message = json["message"].text().value_or("");
        return {Answer::Outcome::Refused, message, result->empty() && message.empty()};
    }
    bool faulty = false;
    if (reader) {
        reader(AnswerField(json, faulty));
    }
    return {faulty ? Answer::Outcome::Faulty : Answer::Outcome::Ok};
}

} // namespace

void ServerClient::send(Request request, const Form& form, AnswerHandler handler) {
    start(request, form, {}, std::move(handler));
}

void ServerClient::start(Request request, const Form& form, Reader reader, AnswerHandler handler) {
    platform::HttpRequest message{root_.settings.gameServerBaseAddress + std::string(protocol::path(request))};
    for (const FormValue& variable : form) {
        message.form.emplace_back(variable.name, variable.value);
    }
    if (protocol::isNumbered(request)) {
        message.headers.emplace_back(protocol::authorizationHeader,
                                     std::string(protocol::bearerPrefix) + root_.record.quorvelGameUserKey);
    }
    // By this key the server knows a resend from a new request, and an older save from a newer one.
    message.headers.emplace_back(protocol::idempotencyHeader, root_.device.launchId + "-" + std::to_string(++sent_));

    ++underWay_;
    post(std::make_shared<Exchange>(Exchange{request, std::move(message), std::move(reader), std::move(handler)}));
}

void ServerClient::post(const std::shared_ptr<Exchange>& exchange) {
    root_.device.http.post(exchange->message, [this, exchange](const platform::HttpResponse& response) {
        if (response.connectionFailed()) {
            connectionFailed(exchange);
            return;
        }
        const Answer answer = readAnswer(response.body, exchange->reader);
        // "Not found" is an ordinary answer to a look-up.
        if (answer.ok() || (answer.refused() && exchange->request == Request::JewelStealUserSearch)) {
            dataConnectCheckNum_ = 0;
        }
        finish(*exchange, answer);
    });
}

void ServerClient::connectionFailed(const std::shared_ptr<Exchange>& exchange) {
    const bool resent = isResent(exchange->request);
    if (resent && dataConnectCheckNum_ < dataConnectCheckMaxNum) {
        ++dataConnectCheckNum_;
        post(exchange);
        return;
    }
    finish(*exchange, {Answer::Outcome::Lost});
    if (resent) {
        root_.popups.messageMCOpen(PopupKind::ConnectionError);
    }
}

void ServerClient::finish(Exchange& exchange, const Answer& answer) {
    --underWay_;
    // The handler ends here, and with it any promise that it holds.
    if (const AnswerHandler handler = std::exchange(exchange.handler, {})) {
        handler(answer);
    }
}

} // namespace game
