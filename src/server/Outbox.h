#pragma once

#include "platform/Http.h"
#include "platform/Json.h"
#include "protocol/Protocol.h"

#include <string>
#include <vector>

namespace game {

class LocalStore;

/// A request that changes the record on the server, as it was first sent.
struct Letter {
    /// Its Idempotency-Key, by which the server answers a resend with its first answer.
    std::string key;
    protocol::Request request = protocol::Request::DataSave;
    platform::HttpRequest::Pairs form;
    /// What the answer's handler needs beyond the answer itself, such as the jewels that a registered sale takes.
    platform::Json terms;
};

/// The requests that change the record, from just before their first sending until their answer has been handled.
///
/// They are kept in the device's store with the event that sends them, and the request leaves only once that event is
/// flushed; the removal is flushed with the event that handles the answer. So an app that ends before an answer is
/// handled, by the connection-error popup or by being killed at any instant, leaves them behind. The next launch sends
/// them again, in order and under the same keys, and carries out what their answers ask: see `Resending`.
class Outbox {
public:
    explicit Outbox(LocalStore& store) : store_(store) {}

    /// The request is being sent.
    void add(const Letter& letter);
    /// The answer is being handled.
    void remove(const std::string& key);
    /// Oldest first. The letters that do not read back, which no launch could send, are thrown away.
    std::vector<Letter> letters();
    bool empty() const;

private:
    LocalStore& store_;
};

} // namespace game
