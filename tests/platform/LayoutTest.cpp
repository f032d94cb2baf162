/*
 * Checks how layout files become elements and how faults in them are reported. The first tests
 * write small layouts through show(), which reads and builds them at once, so a fault surfaces as
 * a LayoutError from that call. The last test reads the app's real layouts instead and builds the
 * pieces that no other piece mentions.
 */
#include "app/Settings.h"
#include "platform/LayoutError.h"
#include "platform/Layouts.h"
#include "platform/StageFixture.h"

#include <set>

namespace platform {
namespace {

using Layout = StageFixture;

TEST_F(Layout, ExpandsPiecesRepetitionsAndFormulas) {
    // With count 2 the gap is 20, so t2 stands at 2 * 20 - 0.5 = 39.5, and there is no t3 and no
    // "more". The inner text takes the place of the slot, and // drops the remainder: 14 // 4 is
    // 3.
    Element& shelf =
        show(R"(<shelf count="2" y="7"><text name="inner" w="9" h="9" text="{2 * (3 + 4) // 4}"/></shelf>)",
             R"xml(<piece name="shelf" count="5" gap="{count * 10}"><group>
        <repeat n="1..{count}"><text name="t{n}" x="{n * gap - 0.5}" w="9" h="9" text="{pick(n, 'a', 'b')}"/></repeat>
        <if test="{count > 2}"><group name="more"/></if>
        <group name="holder"><slot/></group></group></piece>)xml");
    EXPECT_EQ(shelf.y(), 7);
    EXPECT_EQ(shelf.at("t", 2).x(), 39.5);
    EXPECT_EQ(shelf.at("t2").text(), "b");
    EXPECT_EQ(shelf.at("holder.inner").text(), "3");
    EXPECT_EQ(shelf.find("t3"), nullptr);
    EXPECT_EQ(shelf.find("more"), nullptr);
    EXPECT_EQ(shelf.find("inner"), nullptr) << "only unnamed groups are looked through";
}

TEST_F(Layout, NamesTheFileAndLineOfAFault) {
    const std::pair<std::string, std::string> faults[] = {
        {"<picture src='dots'/>", "there is no picture dots"},
        {"<group in='opened'/>", "there is no label opened"},
        {"<group in='2-4'/>", "there is no state 4"},
        {"<group colour='#ffffff'/>", "<group> has no attribute colour"},
        {"<group x='{wide}'/>", "there is no parameter wide"},
        {"<group x='1O'/>", "\"1O\" is not a number"},
        {"<gruop/>", "<gruop> is neither an element nor a piece"},
        {"<text w='9' h='9' ko='금고'/>", "a caption needs both ko and en"},
        {"<group name='a'/><group><group name='a'/></group>", "the name a is used twice"},
        {"<test/>", "the piece test contains itself"},
        {"<group x=1/>", "Error parsing"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { show("<clip states='3'>\n" + fault.first + "</clip>"); },
                    testing::ThrowsMessage<LayoutError>(testing::HasSubstr("test.xml:3: " + fault.second)));
    }
    // A label asked for by code is looked up when the call is made, so this message names the
    // element instead of a file and line.
    Element& clip = show("<clip name='door' states='3'/>");
    EXPECT_THAT([&] { clip.gotoAndStop("open"); },
                testing::ThrowsMessage<LayoutError>(testing::HasSubstr("door has no label open")));
}

// Adds the tag of the node and of everything below it; a piece used in a layout appears there as a
// tag with its name.
void collectTags(const LayoutNode& node, std::set<std::string>& tags) {
    tags.insert(node.tag);
    for (const LayoutNode& child : node.children) {
        collectTags(child, tags);
    }
}

/// The pieces that screens build by name: those that no other piece uses.
TEST(GameLayouts, BuildEveryPieceThatCodeBuildsWithItsPictures) {
    Stage stage(app::assetFolder());
    std::set<std::string> used;
    const std::vector<std::string> names = stage.layouts().pieceNames();
    // All pieces are searched before the first is built, since a piece may be used by one that
    // comes later in the list.
    for (const std::string& name : names) {
        for (const LayoutNode& child : stage.layouts().piece(name)->children) {
            collectTags(child, used);
        }
    }
    int built = 0;
    for (const std::string& name : names) {
        if (!used.contains(name)) {
            EXPECT_NO_THROW(stage.build(name)) << name;
            ++built;
        }
    }
    // Without this, a folder that yields no pieces would pass, as the loop would have nothing to
    // build.
    EXPECT_GT(built, 20);
}

} // namespace
} // namespace platform
