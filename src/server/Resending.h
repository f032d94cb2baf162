#pragma once

#include "server/Answer.h"
#include "server/Outbox.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class GameRoot;

/// The launch after a sudden end. What the outbox kept is sent again, in order and under its own keys, before the
/// record is loaded; the server answers each as it did the first time. Once play has begun, what each "ok" asks is
/// carried out on the loaded record, and only then do the letters leave the outbox: an app that ends before that sends
/// them again at its next launch.
class Resending {
public:
    explicit Resending(GameRoot& root) : root_(root) {}

    /// Sends the letters one after another; `done` runs once the last is answered, at once when there are none.
    void sendLeftovers(std::function<void()> done);
    /// Carries out what the answers ask, drops what waited for a refused one, and takes their letters out of the
    /// outbox.
    void carryOut();

private:
    struct Answered {
        Letter letter;
        Answer answer;
        std::string body;
    };

    void sendFrom(std::vector<Letter> letters, std::size_t next, std::function<void()> done);
    bool answered(const Letter& letter) const;

    GameRoot& root_;
    std::vector<Answered> answered_;
};

} // namespace game
