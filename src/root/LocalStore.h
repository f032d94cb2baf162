#pragma once

#include "platform/Device.h"
#include "platform/Json.h"
#include "protocol/Protocol.h"
#include "root/Navigation.h"
#include "root/Numbered.h"
#include "root/Player.h"
#include "tutorial/Chapter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What belongs to this device and not to the record on the server. Each field is stored under its own name.
struct StoredValues {
    /// The server's day of the last daily reset, as YYYYMMDD.
    std::string isSaveDateString = "0";
    /// Empty while the device has no account.
    std::string quorvelGameUserKey;
    bool isQVSoundNum = true;
    std::string gameLanguage;
    Numbered<bool, chapterCount> quorvelGameTutorialArray;
    /// The first serial of the last mission set whose all-clear bonus was paid; 0 for none.
    std::int64_t paidMissionSet = 0;

    // End times
    std::string openSafeProgressTimeInfo;
    Numbered<std::string, protocol::boardCount> hotplaceTimeInfoArray;

    // Today's counters
    bool isDailyBonusNum = false;
    int adverCountNum = 0;
    int bannerClickCountNum = 0;
    int quorvelGameMissionHelpNum = 0;
    std::vector<UserNum> quorvelGameJewelStealDoneUserArray;

    // What waits for the server, kept over a sudden end of the app
    /// The requests that change the record and whose answer has not been handled, oldest first; see `Outbox`.
    platform::Json outbox = platform::Json::Array{};
    /// Costs and rewards that wait for a save's answer; see `PendingCharges`.
    platform::Json pendingCharges;
    /// A gain of experience that waits for its save, and levels whose reward is unpaid; see `Experience`.
    platform::Json pendingLevels;
    /// Loot picked in a cracked vault and not credited yet; see `LootMode`.
    platform::Json pickedLoot;

    // What the tutorial has credited to this account, however often its chapters are shown
    /// The kinds of the practice steal's jewels, a bit each.
    int tutorialPracticeJewels = 0;
    bool tutorialPurchaseCredited = false;
};

/// The working copy of the device's store. Read the fields freely; change them through the setters, which write to
/// the store and never flush it: whoever runs the app flushes once at the end of each event.
class LocalStore : public StoredValues {
public:
    /// Opens and reads the store. A key that is missing or unreadable takes its default.
    explicit LocalStore(platform::Device& device);

    bool korean() const { return gameLanguage == "ko"; }
    bool chapterDone(Chapter chapter) const { return quorvelGameTutorialArray[static_cast<int>(chapter)]; }
    bool robbedToday(UserNum player) const;

    void saveIsGameUserKey(std::string key);
    void saveIsQVSoundNum(bool on);
    /// The captions of the layouts follow at once.
    void saveIsLanguage(std::string code);
    /// Marks the chapter done.
    void saveIsTutorialArray(Chapter chapter);
    void savePaidMissionSet(std::int64_t firstSerial);
    void saveIsopenSafeProgressTimeInfoArray(std::string endTime);
    void saveIsHotplaceTimeInfoArray(HotPlaceBoard board, std::string endTime);
    void saveIsDailyBonusNum(bool given);
    void saveIsAdverCountNum(int count);
    void saveIsBannerClickCountNum(int count);
    /// Counts one more mission helped today.
    void saveIsMissionHelpNum();
    /// Adds the player to those robbed today.
    void saveIsJewelStealDoneUserArray(UserNum player);

    // What waits for the server. Like every setter these only write: the event that calls them is flushed whole at
    // its end, before any request that it makes leaves.
    void saveOutbox(platform::Json letters);
    void savePendingCharges(platform::Json charges);
    void savePendingLevels(platform::Json levels);
    void savePickedLoot(platform::Json loot);
    void saveTutorialPracticeJewels(int credited);
    void saveTutorialPurchaseCredited();

    /// The daily reset: clears today's counters when the server's day, which begins `currentDBTime`, is another one.
    void currentDateCheck(std::string_view currentDBTime);
    /// A new account starts from the defaults.
    void zkQuorvelGameInitSavdData();

private:
    void takeDefaults();
    void zkquorvelGameDataAllLoad();
    /// Writes the keys whose fields differ from the store.
    void write();

    platform::Device& device_;
};

} // namespace game
