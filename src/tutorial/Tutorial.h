#pragma once

#include "platform/Timer.h"
#include "root/View.h"
#include "tutorial/Chapter.h"
#include "tutorial/Steps.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The overlay that walks a new player through the screens, one step of `Steps.h` at a time: it dims the screen
/// beneath, lights the control that the step is about (or else what its text talks about), points at it and lets the
/// miner explain it from a bubble that keeps off all of that.
/// `Navigation::isTutorialModeNum` says whether it shows.
class Tutorial : public View {
public:
    explicit Tutorial(GameRoot& owner);

    void tutoMCOpen(Chapter chapter);
    void tutoMCClose();
    /// What a screen calls from its set-up: opens the chapter unless it is done, and says whether it did.
    bool openIfDue(Chapter chapter);

    /// The three moments at which a screen moves the overlay on while it waits.
    void miningRunEnded() { moveOnFrom(Interval::MiningRun); }
    void passwordOpened() { moveOnFrom(Interval::SafeOpening); }
    void stagedPurchaseEnded() { moveOnFrom(Interval::Purchase); }

    /// The step that shows; none while the overlay waits or is closed.
    std::optional<int> step() const;

private:
    static constexpr int mostPicks = 3;

    void show(int state);
    void moveOnFrom(Interval interval);
    /// A press on the next button (0) or on a blank area (1 to 3).
    void press(int blank);
    void act(const Step& step, int pick);

    /// Keeps the shade, the frame, the pointers, the blanks and the bubble on the controls, wherever they move.
    void follow();
    platform::Element* spot(const Step& step, int pick);
    platform::Element* seekKept(platform::Element*& kept, std::string_view path);
    /// The path with the step's placeholders filled in for that pick.
    std::string expand(std::string_view path, int pick) const;
    void shade(const platform::Rect& hole);
    platform::Rect point(platform::Element& cursor, const platform::Rect& target);
    /// What the bubble should not cover, and how much it minds.
    struct Keepout {
        platform::Rect rect;
        float weight;
    };
    /// Keeps what the paths name in view, as much as `weight` says, and tells where it all shows.
    platform::Rect keepInView(std::span<const std::string_view> paths, std::span<platform::Element*> kept, float weight,
                              std::vector<Keepout>& avoid);
    /// Gives the balloon room for the step's text.
    void shapeBubble(const Step& step);
    /// `over` is where the bubble would stand first, if anywhere.
    void placeBubble(const std::vector<Keepout>& avoid, const platform::Rect& lit, std::optional<platform::Point> over);

    platform::Ticker follower_;
    /// Where each pick's control was last found.
    std::array<platform::Element*, mostPicks> spots_{};
    /// Where each of the things the step is about, lights with a pick or leaves in view was last found.
    std::array<platform::Element*, mostAbout> about_{};
    std::array<std::array<platform::Element*, mostLitWith>, mostPicks> litWith_{};
    std::array<platform::Element*, mostInView> inView_{};
    platform::Element* over_ = nullptr;
    std::array<bool, mostPicks> picked_{};
    int checkCount41_ = 0;
    /// Frames since the step showed.
    std::size_t framesShown_ = 0;
};

} // namespace game
