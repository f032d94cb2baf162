#include "tutorial/Tutorial.h"

#include "mainmap/MainMapScreen.h"
#include "mainmap/MiningScreen.h"
#include "platform/Stage.h"
#include "root/GameRoot.h"
#include "social/SaleStandScreen.h"
#include "vault/PasswordScreen.h"
#include "vault/TargetPassword.h"
#include "vault/VaultScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace game {
namespace {

using platform::Element;
using platform::Point;
using platform::Rect;

constexpr Amount startingGold = 10000;
constexpr Amount startingCash = 100;
/// The practice run's bonus for a complete catch, on top of the result page's own.
constexpr Amount practiceBonusCash = 1;

/// Where the bubble's centre may stand, by preference: low, high, then in between. When each of these places covers
/// something, it may stand anywhere across the stage at those heights.
constexpr auto bubbleColumns = std::to_array<float>({400, 290, 510});
constexpr auto bubbleRows = std::to_array<float>({404, 78, 320, 160, 240});
constexpr float bubbleColumnStep = 10;
/// How much the bubble minds covering each thing: an advert not at all, what the step is about hardly, a pointer a
/// little.
constexpr float bannerWeight = 100;
constexpr float litWeight = 10;
constexpr float pointerWeight = 1;
/// Where the miner stands from the bubble's centre.
constexpr float speakerX = 222;
/// How far the shade and the frame keep from the lit control.
constexpr float holeMargin = 6;
constexpr float frameMargin = 10;
/// The pointer's hand, from its fingertip.
constexpr float pointerLength = 88;
constexpr float pointerWidth = 64;
/// The fingertip rests this far inside the control.
constexpr float pointerReach = 6;
/// The bubble's scale in the first frames of a step: it pops in, overshoots and settles.
constexpr auto popIn = std::to_array<float>({0.6F, 0.8F, 0.95F, 1.05F, 1.06F, 1.03F});
/// The frame round the lit control glows, once in so many frames.
constexpr float glowPeriod = 40;

/// The element of that name at any depth below `from`, one that shows before one that does not; `skip` is passed by.
Element* seek(const Element& from, std::string_view name, const Element* skip) {
    Element* hidden = nullptr;
    std::vector<const Element*> queue{&from};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (Element* child : queue[next]->children()) {
            if (child == skip) {
                continue;
            }
            if (child->name() == name) {
                if (child->onStage()) {
                    return child;
                }
                hidden = hidden != nullptr ? hidden : child;
            }
            queue.push_back(child);
        }
    }
    return hidden;
}

/// As `seek`, for a path of names. A name that ends in "*" stands for the first member of its family that shows.
Element* seekPath(Element& from, std::string_view path, const Element* skip) {
    Element* found = &from;
    while (found != nullptr && !path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        if (!name.ends_with('*')) {
            found = seek(*found, name, skip);
            continue;
        }
        const std::string stem(name.substr(0, name.size() - 1));
        Element* member = nullptr;
        for (int number = 1; (member = seek(*found, stem + std::to_string(number), skip)) != nullptr; ++number) {
            if (member->onStage()) {
                break;
            }
        }
        found = member;
    }
    return found;
}

void replaceAll(std::string& text, std::string_view token, std::string_view by) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size())) {
        text.replace(at, token.size(), by);
    }
}

float overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersected(b);
    return both.empty() ? 0 : both.w * both.h;
}

Rect moved(const Rect& rect, float dx, float dy) {
    return {rect.x + dx, rect.y + dy, rect.w, rect.h};
}

} // namespace

Tutorial::Tutorial(GameRoot& owner)
    : View(owner, "tutorial"), follower_(owner.device.stage.scheduler(), [this] { follow(); }) {
    for (int state = 1; state <= clip().stateCount(); ++state) {
        clip().onState(state, [this, state] { show(state); });
    }
    at("mc_bubble.btn_next").onPress([this] { press(0); });
    for (int blank = 1; blank <= mostPicks; ++blank) {
        at("btn_blank", blank).onPress([this, blank] { press(blank); });
    }
}

