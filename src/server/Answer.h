#pragma once

#include "platform/Json.h"
#include "protocol/Protocol.h"
#include "root/Numbered.h"
#include "root/Player.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// How a request ended.
struct Answer {
    enum class Outcome {
        Ok,
        /// The server said something other than "ok", or answered with a 4xx or its own 500.
        Refused,
        /// An "ok" with a member missing, of the wrong type or out of range.
        Faulty,
        /// No connection, and the request is not sent again.
        Lost,
    };

    Outcome outcome = Outcome::Lost;
    /// The `message` of a refusal; see `protocol::refusal`.
    std::string message;
    /// A refusal whose `result` and `message` are both empty.
    bool blank = false;

    bool ok() const { return outcome == Outcome::Ok; }
    bool refused() const { return outcome == Outcome::Refused; }
    bool refusedWith(std::string_view refusal) const { return refused() && message == refusal; }
};

using AnswerHandler = std::function<void(const Answer&)>;

/// A place in the body of an "ok" answer. Whatever cannot be read as asked marks the whole answer faulty and yields a
/// harmless value, so a reader needs no tests of its own: `answer["info"]["typ"].kind()`.
class AnswerField {
public:
    static constexpr int countLimit = protocol::largestCount;
    static constexpr std::int64_t amountLimit = protocol::largestAmount;

    AnswerField(const platform::Json& json, bool& faulty) : json_(&json), faulty_(&faulty) {}

    AnswerField operator[](std::string_view member) const { return {(*json_)[member], *faulty_}; }
    /// Of an array, from 0.
    AnswerField element(std::size_t index) const { return {(*json_)[index], *faulty_}; }
    std::vector<AnswerField> elements() const;
    /// For what may be absent or take several forms; looking at it marks nothing.
    const platform::Json& json() const { return *json_; }
    /// For a rule of the reader's own.
    void require(bool holds) const { *faulty_ = *faulty_ || !holds; }
    /// Nothing read so far was missing or out of range.
    bool sound() const { return !*faulty_; }

    /// A number may come as a JSON number or as a decimal text.
    int number(int lowest, int highest) const { return static_cast<int>(amount(lowest, highest)); }
    /// Gold, Cash, experience, a serial or a user number.
    std::int64_t amount(std::int64_t lowest = 0, std::int64_t highest = amountLimit) const;
    int count() const { return number(0, countLimit); }
    int kind() const;
    int level() const;
    std::string text() const;

    /// A list of at least `length` entries, joined by commas in one text.
    std::vector<std::string> split(int length) const;
    /// The first N numbers of such a list.
    template <int N, typename T = int>
    Numbered<T, N> numbers(int lowest = 0, int highest = countLimit) const {
        const std::vector<std::string> entries = split(N);
        Numbered<T, N> list;
        auto entry = entries.begin();
        for (T& value : list) {
            const platform::Json decimal(*entry++);
            value = static_cast<T>(AnswerField(decimal, *faulty_).number(lowest, highest));
        }
        return list;
    }

private:
    const platform::Json* json_;
    bool* faulty_;
};

} // namespace game
