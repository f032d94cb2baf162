/*
 * Plays the tutorial from the first arrival through every visit in each supported language, once
 * to check what it credits and once to check what each step puts on the stage. playEveryChapter()
 * drives both tests. The first test reads the records in the `closed` callback as chapters end;
 * the second hangs checkStep() on the player's atEachStep hook, so that the layout is examined
 * while the step is showing. The helpers in between collect what is drawn, work out where letters
 * lie and recognise the pointing hand. Both tests compare the steps seen with game::stepCount, so
 * a step that was passed over fails the run.
 */
#include "Newcomer.h"

#include "backend/GameServer.h"
#include "platform/sdl/TextFit.h"
#include "platform/sdl/Typeface.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Element;
using platform::Rect;
using support::World;
using tutorial::Newcomer;
using tutorial::Visit;
using tutorial::visits;

/// Plays the first chapter and then every later one from the town, as a new player does; `closed` runs as each ends.
void playEveryChapter(Newcomer& player, const std::function<void(game::Chapter)>& closed) {
    player.arrive();
    player.followChapter();
    // Called before toTown(), so the callback still finds the finished mining run with its tally
    // and prize.
    closed(game::Chapter::FirstCraft);
    for (const Visit& visit : visits) {
        player.toTown();
        // Later chapters begin only once their control in the town is tapped, whereas the first
        // one follows straight from arrive().
        player.tapWhenReady(visit.control);
        player.followChapter();
        closed(visit.chapter);
        // This chapter is closed with back() instead of leave(), and the frames let that finish
        // before the next toTown().
        if (visit.chapter == game::Chapter::Level) {
            player.back();
            player.frames(30);
        } else {
            player.leave();
        }
    }
}

TEST(WalkThrough, ANewPlayerFollowsEveryChapterToItsEndAndKeepsWhatItGives) {
    for (const char* language : support::languages) {
        World world({.residents = backend::usualResidentCount});
        Newcomer player(world, support::EmptyDevice{language});
        // Both amounts are set when the first chapter closes and serve as the base for later
        // expectations, so they must outlive the single callback.
        int boxGold = 0;
        int jewel1 = 0;
        playEveryChapter(player, [&](game::Chapter chapter) {
            EXPECT_TRUE(player.root().store.chapterDone(chapter)) << static_cast<int>(chapter);
            if (chapter == game::Chapter::FirstCraft) {
                const game::MiningRun& run = player.root().screens.mining().run();
                const game::Prize& prize = run.prize();
                // Gold comes from the box only if one was picked up and its prize is not a piece.
                // A box with a bonus of 300 makes the expected gold 10300; no box, or a piece,
                // leaves it at 10000.
                boxGold = run.tally().boxGetNum > 0 && !prize.piece ? prize.bonusGetNum : 0;
                EXPECT_EQ(player.record().gold(), 10000 + boxGold);
                EXPECT_EQ(player.record().cash(), 100 + 1 + 1)
                    << "the grant, the practice bonus and the complete catch";
                EXPECT_EQ(player.record().minerals(1), 1) << "six caught, and five in machine 1";
                EXPECT_TRUE(player.root().countdowns.craft(1).running());
                EXPECT_FALSE(player.root().countdowns.mineCooldown(1).running()) << "the practice run cools nothing";
                EXPECT_FALSE(player.root().popups.isOpen());
                // Whatever the first chapter gave of kind 1 is carried into the sums below.
                jewel1 = player.record().jewels(1);
            }
            if (chapter == game::Chapter::Steal) {
                for (int kind = 1; kind <= 3; ++kind) {
                    // The practice steal adds one of each kind, and only kind 1 may have started
                    // above zero: with jewel1 at 2 the counts are 3, 1, 1.
                    EXPECT_EQ(player.record().jewels(kind), (kind == 1 ? jewel1 : 0) + 1) << kind;
                }
                EXPECT_FALSE(player.root().countdowns.stealCooldown().running());
            }
            if (chapter == game::Chapter::BuyList) {
                // The 1 is from the steal and the 50 from the staged purchase, so this relies on
                // Steal coming before BuyList in `visits`.
                EXPECT_EQ(player.record().jewels(1), jewel1 + 1 + 50);
            }
        });

        EXPECT_EQ(player.steps.size(), game::stepCount) << "every step was looked at";
        EXPECT_EQ(player.record().gold(), 10000 + boxGold) << "the staged purchase is free";
        EXPECT_EQ(player.record().cash(), 102);
        EXPECT_EQ(player.record().jewels(2), 1);
        EXPECT_EQ(player.record().jewels(3), 1);
        EXPECT_FALSE(player.root().countdowns.stealCooldown().running());

        // Chapters that are done must stay done: nothing may open again at the next launch.
        player.restart();
        player.frames(30);
        EXPECT_FALSE(player.inTutorial());
    }
}

