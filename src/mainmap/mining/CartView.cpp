/*
 * Turns the state of a mining run into places, pictures and effects of the cart, its hook and the
 * load, and decides nothing itself. Each draw places the cart and hook first, then the load, then
 * a flying copy of a caught mineral, and last plays the effects that the cues ask for. The order
 * matters, since the flight starts from where the load has just been placed. The main elements are
 * looked up once and kept, so the screen has to outlive the view.
 */
#include "mainmap/mining/CartView.h"

#include "root/widgets/Pieces.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using Move = Hook::Move;

enum class HookPicture { Open = 1, Diving, Holding, Straining };

// Follows state 1 for an empty hook and states 2 to 18 for the minerals of areas 1 to 17.
constexpr int firstObstacleLoadState = 19;
constexpr float wheelDegreesPerPixel = 1.5F;
/// A caught mineral leaves the hook at this state of its effect, and flies to the strip.
constexpr int takeOffState = 5;
constexpr float landedScale = 0.6F;

HookPicture hookPicture(const MiningRun& run) {
    const Hook& hook = run.hook();
    switch (hook.load) {
    case Load::Nothing: return hook.isCharMove == Move::Diving ? HookPicture::Diving : HookPicture::Open;
    case Load::Shell: return HookPicture::Open;
    case Load::Mineral:
    case Load::Box: return HookPicture::Holding;
    // hasWeights asks about the area, not the load, so where weights lie a hooked carrier strains
    // the hook as well.
    default: return run.field().rules().hasWeights() ? HookPicture::Straining : HookPicture::Holding;
    }
}

int loadState(Load load, int area) {
    if (load == Load::Nothing || load == Load::Mineral) {
        return load == Load::Nothing ? 1 : area + 1;
    }
    // Box is 8 and Boulder 2, so a box gives 19 + 8 - 2 = 25; reordering Load would mix up the
    // pictures.
    return firstObstacleLoadState + static_cast<int>(load) - static_cast<int>(Load::Boulder);
}

/// How far the catch effect is between two of its states; 0 outside them.
float progress(const Hook& hook, int first, int last) {
    const int state = hook.catchEffect;
    // Reaches 1 at last - 1, because the run resets the effect on reaching last. With 5 and 16,
    // state 6 gives 0.1 and state 15 gives 1.
    return state > first && state < last ? static_cast<float>(state - first) / static_cast<float>(last - 1 - first) : 0;
}

void showPrize(platform::Element& view, const Prize& prize) {
    enum Shown { Gold = 1, Jewel, Material };
    if (prize.piece) {
        view.gotoAndStop(prize.piece->isJewel() ? Jewel : Material);
        view.at("mc_object").gotoAndStop(prize.piece->label());
    } else {
        view.gotoAndStop(Gold);
    }
    view.at("txt_num").setText("+" + std::to_string(prize.bonusGetNum));
}

} // namespace

CartView::CartView(platform::Element& screen)
    : screen_(screen), cart_(screen.at("mc_char")), device_(cart_.at("mc_minemachine")), load_(device_.at("mc_gem")),
      flyer_(screen.at("mc_flyer")) {
    for (int place = 1; place <= slotCount; ++place) {
        stripPlaces_[place] = &screen.at("mc_gemviewclip").at("mc_bg", place);
    }
}

void CartView::draw(const MiningRun& run, Cues cues) {
    drawCart(run);
    drawLoad(run);
    drawFlight(run);
    playEffects(run, cues);
}

