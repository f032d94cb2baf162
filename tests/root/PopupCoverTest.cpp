/*
 * Checks what popups do to the things beneath them: which close controls remain in view, and
 * whether the banner steps aside. The first group walks a player to a popup or screen and compares
 * the names found by closesInView with an expected list. The second group puts popups over the two
 * maps and asks bannerShows before and after each is closed. Small helpers such as enterVault and
 * openMineAreas walk from the main map and return once a control of the destination has appeared.
 */
#include "drive/Inspection.h"
#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using game::PopupKind;
using testing::ElementsAre;
using testing::IsEmpty;

/// The close controls in view, each by its name: every one of them shows the close mark.
std::vector<std::string> closesInView(Player& player) {
    std::vector<std::string> closes;
    // A named std::function, so that the visitor can call itself through the reference it
    // captures.
    const std::function<void(const platform::Element&)> visit = [&](const platform::Element& element) {
        // An element that is not displayed takes its whole branch with it, so a close mark below
        // it is not counted.
        if (!element.displayed()) {
            return;
        }
        const platform::Picture* picture = element.blueprint().picture;
        // Being displayed is not enough: the mark must also have a part left in view. The picture
        // is a child of the control, so the name comes from its parent. Parents are visited before
        // their children, which fixes the order of the list.
        if (picture != nullptr && picture->file.ends_with("/kit/close.svg") && !drive::viewOf(element).empty()) {
            closes.push_back(element.parent()->name());
        }
        for (const platform::Element* child : element.children()) {
            visit(*child);
        }
    };
    visit(player.stage().root());
    return closes;
}

// One way to a popup or screen, with the close controls expected there. The list must match
// exactly, so an empty one means that no close mark may be in view.
struct Case {
    const char* what;
    Account account;
    std::function<void(Player&)> open;
    /// The close control that the player sees over it, if any.
    std::vector<std::string> closes;
};

void enterVault(Player& player) {
    player.tapWhenReady("btn_menu4");
    player.waitFor("btn_vaultupgrade");
}

void enterOwnStand(Player& player) {
    // The wait for state 1 comes before tapWhenReady, so the building is not tapped while its clip
    // is in another state.
    player.waitUntil([&] { return player.state("btn_menu7") == 1; }, "the stand's building at rest");
    player.tapWhenReady("btn_menu7");
    player.waitFor("mc_jewelsalebox1");
}

void openMineAreas(Player& player) {
    player.tapWhenReady("btn_menu2");
    player.waitFor("mc_minearea1");
}

/// One piece short of the upgrade to a longer password.
const Account vaultToUpgrade{
    .cash = 1000, .gold = 100000, .level = 12, .vaultLevel = 5, .materials = {1, 2, 3, 4, 5, 6, 7, 8, 5, 4, 5}};

