/*
 * Checks the life of an owner's mission set: registering slots, loading the set, completing a slot
 * by its serial, and deleting or replacing it. The owner or a helper may complete a slot, but only
 * once, and only a helper's name is kept and reported to the owner. The serials from postMissions
 * feed every completion.
 */
#include "backend/ServerFixture.h"

namespace backend {
namespace {

class MissionSet : public ServerFixture {
protected:
    Json complete(const Account& by, const Json& slot) {
        return ask(by, MissionDone, {{"uid", owner.uid}, {"sn", slot["sn"]}, {"tid", by.uid}});
    }

    const Account owner = join("Olive");
    const Account helper = join("도우미");
};

TEST_F(MissionSet, IsLoadedOnlyWhenWhole) {
    EXPECT_THAT(ask(owner, MissionLoad), IsRefused("NotFound"));
    ask(owner, MissionRegister, {{"sl", 4}, {"ty", 17}, {"cn", 20}, {"ex", 600}, {"gd", 1600}});
    // One registered slot is refused as NotEnough, while no slot at all gives NotFound.
    EXPECT_THAT(ask(owner, MissionLoad), IsRefused("NotEnough"));

    Json slot = postMissions(owner)["slot4"];
    // The serial is dropped so that the rest can be compared exactly. The count of 8 instead of 20
    // shows that postMissions replaced the slot registered above.
    slot.erase("sn");
    EXPECT_EQ(
        slot,
        (Json{{"status", 1}, {"typ", 4}, {"cnt", 8}, {"exp", 88}, {"gold", 144}, {"actuid", "0"}, {"act_nick", ""}}));

    ask(owner, MissionDelete);
    EXPECT_THAT(ask(helper, MissionLoad, {{"uid", owner.uid}}), IsRefused("NotFound"));
}

TEST_F(MissionSet, CompletesASlotOnceAndNamesOnlyAHelper) {
    const Json records{record(owner), record(helper)};
    const Json before = postMissions(owner);

    EXPECT_EQ(complete(helper, before["slot2"])["info"], (Json{{"typ", 2}, {"cnt", 8}, {"exp", 88}, {"gold", 144}}));
    EXPECT_THAT(complete(owner, before["slot2"]), IsRefused("Complete"));
    EXPECT_THAT(complete(owner, before["slot3"]), IsOk());
    EXPECT_THAT(complete(helper, before["slot3"]), IsRefused("Complete"));

    Json expected = before;
    expected["slot2"].update({{"status", 2}, {"actuid", std::to_string(helper.uid)}, {"act_nick", "도우미"}});
    // The owner's own completion changes the status alone: actuid stays "0" and act_nick stays
    // empty.
    expected["slot3"]["status"] = 2;
    EXPECT_EQ(ask(owner, MissionLoad)["List"], expected);
    EXPECT_EQ((Json{record(owner), record(helper)}), records);
}

TEST_F(MissionSet, ReportsEachHelperToOneLoad) {
    const Json set = postMissions(owner);
    complete(helper, set["slot1"]);
    complete(helper, set["slot2"]);
    complete(owner, set["slot3"]);

    // Two slots completed by one helper give a single entry, and the owner's own completion gives
    // none. This load uses the news up, so the next one is empty.
    EXPECT_EQ(load(owner)["missionHelpArray"], Json::array({{helper.uid, "도우미"}}));
    EXPECT_EQ(load(owner)["missionHelpArray"], Json::array());
}

TEST_F(MissionSet, ReplacesASlotThatIsRegisteredAgain) {
    const Json old = postMissions(owner);
    complete(owner, old["slot1"]);

    EXPECT_EQ(postMissions(owner)["slot1"]["status"], 1);
    // slot5 was never completed, but its old serial died with the replaced set and is refused just
    // like a finished one.
    EXPECT_THAT(complete(helper, old["slot5"]), IsRefused("Complete"));
}

} // namespace
} // namespace backend
