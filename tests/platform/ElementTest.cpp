/*
 * Checks what elements do as frames pass, handlers run and their settings change. A test builds a
 * layout with show(), moves it on with frames(), and reads either the elements' state or the names
 * that note() handlers have left in heard. Several tests change the tree from inside a handler,
 * while the stage is still working through the frame or the press. The timer test stands apart and
 * drives a Scheduler by hand.
 */
#include "platform/StageFixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Elements = StageFixture;

TEST_F(Elements, PlayToTheirEndAsTheLayoutSays) {
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"<clip states='3'/>", {3, 1, 1, 1}},
        {"<clip states='3' end='loop'/>", {3, 1, 2, 3}},
        {"<clip states='3' end='hold'/>", {3, 3, 3, 3}},
        {"<clip states='9'><state n='4' stop='true'/></clip>", {3, 4, 4, 4}},
        {"<clip states='9'><state n='2' label='a'/><state n='4' next='a'/></clip>", {3, 4, 2, 3}},
    };
    for (const auto& [layout, expected] : cases) {
        Element& clip = show(layout);
        // Playing from state 2 makes 3 the state after one frame in all cases. From there a plain
        // clip returns to 1 and rests, "loop" goes round, "hold" stays on the last state, and
        // "next" jumps from 4 back to the state labelled a, which is 2.
        clip.gotoAndPlay(2);
        std::vector<int> states;
        while (states.size() < expected.size()) {
            frames(1);
            states.push_back(clip.state());
        }
        EXPECT_EQ(states, expected) << layout;
    }
}

TEST_F(Elements, OfSomeStatesAreMadeAfreshAndThoseThatSpanKeepWhatWasSet) {
    Element& clip = show(R"(<clip states="3">
        <group in="2"><text name="own" w="9" h="9" text="new"/><clip name="spin" loop="9"/></group>
        <text name="spanning" in="2-" w="9" h="9"/></clip>)");
    // The clip rests in state 1, where the spin does not exist on stage, yet the handler is
    // accepted and outlives each remaking of the spin.
    clip.at("spin").onState(2, note("spin"));
    frames(3);
    EXPECT_TRUE(heard.empty()) << "nothing plays outside its states";

    clip.gotoAndStop(2);
    clip.at("own").setText("used");
    clip.at("own").setVisible(false);
    clip.at("spanning").setText("kept");
    // Four frames take the spin from 1 to 5, passing state 2 once.
    frames(4);
    clip.gotoAndStop(3);
    // Leaving state 2 and coming back makes its contents anew, so the spin starts at 1 and one
    // more frame reaches 2 again. Had it gone on from 5, the handler would have been heard once.
    // The text that spans states 2 and 3 is not remade.
    clip.gotoAndStop(2);

    EXPECT_EQ(clip.at("own").text(), "new");
    EXPECT_TRUE(clip.at("own").onStage());
    EXPECT_EQ(clip.at("spanning").text(), "kept");
    frames(1);
    EXPECT_THAT(heard, ElementsAre("spin", "spin"));
}

TEST_F(Elements, PlayOnWhenTheirOwnHandlerDetachesThem) {
    Element& button = show("<clip states='6'/>");
    button.onState(3, [&] { button.detach(); });
    button.gotoAndPlay(2);
    // The states after 2 are 3, 4, 5, 6 and then 1, so the clip must go on for four frames after
    // its handler took it off the stage.
    frames(5);
    EXPECT_FALSE(button.onStage());
    EXPECT_EQ(button.state(), 1);
}

TEST_F(Elements, StartedWithinAFrameWaitForTheNext) {
    Element& both = show("<group><clip name='a' states='9' play='true'/><clip name='b' states='9'/></group>");
    both.at("a").onState(2, [&] { both.at("b").gotoAndPlay(5); });
    frames(1);
    // The handler runs before b has had its turn in this frame. If b advanced at once, it would
    // stand at 6.
    EXPECT_EQ(both.at("b").state(), 5);
}

