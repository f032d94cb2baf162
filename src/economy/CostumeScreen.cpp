/*
 * Lets the player try on caps and glasses without touching the record until the screen is left.
 * tempCostumeArray_ holds one tried number for each type; open() fills it from what is worn,
 * select() changes it, and the preview, the needs and the make button are drawn from it. make()
 * produces the tried costume of the open tab, and back() puts on the tried ones that are owned.
 * Answers from the server arrive through saved(), which refreshes the Cash and, where it matters,
 * the needs.
 */
#include "economy/CostumeScreen.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"

#include <array>

namespace game {
namespace {

constexpr std::array costumeTypes{CostumeType::Cap, CostumeType::Glasses};

void showChosen(platform::Element& element, bool chosen) {
    element.gotoAndStop(chosen ? 2 : 1);
}

} // namespace

CostumeScreen::CostumeScreen(GameRoot& owner)
    : Screen(owner, "costume-screen"),
      needs_(owner, clip(),
             {.rows = 3, .effectStem = "mc_effect", .origin = Origin::Costume, .shortageSound = Effect::BuyPiece}) {
    setClose(at("btn_x15"));
    at("btn_x15").onPress([this] {
        root.sound.gameEffectSound(Effect::Close);
        back();
    });
    at("btn_make").onPress([this] { make(); });
    for (const CostumeType type : costumeTypes) {
        at("btn_menu", static_cast<int>(type)).onPress([this, type] {
            root.sound.gameEffectSound(Effect::Press);
            openTab(type);
        });
        // One bound serves both lists, so the glasses list needs a button and a lock for each
        // number up to the cap count.
        for (int number = 1; number <= tables::costumeCapMaxNum; ++number) {
            list(type).at("btn_blank", number).onPress([this, number] {
                root.sound.gameEffectSound(Effect::CostumeChoose);
                playEffect(at("mc_tryeffect"));
                select(number);
            });
        }
    }
}

void CostumeScreen::open() {
    // Has to come before the preview and the tab, which both read the tried numbers.
    tempCostumeArray_ = {{root.record.cap(), root.record.glasses()}};
    at("txt_cash").setNumber(root.record.quorvelGameCashNum);
    showPreview();
    showLocks();
    openTab(CostumeType::Cap);
    root.tutorial.openIfDue(Chapter::Costumes);
}

void CostumeScreen::back() {
    // Something tried but not owned, or number 0, falls back to what is worn now, so a preview
    // alone never changes the outfit.
    const auto toWear = [this](CostumeType type, int worn) {
        return tried(type) > 0 && root.record.owns(type, tried(type)) ? tried(type) : worn;
    };
    root.upgrades.wear(toWear(CostumeType::Cap, root.record.cap()),
                       toWear(CostumeType::Glasses, root.record.glasses()));
    Screen::back();
}

void CostumeScreen::saved(const Saved& save) {
    at("txt_cash").setNumber(root.record.quorvelGameCashNum);
    const int number = tried(selectCostumeTyp_);
    if (number == 0) {
        return;
    }
    // A costume just made keeps its needs on the board until the server has taken them.
    const bool owned = root.record.owns(selectCostumeTyp_, number);
    // After an item save showNeeds() runs in either case: it clears the board for an owned costume
    // and counts again for one still to be made.
    if (save.request == protocol::Request::ItemSave || (save.request == protocol::Request::DataSave && !owned)) {
        showNeeds();
    }
}

void CostumeScreen::openTab(CostumeType type) {
    selectCostumeTyp_ = type;
    for (const CostumeType each : costumeTypes) {
        showChosen(at("btn_menu", static_cast<int>(each)), each == type);
        list(each).setVisible(each == type);
    }
    // Cleared before select(), which returns at once when the number is already highlighted. Going
    // from cap 3 to glasses 3 would otherwise leave the cap's needs on the board.
    clearNeeds();
    select(tried(type));
}

void CostumeScreen::select(int number) {
    if (number == highlighted_) {
        return;
    }
    highlighted_ = number;
    for (int entry = 1; entry <= tables::costumeCapMaxNum; ++entry) {
        showChosen(at("mc_dpbg", entry), entry == number);
    }
    // Number 0 comes from openTab() when no glasses are tried: the highlights go out and the
    // cleared board stays.
    if (number > 0) {
        tried(selectCostumeTyp_) = number;
        showPreview();
        showNeeds();
    }
}

void CostumeScreen::make() {
    // Hidden before the attempt, so that a second press cannot start another one. It returns when
    // showNeeds() next finds the needs met.
    at("btn_make").setVisible(false);
    if (root.upgrades.costumeMakeProc(selectCostumeTyp_, tried(selectCostumeTyp_))) {
        root.sound.gameEffectSound(Effect::CostumeMake);
        playEffect(at("mc_costumemakeeffect"));
        playEffect(at("mc_lighteffect"));
        showLocks();
    }
}

void CostumeScreen::showPreview() {
    for (const auto* miner : {"mc_char", "mc_reflection"}) {
        dress(at(miner), tried(CostumeType::Cap), tried(CostumeType::Glasses));
    }
}

// Expects a tried number above 0, which select() and saved() both test before they call it.
void CostumeScreen::showNeeds() {
    const int number = tried(selectCostumeTyp_);
    if (root.record.owns(selectCostumeTyp_, number)) {
        clearNeeds();
        return;
    }
    const bool met = needs_.show(tables::costumeCost(selectCostumeTyp_, number).needs);
    at("btn_make").setVisible(met);
    at("mc_note").gotoAndStop(met ? "ready" : "missing");
}

void CostumeScreen::clearNeeds() {
    const int number = tried(selectCostumeTyp_);
    needs_.hide();
    at("btn_make").setVisible(false);
    at("mc_note").gotoAndStop(number > 0 && root.record.owns(selectCostumeTyp_, number) ? "owned" : "choose");
}

void CostumeScreen::showLocks() const {
    for (const CostumeType type : costumeTypes) {
        for (int number = 1; number <= tables::costumeCapMaxNum; ++number) {
            list(type).at("mc_lock", number).setVisible(!root.record.owns(type, number));
        }
    }
}

} // namespace game
