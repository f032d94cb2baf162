#pragma once

#include "root/widgets/TextMessageClip.h"
#include "server/Answer.h"
#include "social/FetchedScreen.h"
#include "social/MissionBoard.h"

namespace game {

/// The five deliveries of the player's own set or of another player's.
class MissionScreen : public FetchedScreen {
public:
    explicit MissionScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;

private:
    bool own() const;

    void load();
    void loaded(const Answer& answer);
    void replaceSet();
    void giveUp();
    void missionInit();

    void btnMissionViewProc(int slot);
    void btnOk();
    void delivered(const Answer& answer);
    void mcMissionOk();

    MissionBoard board_;
    TextMessageClip refusal_;
    TextMessageClip helpLimit_;
    /// From a delivery or the all-clear bonus until the set is drawn again; the player can neither choose nor leave.
    bool isMove_ = false;
    /// The slot in the info view.
    int currentMissionNum_ = 0;
    /// The attempts at a fresh set since one was last shown.
    int replacements_ = 0;
};

} // namespace game
