#pragma once

#include "platform/Element.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class GameRoot;

/// Ten digit keys and a clear key, with the display of what they typed: the `keypad` and `digit-display` pieces.
class Keypad {
public:
    static constexpr int clearKey = 99;

    struct Parts {
        /// Holds the keys, named by the stem and their number.
        platform::Element& page;
        std::string_view keyStem;
        platform::Element& display;
        platform::Element& clearEffect;
    };

    /// `changed` runs after every key that was taken. While `takesKeys` says no, presses do nothing.
    Keypad(GameRoot& root, const Parts& parts, std::function<void()> changed,
           const std::function<bool()>& takesKeys = {});
    Keypad(const Keypad&) = delete;
    Keypad& operator=(const Keypad&) = delete;

    /// Starts an empty entry of so many digits.
    void begin(int length);
    /// Empties the entry with the clear effect.
    void clear();
    /// Presses a key whatever `takesKeys` says. A key that is still moving, or a digit too many, is not taken.
    void mcKeyProc(int key);

    const std::string& pText() const { return pText_; }
    bool complete() const { return std::ssize(pText_) == length_; }

private:
    void passwordProc();

    GameRoot& root_;
    Parts parts_;
    std::function<void()> changed_;
    std::string pText_;
    int length_ = 0;
};

} // namespace game
