#pragma once

#include "mainmap/mining/ResultPage.h"
#include "root/Screens.h"
#include "root/widgets/ItemOffers.h"

namespace game {

/// The mining screen's own popup: the ready page before a run and the result page after it.
class RunPopup {
public:
    enum class State { Closed = 1, Ready, Result, Opening };

    /// The run's `miner` rests out of sight while a page is up, wherever the last run left him.
    RunPopup(GameRoot& root, platform::Element& popup, platform::Element& miner, const MiningRun& run);
    RunPopup(const RunPopup&) = delete;
    RunPopup& operator=(const RunPopup&) = delete;

    State state() const { return State{popup_.state()}; }
    /// Plays the opening effect, which ends on that page.
    void open(State page);
    void close() { show(State::Closed); }
    /// What the Back key does on either page.
    void back();

    void mineItemInfoSet() const { offers_.show(); }
    ResultPage& result() { return result_; }

private:
    void show(State state);
    void showPage();
    void btnGo();
    /// The area's cooldown starts afresh whenever the result is left.
    void leaveResult(ScreenId goal);

    GameRoot& root_;
    platform::Element& popup_;
    platform::Element& miner_;
    const MiningRun& run_;
    ItemOffers offers_;
    ResultPage result_;
    State popUpFrame_ = State::Ready;
};

} // namespace game
