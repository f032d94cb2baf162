#pragma once

#include "root/Sound.h"
#include "root/Text.h"
#include "tutorial/Chapter.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace game {

/// What a step offers the finger: the bubble's next button, the blank area over the control it points at, or both.
enum class Controls { Next, Blank, Both };

/// What a step does when it is pressed, besides moving on. Most steps only explain and do nothing.
enum class Act {
    None,
    Grant,
    OpenMineAreas,
    OpenMining,
    HideReadyPage,
    StartRun,
    TakeCash,
    ToWorkshop,
    StartCraft,
    OpenUpgrade,
    EndFirstCraft,
    MaterialsTab,
    MineralsTab,
    OpenPassword,
    FirstDigit,
    SecondDigit,
    OpenSafe,
    Pick,
    EndSteal,
    OpenRegisterPage,
    CloseRegisterPage,
    ToStagedStand,
    StagedBuy,
    EndPurchase,
};

/// The most things that a step's text talks about besides its control.
inline constexpr std::size_t mostAbout = 6;
/// The most things beneath that a step leaves in view besides.
inline constexpr std::size_t mostInView = 3;
/// The most parts that are lit with each pick of a step's control.
inline constexpr std::size_t mostLitWith = 2;

/// One step of the tutorial.
struct Step {
    int number = 0;
    /// Empty for the three steps that only point.
    Text text;
    Controls controls = Controls::Next;
    /// The control the step lights and points at, as a path of names in the display tree beneath, each at any depth
    /// below the one before. "{first}" and "{second}" stand for the digits of the practice password, "{empty}" for the
    /// first empty box of the stand, "{n}" for each of the step's picks, and a trailing "*" for the first member of a
    /// numbered family that shows. Empty when the step has no control of its own.
    std::string_view spot;
    /// What is lit with each of the control's picks, as paths like `spot`: a jewel's name and count beside its take
    /// marker.
    std::array<std::string_view, mostLitWith> litWith{};
    /// Everything else the text talks about, as paths like `spot`. The bubble and its miner keep off all of it, and a
    /// step whose control does not show lights these instead.
    std::array<std::string_view, mostAbout> about{};
    /// What else the screen beneath shows that the bubble and its miner leave in view, though the text does not talk
    /// about it: the screen's own hint or miner, or a control beside the lit one.
    std::array<std::string_view, mostInView> inView{};
    /// A hint of the screen beneath that says what the text says: the bubble stands over it where it can, and hides it
    /// whole.
    std::string_view over;
    /// The text takes three lines in one of the languages, and the bubble grows to hold them.
    bool longText = false;
    /// Whether the tutorial's hands point at the controls; not where the controls beneath show a hand of their own.
    bool pointers = true;
    Act act = Act::None;
    /// Played before the action; none where the action makes its own sound.
    std::optional<Effect> sound = Effect::Press;
    /// The blank areas, each over one of `spot`'s picks; the step moves on once every one has been pressed.
    int picks = 1;
    /// The done-flag that the press sets.
    std::optional<Chapter> marks;
    /// Shows the picture of daily rewards beside the text.
    bool rewards = false;
    /// The step talks about the popup beneath it; any other popup puts the tutorial aside until it is closed.
    bool onPopup = false;
};

/// What the overlay does in a state that shows no step.
enum class Interval {
    /// Detached: the overlay's first state.
    Closed,
    /// The practice mining run beneath is played by hand.
    MiningRun,
    /// The practice vault swings open.
    SafeOpening,
    /// The staged purchase flies to the vault.
    Purchase,
};

inline constexpr int stepCount = 66;

/// The step of this number, 1 to `stepCount`.
const Step& stepOf(int number);

/// The overlay's states: a step's own, and the waits between.
int stateOf(int step);
/// The step that the state shows, or none.
std::optional<int> stepAt(int state);
/// For a state that shows no step.
Interval intervalAt(int state);
int stateOf(Interval interval);

/// A chapter as it is opened: its label, and the steps from its first to the one that closes it.
struct ChapterSteps {
    Chapter chapter;
    std::string_view label;
    int first;
    int last;
};

std::span<const ChapterSteps> openedChapters();
/// The chapter whose first step opens with this chapter's flag; `FirstCraft` belongs to `Welcome`.
const ChapterSteps& stepsOf(Chapter chapter);
/// Whether the step closes its chapter.
bool closesChapter(int step);

} // namespace game
