#include "backend/ServerFixture.h"

#include "harness/ScratchFolder.h"

#include <fstream>

namespace backend {
namespace {

using ServerConfig = ServerFixture;

TEST_F(ServerConfig, GivesEachPlayerACouponOnce) {
    options.config = Config::load(EXAMPLE_CONFIG);
    const auto redeem = [&](const Account& player, const char* code) {
        return ask(player, CouponCheck, {{"cp", code}, {"log", "Coupon Use"}});
    };
    const Account player = join("Ann");

    EXPECT_EQ(redeem(player, "CHANGE-ME-2")["cType"], 3);
    EXPECT_THAT(redeem(player, "CHANGE-ME-2"), IsRefused("UseCounpon"));
    EXPECT_THAT(redeem(player, "' OR 1=1 --"), IsRefused("NotFoundCoupon"));
    EXPECT_EQ(redeem(player, "CHANGE-ME-1")["cType"], 1);
    EXPECT_THAT(redeem(join("Bob"), "CHANGE-ME-2"), IsOk());
}

TEST_F(ServerConfig, AnnouncesItsEventWithAllEightTexts) {
    options.config.event = {{"EventTitle1Ko", "개장"}};
    const Json event = load(join("Ann"))["event"][0];

    EXPECT_EQ(event["isGameEventNum"], 1);
    EXPECT_EQ(event["EventTitle1Ko"], "개장");
    EXPECT_EQ(event["EventNotice2En"], "");
}

TEST_F(ServerConfig, NamesTheFileWhenItIsFaulty) {
    const harness::ScratchFolder folder;
    const std::string file = folder.file("config.json");
    const auto complains = testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(file));
    const auto loadFile = [&] { Config::load(file); };

    EXPECT_THAT(loadFile, complains);
    for (const char* text :
         {"{", "[]", R"({"coupon": []})", R"({"coupons": [{"code": "A"}]})",
          R"({"coupons": [{"code": "A", "cType": 8}]})", R"({"coupons": [{"code": "", "cType": 1}]})",
          R"({"coupons": [{"code": "A", "cType": 1}, {"code": "A", "cType": 2}]})",
          R"({"event": {"EventTitle3Ko": "x"}})", R"({"event": {"EventTitle1Ko": 1}})", R"({"noWordList": "Ann"})",
          R"({"noWordList": ["Ann", 1]})"}) {
        std::ofstream(file) << text;
        EXPECT_THAT(loadFile, complains) << text;
    }
}

} // namespace
} // namespace backend