TEST_F(Elements, MayDropTheirWholeTreeFromAHandler) {
    Element& screen = show("<group><clip name='a' loop='9'/><clip name='b' loop='9'/></group>");
    // The tree owns its elements, so this destroys the clip whose handler is running, and screen
    // refers to nothing from here on. The stage must not go on to b, which would reach state 2 in
    // the same frame.
    screen.at("a").onState(2, [&] { tree.reset(); });
    screen.at("b").onState(2, note("too late"));
    frames(3);

    Element& other = show("<group><hit name='a' w='99' h='99'/></group>");
    // The press would next go to the parent, which has just been destroyed, and the release later
    // finds no element.
    other.at("a").onPress([&] { tree.reset(); });
    other.onPress(note("too late"));
    stage->finger().press({5, 5});
    frames(1);
    stage->finger().release({5, 5});
    EXPECT_TRUE(heard.empty());
}

TEST_F(Elements, AreMovedByKeyframesOnTopOfWhatCodeSet) {
    Element& clip = show(R"(<clip states="11"><picture name="dot" src="dot">
        <key at="1" dx="0"/><key at="6" scale="1"/><key at="end" dx="100" scale="2"/></picture></clip>)");
    clip.at("dot").setPosition({200, 100});
    clip.gotoAndStop(6);
    // State 6 is halfway from 1 to 11. Its key names no dx, so dx runs on past it and is 50 here:
    // the centre is at 250, and 20 by 10 pixels begin at 240 and 95.
    EXPECT_EQ(clip.at("dot").bounds(), (Rect{240, 95, 20, 10}));
    clip.gotoAndStop(11);
    EXPECT_EQ(clip.at("dot").bounds(), (Rect{280, 90, 40, 20}));
    // Keyframes shift what is drawn and leave the position that code set as it was.
    EXPECT_EQ(clip.at("dot").x(), 200);
}

TEST_F(Elements, PaintOnlyWhatCanBeSeenAndTheSameUntilSomethingChanges) {
    Element& list = show(R"(<group anchor="top-left" w="100" h="100" mask="true">
        <text name="caption" x="50" y="50" w="40" h="20" ko="금고" en="Vault"/>
        <picture src="dot" x="300" y="50"/><picture src="dot" opacity="0"/><hit w="9" h="9"/></group>)");
    const DrawList english = painted();
    // The caption alone is left: one dot lies beyond the mask, the other is fully transparent, and
    // a hit area has nothing to paint.
    ASSERT_EQ(english.size(), 1U);
    EXPECT_EQ(english[0].clip, (Rect{0, 0, 100, 100}));
    frames(1);
    EXPECT_EQ(painted(), english);

    stage->setKorean(true);
    EXPECT_EQ(painted()[0].text->text, "금고");
    const DrawList korean = painted();
    list.at("caption").setNumber(-12);
    EXPECT_NE(painted(), korean);
}

TEST(Timers, TickInOrderWithoutDriftHoweverLongTheGap) {
    Scheduler scheduler;
    std::vector<long> ticks;
    Timer second(scheduler, Milliseconds(1000), [&] { ticks.push_back(scheduler.now().count()); });
    Timer brief(scheduler, Milliseconds(100), [&] {
        ticks.push_back(scheduler.now().count());
        // A timer repeats until stopped, so without this it would tick each 100 ms. Stopping from
        // within its own tick must work.
        brief.stop();
    });
    second.start();
    scheduler.advanceTo(Milliseconds(1033));
    brief.start();
    scheduler.advanceTo(Milliseconds(3999));
    // One long advance runs the ticks in order of their due times, and now() reads the due time
    // during each: 1033 + 100 is 1133, while the other timer keeps to whole seconds. The tick due
    // at 4000 is still to come.
    EXPECT_THAT(ticks, ElementsAre(1000, 1133, 2000, 3000));
}

} // namespace
} // namespace platform