bool within(const Rect& inner, const Rect& outer) {
    // Touching edges count as inside and there is no tolerance. A caller that wants some grows
    // `outer` first.
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// Every picture, fill and text that shows on the stage, the tutorial's own apart unless asked for.
void forEachDrawn(const Element& element, const Element* skip, const std::function<void(const Element&)>& each) {
    using Kind = platform::Blueprint::Kind;
    // Returning here drops the whole subtree, so skipping the tutorial's clip also leaves out its
    // frame, bubble and blanks.
    if (!element.displayed() || &element == skip) {
        return;
    }
    const Kind kind = element.blueprint().kind;
    if (kind == Kind::Picture || kind == Kind::Fill || (kind == Kind::Text && !element.text().empty())) {
        each(element);
    }
    // Parents come before children, and children in their own order. checkStep() relies on this
    // when it takes what comes later in the list to be drawn on top.
    for (const Element* child : element.children()) {
        forEachDrawn(*child, skip, each);
    }
}

/// Where a text's letters lie.
Rect inkOf(const Element& text, platform::sdl::Typeface& typeface) {
    using Align = platform::TextStyle::Align;
    // The box is usually larger than the letters, so the text is fitted as on the stage and then
    // placed by its alignment.
    const Rect box = text.bounds();
    const platform::TextStyle& style = text.blueprint().style;
    const auto fit = platform::sdl::fitText(typeface, {.text = text.text(), .style = style}, box.w, box.h);
    float width = 0;
    for (const std::u32string& line : fit.lines) {
        // The widest line counts for the whole block; typeface.width() is scaled by the fitted
        // size.
        width = std::max(width, typeface.width(line) * fit.size);
    }
    const auto start = [](float from, float room, float used, Align align) {
        // From 100 with room 200 and 80 used, Start gives 100, End gives 220, and any other
        // alignment centres at 160.
        return align == Align::Start ? from : align == Align::End ? from + room - used : from + (room - used) / 2;
    };
    return {start(box.x, box.w, width, style.align), start(box.y, box.h, fit.height(), style.verticalAlign), width,
            fit.height()};
}

bool isPointer(const Element& element) {
    // The picture depends on the element's present state, so a control that draws its own hand in
    // one state counts only while it is in that state.
    const platform::Picture* picture = element.blueprint().pictureIn(element.state());
    return picture != nullptr && picture->file.ends_with("kit/pointer.svg");
}

/// What the frame lights, the bubble, its miner and the hands, as a player sees them at one step.
void checkStep(Newcomer& player, int step, platform::sdl::Typeface& typeface) {
    const Element& tutorial = player.root().tutorial.clip();
    Element& stage = player.stage().root();
    const bool lights = player.shown("mc_tutoloadclip.mc_frame");
    // Left as a default Rect when no frame shows, which is why each use of it below also depends
    // on `lights`.
    const Rect frame = lights ? player.element("mc_tutoloadclip.mc_frame").bounds() : Rect{};
    if (lights) {
        EXPECT_TRUE(within(frame, platform::stageRect)) << "the frame lies on the stage";
        std::vector<const Element*> drawn;
        // The tutorial's own clip is left out; otherwise its frame and bubble would count as
        // things being lit.
        forEachDrawn(stage, &tutorial, [&](const Element& each) { drawn.push_back(&each); });
        // What the frame lights is drawn about the middle of it. The frame keeps close to that, so that the hand
        // points at the control and not at a touch area that reaches past it.
        const Rect hole = frame.grown(-10);
        Rect lit;
        for (const Element* each : drawn) {
            // A box belongs to what is lit if its centre is in the hole, even when it reaches out
            // past the frame.
            if (const Rect box = each->visibleBounds(); hole.contains(box.centre())) {
                lit = lit.united(box);
            }
        }
        // An edge of the frame may stand 35 beyond the lit things but not 45.
        EXPECT_TRUE(within(frame, lit.grown(40))) << "the frame reaches past what it lights";
        // Words that show are either in the frame or out of it.
        for (auto text = drawn.begin(); text != drawn.end(); ++text) {
            if ((*text)->blueprint().kind != platform::Blueprint::Kind::Text) {
                continue;
            }
            // Letters outside the text's visible part are cut away first, as nobody can see the
            // frame cross them.
            const Rect ink = inkOf(**text, typeface).intersected((*text)->visibleBounds());
            // A popup's dimmer drawn after them hides them.
            const bool hidden = std::any_of(text + 1, drawn.end(), [&ink](const Element* above) {
                return above->blueprint().kind == platform::Blueprint::Kind::Fill &&
                       above->blueprint().colour.a >= 128 && within(ink, above->bounds());
            });
            const Rect inside = ink.intersected(frame);
            // An overlap of up to 6 in width or height is let through: 5 by 20 passes, while 7 by
            // 20 fails if the rest of the ink is outside the frame.
            EXPECT_FALSE(!hidden && inside.w > 6 && inside.h > 6 && !within(ink, frame))
                << '"' << (*text)->text() << "\" is cut by the frame";
        }
    }

    // One hand for each control, whether the tutorial's or the control's own.
    std::vector<Rect> pressed;
    for (int blank = 1; blank <= 3; ++blank) {
        const std::string path = "mc_tutoloadclip.btn_blank" + std::to_string(blank);
        if (player.shown(path)) {
            // The blank's bounds stand for the control beneath it. The list is used again below
            // for things the bubble must keep off.
            pressed.push_back(player.element(path).bounds());
        }
    }
    for (const Rect& control : pressed) {
        int hands = 0;
        forEachDrawn(stage, nullptr, [&](const Element& each) {
            // Nothing is skipped in this pass, so the tutorial's hands and the controls' own are
            // counted together. Growing the control by 8 also catches a hand that points from just
            // beside it.
            hands += isPointer(each) && each.visibleBounds().overlaps(control.grown(8)) ? 1 : 0;
        });
        EXPECT_LE(hands, 1) << "hands point at one control";
    }

    if (!player.shown("mc_tutoloadclip.mc_bubble")) {
        return;
    }
    const Rect balloon = player.element("mc_tutoloadclip.mc_balloon").bounds();
    // Balloon and miner are kept as separate rectangles, so that the empty space beside the miner
    // does not count as covered.
    std::vector<Rect> bubble{balloon};
    if (player.shown("mc_tutoloadclip.mc_speaker")) {
        bubble.push_back(player.element("mc_tutoloadclip.mc_speaker").bounds());
    }
    std::vector<Rect> named = pressed;
    const game::Step& shown = game::stepOf(step);
    // Spans give both path lists one type, so a single loop can walk them.
    for (const auto& paths :
         {std::span<const std::string_view>(shown.about), std::span<const std::string_view>(shown.inView)}) {
        for (const std::string_view path : paths) {
            // Empty paths are unused places in the list, and something that is not shown cannot be
            // covered.
            if (!path.empty() && player.shown(path)) {
                named.push_back(player.element(path).visibleBounds());
            }
        }
    }
    for (const Rect& part : bubble) {
        for (const Rect& thing : named) {
            // Taking 4 off the edges allows the bubble to touch or slightly overlap a thing's
            // border.
            EXPECT_FALSE(part.overlaps(thing.grown(-4))) << "the bubble covers what the step names";
        }
    }
    EXPECT_FALSE(lights && balloon.overlaps(frame.grown(-4))) << "the balloon lies over what is lit";

    // The words keep off the balloon's edge and the next button, at their full size.
    const Element& words = player.element("mc_tutoloadclip.txt_exp");
    const Rect box = words.bounds();
    const auto fit =
        platform::sdl::fitText(typeface, {.text = words.text(), .style = words.blueprint().style}, box.w, box.h);
    // The words are centred in their box. With the centre at 300 and a height of 80 they run from
    // 260 to 340, so the balloon must begin at 248 or higher up and the next button at 344 or
    // lower down.
    const float top = box.centre().y - fit.height() / 2;
    EXPECT_GE(top - balloon.y, 12) << "the words sit against the balloon's upper edge";
    if (player.shown("mc_tutoloadclip.btn_next")) {
        EXPECT_LE(top + fit.height(), player.element("mc_tutoloadclip.btn_next").bounds().y - 4)
            << "the words run into the next button";
    }
}

/// What some steps talk about: lit, and with more that the bubble and its miner must leave in view.
struct Topic {
    int step;
    std::vector<const char*> lit;
    std::vector<const char*> alsoInView;
};
// Steps without an entry get only the general checks. The paths are looked up without asking
// whether they show, so an entry must name elements that are on the stage at its step.
const std::vector<Topic> topics{
    {6, {"mc_unlockbubble"}, {"mc_minearea2", "btn_unlock", "txt_mineguide"}},
    {12, {"btn_craftgo", "btn_minego"}, {}},
    {19, {"mc_upgradeprice1", "mc_subpopup1_1", "mc_subpopup1_2", "mc_subpopup1_3", "mc_subpopup1_4"}, {}},
    {20, {"btn_x1"}, {"btn_mbuy1_1", "btn_mbuy1_2", "btn_mbuy1_3", "btn_mbuy1_4"}},
    {23, {"btn_vaultpwchange", "btn_vaultupgrade"}, {}},
    {31, {"mc_item1", "mc_item2", "mc_item3"}, {}},
    {60, {"mc_costumedpclip1"}, {}},
    {62, {"btn_menu1", "btn_menu2", "btn_menu3"}, {}},
    {63, {"mc_icon1"}, {"btn_menu1", "btn_menu2", "btn_menu3"}},
};

TEST(WalkThrough, EveryStepLightsWhatItTalksAboutAndKeepsItsBubbleOffIt) {
    platform::sdl::Typeface typeface;
    for (const char* language : support::languages) {
        SCOPED_TRACE(language);
        World world({.residents = backend::usualResidentCount});
        Newcomer player(world, support::EmptyDevice{language});
        // Must be set before playEveryChapter(), which runs the steps that call it. The step in
        // the trace tells which of the many calls failed.
        player.atEachStep = [&](int step) {
            SCOPED_TRACE("step " + std::to_string(step));
            checkStep(player, step, typeface);
            if (!player.shown("mc_tutoloadclip.mc_bubble")) {
                return;
            }
            const Rect bubble = player.element("mc_tutoloadclip.mc_bubble").bounds();
            const bool lights = player.shown("mc_tutoloadclip.mc_frame");
            const Rect frame = lights ? player.element("mc_tutoloadclip.mc_frame").bounds() : Rect{};
            // The words and the button are tested on their own and without the margin of 4 that
            // checkStep() grants the balloon.
            for (const char* part : {"mc_bubble.txt_exp", "mc_bubble.btn_next"}) {
                const std::string path = std::string("mc_tutoloadclip.") + part;
                EXPECT_FALSE(lights && player.shown(path) && player.element(path).bounds().overlaps(frame))
                    << part << " lies over what is lit";
            }
            const game::Step& shown = game::stepOf(step);
            // Checked both ways: a step that names a spot or a first `about` path must show the
            // frame, and a step with neither must not.
            EXPECT_EQ(lights, !shown.spot.empty() || !shown.about.front().empty()) << "what the step is about shows";
            const auto found = std::ranges::find(topics, step, &Topic::step);
            if (found == topics.end()) {
                return;
            }
            for (const char* path : found->lit) {
                // What is lit has to be wholly inside the frame as well as clear of the bubble;
                // the second list only has to be clear of it.
                EXPECT_TRUE(within(player.element(path).bounds(), frame)) << path << " is lit";
                EXPECT_FALSE(bubble.overlaps(player.element(path).bounds())) << path << " is in view";
            }
            for (const char* path : found->alsoInView) {
                EXPECT_FALSE(bubble.overlaps(player.element(path).bounds())) << path << " is in view";
            }
        };
        // The callback has nothing to do, because all the checking happens at each step.
        playEveryChapter(player, [](game::Chapter) {});
        EXPECT_EQ(player.steps.size(), game::stepCount);
    }
}

} // namespace
