#pragma once

#include "root/Screen.h"
#include "root/widgets/DragList.h"

namespace game {

/// The player's level and title, and the achievements with their rewards, above the main map.
class LevelOverlay : public Screen {
public:
    explicit LevelOverlay(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    Track track() const override { return Track::MainMap; }
    void saved(const Saved& save) override;

private:
    void levelInitSet();
    void levelExpStyleSet() const;
    void styleInfoSet() const;
    void showAchievement(int row) const;
    void claim(int row) const;
    /// Brings the next claimable rows below the first five into view.
    void jumpToClaimable() const;

    platform::Element& opening_;
    platform::Element& list_;
    platform::Element& cursor_;
    DragList drag_;
};

} // namespace game
