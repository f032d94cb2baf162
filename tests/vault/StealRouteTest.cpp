/*
 * Plays a steal attempt in twelve ways, two entrances by three endings, with and without the pass,
 * and then tries the same target again. chooseTarget and end hide how the routes differ, so that
 * one test body can hold the rules common to all of them. The second try shows by its screen,
 * button state and cash which rule applied.
 */
#include "vault/Thief.h"

namespace {

using namespace support;
using game::ScreenId;

enum class Ending { RunAway, TimeOut, Loot };

struct Route {
    bool fromHotPlace;
    Ending ending;
    bool pass;
};

// The names stand in the order of Ending, whose value is the index. A looted route from the hot
// place under the pass reads "from the hot place, loot, pass".
std::string nameOf(const Route& route) {
    constexpr std::array endings{"run away", "time out", "loot"};
    return std::string(route.fromHotPlace ? "from the hot place, " : "from the list, ") +
           endings.at(static_cast<std::size_t>(route.ending)) + (route.pass ? ", pass" : "");
}

void chooseTarget(Player& thief, Player& target, bool fromHotPlace) {
    if (fromHotPlace) {
        comeFromHotPlace(thief, target);
        thief.waitFor("btn_opensafego");
    } else {
        if (screenOf(thief) != ScreenId::StealList) {
            openStealList(thief);
        }
        thief.waitFor("btn_opensafego");
        lookUp(thief, target.uid());
    }
}

void end(Player& thief, Ending ending) {
    switch (ending) {
    case Ending::RunAway: thief.tap("btn_x6"); break;
    // Nothing is tapped, so the attempt runs out while the caller waits for the next screen.
    case Ending::TimeOut: break;
    case Ending::Loot:
        guess(thief, "42");
        waitForScreen(thief, ScreenId::Vault);
        for (const char* source : {"mc_jewelok1", "mc_jewelok2", "mc_jewelok3", "mc_specialbox"}) {
            // A source that is not on show is passed over, since the special box may be missing.
            if (thief.shown(source)) {
                thief.tap(source);
            }
        }
        thief.tapWhenReady("btn_x4");
        break;
    }
}

// Every attempt ends back where it began, under the cooldown unless the pass runs, and a cracked vault stays closed to
// the same thief for the rest of the day, whichever way the thief comes back.
TEST(StealRoute, EndsWhereItBeganUnderTheCooldownPassAndDailyRule) {
    for (const bool fromHotPlace : {false, true}) {
        for (const Ending ending : {Ending::RunAway, Ending::TimeOut, Ending::Loot}) {
            for (const bool pass : {false, true}) {
                const Route route{fromHotPlace, ending, pass};
                SCOPED_TRACE(nameOf(route));
                // A new world for each route keeps the cooldown and the daily rule from reaching
                // into the next one.
                World world;
                Player bob(world, {.jewels = {1, 1, 1}});
                Account account{.cash = 5};
                if (pass) {
                    account.fields = {{"quorvelGameOnedayPssTimeInfo", "0," + world.endTime(3600)}};
                }
                Player ann(world, account);
                ann.start();

                chooseTarget(ann, bob, fromHotPlace);
                beginAttempt(ann);
                end(ann, ending);
                waitForScreen(ann, fromHotPlace ? ScreenId::HotPlace : ScreenId::StealList);
                EXPECT_EQ(ann.root().flags.isVaultGoNum, game::StealRoute::StealList);
                EXPECT_EQ(coolingDown(ann), !pass);

                chooseTarget(ann, bob, fromHotPlace);
                EXPECT_EQ(ann.state("btn_opensafego"), pass ? 3 : 2);
                EXPECT_EQ(ann.shown("btn_opensaferightnow"), !pass);
                const game::Amount cash = ann.root().record.quorvelGameCashNum;
                ann.tap(pass ? "btn_opensafego" : "btn_opensaferightnow");
                ann.settle();
                const bool robbed = ending == Ending::Loot;
                EXPECT_EQ(screenOf(ann), robbed ? ScreenId::StealList : ScreenId::Password);
                EXPECT_EQ(ann.sees("once a day"), robbed);
                // Only a second attempt under the cooldown costs 1: a refusal by the daily rule
                // leaves the cash alone, and the pass makes the attempt free.
                EXPECT_EQ(ann.root().record.quorvelGameCashNum, robbed || pass ? cash : cash - 1);
            }
        }
    }
}

} // namespace
