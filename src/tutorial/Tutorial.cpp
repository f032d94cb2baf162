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
/// How much the bubble minds covering each thing: an advert not at all, what the step is about hardly, the lit frame
/// and what else the step leaves in view less, a pointer a little.
constexpr float bannerWeight = 100;
constexpr float litWeight = 10;
constexpr float frameWeight = 5;
constexpr float inViewWeight = 5;
constexpr float pointerWeight = 1;
/// The bubble stands without its miner only where every place with him covers more than this of what the step is
/// about: a patch of about 50 by 50 pixels.
constexpr float minerlessCost = litWeight * 2500;
/// Where the miner stands from the bubble's centre.
constexpr float speakerX = 222;
/// The balloon, and its text above the next button or alone; a long text has three lines and a taller balloon.
struct BubbleShape {
    float height;
    float textY;
    float textHeight;
    float nextY;
};
constexpr float balloonWidth = 400;
constexpr float textWidth = 340;
constexpr BubbleShape shortBubble{124, -24, 66, 34};
constexpr BubbleShape longBubble{148, -22, 80, 46};
constexpr float textAloneInset = 10;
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
    litWith_ = {};
    inView_ = {};
    over_ = nullptr;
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
        const char digit = expand(step.spot, pick).back();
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

std::string Tutorial::expand(std::string_view pattern, int pick) const {
    std::string path(pattern);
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
    return step.spot.empty() ? nullptr : seekKept(spots_.at(pick - 1), expand(step.spot, pick));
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
        const Rect box = control != nullptr && control->onStage() ? control->visibleBounds() : Rect{};
        const bool shows = !box.empty();
        if (shows) {
            hole = hole.united(box);
            for (std::size_t part = 0; part < mostLitWith && !shown.litWith.at(part).empty(); ++part) {
                const Element* beside = seekKept(litWith_.at(pick - 1).at(part), expand(shown.litWith.at(part), pick));
                if (beside != nullptr && beside->onStage()) {
                    hole = hole.united(beside->visibleBounds());
                }
            }
        }
        Element& blank = at("btn_blank", pick);
        Element& cursor = at("mc_cursor", pick);
        blank.setVisible(blanks && shows && !picked_.at(pick - 1));
        cursor.setVisible(blank.visible() && shown.pointers);
        if (blank.visible()) {
            blank.setPosition({box.x, box.y});
            blank.setSize(box.w, box.h);
        }
        if (cursor.visible()) {
            avoid.push_back({point(cursor, box), pointerWeight});
        }
    }
    // What else the text talks about stays in view, and is lit in place of a control that does not show.
    const Rect talkedOf = keepInView(shown.about, about_, litWeight, avoid);
    keepInView(shown.inView, inView_, inViewWeight, avoid);
    if (hole.empty()) {
        hole = talkedOf;
    }
    // A step that can only be pressed where its control is offers its next button when there is no such control.
    at("mc_bubble.btn_next").setVisible(shown.controls != Controls::Blank || (!anyFound && !shown.spot.empty()));
    Element& bubble = at("mc_bubble");
    shapeBubble(shown);
    bubble.setVisible(!shown.text.ko.empty() || at("mc_bubble.btn_next").visible());

    const Rect lit = hole.empty() ? hole : hole.grown(holeMargin).intersected(platform::stageRect);
    shade(lit);
    Element& frame = at("mc_frame");
    frame.setVisible(!lit.empty());
    if (frame.visible()) {
        const Rect ring = hole.grown(frameMargin).intersected(platform::stageRect);
        frame.setPosition({ring.x, ring.y});
        frame.setSize(ring.w, ring.h);
        const auto phase = static_cast<float>(framesShown_) / glowPeriod * 2 * std::numbers::pi_v<float>;
        frame.setOpacity(0.8F + 0.2F * std::cos(phase));
        avoid.push_back({ring, frameWeight});
    }
    if (const Element* banner = seek(root.device.stage.overlay(), "mc_adbanner", nullptr);
        banner != nullptr && banner->onStage()) {
        avoid.push_back({banner->bounds(), bannerWeight});
    }
    if (bubble.visible()) {
        bubble.setScale(1);
        std::optional<Point> over;
        if (const Element* hint = shown.over.empty() ? nullptr : seekKept(over_, shown.over);
            hint != nullptr && hint->onStage()) {
            over = hint->visibleBounds().centre();
        }
        placeBubble(avoid, lit, over);
        bubble.setScale(std::cmp_less(framesShown_, popIn.size()) ? popIn.at(framesShown_) : 1);
    }
    ++framesShown_;
}

