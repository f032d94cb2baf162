/*
 * Drives the stage's finger and keyboard and checks which elements hear of it. A test shows a
 * layout, attaches handlers that write into heard, and then presses, moves, releases or types; the
 * order of the names in heard is the order in which the stage called the handlers. stroke() clears
 * heard first, so each list it returns belongs to one stroke alone.
 */
#include "platform/StageFixture.h"

namespace platform {
namespace {

using testing::ElementsAre;

class Input : public StageFixture {
protected:
    void listenTo(Element& element) {
        element.onPress(note("press " + element.name()));
        element.onRelease(note("release " + element.name()));
        element.onReleaseOutside(note("outside " + element.name()));
        element.onTap(note("tap " + element.name()));
    }

    std::vector<std::string> stroke(Point from, Point to) {
        heard.clear();
        stage->finger().press(from);
        // A press while the finger is already down, and a second release, must add nothing: the
        // expected lists hold a single press and release for each element.
        stage->finger().press(to);
        stage->finger().release(to);
        stage->finger().release(to);
        return heard;
    }
};

TEST_F(Input, GoesToTheTopmostElementAndThenToItsParents) {
    Element& row = show(R"(<group name="row">
        <picture name="a" src="dot" x="100" y="100"/><picture name="b" src="dot" x="200" y="100"/>
        <fill x="100" y="100" w="50" h="50"/></group>)");
    // Element a is given its handlers twice and is still heard once, so a new handler replaces the
    // old one.
    for (Element* element : {&row, &row.at("a"), &row.at("a"), &row.at("b")}) {
        listenTo(*element);
    }
    // The fill lies on top of a, but having no handlers it lets the press through.
    EXPECT_THAT(stroke({100, 100}, {101, 100}),
                ElementsAre("press a", "press row", "release a", "tap a", "release row", "tap row"));
    // The release goes to what lies under the finger, here b, which gets no tap because the press
    // began elsewhere. The row contains both ends, so it does get one, and a hears last that it
    // was left.
    EXPECT_THAT(stroke({100, 100}, {200, 100}),
                ElementsAre("press a", "press row", "release b", "release row", "tap row", "outside a"));
    EXPECT_THAT(stroke({200, 100}, {400, 400}), ElementsAre("press b", "press row", "outside b", "outside row"));
}

TEST_F(Input, IsKeptOffByBackdropsMasksAndHiding) {
    Element& screen = show(R"(<group>
        <group anchor="top-left" w="100" h="100" mask="true"><hit name="a" anchor="top-left" w="300" h="50"/></group>
        <hit name="backdrop" anchor="top-left" w="800" h="480"/></group>)");
    screen.at("a").onPress(note("a"));
    // The backdrop comes later in the layout and so lies on top. A hit area stops the press even
    // without handlers.
    EXPECT_THAT(stroke({5, 5}, {5, 5}), ElementsAre());
    screen.at("backdrop").setVisible(false);
    EXPECT_THAT(stroke({5, 5}, {5, 5}), ElementsAre("a"));
    // The hit area reaches to 300, but the mask cuts it off at 100.
    EXPECT_THAT(stroke({150, 5}, {150, 5}), ElementsAre());
}

TEST_F(Input, DragsWithinLimitsAndPassesOverEachElementOnce) {
    Element& screen = show(R"(<group scale="2"><hit name="strip" x="50" y="50" w="40" h="40"/>
        <hit name="marker" x="200" y="100" w="40" h="40"/></group>)");
    Element& strip = screen.at("strip");
    // The limits are a left edge of 0, a top of 50, a width of 80 and a height of 0, so the strip
    // can slide sideways only.
    strip.onPress([&] { strip.startDrag({0, 50, 80, 0}); });
    screen.at("marker").onOver(note("over"));

    stage->finger().press({110, 100});
    stage->finger().move({130, 140});
    // At scale 2 the finger went down at 55 and is now at 65 in the group's units. The strip keeps
    // its distance of 5 from the finger and so moves from 50 to 60.
    EXPECT_EQ(strip.position(), (Point{60, 50}));
    stage->finger().move({400, 200});
    stage->finger().move({401, 200});
    // The finger is at 200 and the strip stops at its limit of 80. Both moves are over the marker,
    // which hears of the first alone.
    EXPECT_EQ(strip.position(), (Point{80, 50}));
    EXPECT_THAT(heard, ElementsAre("over"));

    stage->finger().cancel();
    stage->finger().move({110, 100});
    EXPECT_EQ(strip.x(), 80);
}

TEST_F(Input, TypesWholeAllowedCharactersUpToTheLimit) {
    Element& form = show(R"(<group><entry name="nick" x="50" y="50" w="99" h="44" limit="4"/>
        <entry name="number" x="50" y="150" w="99" h="44" digits="true"/></group>)");
    Keyboard& keyboard = stage->keyboard();
    keyboard.type("unheard");
    stroke({50, 50}, {50, 50});
    // The line break and the stray byte are dropped. The limit of 4 counts characters, not bytes,
    // so the c no longer fits.
    keyboard.type("광\n\xEA부abc");
    EXPECT_EQ(form.at("nick").text(), "광부ab");

    for (int i = 0; i < 3; ++i) {
        keyboard.backspace();
    }
    keyboard.compose("사");
    // A syllable being composed replaces the one before it, and it joins the text when the field
    // is left.
    keyboard.compose("산");
    EXPECT_EQ(painted()[0].text->composing, "산");
    stroke({50, 150}, {50, 150});
    keyboard.type("1a가-2");
    EXPECT_EQ(form.at("nick").text(), "광산") << "leaving the field keeps the syllable";
    EXPECT_EQ(form.at("number").text(), "12");

    form.detach();
    EXPECT_EQ(keyboard.focused(), nullptr);
}

} // namespace
} // namespace platform
