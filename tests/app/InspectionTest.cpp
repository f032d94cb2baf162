/*
 * Builds small scenes from markup and checks what the inspection helpers say about them: the tree
 * as JSON, the element found by name, and the faults in legibility.
 */
#include "drive/Inspection.h"
#include "platform/StageFixture.h"
#include "support/Legibility.h"

namespace drive {
namespace {

using testing::HasSubstr;

using Inspection = platform::StageFixture;

// Boxes are top-left corner and size, while elements are placed by their centre: 60 by 44 around
// (100, 50) starts at (70, 28). The unnamed group hands its children up, and the elements of state
// 2 or set invisible are left out.
TEST_F(Inspection, ReportsNamedElementsAndTextsThroughUnnamedGroups) {
    show(R"(<group><clip name="mc_box" x="100" y="50" states="2"><state n="1" label="shut"/><group>
        <picture src="dot"/><text w="40" h="20" text="Hi"/><hit name="btn_go" w="60" h="44"/></group>
        <picture name="mc_later" in="2" src="dot"/><picture name="mc_hidden" visible="false" src="dot"/></clip></group>)");
    EXPECT_EQ(describeTree(*stage)["children"].dump(),
              R"([{"name":"mc_box","state":1,"label":"shut","box":[70,28,60,44],"children":[)"
              R"({"text":"Hi","box":[80,40,40,20]},{"name":"btn_go","box":[70,28,60,44]}]}])");
}

// The popup's 800 by 480 hit area covers the first btn_ok, the one at x 900 lies off the stage,
// and mc_other has an mc_row without a button, so the search must not stop at the first matching
// name.
TEST_F(Inspection, FindsTheElementThatATouchWouldReach) {
    platform::Element& scene = show(R"(<group>
        <hit name="btn_ok" x="50" y="50" w="50" h="50"/>
        <group name="mc_popup"><hit anchor="top-left" w="800" h="480"/>
          <group name="mc_row"><hit name="btn_ok" x="200" y="50" w="50" h="50"/></group>
          <group name="mc_list"><group name="mc_row"><hit name="btn_ok" x="900" y="50" w="50" h="50"/></group></group>
          <group name="mc_other"><group name="mc_row"/></group>
        </group></group>)");
    EXPECT_EQ(findDisplayed(*stage, "btn_ok")->x(), 200);
    EXPECT_EQ(findDisplayed(*stage, "mc_row.btn_ok")->x(), 200);
    // Hiding the popup uncovers the button beneath and makes those inside it unfindable.
    scene.at("mc_popup").setVisible(false);
    EXPECT_EQ(findDisplayed(*stage, "btn_ok")->x(), 50);
    EXPECT_EQ(findDisplayed(*stage, "mc_popup.btn_ok"), nullptr);
}

TEST_F(Inspection, NoticesTinyTextsAndControls) {
    platform::Element& scene = show(R"(<group x="400" y="240"><text w="200" h="20" text="Roomy"/>
        <text w="40" h="20" text="Far too long"/><picture name="btn_tiny" src="dot"/></group>)");
    scene.at("btn_tiny").onTap([] {});
    // Exactly these two, in this order: the roomy text must not be reported.
    EXPECT_THAT(support::legibilityFaults(*stage),
                testing::ElementsAre(HasSubstr("Far too long"), HasSubstr("btn_tiny")));
}

} // namespace
} // namespace drive