TEST(CloseControls, OnlyTheFrontmostShows) {
    const std::vector<Case> cases{
        {"the vault", {}, enterVault, {"btn_x4"}},
        {"the vault's daily bonus",
         {.dailyBonusTaken = false},
         [](Player& player) {
             // enterVault would not fit here: the bonus page comes up in front of the vault, so
             // its own close control is the thing to wait for.
             player.tapWhenReady("btn_menu4");
             player.waitFor("btn_dx");
         },
         {"btn_dx"}},
        {"the vault's password change",
         {},
         [](Player& player) {
             enterVault(player);
             player.tapWhenReady("btn_vaultpwchange");
             player.waitFor("btn_px");
         },
         {"btn_px"}},
        {"the vault's upgrade",
         vaultToUpgrade,
         [](Player& player) {
             enterVault(player);
             player.tapWhenReady("btn_vaultupgrade");
             player.waitFor("btn_ux");
         },
         {"btn_ux"}},
        {"the vault's new password after an upgrade",
         vaultToUpgrade,
         [](Player& player) {
             enterVault(player);
             player.tapWhenReady("btn_vaultupgrade");
             // The account is one piece short, so the missing material is bought before
             // btn_upgrade can lead on to the new password.
             player.tapWhenReady("btn_mbuy1_2");
             player.tapWhenReady("btn_upgrade");
             player.waitFor("mc_rekey1");
         },
         {}},
        {"a shortage over the vault's password change",
         {},
         [](Player& player) {
             enterVault(player);
             player.tapWhenReady("btn_vaultpwchange");
             player.waitFor("btn_px");
             // A default account has no cash, so after the two keys btn_change brings up the
             // shortage. That popup covers btn_px and has no close mark of its own, hence the
             // empty list.
             for (const char* key : {"mc_key0", "mc_key7"}) {
                 player.tapWhenReady(key);
                 player.frames(3);
             }
             player.tap("btn_change");
             player.waitFor("btn_no2");
         },
         {}},
        {"a shortage over the shop",
         {},
         [](Player& player) {
             player.tapWhenReady("btn_menu10");
             player.waitFor("btn_x10");
             // Drags 760 units to the left to bring btn_buy7 within reach of the tap.
             player.drag({790, 300}, {30, 300});
             player.tap("mc_itemclip.btn_buy7");
             player.waitFor("btn_no3");
         },
         {}},
        {"the stand's register page",
         {.jewels = {5}},
         [](Player& player) {
             enterOwnStand(player);
             player.tap("mc_jewelsalebox1.btn_blank");
             player.waitFor("btn_sx");
         },
         {"btn_sx"}},
        {"the area unlock page",
         {.gold = 1000, .level = 2},
         [](Player& player) {
             openMineAreas(player);
             player.tap("btn_unlock");
             player.waitFor("txt_needlevel");
         },
         {"btn_x"}},
        {"the mining ready page",
         {},
         [](Player& player) {
             openMineAreas(player);
             player.tap("mc_minearea1");
             player.waitFor("btn_go");
         },
         {"btn_x"}},
        {"the coupon over the options",
         {},
         [](Player& player) {
             player.tap("mc_option");
             player.tapWhenReady("btn_coupon");
             player.waitFor("btn_ok13");
         },
         {"btn_x13"}},
    };
    World world({.residents = 4});
    for (const Case& shown : cases) {
        // The world is shared, but each case has a new player, so the account holds what the case
        // lists and nothing from the cases before it.
        Player ann(world, shown.account);
        ann.start();
        shown.open(ann);
        // open returns as soon as its last control appears; two more frames let the stage settle
        // before the marks are collected.
        ann.frames(2);
        EXPECT_EQ(closesInView(ann), shown.closes) << shown.what;
    }
}

// Follows one vault visit with the daily bonus in front. Closing the bonus has to bring back the
// vault's btn_x4, and closing the vault has to leave the main map without any close mark.
TEST(CloseControls, TheScreensOwnReturnsWithTheScreenThatPopupsLeave) {
    World world;
    Player ann(world, {.dailyBonusTaken = false});
    ann.start();
    ann.tapWhenReady("btn_menu4");
    ann.tapWhenReady("btn_dx");
    EXPECT_THAT(closesInView(ann), ElementsAre("btn_x4"));
    ann.tapWhenReady("btn_x4");
    ann.waitFor("btn_menu4");
    EXPECT_THAT(closesInView(ann), IsEmpty()) << "on the main map";
}

/// Whether the banner is in view, once the stage has settled.
bool bannerShows(Player& player) {
    // Each call moves the stage on by two frames, so a call is a step of the test and not a mere
    // reading.
    player.frames(2);
    return player.shown("mc_adbanner");
}

