/*
 * Builds a player's account on the test server through real requests and reads its record back.
 * makeAccount registers the player, completes the requested lists from the freshly loaded record,
 * sends them in one form per record section and then prepares the local store. Requests go through
 * post, which takes the key from the store and, where needed, the number that record caches in
 * uid_. The key must therefore be stored before any request that depends on it. Refusals and
 * unknown field names throw, so a test can't go on with half an account.
 */
#include "support/Account.h"

#include "backend/Record.h"
#include "drive/DirectNetwork.h"
#include "economy/Tables.h"
#include "support/Player.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace support {
namespace {

using platform::Json;

constexpr int chapterCount = 10;

// The comma added at the end closes the last entry, so "3," gives "3" and "" instead of losing the
// empty one. An empty list gives one empty entry, not none.
std::vector<std::string> entriesOf(const std::string& list) {
    std::vector<std::string> entries;
    std::istringstream stream(list + ',');
    for (std::string entry; std::getline(stream, entry, ',');) {
        entries.push_back(entry);
    }
    return entries;
}

std::string joined(const std::vector<int>& numbers) {
    std::string list;
    for (const int number : numbers) {
        list += (list.empty() ? "" : ",") + std::to_string(number);
    }
    return list;
}

/// `beginning`, followed by the entries of `whole` that it leaves out.
std::string completed(std::string beginning, const std::string& whole) {
    const std::vector<std::string> entries = entriesOf(whole);
    // Starts after as many entries as `beginning` has: "3,0" over "0,0,0,5" gives "3,0,0,5". A
    // beginning as long as the whole, or longer, comes back unchanged.
    for (std::size_t index = entriesOf(beginning).size(); index < entries.size(); ++index) {
        beginning += ',' + entries[index];
    }
    return beginning;
}

std::map<std::string, std::string> fieldsOf(const Account& account) {
    std::map<std::string, std::string> fields = account.fields;
    // insert leaves existing keys alone, so a value named in `account.fields` wins over the one
    // derived here. The level table is read even when `exp` is given, because value_or evaluates
    // its argument, so the level must lie within the table.
    fields.insert({
        {"quorvelGameLevelNum", std::to_string(account.level)},
        {"quorvelGameExpNum", std::to_string(account.exp.value_or(game::tables::levels[account.level].exp))},
        {"quorvelGameVaultLevelNum", std::to_string(account.vaultLevel)},
        {"quorvelGameVaultPN", account.password},
        {"quorvelGameJewelHoldInfo", joined(account.jewels)},
        {"quorvelGameMaterialHoldInfo", joined(account.materials)},
        {"quorvelGameGemHoldInfo", joined(account.minerals)},
        {"quorvelGameCraftInfo", joined(account.machines)},
        {"quorvelGameMineItemHoldInfo", joined(account.mineItems)},
        {"quorvelGameVaultItemHoldInfo", joined(account.vaultItems)},
    });
    return fields;
}

} // namespace

std::string ServerRecord::text(std::string_view field) const {
    // Each section is a list whose first element holds the fields; the first section that has the
    // field as text answers.
    for (const char* section : {"info", "data", "time", "item"}) {
        if (auto value = answer[section][0][field].text()) {
            return *value;
        }
    }
    throw std::runtime_error("the record has no field " + std::string(field));
}

std::string ServerRecord::entry(std::string_view field, int number) const {
    // at() throws for a number past the end, and also for 0, which wraps to a huge index.
    return entriesOf(text(field)).at(number - 1);
}

void Player::makeAccount(const Account& account) {
    // post hands back refusals like any other answer, so they are turned into exceptions here,
    // with the answer in the message.
    const auto require = [this](Request kind, platform::HttpRequest::Pairs form) {
        Json answer = post(kind, std::move(form));
        if (answer["result"].text() != protocol::result::ok) {
            throw std::runtime_error("the server refuses the test's account: " + answer.dump());
        }
        return answer;
    };
    store_.set("quorvelGameUserKey", require(Request::IDMake, {{"ni", account.nickname}, {"pn", "00"}})["key"]);
    // Loaded before any save, since its lists supply the entries that the account leaves out. The
    // load also fills uid_ for the requests below.
    const ServerRecord fresh = record();
    require(Request::CashPlus, {{"dr", std::to_string(account.cash)}});
    require(Request::GoldPlus, {{"gd", std::to_string(account.gold)}});

    std::map<std::string, std::string> fields = fieldsOf(account);
    std::map<backend::record::Section, platform::HttpRequest::Pairs> forms;
    for (const backend::record::Field& field : backend::record::fields) {
        const std::string name(field.name);
        // An empty value must skip completed, which would count it as one entry and turn "4,5"
        // into ",5". Names that the account doesn't mention become empty here too.
        forms[field.section].emplace_back(name, fields[name].empty() ? "" : completed(fields[name], fresh.text(name)));
        // Whatever is left after the loop belongs to no section, such as a misspelt name, and is
        // reported below.
        fields.erase(name);
    }
    if (!fields.empty()) {
        throw std::runtime_error("no save carries the field " + fields.begin()->first);
    }
    require(Request::ExpLevelUpdate, forms[backend::record::Info]);
    require(Request::DataSave, forms[backend::record::Data]);
    require(Request::TimeSave, forms[backend::record::Time]);
    require(Request::ItemSave, forms[backend::record::Item]);

    Json::Array chapters;
    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        // A chapter still to come is "0" and a finished one "1": {1, 3} gives 0, 1, 0, 1 and so
        // on.
        chapters.emplace_back(std::ranges::count(account.chaptersLeft, chapter) > 0 ? "0" : "1");
    }
    store_.set("quorvelGameTutorialArray", chapters);
    store_.set("isSaveDateString", world_.today());
    store_.set("isDailyBonusNum", account.dailyBonusTaken ? 1 : 0);
    // Set last, so that a key given by the test has the final word over those above. Nothing here
    // flushes, so a kill before any flush loses these values and the key.
    for (const auto& [key, value] : account.store) {
        store_.set(key, value);
    }
}

Json Player::post(Request kind, platform::HttpRequest::Pairs form) {
    // uid() may call record, which posts a DataLoad. That kind must stay outside the numbered
    // ones, or the two would call each other without end while uid_ is 0.
    if (protocol::isNumbered(kind) &&
        std::ranges::none_of(form, [](const auto& pair) { return pair.first == "uid"; })) {
        form.emplace_back("uid", std::to_string(uid()));
    }
    const platform::HttpResponse response = drive::askServer(
        world_.server(), {std::string(drive::directAddress).append(protocol::path(kind)),
                          std::move(form),
                          {{std::string(protocol::authorizationHeader), std::string(protocol::bearerPrefix) + key()}}});
    return Json::parse(response.body).value();
}

std::string Player::key() const {
    return store_.get("quorvelGameUserKey").text().value_or("");
}

int Player::uid() {
    // 0 means that no record has been loaded yet.
    if (uid_ == 0) {
        record();
    }
    return uid_;
}

ServerRecord Player::record() {
    ServerRecord record{post(Request::DataLoad, {{"key", key()}})};
    uid_ = record.number("uid");
    return record;
}

} // namespace support
