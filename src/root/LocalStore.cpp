/*
 * Keeps a working copy of the device's store and carries it both ways through one list of keys.
 * Loading takes the defaults first and then runs `restore` over the list; `write` runs `stored`
 * over the same list and sets the keys that differ. The setters change their field in memory and
 * then call `write`, so copy and store stay in step.
 */
#include "root/LocalStore.h"

#include "platform/Json.h"
#include "platform/Shell.h"
#include "platform/Stage.h"
#include "platform/Store.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

namespace {

using platform::Json;

constexpr std::string_view storeName = "zkquorvelGameGooglePlayGameData";

// The single list of what is kept: a field left out here is neither loaded nor written. The
// strings are the keys on the device, so after renaming one, existing stores give that field its
// default.
template <typename Visitor>
void forEachKey(StoredValues& values, Visitor visitor) {
    visitor("isSaveDateString", values.isSaveDateString);
    visitor("quorvelGameUserKey", values.quorvelGameUserKey);
    visitor("isDailyBonusNum", values.isDailyBonusNum);
    visitor("isQVSoundNum", values.isQVSoundNum);
    visitor("adverCountNum", values.adverCountNum);
    visitor("bannerClickCountNum", values.bannerClickCountNum);
    visitor("openSafeProgressTimeInfo", values.openSafeProgressTimeInfo);
    visitor("hotplaceTimeInfoArray", values.hotplaceTimeInfoArray);
    visitor("quorvelGameMissionHelpNum", values.quorvelGameMissionHelpNum);
    visitor("quorvelGameTutorialArray", values.quorvelGameTutorialArray);
    visitor("quorvelGameJewelStealDoneUserArray", values.quorvelGameJewelStealDoneUserArray);
    visitor("gameLanguage", values.gameLanguage);
    visitor("paidMissionSet", values.paidMissionSet);
    visitor("outbox", values.outbox);
    visitor("pendingCharges", values.pendingCharges);
    visitor("pendingLevels", values.pendingLevels);
    visitor("pickedLoot", values.pickedLoot);
    visitor("tutorialPracticeJewels", values.tutorialPracticeJewels);
    visitor("tutorialPurchaseCredited", values.tutorialPurchaseCredited);
}

/// The store holds numbers, texts, lists of texts, and what is kept as JSON already.
template <typename T>
Json stored(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        // Takes bools too, which are stored as 0 or 1. The braces refuse at compile time a type
        // that `std::int64_t` cannot hold in full.
        return std::int64_t{value};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        Json::Array texts;
        for (const auto& entry : value) {
            // Entries of a list end up as texts, numbers included, so `restore` reads them back
            // one by one through `integer`.
            texts.emplace_back(stored(entry).text().value_or(""));
        }
        return texts;
    }
}

/// Each `restore` leaves the field alone when the stored value does not fit it.
void restore(const Json& value, std::string& field) {
    field = value.text().value_or(field);
}

/// Its reader checks the shape.
void restore(const Json& value, Json& field) {
    // A null leaves the default in place, such as the empty array of `outbox`.
    if (!value.isNull()) {
        field = value;
    }
}

template <std::integral T>
void restore(const Json& value, T& field) {
    const auto number = value.integer();
    // The upper bound keeps the cast exact. For a bool the maximum is 1, so a stored 2 leaves the
    // field as it was.
    if (number && *number >= 0 && *number <= std::int64_t{std::numeric_limits<T>::max()}) {
        field = static_cast<T>(*number);
    }
}

template <typename T, int N>
void restore(const Json& value, Numbered<T, N>& field) {
    std::size_t index = 0;
    for (T& entry : field) {
        // The stored list counts from 0 and the field from 1: value 0 goes to entry 1.
        restore(value[index++], entry);
    }
}

void restore(const Json& value, std::vector<UserNum>& field) {
    if (const Json::Array* entries = value.array()) {
        for (const Json& entry : *entries) {
            // Appends, so the list must be empty beforehand, which `takeDefaults` sees to. An
            // entry that does not fit stays 0, which names nobody.
            restore(entry, field.emplace_back());
        }
    }
}

} // namespace

LocalStore::LocalStore(platform::Device& device) : device_(device) {
    device_.store.open(storeName);
    zkquorvelGameDataAllLoad();
}

void LocalStore::takeDefaults() {
    // The cast resets the stored fields alone; `device_` is a reference and cannot be assigned.
    static_cast<StoredValues&>(*this) = StoredValues();
    gameLanguage = device_.shell.language();
    // Must follow the line above, because `korean` reads `gameLanguage`.
    device_.stage.setKorean(korean());
}

