#include "server/Answer.h"

#include "economy/Tables.h"

#include <algorithm>

namespace game {

std::vector<AnswerField> AnswerField::elements() const {
    std::vector<AnswerField> fields;
    const platform::Json::Array* array = json_->array();
    require(array != nullptr);
    if (array != nullptr) {
        for (const platform::Json& value : *array) {
            fields.emplace_back(value, *faulty_);
        }
    }
    return fields;
}

// A missing number becomes `lowest` and one out of range is clamped. Either way `given` no longer
// equals the result, which marks the fault: with limits 1 to 99, a 120 yields 99 and a faulty
// answer.
std::int64_t AnswerField::amount(std::int64_t lowest, std::int64_t highest) const {
    const std::optional<std::int64_t> given = json_->integer();
    const std::int64_t value = std::clamp(given.value_or(lowest), lowest, highest);
    require(given == value);
    return value;
}

int AnswerField::kind() const {
    return number(1, tables::jewelMachineMaxNum);
}

int AnswerField::level() const {
    return number(1, tables::currentLevelMaxNum);
}

std::string AnswerField::text() const {
    const std::optional<std::string> given = json_->text();
    require(given.has_value());
    return given.value_or("");
}

std::vector<std::string> AnswerField::split(int length) const {
    std::vector<std::string> entries(1);
    for (const char character : text()) {
        if (character == ',') {
            entries.emplace_back();
        } else {
            entries.back() += character;
        }
    }
    // A short list is marked faulty but still padded, because `numbers` steps through N entries
    // without a test of its own. A longer one is cut: "4,7,9" with a length of 2 keeps "4" and
    // "7".
    require(std::ssize(entries) >= length);
    entries.resize(static_cast<std::size_t>(length));
    return entries;
}

} // namespace game
