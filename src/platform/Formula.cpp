/*
 * Replaces each braced formula in a text by its value, worked out while it is read, without
 * building a tree. expand cuts out the formulas and gives each to a Formula, whose methods call
 * one another from the loosest binding to the tightest: comparison, sum, product, operand. Each
 * takes its part from the front of rest_ and returns a text, which toNumber reads back where
 * arithmetic needs it. A fault in a formula is thrown and ends the whole expansion.
 */
#include "platform/Formula.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform {
namespace {

// Each arithmetic step is rounded to four decimals and written with at most ten significant
// digits, so 1/3*3 gives 0.9999. A zero has to come out as "0", because isTrue would take "-0" for
// true.
std::string toText(double number) {
    if (!std::isfinite(number)) {
        throw std::invalid_argument("a formula divides by zero");
    }
    constexpr double precision = 1e4;
    std::array<char, 32> digits{};
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::round(number * precision) / precision + 0.0;
    return {digits.data(),
            std::to_chars(digits.data(), digits.data() + digits.size(), rounded, std::chars_format::general, 10).ptr};
}

/// Works out one formula. Values are texts, read as numbers where arithmetic needs them.
class Formula {
public:
    Formula(std::string_view source, const Scope& scope) : source_(source), rest_(source), scope_(scope) {}

    std::string value() {
        std::string value = comparison();
        // Anything left over is a fault. In 1 < 2 < 3, comparison takes a single sign and the
        // second "<" ends up here.
        if (skipBlanks(); !rest_.empty()) {
            fail();
        }
        return value;
    }

private:
    std::string comparison() {
        const auto truth = [](bool holds) { return holds ? "1" : "0"; };
        std::string left = sum();
        // Equality compares texts, not numbers. 1.0 == 1 holds because both literals are rewritten
        // as "1", but '1.0' == 1 does not, since a quoted text stays as it is.
        if (take("==")) {
            return truth(left == sum());
        }
        if (take("!=")) {
            return truth(left != sum());
        }
        // The longer signs are tried before "<" and ">"; otherwise "<" would match the start of
        // "<=" and leave a "=" that operand cannot read.
        if (take("<=")) {
            return truth(toNumber(left) <= toNumber(sum()));
        }
        if (take(">=")) {
            return truth(toNumber(left) >= toNumber(sum()));
        }
        if (take("<")) {
            return truth(toNumber(left) < toNumber(sum()));
        }
        if (take(">")) {
            return truth(toNumber(left) > toNumber(sum()));
        }
        return left;
    }

    std::string sum() {
        for (std::string left = product();;) {
            if (take("+")) {
                left = toText(toNumber(left) + toNumber(product()));
            } else if (take("-")) {
                left = toText(toNumber(left) - toNumber(product()));
            } else {
                return left;
            }
        }
    }

    std::string product() {
        for (std::string left = operand();;) {
            if (take("*")) {
                left = toText(toNumber(left) * toNumber(operand()));
            } else if (take("//")) {
                left = toText(std::floor(toNumber(left) / toNumber(operand())));
            } else if (take("/")) {
                left = toText(toNumber(left) / toNumber(operand()));
            } else if (take("%")) {
                left = toText(std::fmod(toNumber(left), toNumber(operand())));
            } else {
                return left;
            }
        }
    }

    std::string operand() {
        if (take("-")) {
            return toText(-toNumber(operand()));
        }
        if (take("(")) {
            std::string inner = comparison();
            expect(")");
            return inner;
        }
        if (take("'")) {
            const std::string_view quoted = takeWhile([](unsigned char c) { return c != '\''; });
            expect("'");
            return std::string(quoted);
        }
        const std::string_view word =
            takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) {
            fail();
        }
        // A word that starts with a digit is read as a number, so a parameter whose name starts
        // with one cannot be reached.
        if (std::isdigit(static_cast<unsigned char>(word.front()))) {
            return toText(toNumber(word));
        }
        if (take("(")) {
            return call(word);
        }
        if (const std::string* value = scope_.find(word)) {
            return *value;
        }
        throw std::invalid_argument("there is no parameter " + std::string(word));
    }

    std::string call(std::string_view function) {
        std::vector<std::string> arguments;
        do {
            // All arguments are worked out before the function chooses among them, so if(0, 1/0,
            // 5) throws although the division would not be picked.
            arguments.push_back(comparison());
        } while (take(","));
        expect(")");

        constexpr double radiansPerDegree = std::numbers::pi / 180;
        if (function == "sin" && arguments.size() == 1) {
            return toText(std::sin(toNumber(arguments[0]) * radiansPerDegree));
        }
        if (function == "cos" && arguments.size() == 1) {
            return toText(std::cos(toNumber(arguments[0]) * radiansPerDegree));
        }
        if (function == "if" && arguments.size() == 3) {
            return arguments[isTrue(arguments[0]) ? 1 : 2];
        }
        if (function == "pick") {
            const double choice = toNumber(arguments[0]);
            // Choices count from 1, since the first argument is the choice itself. pick(2, 'x',
            // 'y') has three arguments and returns 'y'; with 3 as the choice it fails. A fraction
            // is cut off, so 2.9 picks like 2.
            if (choice >= 1 && choice < static_cast<double>(arguments.size())) {
                return arguments[static_cast<std::size_t>(choice)];
            }
        }
        fail();
    }

    template <typename Test>
    std::string_view takeWhile(Test test) {
        std::size_t length = 0;
        while (length < rest_.size() && test(rest_[length])) {
            ++length;
        }
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    void skipBlanks() {
        takeWhile([](unsigned char c) { return std::isspace(c); });
    }

    bool take(std::string_view sign) {
        skipBlanks();
        if (!rest_.starts_with(sign)) {
            return false;
        }
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) {
            fail();
        }
    }

    [[noreturn]] void fail() const { throw std::invalid_argument("cannot work out {" + std::string(source_) + "}"); }

    // Kept whole beside the shrinking rest_ so that fail can quote the full formula.
    std::string_view source_;
    std::string_view rest_;
    const Scope& scope_;
};

} // namespace

const std::string* Scope::find(std::string_view name) const {
    // The inner scope is searched first, so its names hide equal ones further out. The pointer
    // returned leads into the scope's own values and holds only while they stay unchanged.
    for (const auto& [known, value] : values) {
        if (known == name) {
            return &value;
        }
    }
    return outer == nullptr ? nullptr : outer->find(name);
}

std::string expand(std::string_view text, const Scope& scope) {
    std::string expanded;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the formula, even one inside quotes.
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("a brace is not closed");
        }
        expanded += text.substr(0, open);
        expanded += Formula(text.substr(open + 1, close - open - 1), scope).value();
        // The search goes on behind the formula, so braces inside a value are copied and not
        // expanded again. With row as 2, "r{row+1}" becomes "r3".
        text.remove_prefix(close + 1);
    }
    return expanded += text;
}

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reading must reach the end of the text: "12px" gives 12 but stops at the "p" and is refused,
    // as is an empty text.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
    }
    return number;
}

bool isTrue(std::string_view text) {
    return !text.empty() && text != "0" && text != "false";
}

} // namespace platform
