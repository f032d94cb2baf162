/*
 * Draws small layouts through a Canvas and checks the pixels that result and the areas the canvas
 * reports as redrawn. The fixture writes its pictures before a test calls show(), which builds a
 * stage over the same folder. draw() then paints the stage's current list into one canvas that
 * lives as long as the test, so a later draw() builds on the bitmap an earlier one left, and at()
 * and ink() read that bitmap. The last test needs no stage: it hands texts and boxes straight to
 * fitText().
 */
#include "platform/Random.h"
#include "platform/StageFixture.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/TextFit.h"
#include "platform/sdl/Typeface.h"

namespace platform::sdl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The top byte is alpha, followed by red, green and blue.
constexpr Pixel red = 0xffff0000;
constexpr Pixel blue = 0xff0000ff;

class Drawing : public StageFixture {
protected:
    Drawing() {
        addPicture("disc", R"(<svg width="40" height="40" viewBox="0 0 40 40">
            <circle cx="20" cy="20" r="18" fill="#fff"/></svg>)");
        addPicture("flag", R"(<svg width="20" height="10" viewBox="0 0 20 10">
            <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)");
        // The red rim is 5 units wide and lies within the slices of 10, so stretching the picture
        // must leave the rim at 5.
        addPicture("frame", R"(<svg width="30" height="30" viewBox="0 0 30 30" data-slice="10 10 10 10">
            <rect width="30" height="30" fill="#f00"/><rect x="5" y="5" width="20" height="20" fill="#00f"/></svg>)");
    }

    const std::vector<Area>& draw(Viewport viewport = {}) { return canvas.draw(painted(), viewport); }
    Pixel at(int x, int y) const { return canvas.bitmap().row(y)[x]; }

    /// Round all that is not black.
    Area ink() const {
        // The area starts inside out, so the first pixel that is not black sets all four sides.
        // Right and bottom lie one past the last such pixel, and an all black bitmap leaves the
        // area inside out.
        Area area{canvas.bitmap().width, canvas.bitmap().height, 0, 0};
        for (int y = 0; y < canvas.bitmap().height; ++y) {
            for (int x = 0; x < canvas.bitmap().width; ++x) {
                area = at(x, y) == opaqueBlack ? area : area.united({x, y, x + 1, y + 1});
            }
        }
        return area;
    }

    Canvas canvas;
};

// Two canvases get the same list after each random change: one redraws what it finds changed, the
// other is invalidated first and draws everything. The fixture's canvas is kept when the viewport
// changes, so the switch to 733 by 517 is tested too.
TEST_F(Drawing, OnlyTheDamageGivesTheSamePixelsAsDrawingEverything) {
    Element& scene = show(R"(<group><repeat n="1..3">
        <picture name="a{n}" src="disc" w="{n * 50}"/><picture name="b{n}" src="frame" w="120" h="70"/>
        <fill name="c{n}" w="90" h="60" colour="#20c04080"/><text name="d{n}" w="90" h="40" text="광산 {n}" outline="2"/>
        <group name="e{n}" w="60" h="50" mask="true"><picture src="flag" w="140"/></group></repeat></group>)");
    // A fixed seed repeats the same changes in each run, so the step named in a failure can be
    // reached again.
    Random random(7);
    const auto roll = [&](float most) { return static_cast<float>(random.uniform()) * most; };
    for (const Viewport viewport : {Viewport{}, Viewport{733, 517}}) {
        Canvas whole;
        for (int step = 0; step < 250; ++step) {
            // Three repetitions of five elements give 15 children, with indices 0 to 14.
            Element& element = *scene.children()[random.between(0, 14)];
            switch (random.between(0, 7)) {
            case 0: element.setVisible(!element.visible()); break;
            // About half of the rolls go back to no rotation, and likewise to scale 1 below, so
            // that plain and transformed drawing both keep occurring.
            case 1: element.setRotation(roll(2) < 1 ? 0 : roll(360)); break;
            case 2: element.setScale(roll(2) < 1 ? 1 : roll(3)); break;
            case 3: element.setOpacity(roll(2)); break;
            case 4: element.setMirrored(!element.mirrored()); break;
            // Rolls 5 to 7 all land here, so moves are the commonest change. Positions from -50 up
            // let elements hang over the left and top edges.
            default: element.setPosition({roll(500) - 50, roll(400) - 50});
            }
            draw(viewport);
            whole.invalidate();
            whole.draw(painted(), viewport);
            ASSERT_TRUE(canvas.bitmap().pixels == whole.bitmap().pixels) << "step " << step;
        }
    }
}

TEST_F(Drawing, TouchesNothingButWhatChanged) {
    Element& scene = show(R"(<group><picture name="a" src="flag" x="100" y="100"/><picture src="disc" x="300" y="200"/>
        <picture name="b" src="flag" x="700" y="400"/></group>)");
    draw();
    EXPECT_THAT(draw(), IsEmpty());
    // A shift of 0.2 rounds to the same pixels, so there is nothing to redraw.
    scene.at("a").setX(100.2F);
    EXPECT_THAT(draw(), IsEmpty());
    scene.at("a").setX(103);
    scene.at("b").setVisible(false);
    // The first area covers the old and the new place together: 90 to 110 joined with 93 to 113
    // gives 90 to 113. The hidden picture gives just the place it has left.
    EXPECT_THAT(draw(), testing::UnorderedElementsAre(Area{90, 95, 113, 105}, Area{690, 395, 710, 405}));
}