void Tutorial::tutoMCOpen(Chapter chapter) {
    root.screens.holder(Holder::Tutorial).attach(clip());
    clip().gotoAndStop(stepsOf(chapter).label);
    root.flags.isTutorialModeNum = true;
    follower_.start();
}

void Tutorial::tutoMCClose() {
    follower_.stop();
    clip().gotoAndStop(stateOf(Interval::Closed));
    clip().detach();
    root.flags.isTutorialModeNum = false;
}

bool Tutorial::openIfDue(Chapter chapter) {
    if (root.store.chapterDone(chapter)) {
        return false;
    }
    tutoMCOpen(chapter);
    return true;
}

std::optional<int> Tutorial::step() const {
    return clip().attached() ? stepAt(clip().state()) : std::nullopt;
}

void Tutorial::moveOnFrom(Interval interval) {
    if (clip().attached() && clip().state() == stateOf(interval)) {
        clip().gotoAndStop(stateOf(interval) + 1);
    }
}

/// The set-up of every state: a step's text and controls, or a wait that keeps or lets through the touches beneath.
void Tutorial::show(int state) {
    spots_ = {};
    about_ = {};
    picked_ = {};
    checkCount41_ = 0;
    framesShown_ = 0;
    const std::optional<int> number = stepAt(state);
    // The mining run beneath the wait is played by hand; the other waits let nothing through.
    at("mc_block")
        .setVisible(number || intervalAt(state) == Interval::SafeOpening || intervalAt(state) == Interval::Purchase);
    at("mc_dim").setVisible(number.has_value());
    Element& bubble = at("mc_bubble");
    bubble.setVisible(number.has_value());
    at("mc_frame").setVisible(false);
    for (int pick = 1; pick <= mostPicks; ++pick) {
        at("btn_blank", pick).setVisible(false);
        at("mc_cursor", pick).setVisible(false);
    }
    if (!number) {
        return;
    }
    const Step& shown = stepOf(*number);
    bubble.at("txt_exp").setText(root.say(shown.text));
    bubble.at("btn_next.txt_next").setVisible(!closesChapter(*number));
    bubble.at("btn_next.txt_done").setVisible(closesChapter(*number));
    bubble.at("mc_tutotextclip").setVisible(shown.rewards);
    follow();
}

void Tutorial::press(int blank) {
    const std::optional<int> number = step();
    if (!number || (blank > 0 && picked_.at(blank - 1))) {
        return;
    }
    const Step& pressed = stepOf(*number);
    const int state = clip().state();
    if (pressed.sound) {
        root.sound.gameEffectSound(*pressed.sound);
    }
    // Marked first, so that what the step grants is sent with its chapter done, and never again at a later launch.
    if (pressed.marks) {
        root.store.saveIsTutorialArray(*pressed.marks);
    }
    act(pressed, blank);
    if (pressed.act == Act::Pick) {
        picked_.at(blank - 1) = true;
        at("btn_blank", blank).setVisible(false);
        at("mc_cursor", blank).setVisible(false);
        if (++checkCount41_ < pressed.picks) {
            return;
        }
    }
    if (closesChapter(*number)) {
        tutoMCClose();
    } else if (clip().state() == state) {
        // An action may have opened a chapter of its own, which then stands.
        clip().gotoAndStop(state + 1);
    }
}

