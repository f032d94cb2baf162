/*
 * Runs the picking of loot from an opened vault. begin() lays out the markers and boxes and sets
 * the number of picks, presses then gather jewels and gifts into loot_, and leave() credits them.
 * Outside practice, a pick is also written to the store as soon as it is made, so that it survives
 * the app ending early. The picks left are lowered at the press, but the counter and the close
 * control follow when the effect ends, through userJewelGetNumCheck(). Practice picks bypass loot_
 * and go straight to the holdings.
 */
#include "vault/LootMode.h"

#include "platform/Random.h"
#include "root/GameRoot.h"
#include "root/Texts.h"
#include "root/widgets/Pieces.h"

#include <algorithm>

namespace game {
namespace {

constexpr KindCounts practiceJewels{{1, 1, 1}};
/// The state in which a box's lid flies open.
constexpr int boxOpens = 11;
/// The special box's chance in a hundred; each level that the thief has over the target adds one.
constexpr int specialBoxChance = 9;
// One special box in this many holds Cash; the others hold a material.
constexpr int specialBoxesPerCash = 10;
/// The pick counter's first state; each further state shows one fewer.
constexpr int mostPicks = 4;

void offerBox(platform::Element& box, bool offered) {
    box.setVisible(offered);
    if (offered) {
        playEffect(box.at("mc_effect"));
    }
}

} // namespace

// Handlers are attached once here, and begin() resets what they work on. What a box holds is
// settled at the press and shown when its lid reaches the opening state.
LootMode::LootMode(GameRoot& root, platform::Element& page, VaultShelves& shelves, std::function<void()> offerClose)
    : root_(root), page_(page), shelves_(shelves), offerClose_(std::move(offerClose)),
      message_(page.at("mc_textmessage")) {
    for (int kind = 1; kind <= tables::jewelMachineMaxNum; ++kind) {
        platform::Element& marker = shelves_.marker(kind);
        marker.onPress([this, kind] { mcJewelOkProc(kind); });
        onEffectEnd(marker, [this, &marker] {
            marker.setVisible(false);
            userJewelGetNumCheck();
        });
    }
    for (int number = 1; number <= jewelPicks; ++number) {
        platform::Element& box = page_.at("mc_randombox", number);
        box.onPress([this, number] { mcRandomboxProc(number); });
        box.onState(boxOpens, [this, number] { showRandomJewel(number); });
        onEffectEnd(box, [this] { userJewelGetNumCheck(); });
    }
    platform::Element& special = page_.at("mc_specialbox");
    special.onPress([this] { mcSpecialbox(); });
    special.onState(boxOpens, [this] { showSpecialGift(); });
    onEffectEnd(special, [this] { userJewelGetNumCheck(); });
}

void LootMode::begin() {
    const bool practice = root_.flags.isTutorialModeNum;
    // The tutorial's password screen loads no target, so practice has counts of its own.
    const KindCounts& jewels = practice ? practiceJewels : root_.visit.stealTarget.jewels;
    loot_ = {.target = root_.visit.selectJewelStealUser.uid};
    // This copy decides what the effects show. The crediting looks at the held items again.
    doubled_ = root_.record.held(VaultItem::DoubleLoot) > 0;

    shelves_.scrollToTop();
    shelves_.show(VaultTab::Jewels, jewels);
    int kindsHeld = 0;
    for (int kind = 1; kind <= tables::jewelMachineMaxNum; ++kind) {
        if (jewels[kind] > 0) {
            ++kindsHeld;
            shelves_.marker(kind).setVisible(true);
            playEffect(shelves_.marker(kind));
        }
    }
    for (int number = 1; number <= jewelPicks; ++number) {
        // Boxes make up for kinds missing from the shelves. With one kind held, boxes 1 and 2 are
        // offered and box 3 is not, as 1 + 3 exceeds 3; with three or more kinds there are none.
        offerBox(page_.at("mc_randombox", number), kindsHeld + number <= jewelPicks);
    }
    const bool special = !practice && findsSpecialBox();
    offerBox(page_.at("mc_specialbox"), special);

    page_.at("mc_useridclip.txt_id").setText(root_.visit.selectJewelStealUser.nick);
    dress(page_.at("mc_vaultcharacter"), root_.record.cap(), 0);
    page_.at("mc_numclip").setVisible(!practice);
    userJewelGetCountNum_ = 0;
    // Practice skips the check because a count of 0 would hide the markers and offer the close
    // control at once. Its first pick takes the count to -1, which the check leaves alone.
    if (!practice) {
        userJewelGetCountNum_ = special ? mostPicks : jewelPicks;
        userJewelGetNumCheck();
    }
}

// A thief of level 12 facing a target of level 7 has 9 + 5 = 14 chances in a hundred. A thief of
// lower level than the target still has 9.
bool LootMode::findsSpecialBox() const {
    const int lead = std::max(root_.record.quorvelGameLevelNum - root_.visit.selectJewelStealUser.level, 0);
    return root_.device.random.between(1, 100) <= specialBoxChance + lead;
}

void LootMode::leave() {
    // The tutorial's steal skips the cooldown once. The route has to be read before
    // returnFromSteal(), which resets it.
    if (root_.flags.isVaultGoNum == StealRoute::StealList && root_.flags.isTutorialJewelStealNum) {
        root_.flags.isTutorialJewelStealNum = false;
    } else {
        root_.countdowns.openSafeProgressUse();
    }
    // The stored copy is cleared before the credit, so creditLeftLoot() cannot pay the same loot
    // again at a later time.
    root_.store.savePickedLoot({});
    openSafeJewelMaterialGetProc(root_, loot_);
    root_.flags.isOpenSafeOKNum = false;
    returnFromSteal(root_);
}

void LootMode::takePracticeJewel(int kind) {
    takeMarker(kind);
    // The take leaves one fewer on the practice vault's shelf.
    shelves_.showCount(kind, practiceJewels[kind] - 1);
    // Each kind once for the account, however often a restart shows the chapter again.
    const int credited = root_.store.tutorialPracticeJewels;
    // Bit number `kind` records the kind: if kind 1 was credited the value is 2, and adding kind 2
    // makes it 6.
    if ((credited & (1 << kind)) == 0) {
        root_.store.saveTutorialPracticeJewels(credited | (1 << kind));
        root_.holdings.gameJewelPlusProc(kind, 1);
    }
}

/// The list hears of this press only afterwards, so it is the previous press that must not have dragged it.
void LootMode::mcJewelOkProc(int kind) {
    // A marker already labelled "jewel" has been taken, so a shelf gives one jewel of a kind. With
    // a special box there are four picks, and the test for all jewels keeps the fourth for that
    // box.
    if (shelves_.marker(kind).label() == "jewel" || !shelves_.stoodStill() || userJewelGetCountNum_ <= 0 ||
        hasAllJewels()) {
        return;
    }
    if (root_.record.jewelRoom() == 0) {
        sayVaultIsFull();
        return;
    }
    takeMarker(kind);
    loot_.userJevelGetNumArray.push_back(kind);
    keepPickedLoot(root_, loot_);
}

// The picks left need no test here. Boxes are offered just to bring the shelf kinds and boxes
// together to three, and a box that is no longer resting is refused.
void LootMode::mcRandomboxProc(int number) {
    platform::Element& box = page_.at("mc_randombox", number);
    if (!isResting(box)) {
        return;
    }
    if (root_.record.jewelRoom() == 0) {
        sayVaultIsFull();
        return;
    }
    openBox(box);
    // The draw covers all kinds and ignores what the target holds, so it may repeat a kind already
    // picked. The number is kept for showRandomJewel().
    randomBoxJewelNum_[number] = root_.device.random.between(1, tables::jewelMachineMaxNum);
    loot_.userJevelGetNumArray.push_back(randomBoxJewelNum_[number]);
    keepPickedLoot(root_, loot_);
}

void LootMode::mcSpecialbox() {
    platform::Element& box = page_.at("mc_specialbox");
    if (!isResting(box)) {
        return;
    }
    // Cash takes no room, so the room for materials matters just when the draw is not Cash. The
    // box opens after the gift is settled, because a full vault leaves it shut and costs no pick.
    if (root_.device.random.between(1, specialBoxesPerCash) == 1) {
        loot_.specialBoxCashNum = true;
    } else if (root_.record.materialRoom() > 0) {
        loot_.specialBoxMaterialNum = root_.device.random.between(1, tables::materialMaxNum);
    } else {
        sayVaultIsFull();
        return;
    }
    keepPickedLoot(root_, loot_);
    openBox(box);
}

void LootMode::showRandomJewel(int number) {
    const platform::Element& box = page_.at("mc_randombox", number);
    box.at("mc_jewel").gotoAndStop(randomBoxJewelNum_[number]);
    box.at("mc_doubleitemclip").setVisible(doubled_);
}

void LootMode::showSpecialGift() {
    // With Cash the material number is still 0, so the Cash flag has to be looked at first.
    page_.at("mc_specialbox.mc_material")
        .gotoAndStop(loot_.specialBoxCashNum ? "cash" : Piece::material(loot_.specialBoxMaterialNum).label());
}

void LootMode::takeMarker(int kind) {
    usePick(Effect::LootPick);
    platform::Element& marker = shelves_.marker(kind);
    marker.gotoAndPlay("jewel");
    marker.at("mc_jewel").gotoAndStop(kind);
    // Practice shows a single jewel even with a double-loot item, since it credits one.
    marker.at("mc_num").gotoAndStop(doubled_ && !root_.flags.isTutorialModeNum ? 2 : 1);
    flyToSack(marker, kind);
}

void LootMode::openBox(platform::Element& box) {
    usePick(Effect::LootBox);
    playEffect(box);
    stopEffect(box.at("mc_effect"));
}

// Shelves and boxes both spend their picks here, so the count changes in one place.
void LootMode::usePick(Effect sound) {
    root_.sound.gameEffectSound(sound);
    --userJewelGetCountNum_;
    playEffect(page_.at("mc_vaultcharacter"));
}

void LootMode::flyToSack(const platform::Element& from, int kind) {
    platform::Element& flight = page_.at("mc_flight");
    playEffect(flight);
    platform::Element& jewel = flight.at("mc_jewel");
    jewel.gotoAndStop(kind);
    // The jewel sits inside the flight piece, so the centre of the pressed piece is converted to
    // that piece's own coordinates.
    jewel.setPosition(flight.toStage().unapply(from.bounds().centre()));
}

// A full vault can leave picks that cannot be used, so the thief is allowed to go before the count
// reaches 0.
void LootMode::sayVaultIsFull() {
    showCloseButton();
    message_.show(root_.say(texts::jewelVaultFull));
}

// Runs at the end of every pick's effect. Once three jewels are taken the markers go, even if a
// pick remains for the special box.
void LootMode::userJewelGetNumCheck() {
    if (hasAllJewels() || userJewelGetCountNum_ == 0) {
        shelves_.hideMarkers();
    }
    platform::Element& counter = page_.at("mc_numclip");
    if (userJewelGetCountNum_ == 0) {
        counter.setVisible(false);
        showCloseButton();
    } else if (userJewelGetCountNum_ > 0) {
        // Three picks left show state 4 + 1 - 3 = 2 of the counter, and its digit piece stands at
        // state 4.
        counter.gotoAndStop(mostPicks + 1 - userJewelGetCountNum_);
        counter.at("mc_num.mc_digit").gotoAndStop(userJewelGetCountNum_ + 1);
        playEffect(counter.at("mc_num"));
    }
}

} // namespace game