/// Opens each kind of the popup object where the banner shows, and the popups of those screens, and closes them.
TEST(BannerUnderPopups, StepsAsideWhileAPopupShowsAndComesBackAfterIt) {
    // The order matters. The player stands on the main map after the start, the mine-area map is
    // reached from there, and the steps after the loop count on still being on the mine-area map.
    const std::vector<std::pair<const char*, std::function<void(Player&)>>> banners{
        {"the main map", [](Player&) {}},
        {"the mine-area map", openMineAreas},
    };
    World world({.residents = 4});
    Player ann(world, {.gold = 1000, .level = 2, .machines = {1}});
    ann.start();
    for (const auto& [where, reach] : banners) {
        reach(ann);
        ann.waitFor("mc_adbanner");
        // Kinds are walked by number, from 0 up to CouponReceiveDone. A kind numbered above that
        // one is not covered unless this bound moves with it.
        for (int kind = 0; kind <= static_cast<int>(PopupKind::CouponReceiveDone); ++kind) {
            // The machine upgrade opens on the machine row, without the banner; the connection error ends the app.
            if (PopupKind{kind} == PopupKind::JewelMachineUpgrade || PopupKind{kind} == PopupKind::ConnectionError) {
                continue;
            }
            ann.root().popups.turnInto(PopupKind{kind});
            EXPECT_FALSE(bannerShows(ann)) << "kind " << kind << " on " << where;
            ann.root().popups.messageMCClose();
            EXPECT_TRUE(bannerShows(ann)) << "after kind " << kind << " on " << where;
        }
    }

    // Unlike the loop, this catches a popup during its opening: the banner has to be gone two
    // frames later, before the test waits for btn_yes7.
    ann.root().popups.messageMCOpen(PopupKind::LevelUp);
    EXPECT_FALSE(bannerShows(ann)) << "a popup that is opening";
    ann.waitFor("btn_yes7");
    ann.tap("btn_yes7");
    EXPECT_TRUE(bannerShows(ann)) << "after the level-up";

    ann.tap("btn_unlock");
    ann.waitFor("txt_needlevel");
    EXPECT_FALSE(bannerShows(ann)) << "the area unlock page";
    ann.back();
    EXPECT_TRUE(bannerShows(ann)) << "after the area unlock page";

    // The first back leaves the mine-area map for the main map. The next one finds nothing left to
    // close and so raises the quit question.
    ann.back();
    ann.waitFor("btn_menu2");
    ann.back();
    ann.waitFor("btn_yes");
    EXPECT_FALSE(bannerShows(ann)) << "the quit question";
    ann.tap("btn_no");
    EXPECT_TRUE(bannerShows(ann)) << "after the quit question";

    // Kept for the end because this popup ends the app, and no step could follow it.
    ann.root().popups.messageMCOpen(PopupKind::ConnectionError);
    EXPECT_FALSE(bannerShows(ann)) << "the connection error";
}

TEST(BannerUnderPopups, StaysAwayFromTheNewsOfWhoCameByAndFromAShortageOnTheMap) {
    World world;
    // The time entered here makes the later tap on mc_minearea1 ask for Cash, which Ann lacks, and
    // so raises the shortage. With a default account the same tap leads to the ready page and its
    // btn_go.
    Player ann(world, {.fields = {{"quorvelGameMineTimeInfo", world.endTime(100)}}});
    Player thief(world);
    // The thief acts through bare requests, without a launched app: the password check first, then
    // the log of the theft. Both come before ann.start(), so that her launch has news to show.
    thief.post(Request::JewelStealUserPwCheck, {{"uid", std::to_string(ann.uid())}, {"pw", "42"}});
    thief.post(Request::JewelStealLog,
               {{"uid", std::to_string(ann.uid())}, {"sn", "1"}, {"tid", std::to_string(thief.uid())}});
    ann.start();
    ann.waitFor("btn_yes11");
    ann.seconds(1);
    EXPECT_FALSE(bannerShows(ann)) << "the news of who came by";
    ann.tap("btn_yes11");
    EXPECT_TRUE(bannerShows(ann));

    openMineAreas(ann);
    ann.tap("mc_minearea1");
    ann.waitFor("btn_no2");
    EXPECT_FALSE(bannerShows(ann)) << "a shortage of Cash";
    ann.tap("btn_no2");
    EXPECT_TRUE(bannerShows(ann));
}

} // namespace
} // namespace support