void Tutorial::act(const Step& step, int pick) {
    Screens& screens = root.screens;
    switch (step.act) {
    case Act::None: break;
    case Act::Grant:
        root.wallet.gameGoldPlusProc(startingGold);
        root.wallet.gameCashPlusProc(startingCash);
        break;
    case Act::OpenMineAreas: screens.menuProc(ScreenId::MineAreas); break;
    case Act::OpenMining:
        root.flags.miningNum = 1;
        screens.menuProc(ScreenId::Mining);
        break;
    case Act::HideReadyPage: screens.mining().popup().close(); break;
    case Act::StartRun:
        // The practice run has no clock, and its area does not cool down.
        screens.mining().gameInitSet();
        root.sound.gameEffectSound(Effect::Press);
        root.sound.gameBgSoundPlay(Track::MiningRun);
        break;
    case Act::TakeCash:
        screens.mining().popup().result().playCashEffect();
        root.wallet.gameCashPlusProc(practiceBonusCash);
        break;
    case Act::ToWorkshop:
        root.flags.gameMainNum = MapLevel::Machines;
        screens.mining().popup().close();
        screens.menuProc(ScreenId::MainMap);
        break;
    case Act::StartCraft: screens.mainMap().startCraft(1); break;
    case Act::OpenUpgrade:
        root.flags.jewelMachineUpgradeNum = 1;
        root.popups.messageMCOpen(PopupKind::JewelMachineUpgrade);
        break;
    case Act::EndFirstCraft:
        screens.mainMap().jewelmachineInitSet();
        screens.mainMap().attentionEffectsPlay();
        root.popups.messageMCClose();
        break;
    case Act::MaterialsTab: screens.vault().vaultJewelMaterialGemSet(VaultTab::Materials); break;
    case Act::MineralsTab: screens.vault().vaultJewelMaterialGemSet(VaultTab::Minerals); break;
    case Act::OpenPassword: screens.menuProc(ScreenId::Password); break;
    case Act::FirstDigit:
    case Act::SecondDigit: {
        const char digit = spotPath(step, pick).back();
        screens.password().mcKeyProc(digit - '0');
        break;
    }
    case Act::OpenSafe: screens.password().btnOpen(); break;
    case Act::Pick: screens.vault().loot().takePracticeJewel(pick); break;
    case Act::EndSteal:
        screens.vault().loot().showCloseButton();
        root.flags.isTutorialJewelStealNum = true;
        break;
    case Act::OpenRegisterPage: screens.saleStand().popup().showRegisterPage(); break;
    case Act::CloseRegisterPage: screens.saleStand().popup().close(); break;
    case Act::ToStagedStand:
        root.flags.isJewelSaleWhoNum = Whose::Other;
        root.flags.isTutorialSaleNum = true;
        screens.menuProc(ScreenId::SaleStand);
        break;
    case Act::StagedBuy: screens.saleStand().buyStagedBox(); break;
    case Act::EndPurchase: root.flags.isTutorialSaleNum = false; break;
    }
}

std::string Tutorial::spotPath(const Step& step, int pick) const {
    std::string path(step.spot);
    std::string password = root.settings.tutorialPassword;
    password.resize(TargetPassword::shortest, '0');
    replaceAll(path, "{first}", password.substr(0, 1));
    replaceAll(path, "{second}", password.substr(1, 1));
    replaceAll(path, "{n}", std::to_string(pick));
    if (path.find("{empty}") != std::string::npos) {
        int empty = 1;
        while (empty < protocol::saleBoxCount && root.visit.stand[empty].status != SaleSlot::Status::Empty) {
            ++empty;
        }
        replaceAll(path, "{empty}",
                   std::to_string(root.visit.stand[empty].status == SaleSlot::Status::Empty ? empty : 1));
    }
    return path;
}

/// The control of a pick as it shows now.
Element* Tutorial::spot(const Step& step, int pick) {
    return step.spot.empty() ? nullptr : seekKept(spots_.at(pick - 1), spotPath(step, pick));
}

/// The element at the path as it shows now. One that does not show yet is kept, and looked for again.
Element* Tutorial::seekKept(Element*& kept, std::string_view path) {
    if (kept == nullptr || !kept->onStage()) {
        kept = seekPath(root.device.stage.content(), path, &clip());
    }
    return kept;
}

