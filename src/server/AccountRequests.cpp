/*
 * Creates accounts and loads a player's record and news from the server. Each request gives
 * server.fetch() a reader, which checks the body and turns it into a value, and a handler, which
 * changes the game only when answer.ok(). The readers fill a separate Load, so root.record stays
 * untouched while an answer is being read. A full load also takes over the news, checks the date
 * and may create missions, whereas a reload replaces the record and counts the visitors. The
 * caller's own handler runs last.
 */
#include "server/AccountRequests.h"

#include "economy/TimeText.h"
#include "root/GameRoot.h"
#include "server/MissionRegistration.h"

#include <algorithm>
#include <utility>

namespace game {

using protocol::Request;

namespace {

struct Load {
    PlayerRecord record;
    News news;
};

// Empty text passes as well, so callers that need content check the length themselves.
bool allBetween(const std::string& text, char first, char last) {
    return std::ranges::all_of(text, [=](char character) { return character >= first && character <= last; });
}

/// The key goes into a header, so it may hold nothing but visible ASCII.
std::string readUserKey(const AnswerField& field) {
    std::string key = field.text();
    field.require(!key.empty() && allBetween(key, '!', '~'));
    return key;
}

/// A list with no entries at all stands for a player who has never waited for anything.
template <int N>
void readEndTimes(const AnswerField& field, Numbered<std::string, N>& endTimes) {
    // On empty text endTimes is left as it was, which during a load is the state of a newly made
    // PlayerRecord.
    if (!field.text().empty()) {
        std::ranges::copy(field.split(N), endTimes.begin());
    }
}

void readInfo(const AnswerField& info, PlayerRecord& record) {
    record.quorvelGameUserNum = info["uid"].amount(1);
    record.quorvelGameUserKey = readUserKey(info["skey"]);
    record.quorvelGameNickName = info["nick"].text();
    // A spending can reach the server while the gain before it is lost with the app; that must not lock the player out.
    record.quorvelGameCashNum = info["quorvelGameCashNum"].amount(-AnswerField::amountLimit);
    record.quorvelGameGoldNum = info["quorvilGameGoldNum"].amount(-AnswerField::amountLimit);
    record.quorvelGameLevelNum = info["quorvelGameLevelNum"].level();
    record.quorvelGameExpNum = info["quorvelGameExpNum"].amount();
}

void readData(const AnswerField& data, PlayerRecord& record) {
    using namespace protocol;
    record.costumeEquipInfoArray =
        data["costumeEquipInfoArray"].numbers<costumeEquipListLength>(0, tables::costumeCapMaxNum);
    // The list admits 0 in each of its entries, but the cap has to be at least 1.
    data.require(record.cap() > 0);
    record.quorvelGameJewelHoldInfo = data["quorvelGameJewelHoldInfo"].numbers<kindListLength>();
    record.quorvelGameMaterialHoldInfo = data["quorvelGameMaterialHoldInfo"].numbers<kindListLength>();
    record.quorvelGameGemHoldInfo = data["quorvelGameGemHoldInfo"].numbers<kindListLength>();
    record.achievementLevelInfoArray =
        data["achievementLevelInfoArray"].numbers<achievementListLength>(1, tables::achievementLevelMaxNum + 1);
    record.achievementProgressInfoArray = data["achievementProgressInfoArray"].numbers<achievementListLength>();
}

void readTimes(const AnswerField& time, PlayerRecord& record) {
    readEndTimes(time["quorvelGameCraftTimeInfo"], record.quorvelGameCraftTimeInfo);
    readEndTimes(time["quorvelGameMineTimeInfo"], record.quorvelGameMineTimeInfo);
    readEndTimes(time["quorvelGameOnedayPssTimeInfo"], record.quorvelGameOnedayPssTimeInfo);
}

void readItems(const AnswerField& item, PlayerRecord& record) {
    using namespace protocol;
    // Refers to the record's own string, so the checks below look at exactly what was stored.
    const std::string& password = record.quorvelGameVaultPN = item["quorvelGameVaultPN"].text();
    // Only digits pass, and the length must lie between the password lengths of the lowest and the
    // highest vault level.
    item.require(allBetween(password, '0', '9') && std::ssize(password) >= tables::vaultPasswordLength(1) &&
                 std::ssize(password) <= tables::vaultPasswordLength(tables::vaultUpgradeMaxLevelNum));
    record.quorvelGameVaultLevelNum = item["quorvelGameVaultLevelNum"].number(1, tables::vaultUpgradeMaxLevelNum);
    record.quorvelGameCraftInfo =
        item["quorvelGameCraftInfo"].numbers<kindListLength>(0, tables::jewelMachineUpgradeMaxNum);
    record.quorvelGameMineItemHoldInfo = item["quorvelGameMineItemHoldInfo"].numbers<itemListLength>();
    record.quorvelGameVaultItemHoldInfo = item["quorvelGameVaultItemHoldInfo"].numbers<itemListLength>();
    record.costumeCapHoldInfoArray = item["costumeCapHoldInfoArray"].numbers<costumeHoldListLength, bool>(0, 1);
    record.costumeGlassesHoldInfoArray = item["costumeGlassesHoldInfoArray"].numbers<costumeHoldListLength, bool>(0, 1);
}

std::vector<Player> readPlayers(const AnswerField& pairs) {
    std::vector<Player> players;
    for (const AnswerField& pair : pairs.elements()) {
        players.push_back({pair.element(0).amount(), pair.element(1).text()});
    }
    return players;
}

News readNews(const AnswerField& body) {
    News news{body["currentDBTime"].text(), readPlayers(body["missionHelpArray"]),
              readPlayers(body["stealJewelArray"])};
    // Only the day matters, and it must be a whole one.
    body.require(secondCount(news.currentDBTime.substr(0, 10) + " 00:00:00").has_value());

    const AnswerField event = body["event"].element(0);
    news.isGameEventNum = event["isGameEventNum"].count() > 0;
    // The flag is part of the condition, so with no event on, the title and notice fields are not
    // looked up at all.
    for (int number = 1; news.isGameEventNum && number <= news.gameEvents.size(); ++number) {
        const std::string title = "EventTitle" + std::to_string(number);
        const std::string notice = "EventNotice" + std::to_string(number);
        // For number 1 this reads EventTitle1Ko, EventTitle1En, EventNotice1Ko and EventNotice1En.
        news.gameEvents[number] = {event[title + "Ko"].text(), event[title + "En"].text(), event[notice + "Ko"].text(),
                                   event[notice + "En"].text()};
    }
    return news;
}

Load readLoad(const AnswerField& body) {
    Load load{.news = readNews(body)};
    // Each section comes as a list, of which only the first element is used.
    readInfo(body["info"].element(0), load.record);
    readData(body["data"].element(0), load.record);
    readTimes(body["time"].element(0), load.record);
    readItems(body["item"].element(0), load.record);
    return load;
}

/// The server reports each helper and thief to one load only.
void countVisitors(GameRoot& root, const News& news) {
    root.achievements.achievementNumPlus(Achievement::HelpsReceived, static_cast<int>(news.missionHelpArray.size()));
    root.achievements.achievementNumPlus(Achievement::TimesRobbed, static_cast<int>(news.stealJewelArray.size()));
}

void apply(GameRoot& root, Load load) {
    // The record is in place before the visitors are counted, so whatever the counting writes to
    // it is not overwritten by the load.
    root.record = std::move(load.record);
    root.news = std::move(load.news);
    // Counts from root.news, because load.news has been moved from by now.
    countVisitors(root, root.news);
    root.store.currentDateCheck(root.news.currentDBTime);
    // Until the Welcome chapter is done, each full load comes through here again.
    if (!root.store.chapterDone(Chapter::Welcome)) {
        missionCreateProc(root);
    }
}

} // namespace

// The handler holds a reference to root, so root has to live until the answer has been dealt with.
void zkQuorvelGameIDMake(GameRoot& root, const std::string& nickname, const std::string& password, AnswerHandler done) {
    root.server.fetch(
        Request::IDMake, {{"ni", nickname}, {"pn", password}},
        [](const AnswerField& body) { return readUserKey(body["key"]); },
        [&root, done = std::move(done)](const Answer& answer, std::string key) {
            if (answer.ok()) {
                // The saved data is reset before the key is stored; the other way round, a reset
                // that covers the key would discard the new one.
                root.store.zkQuorvelGameInitSavdData();
                root.store.saveIsGameUserKey(std::move(key));
            }
            // Runs after a failure too, when nothing has been stored, so done has to look at the
            // answer itself.
            done(answer);
        });
}

// Sends the key held in the store, so an account must have been created or its key restored before
// this is called.
void zkQuorvelGameDataLoad(GameRoot& root, AnswerHandler done) {
    root.server.fetch(Request::DataLoad, {{"key", root.store.quorvelGameUserKey}}, readLoad,
                      [&root, done = std::move(done)](const Answer& answer, Load load) {
                          if (answer.ok()) {
                              apply(root, std::move(load));
                          }
                          done(answer);
                      });
}

// Uses the same request and reader as zkQuorvelGameDataLoad(), so the news goes through the same
// checks here, although only its visitors are counted. root.news, the date check and the missions
// are left alone.
void zkQuorvelGameRecordReload(GameRoot& root, AnswerHandler done) {
    root.server.fetch(Request::DataLoad, {{"key", root.store.quorvelGameUserKey}}, readLoad,
                      [&root, done = std::move(done)](const Answer& answer, Load load) {
                          if (answer.ok()) {
                              root.record = std::move(load.record);
                              // Counted here as well, since a later load will not report these
                              // visitors again.
                              countVisitors(root, load.news);
                          }
                          done(answer);
                      });
}

} // namespace game