TEST_F(Drawing, StretchesMirrorsAndTurnsPictures) {
    Element& flag = show(R"(<picture src="flag" x="400" y="240" w="200" h="20"/>)");
    draw();
    // The position is the picture's centre: 400 less half of 200 is 300, and 240 less half of 20
    // is 230.
    EXPECT_EQ(ink(), (Area{300, 230, 500, 250}));
    EXPECT_THAT((std::array{at(300, 230), at(399, 240), at(400, 240)}), ElementsAre(red, red, blue));
    flag.setMirrored(true);
    draw();
    EXPECT_THAT((std::array{at(300, 230), at(399, 240), at(400, 240)}), ElementsAre(blue, blue, red));
    flag.setMirrored(false);
    flag.setRotation(90);
    draw();
    // A quarter turn clockwise brings the red left half to the top. The picture now spans 390 to
    // 410 across, so 310 is black again.
    EXPECT_THAT((std::array{at(400, 150), at(400, 330), at(310, 240)}), ElementsAre(red, blue, opaqueBlack));
}

TEST_F(Drawing, KeepsBordersSharpInALetterboxedWindow) {
    show(R"(<picture src="frame" anchor="top-left" w="900" h="480"/>)");
    draw({2000, 960});
    // The 800 by 480 scene is doubled to 1600 by 960 and centred, which leaves bars of 200 on both
    // sides. The picture is 900 wide, and what passes the scene's edge at 1800 is cut off.
    EXPECT_EQ(ink(), (Area{200, 0, 1800, 960}));
    // A rim of 5 units becomes 10 pixels: 200 to 209 are red at the left, and at the bottom red
    // starts at 950.
    EXPECT_THAT((std::array{at(209, 500), at(210, 500), at(900, 949), at(900, 950)}),
                ElementsAre(red, blue, blue, red));
}

TEST_F(Drawing, LeavesNoDarkFringeRoundATurnedPicture) {
    show(R"(<group x="400" y="240"><fill w="800" h="480" colour="#ffffff"/>
        <picture src="disc" rotation="33" opacity="0.7"/></group>)");
    draw();
    // White is the greatest pixel value, so a minimum of white means that no pixel is darker.
    // Blending the disc's transparent edge with black would show here.
    EXPECT_EQ(std::ranges::min(canvas.bitmap().pixels), opaqueWhite);
}

TEST_F(Drawing, KeepsItsCacheBounded) {
    Element& picture = show(R"(<picture src="flag" x="400" y="240"/>)");
    for (int variant = 0; variant < 20; ++variant) {
        // Each height asks for another scaled picture of about 1.5 million bytes at four bytes a
        // pixel. Twenty of them come to some 30 million, so the bound holds only if older ones are
        // dropped.
        picture.setSize(800, 480 - static_cast<float>(variant));
        draw();
    }
    EXPECT_LT(canvas.cachedBytes(), 13'000'000);
}

TEST_F(Drawing, CentresWordsAndShowsEverySyllable) {
    Element& words = show(R"(<text x="400" y="240" w="300" h="60" size="40" colour="#ffffff"/>)");
    // This box stands in for the sign drawn for a character the typeface lacks; the texts below
    // must not look like it.
    words.setText("□");
    draw();
    const std::vector<Pixel> missing = canvas.bitmap().pixels;
    for (const char* text : {"HOH", "광산", "똠", "뷁"}) {
        words.setText(text);
        draw();
        const Area area = ink();
        // The two edges add up to twice the centre, so a tolerance of 5 lets the centre be 2.5
        // pixels off.
        EXPECT_NEAR(area.left + area.right, 800, 5) << text;
        EXPECT_NEAR(area.top + area.bottom, 480, 5) << text;
        EXPECT_FALSE(canvas.bitmap().pixels == missing) << text;
    }
}

TEST(Words, WrapThenShrinkAndAreSplitOnlyAsALastResort) {
    struct Case {
        const char* text;
        Point box;
        std::vector<std::u32string> lines;
        bool shrinks;
        bool wrap = true;
    };
    // The same words show the order of choices: one line if it fits, two lines if the box is high
    // enough, and a smaller size if it is not or if wrapping is off. A single long word shrinks
    // before it is split, and the last case is both split and shrunk.
    const std::vector<Case> cases{
        {"cut the jewels", {200, 20}, {U"cut the jewels"}, false},
        {"cut the jewels", {90, 50}, {U"cut the", U"jewels"}, false},
        {"cut the jewels", {90, 20}, {U"cut the jewels"}, true},
        {"cut the jewels", {90, 50}, {U"cut the jewels"}, true, false},
        {"보석을 가공하세요", {120, 50}, {U"보석을", U"가공하세요"}, false},
        {"a\n\nb", {90, 80}, {U"a", U"", U"b"}, false},
        {"Aquamarine", {95, 80}, {U"Aquamarine"}, true},
        {"가나다라마바사아", {56, 80}, {U"가나다라", U"마바사아"}, true},
    };
    Typeface typeface;
    for (const Case& each : cases) {
        const TextFit fit = fitText(typeface, {each.text, "", {.size = 20, .wrap = each.wrap}}, each.box.x, each.box.y);
        EXPECT_EQ(fit.lines, each.lines) << each.text;
        EXPECT_EQ(fit.size < 20, each.shrinks) << each.text;
    }
}

} // namespace
} // namespace platform::sdl
