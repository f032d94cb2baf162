/*
 * Shows a run's field on ten fixed slots of elements. begin sets the area's pictures once and has
 * to come before draw, which then copies places and states from the run each time. The run decides
 * everything but the snapping of the plants, which is drawn by lot here and is only for show.
 */
#include "mainmap/mining/FieldView.h"

#include "root/widgets/Pieces.h"

namespace game {
namespace {

/// A resting plant snaps in one display frame of so many.
constexpr int snapOdds = 20;

} // namespace

FieldView::FieldView(platform::Element& screen, platform::Random& random)
    : random_(random), box_(screen.at("mc_bonusbox")) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        slots_[slot] = {&screen.at("mc_gem", slot), &screen.at("mc_obstacle", slot),
                        &screen.at("mc_obstaclemove", slot)};
    }
}

void FieldView::begin(const MiningRun& run) {
    const AreaRules& rules = run.field().rules();
    for (const auto& [mineral, block, hazard] : slots_) {
        mineral->gotoAndStop(run.setup().area);
        block->gotoAndStop(static_cast<int>(rules.block));
        hazard->gotoAndStop(static_cast<int>(rules.hazard));
        playEffect(mineral->at("mc_arrival"));
    }
}

void FieldView::draw(const MiningRun& run, Cues cues) {
    const MineField& field = run.field();
    // Covers all ten slots, filled or not: what is out of play stands at offField and is drawn
    // there.
    for (int slot = 1; slot <= slotCount; ++slot) {
        platform::Element& mineral = *slots_[slot].mineral;
        mineral.setPosition(field.minerals[slot].position);
        mineral.setOpacity(run.mineralOpacity());
        mineral.at("mc_gem").gotoAndStop(field.minerals[slot].shelled ? 2 : 1);
        if (cues.has(Cue::Jumped)) {
            playEffect(mineral.at("mc_arrival"));
        }
        slots_[slot].block->setPosition(field.blocks[slot]);
        drawHazard(run, slot);
    }
    box_.setPosition(field.box);
}

void FieldView::drawHazard(const MiningRun& run, int slot) {
    const Obstacle& obstacle = run.field().hazards[slot];
    platform::Element& element = *slots_[slot].hazard;
    element.setPosition(obstacle.position);
    element.setMirrored(obstacle.mirrored);

    element.at("mc_obstacle").gotoAndStop(obstacle.blast);

    platform::Element& plant = element.at("mc_plant");
    // The tests before the draw keep a plant that is already snapping from starting again. The run
    // has a generator of its own, so these draws don't change its course.
    if (run.running() && plant.displayed() && isResting(plant) && random_.between(1, snapOdds) == 1) {
        playEffect(plant);
    }
}

} // namespace game
