/*
 * Collects typed digits in pText_ and redraws the display as they change. A press first passes
 * takesKeys and then mcKeyProc(), which ignores it while that key is still animating or when the
 * entry is full, and otherwise ends by calling changed_. begin() sets the length that complete()
 * compares against and has to run first: at the initial length of 0 an empty entry already counts
 * as complete and takes no digit.
 */
#include "root/widgets/Keypad.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

namespace game {
namespace {

constexpr int places = 4;

} // namespace

Keypad::Keypad(GameRoot& root, const Parts& parts, std::function<void()> changed,
               const std::function<bool()>& takesKeys)
    : root_(root), parts_(parts), changed_(std::move(changed)) {
    for (const int key : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, clearKey}) {
        parts_.page.at(parts_.keyStem, key).onPress([this, key, takesKeys] {
            if (!takesKeys || takesKeys()) {
                mcKeyProc(key);
            }
        });
    }
}

void Keypad::begin(int length) {
    length_ = length;
    pText_.clear();
    passwordProc();
}

void Keypad::clear() {
    begin(length_);
    playEffect(parts_.clearEffect);
}

void Keypad::mcKeyProc(int key) {
    stopEffect(parts_.clearEffect);
    platform::Element& pressed = parts_.page.at(parts_.keyStem, key);
    if (!isResting(pressed) || (complete() && key != clearKey)) {
        return;
    }
    playEffect(pressed);
    root_.sound.gameEffectSound(Effect::Key);
    if (key == clearKey) {
        clear();
    } else {
        pText_ += std::to_string(key);
        passwordProc();
    }
    changed_();
}

/// The digits fill the last places, so the newest is always on the right.
void Keypad::passwordProc() {
    parts_.display.setVisible(!pText_.empty());
    const int empty = places - static_cast<int>(pText_.size());
    for (int place = 1; place <= places; ++place) {
        platform::Element& digit = parts_.display.at("mc_t", place);
        digit.setVisible(place > empty);
        if (place > empty) {
            // With two digits typed, empty is 2, so places 3 and 4 show characters 0 and 1.
            showDigit(digit, pText_[static_cast<std::size_t>(place - empty - 1)]);
        }
    }
}

} // namespace game
