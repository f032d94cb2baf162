/*
 * Draws the mission set kept in root.visit onto the page and never changes that set. missionSet()
 * lays out every order and the advice, missionInfoView() opens one order, and the effect methods
 * start animations. Those animations do more than decorate: MissionScreen listens for certain
 * states of mc_viewclip and mc_missionok and talks to the server when they are reached. Which
 * clips are stopped and which are played therefore matters as much as what they show.
 */
#include "social/MissionBoard.h"

#include "root/GameRoot.h"
#include "root/widgets/Pieces.h"
#include "server/MissionRequests.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

constexpr Text ownersMissions{"님의 MISSION!", "'s MISSION!"};

bool isDone(const MissionSlot& mission) {
    return mission.status == MissionSlot::Status::Done;
}

// The char is joined to the text, not added to the figure: 'x' and 3 give "x3".
std::string marked(char sign, Amount figure) {
    return sign + std::to_string(figure);
}

std::string outOf(int part, int whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

} // namespace

void MissionBoard::missionSet() const {
    // These may be left over from an opened order or a finished animation, since the same page is
    // drawn again after a delivery.
    for (const char* name : {"mc_missionok", "btn_ok", "mc_viewclip", "mc_allcleareffectclip"}) {
        page_.at(name).setVisible(false);
    }
    highlight(0);
    for (int slot = 1; slot <= protocol::missionSlotCount; ++slot) {
        drawOrder(slot, root_.visit.missions[slot]);
    }

    const bool own = root_.flags.isMissionWhoNum == Whose::Own;
    page_.at("mc_userid").setVisible(!own);
    page_.at("mc_advice").setVisible(true);
    if (own) {
        drawOwnAdvice();
    } else {
        page_.at("mc_userid.txt_id").setText(root_.visit.missionOwner.nick + std::string(root_.say(ownersMissions)));
        drawHelperAdvice();
    }
}

void MissionBoard::drawOrder(int slot, const MissionSlot& mission) const {
    // An open order shows its button, jewel and wanted count; a done one shows mc_jewel in their
    // place.
    const bool open = !isDone(mission);
    for (const char* stem : {"btn_blank", "mc_missionjewel", "mc_missionnumbg"}) {
        page_.at(stem, slot).setVisible(open);
    }
    page_.at("mc_missionjewel", slot).gotoAndStop(mission.typ);
    page_.at("txt_jewelname", slot).setText(root_.say(tables::kinds[mission.typ].name));
    page_.at("txt_jewelnum", slot).setText(open ? marked('x', mission.cnt) : "");

    page_.at("mc_jewel", slot).setVisible(!open);
    page_.at("mc_jewel", slot).gotoAndStop(mission.typ);
    // A helper number of 0 means that no other player is named for this order.
    page_.at("mc_helpuser", slot).setVisible(mission.helper.uid != 0);
    page_.at("mc_helpuser", slot).at("txt_nick").setText(mission.helper.nick);
}

void MissionBoard::drawOwnAdvice() const {
    platform::Element& advice = page_.at("mc_advice");
    // With three of five orders done the advice stays on "own" and reads "3/5"; only a full count
    // goes on to the bonus.
    const auto isMissionCheckNum = static_cast<int>(std::ranges::count_if(root_.visit.missions, isDone));
    const bool allClear = isMissionCheckNum == protocol::missionSlotCount;
    advice.gotoAndStop(allClear ? "cleared" : "own");
    if (!allClear) {
        advice.at("txt_done").setText(outOf(isMissionCheckNum, protocol::missionSlotCount));
        return;
    }

    const AllClearBonus bonus = allClearBonus(root_.visit);
    advice.at("txt_totalexp").setNumber(bonus.totalExp);
    advice.at("txt_totalgold").setNumber(bonus.totalGold);
    page_.at("mc_missionok").setVisible(true);
    // The outer clip has to stand still while its inner mc_ok plays: its later states clear the
    // orders and claim the bonus, which must wait for the player's press.
    stopEffect(page_.at("mc_missionok"));
    playEffect(page_.at("mc_missionok.mc_ok"));
}