void Tutorial::follow() {
    // Another popup over the screen, a level-up or the connection error, is for the player to close first.
    const std::optional<int> number = step();
    const bool aside = root.popups.isOpen() && !(number && stepOf(*number).onPopup);
    clip().setVisible(!aside);
    if (aside || !number) {
        return;
    }

    const Step& shown = stepOf(*number);
    const bool blanks = shown.controls != Controls::Next;
    Rect hole;
    std::vector<Keepout> avoid;
    bool anyFound = false;
    for (int pick = 1; pick <= mostPicks; ++pick) {
        Element* control = pick <= shown.picks ? spot(shown, pick) : nullptr;
        anyFound |= control != nullptr;
        const bool shows = control != nullptr && control->onStage() && !control->visibleBounds().empty();
        if (shows) {
            hole = hole.united(control->visibleBounds());
        }
        Element& blank = at("btn_blank", pick);
        Element& cursor = at("mc_cursor", pick);
        blank.setVisible(blanks && shows && !picked_.at(pick - 1));
        cursor.setVisible(blank.visible() && shown.pointers);
        if (blank.visible()) {
            const Rect box = control->visibleBounds();
            blank.setPosition({box.x, box.y});
            blank.setSize(box.w, box.h);
        }
        if (cursor.visible()) {
            avoid.push_back({point(cursor, control->visibleBounds()), pointerWeight});
        }
    }
    // What else the text talks about stays in view, and is lit in place of a control that does not show.
    Rect talkedOf;
    for (std::size_t index = 0; index < mostAbout && !shown.about.at(index).empty(); ++index) {
        const Element* thing = seekKept(about_.at(index), shown.about.at(index));
        if (thing != nullptr && thing->onStage() && !thing->visibleBounds().empty()) {
            avoid.push_back({thing->visibleBounds(), litWeight});
            talkedOf = talkedOf.united(thing->visibleBounds());
        }
    }
    if (hole.empty()) {
        hole = talkedOf;
    }
    // A step that can only be pressed where its control is offers its next button when there is no such control.
    at("mc_bubble.btn_next").setVisible(shown.controls != Controls::Blank || (!anyFound && !shown.spot.empty()));
    Element& bubble = at("mc_bubble");
    bubble.at("txt_exp").setY(at("mc_bubble.btn_next").visible() ? -24 : 0);
    bubble.at("txt_exp").setSize(340, at("mc_bubble.btn_next").visible() ? 66 : 104);
    bubble.setVisible(!shown.text.ko.empty() || at("mc_bubble.btn_next").visible());

    const Rect lit = hole.empty() ? hole : hole.grown(holeMargin).intersected(platform::stageRect);
    shade(lit);
    Element& frame = at("mc_frame");
    frame.setVisible(!lit.empty());
    if (frame.visible()) {
        const Rect ring = hole.grown(frameMargin);
        frame.setPosition({ring.x, ring.y});
        frame.setSize(ring.w, ring.h);
        const auto phase = static_cast<float>(framesShown_) / glowPeriod * 2 * std::numbers::pi_v<float>;
        frame.setOpacity(0.8F + 0.2F * std::cos(phase));
        avoid.push_back({ring, litWeight});
    }
    if (const Element* banner = seek(root.device.stage.overlay(), "mc_adbanner", nullptr);
        banner != nullptr && banner->onStage()) {
        avoid.push_back({banner->bounds(), bannerWeight});
    }
    if (bubble.visible()) {
        bubble.setScale(1);
        placeBubble(avoid, lit);
        bubble.setScale(std::cmp_less(framesShown_, popIn.size()) ? popIn.at(framesShown_) : 1);
    }
    ++framesShown_;
}

