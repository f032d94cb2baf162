#pragma once

#include "economy/Achievements.h"
#include "economy/Countdowns.h"
#include "economy/Experience.h"
#include "economy/Holdings.h"
#include "economy/PendingCharges.h"
#include "economy/PlayerRecord.h"
#include "economy/Purchases.h"
#include "economy/Upgrades.h"
#include "economy/Wallet.h"
#include "platform/Device.h"
#include "root/Adverts.h"
#include "root/GameSettings.h"
#include "root/LocalStore.h"
#include "root/Navigation.h"
#include "root/News.h"
#include "root/Popups.h"
#include "root/QuitConfirmation.h"
#include "root/Screens.h"
#include "root/Sound.h"
#include "root/StartUp.h"
#include "root/Text.h"
#include "root/TopBar.h"
#include "root/VisitLists.h"
#include "server/Outbox.h"
#include "server/RecordSaves.h"
#include "server/Resending.h"
#include "server/ServerClient.h"
#include "tutorial/Tutorial.h"

#include <string_view>

namespace game {

/// The one owner of all that the screens share. Creating it launches the game on the device.
class GameRoot {
public:
    GameRoot(platform::Device& onDevice, GameSettings withSettings);
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    /// The form of the text in the player's language.
    std::string_view say(const Text& text) const { return store.korean() ? text.ko : text.en; }

    platform::Device& device;
    const GameSettings settings;

    // What the game knows
    PlayerRecord record;
    News news;
    LocalStore store{device};
    Navigation flags;
    VisitLists visit;

    // The game server
    Outbox outbox{store};
    ServerClient server{*this};
    RecordSaves saves{*this};
    Resending resending{*this};

    // What changes the record: each operation changes the local copy at once and sends the change
    PendingCharges pending{*this};
    Wallet wallet{*this};
    Experience experience{*this};
    Holdings holdings{*this};
    Upgrades upgrades{*this};
    Purchases purchases{*this};
    Achievements achievements{*this};
    Countdowns countdowns{*this};

    // What the player hears and sees
    Sound sound{*this};
    Screens screens{*this};
    Adverts adverts{*this};
    TopBar topBar{*this};
    Popups popups{*this, screens.holder(Holder::Popup)};
    Tutorial tutorial{*this};
    QuitConfirmation quit{*this};
    StartUp startUp{*this};

private:
    void onBackKey();
};

} // namespace game
