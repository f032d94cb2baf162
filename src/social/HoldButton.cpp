/*
 * Tells a tap from a hold with two timers: delay_ runs while the press is still short, and
 * repetition_ takes over after it.
 */
#include "social/HoldButton.h"

#include "platform/Stage.h"

namespace game {
namespace {

constexpr platform::Milliseconds holdDelay{1000};
constexpr platform::Milliseconds repeatInterval{100};

} // namespace

HoldButton::HoldButton(platform::Element& button, platform::Element::Handler step, std::function<bool()> repeat)
    : delay_(button.stage().scheduler(), holdDelay,
             [this] {
                 // Once delay_ is stopped, lifting the finger no longer counts as brief, so a hold
                 // does not add a single step at its end.
                 delay_.stop();
                 repetition_.start();
             }),
      repetition_(button.stage().scheduler(), repeatInterval, [this, repeat = std::move(repeat)] {
          if (!repeat()) {
              stop();
          }
      }) {
    button.onPress([this] { delay_.start(); });
    button.onReleaseOutside([this] { stop(); });
    button.onTap([this, step = std::move(step)] {
        // Read before stop(), which would clear it: a tap of 300 ms still finds delay_ running and
        // steps once.
        const bool brief = delay_.running();
        stop();
        if (brief) {
            step();
        }
    });
}

void HoldButton::stop() {
    delay_.stop();
    repetition_.stop();
}

} // namespace game