void LocalStore::zkquorvelGameDataAllLoad() {
    // Has to come before the reading, since `restore` keeps whatever the field holds when a value
    // does not fit.
    takeDefaults();
    // A store that was never written stays empty, so that the language goes on following the device.
    if (!device_.store.empty()) {
        forEachKey(*this, [this](std::string_view key, auto& field) { restore(device_.store.get(key), field); });
        // The stored language may differ from the device's, which `takeDefaults` has just given to
        // the stage.
        device_.stage.setKorean(korean());
        write();
    }
}

void LocalStore::write() {
    forEachKey(*this, [this](std::string_view key, const auto& field) {
        Json value = stored(field);
        // Comparing the dumps works alike for numbers, texts and nested JSON. Each setter passes
        // over the whole list, but only changed keys are set.
        if (value.dump() != device_.store.get(key).dump()) {
            device_.store.set(key, std::move(value));
        }
    });
}

bool LocalStore::robbedToday(UserNum player) const {
    return std::ranges::count(quorvelGameJewelStealDoneUserArray, player) > 0;
}

void LocalStore::saveIsGameUserKey(std::string key) {
    quorvelGameUserKey = std::move(key);
    write();
}

void LocalStore::saveIsQVSoundNum(bool on) {
    isQVSoundNum = on;
    write();
}

void LocalStore::saveIsLanguage(std::string code) {
    gameLanguage = std::move(code);
    device_.stage.setKorean(korean());
    write();
}

void LocalStore::saveIsTutorialArray(Chapter chapter) {
    quorvelGameTutorialArray[static_cast<int>(chapter)] = true;
    write();
}

void LocalStore::savePaidMissionSet(std::int64_t firstSerial) {
    paidMissionSet = firstSerial;
    write();
}

void LocalStore::saveIsopenSafeProgressTimeInfoArray(std::string endTime) {
    openSafeProgressTimeInfo = std::move(endTime);
    write();
}

void LocalStore::saveIsHotplaceTimeInfoArray(HotPlaceBoard board, std::string endTime) {
    // The boards count from 1, as `Numbered` does: `Sale` is entry 1. A number outside the list
    // makes `at` throw.
    hotplaceTimeInfoArray[static_cast<int>(board)] = std::move(endTime);
    write();
}

void LocalStore::saveIsDailyBonusNum(bool given) {
    isDailyBonusNum = given;
    write();
}

void LocalStore::saveIsAdverCountNum(int count) {
    adverCountNum = count;
    write();
}

void LocalStore::saveIsBannerClickCountNum(int count) {
    bannerClickCountNum = count;
    write();
}

void LocalStore::saveIsMissionHelpNum() {
    ++quorvelGameMissionHelpNum;
    write();
}

void LocalStore::saveIsJewelStealDoneUserArray(UserNum player) {
    quorvelGameJewelStealDoneUserArray.push_back(player);
    write();
}

void LocalStore::saveOutbox(Json letters) {
    outbox = std::move(letters);
    write();
}

void LocalStore::savePendingCharges(Json charges) {
    pendingCharges = std::move(charges);
    write();
}

void LocalStore::savePendingLevels(Json levels) {
    pendingLevels = std::move(levels);
    write();
}

void LocalStore::savePickedLoot(Json loot) {
    pickedLoot = std::move(loot);
    write();
}

void LocalStore::saveTutorialPracticeJewels(int credited) {
    tutorialPracticeJewels = credited;
    write();
}

void LocalStore::saveTutorialPurchaseCredited() {
    tutorialPurchaseCredited = true;
    write();
}

void LocalStore::currentDateCheck(std::string_view currentDBTime) {
    // Keeps the ten characters of YYYY-MM-DD; without the two dashes, eight digits remain to
    // compare with the saved day.
    std::string day(currentDBTime.substr(0, std::string_view("YYYY-MM-DD").size()));
    std::erase(day, '-');
    // Only equality counts, so an earlier day resets as well. The default "0" differs from any
    // eight-digit day, so a new store is reset at its first check.
    if (day == isSaveDateString) {
        return;
    }
    isDailyBonusNum = false;
    adverCountNum = 0;
    bannerClickCountNum = 0;
    quorvelGameMissionHelpNum = 0;
    quorvelGameJewelStealDoneUserArray.clear();
    // Saved in the same write as the cleared counters, so that further calls on this day return
    // early and leave them alone.
    isSaveDateString = day;
    write();
}

void LocalStore::zkQuorvelGameInitSavdData() {
    // This also empties the user key, the outbox and the pending charges, so a new account's key
    // has to be saved after this call.
    takeDefaults();
    write();
}

} // namespace game