/// Dims all but the hole; with no hole, all.
void Tutorial::shade(const Rect& hole) {
    const auto cover = [this](int number, Rect part) {
        Element& fill = at("mc_dim").at("mc_shade", number);
        part = part.intersected(platform::stageRect);
        fill.setPosition({part.x, part.y});
        fill.setSize(std::max(part.w, 0.0F), std::max(part.h, 0.0F));
    };
    if (hole.empty()) {
        cover(1, platform::stageRect);
        for (int number = 2; number <= 4; ++number) {
            cover(number, {});
        }
        return;
    }
    const float width = platform::stageRect.w;
    const float height = platform::stageRect.h;
    cover(1, {0, 0, width, hole.y});
    cover(2, {0, hole.bottom(), width, height - hole.bottom()});
    cover(3, {0, hole.y, hole.x, hole.h});
    cover(4, {hole.right(), hole.y, width - hole.right(), hole.h});
}

/// From below the control, or else from its right or its left, where there is room; says where the hand lies.
Rect Tutorial::point(Element& cursor, const Rect& target) {
    const Rect stage = platform::stageRect;
    const Point middle = target.centre();
    if (target.bottom() - pointerReach + pointerLength <= stage.bottom()) {
        cursor.setRotation(0);
        cursor.setPosition({middle.x, target.bottom() - pointerReach});
        return {middle.x - pointerWidth / 2, target.bottom() - pointerReach, pointerWidth, pointerLength};
    }
    if (target.right() - pointerReach + pointerLength <= stage.right()) {
        cursor.setRotation(270);
        cursor.setPosition({target.right() - pointerReach, middle.y});
        return {target.right() - pointerReach, middle.y - pointerWidth / 2, pointerLength, pointerWidth};
    }
    cursor.setRotation(90);
    cursor.setPosition({target.x + pointerReach, middle.y});
    return {target.x + pointerReach - pointerLength, middle.y - pointerWidth / 2, pointerLength, pointerWidth};
}

/// At the first of its places where neither it nor its miner covers anything the step is about, or else at the one
/// that minds least, with the miner on the side nearer the control, pointing its way.
void Tutorial::placeBubble(const std::vector<Keepout>& avoid, const Rect& lit) {
    Element& bubble = at("mc_bubble");
    Element& speaker = bubble.at("mc_speaker");
    const Point now = bubble.position();
    // The balloon, and the miner as it stands on either side: on the left it turns to point away when there is a lit
    // control to point at.
    const auto minerAt = [&speaker, &lit](bool right) {
        speaker.setX(right ? speakerX : -speakerX);
        speaker.setMirrored(!right && !lit.empty());
        return speaker.bounds();
    };
    const std::array<Rect, 2> miners{minerAt(false), minerAt(true)};
    Rect balloon;
    for (const Element* child : bubble.children()) {
        if (child != &speaker && child->displayed()) {
            balloon = balloon.united(child->bounds());
        }
    }

    Point best = now;
    bool bestRight = false;
    float least = -1;
    const auto consider = [&](float x, float y) {
        const bool right = !lit.empty() && lit.centre().x > x;
        const Rect body = moved(balloon, x - now.x, y - now.y);
        const Rect figure = moved(miners.at(right ? 1 : 0), x - now.x, y - now.y);
        if (std::min(body.x, figure.x) < 0 || std::max(body.right(), figure.right()) > platform::stageRect.right()) {
            return;
        }
        float minded = 0;
        for (const Keepout& each : avoid) {
            minded += each.weight * (overlap(body, each.rect) + overlap(figure, each.rect));
        }
        if (least < 0 || minded < least) {
            least = minded;
            best = {x, y};
            bestRight = right;
        }
    };
    for (const float y : bubbleRows) {
        for (const float x : bubbleColumns) {
            consider(x, y);
        }
        if (least == 0) {
            break;
        }
    }
    for (float x = 0; least != 0 && x <= platform::stageRect.right(); x += bubbleColumnStep) {
        for (const float y : bubbleRows) {
            consider(x, y);
        }
    }
    bubble.setPosition(best);
    minerAt(bestRight);
}

} // namespace game
