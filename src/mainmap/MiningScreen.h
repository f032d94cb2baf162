#pragma once

#include "mainmap/mining/CartView.h"
#include "mainmap/mining/FieldView.h"
#include "mainmap/mining/MiningRun.h"
#include "mainmap/mining/RunGauges.h"
#include "mainmap/mining/RunPopup.h"
#include "platform/Timer.h"
#include "root/Screen.h"
#include "root/widgets/TextMessageClip.h"

namespace game {

/// The mining run, with its ready and result pages. It joins the run's rules to the finger, the clock, the pictures,
/// the sounds and the record.
class MiningScreen : public Screen {
public:
    explicit MiningScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    bool popupShows() const override;
    Track track() const override { return run_.running() ? Track::MiningRun : Track::None; }
    void saved(const Saved& save) override;
    void purchaseEnded() override { popup_.mineItemInfoSet(); }

    /// Starts a run in the area `miningNum`.
    void gameInitSet();
    /// Gives the run up: nothing is credited, and the area cools down.
    void quitRun();

    const MiningRun& run() const { return run_; }
    RunPopup& popup() { return popup_; }

private:
    /// A handler that passes its event to the run and shows what came of it.
    std::function<void()> feeding(void (MiningRun::*event)());
    void present();
    void playSounds(Cues cues) const;
    void creditPrize(const Prize& prize);
    void showResult();
    void btnX3();

    MiningRun run_;
    FieldView field_;
    CartView cart_;
    RunGauges gauges_;
    RunPopup popup_;
    TextMessageClip message_;
    platform::Ticker frames_;
    platform::Timer gameTimeTimer_;
};

} // namespace game