void MissionBoard::drawHelperAdvice() const {
    platform::Element& advice = page_.at("mc_advice");
    advice.gotoAndStop("other");
    // The count is of the helps given by this player, not of the orders done in the set on show.
    advice.at("txt_helped").setText(outOf(root_.store.quorvelGameMissionHelpNum, tables::missionHelpsPerDay));
}

void MissionBoard::highlight(int slot) const {
    for (int each = 1; each <= protocol::missionSlotCount; ++each) {
        page_.at("mc_boxline", each).gotoAndStop(each == slot ? "chosen" : "plain");
    }
}

void MissionBoard::missionInfoView(int slot) const {
    const MissionSlot& mission = root_.visit.missions[slot];
    page_.at("mc_advice").setVisible(false);
    page_.at("mc_viewclip").setVisible(true);
    // mc_viewclip must be visible but halted here, because reaching its delivered state sends the
    // delivery; missionInfoViewEffect() sets it going.
    stopEffect(page_.at("mc_viewclip"));

    const platform::Element& view = page_.at("mc_viewclip.mc_view");
    view.at("mc_viewjewel.mc_jewel").gotoAndStop(mission.typ);
    view.at("txt_vewjewel").setText(marked('x', mission.cnt));
    view.at("txt_vewexp").setNumber(mission.exp);
    view.at("txt_vewgold").setNumber(mission.gold);
    for (const char* name : {"mc_viewjewel", "mc_viewexp", "mc_viewgold"}) {
        playEffect(view.at(name));
    }

    // The jewels come from this player's own wallet, also when the order belongs to someone else.
    const int held = root_.wallet.spare(Piece::jewel(mission.typ));
    const bool enough = held >= mission.cnt;
    platform::Element& ok = page_.at("btn_ok");
    ok.setVisible(true);
    // MissionScreen::btnOk() reads this label to decide whether a delivery may start. Holding 4 of
    // 6 jewels gives "disabled" and the text "4/6"; holding 6 gives "enabled" and no text.
    ok.gotoAndStop(enough ? "enabled" : "disabled");
    ok.at("txt_num").setText(enough ? "" : outOf(held, mission.cnt));
}

void MissionBoard::missionInfoViewEffect(int slot) const {
    const MissionSlot& mission = root_.visit.missions[slot];
    const platform::Element& view = page_.at("mc_viewclip.mc_view");
    // The jewels are what the delivery costs, hence the minus, while experience and gold are
    // gained.
    view.at("txt_vewjewel").setText(marked('-', mission.cnt));
    view.at("txt_vewexp").setText(marked('+', mission.exp));
    view.at("txt_vewgold").setText(marked('+', mission.gold));
    // Starting this clip commits the delivery, as MissionScreen sends it from a state further on.
    playEffect(page_.at("mc_viewclip"));
}

void MissionBoard::allClearEffect() const {
    const AllClearBonus bonus = allClearBonus(root_.visit);
    platform::Element& effect = page_.at("mc_allcleareffectclip");
    page_.at("mc_advice").setVisible(false);
    effect.setVisible(true);
    playEffect(effect);
    effect.at("mc_allcleareffect.txt_vewexp").setText(marked('+', bonus.totalExp));
    effect.at("mc_allcleareffect.txt_vewgold").setText(marked('+', bonus.totalGold));
    // Playing this clip takes the orders off one after another and finally claims the bonus,
    // through the handlers that MissionScreen attached to its states.
    playEffect(page_.at("mc_missionok"));
}

// Works on the page only, leaving the kept set as it is; drawOrder() sets again all that is hidden
// or emptied here.
void MissionBoard::clearOrder(int slot) const {
    page_.at("mc_jewel", slot).setVisible(false);
    page_.at("mc_helpuser", slot).setVisible(false);
    page_.at("txt_jewelname", slot).setText("");
    playEffect(page_.at("mc_burst", slot));
}

} // namespace game
