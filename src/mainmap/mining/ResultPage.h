#pragma once

#include "mainmap/mining/MiningRun.h"
#include "platform/Element.h"

namespace game {

class GameRoot;

/// The page after a run: it credits what was mined and shows it.
class ResultPage {
public:
    ResultPage(GameRoot& root, platform::Element& popup);
    ResultPage(const ResultPage&) = delete;
    ResultPage& operator=(const ResultPage&) = delete;

    /// Once for each run, as the page appears.
    void mineResultSet(const MiningRun& run);
    /// Shows the Cash of a perfect run being collected; it was added with the result.
    void playCashEffect();

private:
    void creditMinerals(const MiningRun& run);
    void countAchievements(const MiningRun::Tally& tally);
    void showCounts(const MiningRun& run);
    void showHints();
    void btnGetcash();

    GameRoot& root_;
    platform::Element& page_;
};

} // namespace game
