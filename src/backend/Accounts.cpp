/*
 * Creates a player and later hands a device everything stored about that player. Creation checks
 * the nickname and the password, makes a key and answers with it; loading notes the visit and then
 * gathers the answer from the players table, the record fields, the reports and the config's
 * event. The table of record fields decides what each section holds, so a field added there
 * travels without a change here. A bad variable is rejected before anything is stored.
 */
#include "backend/Accounts.h"

#include "backend/Players.h"
#include "backend/Record.h"
#include "backend/Secrets.h"
#include "protocol/Nickname.h"

#include <algorithm>
#include <ctime>

namespace backend::accounts {
namespace {

constexpr std::string_view protocolVersion = "1.0";
constexpr Range firstPasswordLength{2, 2};

/// One that others can read as it is and would not take for a reserved one: something shows, and nothing hides.
bool isNickname(const World& world, std::string_view text) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, so counting the others
    // counts characters: a Korean syllable of three bytes counts once. The length limit is
    // therefore one of characters, not bytes.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    return std::ranges::count_if(text, startsCharacter) <= protocol::nicknameMaxLength &&
           world.nicknames.judge(text) == protocol::NicknameVerdict::Readable;
}

std::string timeText(std::time_t localSeconds) {
    // The server's clock is local already, so no time zone is applied here.
    std::tm time{};
    gmtime_r(&localSeconds, &time);
    std::array<char, 32> text{};
    // strftime returns how many characters it wrote, which becomes the length of the string; 0
    // seconds gives 1970-01-01 00:00:00.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &time)};
}

// Collects the player's fields of one section under their own names, numbers as JSON numbers and
// other shapes as texts.
Json section(const Call& call, record::Section wanted) {
    Database& database = call.world.database;
    Json members;
    for (const record::Field& field : record::fields) {
        if (field.section == wanted) {
            members[std::string(field.name)] = field.shape == record::Number
                                                   ? Json(record::readNumber(database, call.player, field))
                                                   : Json(record::read(database, call.player, field));
        }
    }
    return members;
}

Json info(const Call& call) {
    Json members = section(call, record::Info);
    Rows row = call.world.database.query("SELECT nick, cash, gold FROM players WHERE uid = ?", call.player);
    // Steps onto the row; the columns cannot be read before this.
    row.next();
    members["uid"] = call.player;
    members["skey"] = call.form.text("key");
    members["nick"] = row.text(0);
    members["quorvelGameCashNum"] = row.number(1);
    members["quorvilGameGoldNum"] = row.number(2); // spelt so on the wire
    return members;
}

// Each known text is present in the answer, empty where the config has none. The flag turns 1 as
// soon as the config holds one text, even an empty one.
Json event(const Config& config) {
    Json members{{"isGameEventNum", config.event.empty() ? 0 : 1}};
    for (const char* name : eventTextNames) {
        members[name] = config.event.contains(name) ? config.event.at(name) : "";
    }
    return members;
}

} // namespace

Json create(const Call& call) {
    const std::string& nickname = call.form.text("ni");
    const std::string& password = call.form.text("pn");
    if (!isNickname(call.world, nickname)) {
        rejectVariable("ni");
    }
    // The range 2 to 2 means exactly two digits, so 07 passes and 7 does not.
    if (!isDigits(password, firstPasswordLength)) {
        rejectVariable("pn");
    }
    const std::string key = newUserKey();
    players::add(call.world, nickname, password, key);
    return ok("key", key);
}

Json load(const Call& call) {
    World& world = call.world;
    world.database.run("UPDATE players SET visited = ? WHERE uid = ?", world.now, call.player);

    Json answer = ok();
    answer["currentDBTime"] = timeText(world.now);
    answer["Version"] = protocolVersion;
    // Indexing a missing member with 0 makes it an array, so each section travels as a list
    // holding one object.
    answer["info"][0] = info(call);
    answer["data"][0] = section(call, record::Data);
    answer["time"][0] = section(call, record::Time);
    answer["item"][0] = section(call, record::Item);
    answer["item"][0]["costumeScarfHoldInfoArray"] = "0,0,0,0,0,0,0,0,0,0"; // nothing in the game makes a scarf
    answer["missionHelpArray"] = players::takeReports(world.database, call.player, players::Deed::Help);
    answer["stealJewelArray"] = players::takeReports(world.database, call.player, players::Deed::Theft);
    answer["event"][0] = event(world.config);
    return answer;
}

} // namespace backend::accounts
