#pragma once

#include "mainmap/mining/AreaRules.h"
#include "platform/Geometry.h"
#include "platform/Random.h"

namespace game {

inline constexpr int slotCount = 10;

/// Whatever is out of play waits off the field.
inline constexpr platform::Point offField{-200, 100};

struct Mineral {
    platform::Point position = offField;
    float gemSpeed = 0;
    /// Its carrier was hooked, so it waits for it.
    bool held = false;
    bool shelled = false;

    bool inPlay() const { return position != offField; }
};

struct Obstacle {
    platform::Point position = offField;
    /// Of a walker, in whichever direction it faces.
    float obstacleSpeed = 0;
    /// It faces right.
    bool mirrored = false;
    /// The state of a bomb's animation: 1 until it goes off.
    int blast = 1;
};

/// What lies in the ground during a run, and how it moves. It is a plain value that knows nothing of the stage.
class MineField {
public:
    /// An empty field.
    MineField() = default;
    MineField(int area, platform::Random& random);

    /// One display frame of minerals and obstacles.
    void step();
    /// One display frame of the bombs that have gone off, which burn out even when the run is over.
    void burn();
    /// The minerals still in play go to new places.
    void gemTeleportPosProc(platform::Random& random);

    /// Each gives the first slot that the hook's hit area overlaps, or 0.
    int mineralAt(const platform::Rect& hook) const;
    int blockAt(const platform::Rect& hook) const;
    int hazardAt(const platform::Rect& hook) const;

    void takeMineral(int slot);
    /// A walker or a plant turns up again elsewhere; a carrier leaves its mineral waiting.
    void takeHazard(int slot, platform::Random& random);
    void releaseHeldMinerals();
    /// Sets the bomb off and says how many minerals it destroyed.
    int obstacleBombEffect(int slot);

    /// What the hook must touch. The layout gives each element the same box.
    platform::Rect mineralBody(int slot) const;
    platform::Rect blockBody(int slot) const;
    platform::Rect hazardBody(int slot) const;
    platform::Rect boxBody() const;

    const AreaRules& rules() const { return *rules_; }

    int gemNum = 0;
    int createNum = 0;
    int obstacleNum = 0;
    Numbered<Mineral, slotCount> minerals;
    Numbered<platform::Point, slotCount> blocks = Numbered<platform::Point, slotCount>::filledWith(offField);
    Numbered<Obstacle, slotCount> hazards;
    platform::Point box = offField;

private:
    Mineral newMineral(platform::Random& random) const;
    Obstacle newHazard(int slot, platform::Random& random) const;
    void gemMoveProc(Mineral& mineral) const;
    void obstacleMoveProc(int slot);

    const AreaRules* rules_ = &tables::areaRules[1];
    float mineralSize_ = 0;
};

} // namespace game
