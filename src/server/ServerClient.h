#pragma once

#include "platform/Http.h"
#include "protocol/Protocol.h"
#include "server/Answer.h"
#include "server/Outbox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

class GameRoot;

/// A form variable; a number travels as its decimal text.
struct FormValue {
    FormValue(std::string variable, std::string text) : name(std::move(variable)), value(std::move(text)) {}
    FormValue(std::string variable, std::int64_t number) : FormValue(std::move(variable), std::to_string(number)) {}

    std::string name;
    std::string value;
};

using Form = std::vector<FormValue>;

/// What a request of each kind changes, and so what its "ok" leaves for a later launch to carry out; see `Resending`.
enum class RecordEffect {
    /// Loads change nothing, and an account that the app never heard of is only a name on the server.
    None,
    OwnRecord,
    Market,
    Missions,
    Coupon,
    /// What these change on the server is all that they do.
    ServerOnly,
};

/// Sends every kind of request, and sends it again, unchanged, when the connection fails.
///
/// A request is refused by an answer other than "ok", by a 4xx, and by a 500 that carries the server's own answer: the
/// server undid it there and would do so again. Any other 5xx, a 500 without that answer (a proxy's page) and an
/// answer that is not the server's JSON say nothing of what the server did, so they count as a failed connection.
///
/// A request's handler runs exactly once, never within the call, however the request ends. Answers come in any order,
/// and perhaps after the player has left the screen that asked: see `Screens::duringThisVisit`. A request that changes
/// the record is kept in the `Outbox` until its answer is handled.
class ServerClient {
public:
    /// The failures in a row, of all requests together, that are answered with a resend. The next one opens the
    /// connection-error popup.
    static constexpr int dataConnectCheckMaxNum = 3;

    explicit ServerClient(GameRoot& root) : root_(root) {}

    /// The game can do without the mission registration and the theft record, so a failed one is dropped without
    /// counting.
    static bool resendsOnFailure(protocol::Request request);
    /// Its definition names every kind, so that the compiler asks about a new one.
    static RecordEffect effectOf(protocol::Request request);
    /// What the server keeps of these must reach it once, whatever ends the app, so they go through the outbox.
    static bool changesRecord(protocol::Request request) { return effectOf(request) != RecordEffect::None; }

    /// For a request whose answer holds nothing but its result. `terms` go into the outbox with it. Gives the
    /// request's Idempotency key.
    std::string send(protocol::Request request, const Form& form, AnswerHandler handler = {},
                     platform::Json terms = {});

    /// For a request whose "ok" brings something. `read` makes a value of the body and changes nothing else; the
    /// handler gets that value only when all of it was sound, and an empty one with any other outcome.
    ///
    ///     server.fetch(Request::JewelBuyGoldReceive, {{"uid", uid}, {"sn", serial}},
    ///                  [](const AnswerField& body) { return body["info"]["price"].amount(); },
    ///                  [&root](const Answer& answer, Amount price) { ... });
    template <typename Read, typename Handler>
    void fetch(protocol::Request request, const Form& form, Read read, Handler handler, platform::Json terms = {}) {
        using Value = std::invoke_result_t<Read, const AnswerField&>;
        const auto value = std::make_shared<Value>();
        start(
            request, form, [value, read = std::move(read)](const AnswerField& body) { *value = read(body); },
            [value, handler = std::move(handler)](const Answer& answer) {
                handler(answer, answer.ok() ? std::move(*value) : Value{});
            },
            std::move(terms));
    }

    /// Sends a letter that an earlier launch left in the outbox, under its own key. It stays there: `done` gets the
    /// answer's body, to be carried out once play has begun.
    void resend(const Letter& letter, std::function<void(const Answer&, const std::string& body)> done);

    /// Whether any request waits for its answer.
    bool busy() const { return underWay_ > 0; }
    /// Runs `then` once no request waits for its answer: at once, or after the handler of the last answer.
    void whenQuiet(std::function<void()> then);
    int dataConnectCheckNum() const { return dataConnectCheckNum_; }

private:
    using Reader = std::function<void(const AnswerField&)>;
    struct Exchange;

    std::string start(protocol::Request request, const Form& form, Reader reader, AnswerHandler handler,
                      platform::Json terms);
    platform::HttpRequest message(protocol::Request request, const platform::HttpRequest::Pairs& form,
                                  const std::string& key) const;
    void post(const std::shared_ptr<Exchange>& exchange);
    void connectionFailed(const std::shared_ptr<Exchange>& exchange);
    /// `done`: the request will not be sent again, by this launch or the next.
    void finish(Exchange& exchange, const Answer& answer, bool done);

    GameRoot& root_;
    int dataConnectCheckNum_ = 0;
    int underWay_ = 0;
    std::int64_t sent_ = 0;
    std::vector<std::function<void()>> whenQuiet_;
};

} // namespace game