Rect Tutorial::keepInView(std::span<const std::string_view> paths, std::span<Element*> kept, float weight,
                          std::vector<Keepout>& avoid) {
    Rect together;
    for (std::size_t index = 0; index < paths.size() && !paths[index].empty(); ++index) {
        const Element* thing = seekKept(kept[index], paths[index]);
        const Rect shows = thing != nullptr && thing->onStage() ? thing->visibleBounds() : Rect{};
        if (!shows.empty()) {
            avoid.push_back({shows, weight});
            together = together.united(shows);
        }
    }
    return together;
}

void Tutorial::shapeBubble(const Step& step) {
    Element& bubble = at("mc_bubble");
    const bool next = bubble.at("btn_next").visible();
    const BubbleShape& shape = step.longText ? longBubble : shortBubble;
    bubble.at("mc_balloon").setSize(balloonWidth, shape.height);
    bubble.at("btn_next").setY(shape.nextY);
    Element& text = bubble.at("txt_exp");
    text.setY(next ? shape.textY : 0);
    text.setSize(textWidth, next ? shape.textHeight : shape.height - 2 * textAloneInset);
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

/// Over the step's hint, or at the first of its places where neither it nor its miner covers anything the step is
/// about, or else at the one that minds least. The miner stands on the side nearer the lit control where he can, and
/// points its way; he steps aside only where every place with him covers much of what the step is about.
void Tutorial::placeBubble(const std::vector<Keepout>& avoid, const Rect& lit, std::optional<Point> over) {
    Element& bubble = at("mc_bubble");
    Element& speaker = bubble.at("mc_speaker");
    const Point now = bubble.position();
    speaker.setVisible(true);
    speaker.setMirrored(false);
    const auto minerAt = [&speaker](float x) {
        speaker.setX(x);
        return speaker.bounds();
    };
    const std::array<Rect, 2> miners{minerAt(-speakerX), minerAt(speakerX)};
    Rect balloon;
    for (const Element* child : bubble.children()) {
        if (child != &speaker && child->displayed()) {
            balloon = balloon.united(child->bounds());
        }
    }
    const auto minded = [&avoid](const Rect& area) {
        float sum = 0;
        for (const Keepout& each : avoid) {
            sum += each.weight * overlap(area, each.rect);
        }
        return sum;
    };
    const auto within = [](const Rect& area) { return area.x >= 0 && area.right() <= platform::stageRect.right(); };

    enum class Side { Left, Right, None };
    Point best = now;
    Side bestSide = Side::Left;
    float least = -1;
    const auto consider = [&](float x, float y, Side side) {
        const Rect body = moved(balloon, x - now.x, y - now.y);
        Rect figure;
        if (side != Side::None) {
            figure = moved(miners.at(side == Side::Right ? 1 : 0), x - now.x, y - now.y);
        }
        if (!within(body) || (side != Side::None && !within(figure))) {
            return;
        }
        const float cost = minded(body) + minded(figure) + (side == Side::None ? minerlessCost : 0);
        if (least < 0 || cost < least) {
            least = cost;
            best = {x, y};
            bestSide = side;
        }
    };
    const auto nearer = [&lit](float x) { return !lit.empty() && lit.centre().x > x ? Side::Right : Side::Left; };
    const auto farther = [&nearer](float x) { return nearer(x) == Side::Right ? Side::Left : Side::Right; };
    const auto alone = [](float) { return Side::None; };
    // Each search stops as soon as a place covers nothing; a place tried again would never win, as it costs the same.
    const auto atUsualPlaces = [&](const auto& side) {
        for (const float y : bubbleRows) {
            for (const float x : bubbleColumns) {
                if (least == 0) {
                    return;
                }
                consider(x, y, side(x));
            }
        }
    };
    const auto acrossTheStage = [&](const auto& side) {
        for (float x = 0; x <= platform::stageRect.right(); x += bubbleColumnStep) {
            for (const float y : bubbleRows) {
                if (least == 0) {
                    return;
                }
                consider(x, y, side(x));
            }
        }
    };
    // Over the hint first; then the usual places with the miner on the side nearer the lit control, then on the
    // other; then anywhere across the stage at those heights, in the same order, and last without the miner.
    if (over) {
        consider(over->x, over->y, nearer(over->x));
        consider(over->x, over->y, farther(over->x));
    }
    atUsualPlaces(nearer);
    atUsualPlaces(farther);
    acrossTheStage(nearer);
    acrossTheStage(farther);
    acrossTheStage(alone);

    bubble.setPosition(best);
    speaker.setVisible(bestSide != Side::None);
    const Rect figure = minerAt(bestSide == Side::Right ? speakerX : -speakerX);
    // He points at the lit control, or else at his words.
    const float pointsTo = lit.empty() ? best.x : lit.centre().x;
    speaker.setMirrored(pointsTo < figure.centre().x);
}

} // namespace game