void CartView::drawCart(const MiningRun& run) {
    const Hook& hook = run.hook();
    cart_.setX(hook.x);
    cart_.at("mc_wheel1").setRotation(hook.x * wheelDegreesPerPixel);
    cart_.at("mc_wheel2").setRotation(hook.x * wheelDegreesPerPixel);
    // 0 at the top and 1 at the bottom; a hook at -120 gives 170 / 340, half the rope.
    cart_.at("mc_rope").setScaleY((hook.y - Hook::top) / (Hook::bottom - Hook::top));

    const bool swinging = run.running() && hook.isCharMove == Move::Swinging;
    platform::Element& dust = cart_.at("mc_dust");
    dust.setVisible(swinging);
    dust.setMirrored(hook.charSpeedNum < 0);
    const bool working = run.running() && !swinging;
    // Switches only when the label disagrees, or the animation would start again with each draw.
    if (working != (cart_.label() == "down")) {
        cart_.gotoAndPlay(working ? cart_.stateOf("down") : 1);
    }

    device_.setY(hook.y);
    device_.at("mc_minehook").gotoAndStop(static_cast<int>(hookPicture(run)));
    device_.at("mc_effect").gotoAndStop(hook.catchEffect);
}

void CartView::drawLoad(const MiningRun& run) {
    const Hook& hook = run.hook();
    load_.gotoAndStop(loadState(hook.load, run.setup().area));
    load_.at("mc_weight").gotoAndStop(static_cast<int>(run.field().rules().block));
    const float gone = progress(hook, catchState::obstacle, catchState::obstacleEnd) +
                       progress(hook, catchState::item, catchState::itemEnd);
    // The two ranges don't overlap, so at most one term counts. Doubling makes the load vanish
    // halfway: an obstacle has shrunk to nothing at state 23, where gone is 6 / 12.
    load_.setScale(std::max(0.0F, 1 - 2 * gone));
}

void CartView::drawFlight(const MiningRun& run) {
    const float flown = progress(run.hook(), takeOffState, catchState::gemEnd);
    flyer_.setVisible(flown > 0);
    load_.setOpacity(flown > 0 ? 0 : 1);
    if (flown > 0) {
        const platform::Point from = load_.toStage().apply(platform::Point{});
        // gemCheckNum rises only when the flight is over, so the place to fill is one further.
        const platform::Point to = stripPlaces_[run.tally().gemCheckNum + 1]->bounds().centre();
        flyer_.gotoAndStop(run.setup().area);
        // Height follows the square, so the flight starts out flat: halfway through, x has covered
        // half its way and y a quarter.
        flyer_.setPosition({std::lerp(from.x, to.x, flown), std::lerp(from.y, to.y, flown * flown)});
        flyer_.setScale(std::lerp(1.0F, landedScale, flown * flown));
    }
}

void CartView::playEffects(const MiningRun& run, Cues cues) {
    const Hook& hook = run.hook();
    if (cues.has(Cue::MineralHooked)) {
        playEffect(load_.at("mc_effect"));
    }
    if (cues.has(Cue::MineralHooked) || cues.has(Cue::ShellHooked) || cues.has(Cue::BoxHooked)) {
        playAtJaws("mc_sparks", hook);
    }
    if (cues.has(Cue::BlockHooked) || cues.has(Cue::CreatureHooked)) {
        playAtJaws("mc_thud", hook);
    }
    if (cues.has(Cue::DynamiteUsed)) {
        playAtJaws("mc_bang", hook);
    }
    if (cues.has(Cue::BlockHooked) || cues.has(Cue::BombHit) || cues.has(Cue::DynamiteUsed) || cues.has(Cue::TimeUp)) {
        // The ground, with all that is on it, quakes.
        playEffect(*cart_.parent());
    }
    if (cues.has(Cue::BoxOpened)) {
        showPrize(device_.at("mc_effect.mc_getbonusbox"), run.prize());
    }
    // The run has put the catch effect back to still by now, so the prize is shown on an element
    // of the screen instead.
    if (cues.has(Cue::BoxEmptied)) {
        playAtJaws("mc_lastprize", hook);
        showPrize(screen_.at("mc_lastprize.mc_prize"), run.prize());
    }
}

void CartView::playAtJaws(std::string_view name, const Hook& hook) {
    platform::Element& effect = screen_.at(name);
    effect.setPosition(hook.jaws().centre());
    playEffect(effect);
}

} // namespace game
