#pragma once

#include "mainmap/InstantFinish.h"
#include "mainmap/MachineRow.h"
#include "mainmap/TownMenu.h"
#include "platform/Timer.h"
#include "root/Adverts.h"
#include "root/Screen.h"

namespace game {

/// The town from which every other screen is opened, and the workshop beneath it. The map slides between the two.
class MainMapScreen : public Screen {
public:
    explicit MainMapScreen(GameRoot& owner);

    void open() override;
    void close() override;
    void back() override;
    Track track() const override { return Track::MainMap; }
    void countdownChanged(const CountdownTick& tick) override;

    /// Whether the map takes taps: no menu button has been chosen, and no jewel is leaving its machine.
    bool isClick() const { return !menu_.chosen() && !machines_.collectingAtMachine(); }
    /// Whether a tap may lead to another screen: the map also rests on the town, and no marker is being collected.
    bool mayLeave() const { return isClick() && restsAt(MapLevel::Menu) && !machines_.isMainBtnNum(); }

    void showOffer(AdvertOffer offer);
    /// Draws all the machines from the record.
    void jewelmachineInitSet() { machines_.jewelmachineInitSet(); }

    // For the tutorial

    /// Takes the minerals and starts the machine, with its sound, as a tap on it does.
    void startCraft(int kind) { machines_.startCraft(kind); }
    /// Still and start the buttons that call for attention.
    void attentionEffectsStop() { menu_.attentionEffectsStop(); }
    void attentionEffectsPlay() { menu_.attentionEffectsPlay(); }

private:
    bool restsAt(MapLevel level) const;
    void stageMoveStart(MapLevel level);
    void stagemapMove();
    void stageMoveStop();

    platform::Element& map_;
    TownMenu menu_;
    InstantFinish instantFinish_;
    MachineRow machines_;
    /// Where the map is sliding to, or rests.
    MapLevel heading_ = MapLevel::Menu;
    platform::Ticker slide_;
};

} // namespace game
