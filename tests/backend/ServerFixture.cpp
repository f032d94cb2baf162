/*
 * Composes the requests a device would send, hands them to one server and turns the answers into
 * JSON for the tests. A helper such as sell goes through ask, which builds the body with request,
 * lets server() start the server if none is running and parses what comes back. The server is
 * started from options and afterRule, so tests set these before the first request or before a
 * restart. Since ask expects status 200, tests of other statuses hand a Request to the server
 * themselves.
 */
#include "backend/ServerFixture.h"

#include <cctype>

namespace backend {
namespace {

const std::map<protocol::Request, std::vector<std::string>> saveVariables{
    {DataSave,
     {"costumeEquipInfoArray", "quorvelGameJewelHoldInfo", "quorvelGameMaterialHoldInfo", "quorvelGameGemHoldInfo",
      "achievementLevelInfoArray", "achievementProgressInfoArray"}},
    {TimeSave, {"quorvelGameCraftTimeInfo", "quorvelGameMineTimeInfo", "quorvelGameOnedayPssTimeInfo"}},
    {ItemSave,
     {"quorvelGameVaultPN", "quorvelGameVaultLevelNum", "quorvelGameCraftInfo", "quorvelGameMineItemHoldInfo",
      "quorvelGameVaultItemHoldInfo", "costumeCapHoldInfoArray", "costumeGlassesHoldInfoArray"}},
};

// Percent-encodes each byte that is not a letter or digit, so "1,0" becomes "1%2C0" and a space
// becomes "%20".
std::string encode(const std::string& text) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    // The unsigned type keeps bytes from 128 up non-negative, which std::isalnum and the two digit
    // indexes need.
    for (const unsigned char byte : text) {
        encoded +=
            std::isalnum(byte) ? std::string(1, byte) : std::string{'%', hexDigits[byte / 16], hexDigits[byte % 16]};
    }
    return encoded;
}

} // namespace

std::string list(int length, const std::string& first, const std::string& rest) {
    std::string text = first;
    // Decrementing first accounts for `first`: length 3 adds two entries, and a length of 1 or
    // less leaves `first` alone.
    while (--length > 0) {
        text += ',' + rest;
    }
    return text;
}

Request request(const Account& sender, protocol::Request kind, Variables variables, std::string stamp) {
    Request made{.path = std::string(protocol::path(kind)), .idempotencyKey = std::move(stamp)};
    if (protocol::isNumbered(kind)) {
        made.authorization = "Bearer " + sender.key;
        variables.emplace("uid", sender.uid);
    } else if (kind == DataLoad) {
        variables.emplace("key", sender.key);
    }
    if (saveVariables.contains(kind)) {
        for (const std::string& name : saveVariables.at(kind)) {
            // emplace leaves an existing name as it is, so a list given by the test wins over the
            // empty default.
            variables.emplace(name, "");
        }
    }
    for (const auto& [name, value] : variables) {
        // The defaults are already in place here, so a null given for `uid` or for a list
        // suppresses its default too.
        if (!value.is_null()) {
            made.body += (made.body.empty() ? "" : "&") + name + '=';
            // dump would put quotes around a string, so only other values go through it.
            made.body += encode(value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return made;
}

Json parse(const Response& response) {
    return Json::parse(response.body);
}

GameServer& ServerFixture::server() {
    return server_ ? *server_ : server_.emplace(options, afterRule);
}

Account ServerFixture::join(const std::string& nickname, const std::string& password) {
    Account account{.key = ask({}, IDMake, {{"ni", nickname}, {"pn", password}}).at("key")};
    // The number comes from a load, which needs the key just received.
    account.uid = record(account).at("uid");
    return account;
}

Json ServerFixture::ask(const Account& sender, protocol::Request kind, Variables variables, std::string stamp) {
    const Response response = server().handle(request(sender, kind, std::move(variables), std::move(stamp)));
    // A refusal by a rule also comes with status 200; callers tell it apart with IsOk or
    // IsRefused.
    EXPECT_EQ(response.status, 200) << response.body;
    return parse(response);
}

Json ServerFixture::load(const Account& account) {
    return ask(account, DataLoad);
}

Json ServerFixture::record(const Account& account) {
    const Json answer = load(account);
    Json fields;
    for (const char* part : {"info", "data", "time", "item"}) {
        // The first update turns the null value into an object, and a name found in two parts
        // would keep the later value.
        fields.update(answer.at(part).at(0));
    }
    return fields;
}

Json ServerFixture::stand(const Account& owner) {
    return ask(owner, JewelSellLoad).at("List");
}

Json ServerFixture::sell(const Account& seller, int slot, int price) {
    EXPECT_THAT(ask(seller, JewelSellRegister, {{"sl", slot}, {"ty", 1}, {"cn", 5}, {"pr", price}}), IsOk());
    return stand(seller).at("slot" + std::to_string(slot)).at("sn");
}

Json ServerFixture::postMissions(const Account& owner) {
    for (int slot = 1; slot <= 5; ++slot) {
        ask(owner, MissionRegister, {{"sl", slot}, {"ty", slot}, {"cn", 8}, {"ex", 88}, {"gd", 144}});
    }
    return ask(owner, MissionLoad).at("List");
}

} // namespace backend
