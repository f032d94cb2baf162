// Feeds the game any text as the server's answer to one of its requests, through the sender and the reader that the
// game really uses. The first byte of an input picks the request; the rest is the answer's body.
//
// It stops at a crash or a sanitizer's report, and also when
// - the game's JSON reader reads back what it wrote otherwise than it wrote it;
// - an answer that is not a sound "ok" changes the record or a list of the visit;
// - a sound "ok" leaves the record with a value that the game never holds.

#include "fuzz/FuzzGame.h"
#include "root/GameRoot.h"
#include "server/AccountRequests.h"
#include "server/CouponRequests.h"
#include "server/HotPlaceRequests.h"
#include "server/MarketRequests.h"
#include "server/MissionRegistration.h"
#include "server/MissionRequests.h"
#include "server/StealRequests.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

// The lists of the visit are compared whole.
namespace game {

bool operator==(const Player& one, const Player& other) {
    return std::tie(one.uid, one.nick) == std::tie(other.uid, other.nick);
}

bool operator==(const SaleSlot& one, const SaleSlot& other) {
    return std::tie(one.status, one.typ, one.cnt, one.price, one.sn) ==
           std::tie(other.status, other.typ, other.cnt, other.price, other.sn);
}

bool operator==(const BuyListEntry& one, const BuyListEntry& other) {
    return one.seller == other.seller &&
           std::tie(one.typ, one.cnt, one.price) == std::tie(other.typ, other.cnt, other.price);
}

bool operator==(const MissionSlot& one, const MissionSlot& other) {
    return one.helper == other.helper &&
           std::tie(one.status, one.typ, one.cnt, one.exp, one.gold, one.sn) ==
               std::tie(other.status, other.typ, other.cnt, other.exp, other.gold, other.sn);
}

bool operator==(const StealCandidate& one, const StealCandidate& other) {
    return std::tie(one.uid, one.nick, one.level) == std::tie(other.uid, other.nick, other.level);
}

bool operator==(const BoardUser& one, const BoardUser& other) {
    return std::tie(one.uid, one.nick, one.level, one.cap, one.glasses) ==
           std::tie(other.uid, other.nick, other.level, other.cap, other.glasses);
}

} // namespace game

namespace fuzz {
namespace {

using namespace game;
using protocol::Request;

/// What the answer's handler heard.
std::optional<Answer::Outcome> heard;

void hear(const Answer& answer) {
    heard = answer.outcome;
}

template <typename Value>
void hearValue(const Answer& answer, const Value&) {
    hear(answer);
}

/// The game acts only on a box that it has shown, so the first box of the stand is one.
void offerBox(FuzzGame& game, SaleSlot::Status status) {
    game.root().visit.stand[1] = {.status = status, .typ = 1, .cnt = 5, .price = 80, .sn = 1};
}

/// Opens a building's screen from the main map, which loads what it shows.
void show(FuzzGame& game, ScreenId screen) {
    Navigation& flags = game.root().flags;
    flags.isJewelSaleWhoNum = Whose::Own;
    flags.isMissionWhoNum = Whose::Own;
    flags.openSafeUserLoadNum = true;
    flags.hotPlaceDataLoadNum = true;
    game.root().screens.menuProc(screen);
}

/// A request that the game sends, and how to make it send one.
struct Exchange {
    Request kind;
    void (*send)(FuzzGame& game);
};

const Exchange exchanges[] = {
    {Request::DataLoad, [](FuzzGame& game) { zkQuorvelGameDataLoad(game.root(), hear); }},
    {Request::IDMake, [](FuzzGame& game) { zkQuorvelGameIDMake(game.root(), "Fuzzer", "07", hear); }},
    {Request::GoldPlus, [](FuzzGame& game) { game.root().wallet.gameGoldPlusProc(1); }},
    {Request::ExpLevelUpdate, [](FuzzGame& game) { game.root().experience.gameExpPlusProc(10); }},
    {Request::JewelSellLoad, [](FuzzGame& game) { zkQuorvelGameJewelSellLoad(game.root(), game.other().uid, hear); }},
    {Request::JewelBuyLoad, [](FuzzGame& game) { zkQuorvelGameJewelBuyLoad(game.root(), hear); }},
    {Request::JewelSellRegister,
     [](FuzzGame& game) {
         jewelSaleRegisterProc(game.root(), 1, {.status = SaleSlot::Status::OnSale, .typ = 1, .cnt = 5, .price = 80},
                               hear);
     }},
    {Request::JewelSellCancel,
     [](FuzzGame& game) {
         offerBox(game, SaleSlot::Status::OnSale);
         jewelCancelProc(game.root(), 1, hear);
     }},
    {Request::JewelBuyGoldReceive,
     [](FuzzGame& game) {
         offerBox(game, SaleSlot::Status::Sold);
         jewelSaleGoldReceiveProc(game.root(), 1, hear);
     }},
    {Request::JewelBuyProc,
     [](FuzzGame& game) {
         offerBox(game, SaleSlot::Status::OnSale);
         uesrJewelBuyProc(game.root(), 1, hear);
     }},
    {Request::MissionLoad,
     [](FuzzGame& game) {
         game.root().visit.missionOwner = {game.other().uid, "Other"};
         zkQuorvelGameMissionLoad(game.root(), hear);
     }},
    {Request::MissionDone,
     [](FuzzGame& game) {
         game.root().visit.missions[1] = {.typ = 1, .cnt = 5, .exp = 35, .gold = 20, .sn = 1};
         missionOneClearProc(game.root(), 1, hear);
     }},
    {Request::MissionDelete, [](FuzzGame& game) { replaceMissions(game.root(), [] { heard = {}; }); }},
    {Request::MissionRegister, [](FuzzGame& game) { missionCreateProc(game.root()); }},
    {Request::JewelStealUserLoad,
     [](FuzzGame& game) { zkQuorvelGameJewelStealUserLoad(game.root(), hearValue<std::vector<StealCandidate>>); }},
    {Request::JewelStealUserSearch,
     [](FuzzGame& game) {
         zkQuorvelGameJewelStealUserSearch(game.root(), game.other().uid, hearValue<StealCandidate>);
     }},
    {Request::JewelStealUserDataLoad,
     [](FuzzGame& game) {
         zkQuorvelGameJewelStealUserDataLoad(game.root(), game.other().uid, hearValue<StealTargetData>);
     }},
    {Request::JewelStealUserPwCheck,
     [](FuzzGame& game) { zkQuorvelGameJewelStealUserPwCheck(game.root(), game.other().uid, "07", hear); }},
    {Request::JewelStealLog, [](FuzzGame& game) { zkQuorvelGameJewelStealLog(game.root(), game.other().uid, 1); }},
    {Request::HotplaceJewelSaleLoad, [](FuzzGame& game) { loadHotPlaceBoards(game.root(), hear); }},
    {Request::HotplaceMissionLoad, [](FuzzGame& game) { loadHotPlaceBoards(game.root(), hear); }},
    {Request::HotplaceJewelStealLoad, [](FuzzGame& game) { loadHotPlaceBoards(game.root(), hear); }},
    {Request::HotplaceRegister,
     [](FuzzGame& game) { zkQuorvelGameHotplaceRegister(game.root(), HotPlaceBoard::Sale, hear); }},
    {Request::CouponCheck,
     [](FuzzGame& game) { zkQuorvelGameCouponCheck(game.root(), "GIFT", hearValue<CouponReward>); }},

    // The screens that show what these loads bring, opened as their buildings open them.
    {Request::JewelSellLoad, [](FuzzGame& game) { show(game, ScreenId::SaleStand); }},
    {Request::JewelSellLoad,
     [](FuzzGame& game) {
         saleJewelUserInfoDataLoad(game.root(), {game.other().uid, "Other"}, StandRoute::BuyList);
     }},
    {Request::JewelBuyLoad, [](FuzzGame& game) { show(game, ScreenId::BuyList); }},
    {Request::MissionLoad, [](FuzzGame& game) { show(game, ScreenId::Missions); }},
    {Request::MissionLoad,
     [](FuzzGame& game) {
         game.root().flags.isMissionWhoNum = Whose::Other;
         game.root().visit.missionOwner = {game.other().uid, "Other"};
         game.root().screens.menuProc(ScreenId::Missions);
     }},
    {Request::JewelStealUserLoad, [](FuzzGame& game) { show(game, ScreenId::StealList); }},
    {Request::HotplaceJewelSaleLoad, [](FuzzGame& game) { show(game, ScreenId::HotPlace); }},
    {Request::HotplaceMissionLoad, [](FuzzGame& game) { show(game, ScreenId::HotPlace); }},
    {Request::HotplaceJewelStealLoad, [](FuzzGame& game) { show(game, ScreenId::HotPlace); }},
};

/// The board that a load of the hot place's chain fills.
std::optional<HotPlaceBoard> boardOf(Request kind) {
    switch (kind) {
    case Request::HotplaceJewelSaleLoad: return HotPlaceBoard::Sale;
    case Request::HotplaceMissionLoad: return HotPlaceBoard::Mission;
    case Request::HotplaceJewelStealLoad: return HotPlaceBoard::Steal;
    default: return std::nullopt;
    }
}

/// Whether the lists that an answer to this kind may replace are as they were. The boards of a chain that come before
/// the board answered are read from the server, and change.
bool sameLists(Request kind, VisitLists now, VisitLists before) {
    if (const std::optional<HotPlaceBoard> board = boardOf(kind)) {
        return now.board(*board) == before.board(*board);
    }
    return now.stand == before.stand && now.buyList == before.buyList && now.missions == before.missions &&
           now.boards == before.boards;
}

[[noreturn]] void broken(const char* invariant) {
    std::fprintf(stderr, "broken: %s\n", invariant);
    std::abort();
}

void expect(bool holds, const char* invariant) {
    if (!holds) {
        broken(invariant);
    }
}

void checkRecord(const PlayerRecord& record) {
    const auto nonNegative = [](const auto& list) { return std::ranges::all_of(list, [](int n) { return n >= 0; }); };
    expect(record.quorvelGameLevelNum >= 1 && record.quorvelGameLevelNum <= tables::currentLevelMaxNum, "level");
    expect(record.quorvelGameExpNum >= 0, "experience");
    expect(record.quorvelGameVaultLevelNum >= 1 && record.quorvelGameVaultLevelNum <= tables::vaultUpgradeMaxLevelNum,
           "vault level");
    expect(nonNegative(record.quorvelGameJewelHoldInfo) && nonNegative(record.quorvelGameMaterialHoldInfo) &&
               nonNegative(record.quorvelGameGemHoldInfo) && nonNegative(record.quorvelGameMineItemHoldInfo) &&
               nonNegative(record.quorvelGameVaultItemHoldInfo) && nonNegative(record.achievementProgressInfoArray),
           "holdings");
    expect(record.cap() >= 1 && record.cap() <= tables::costumeCapMaxNum, "cap");
}

void checkJsonReader(std::string_view text) {
    const std::optional<platform::Json> read = platform::Json::parse(text);
    if (!read) {
        return;
    }
    const std::string written = read->dump();
    const std::optional<platform::Json> again = platform::Json::parse(written);
    expect(again.has_value() && again->dump() == written, "the JSON reader reads what it writes");
}

FuzzGame* session;
const PlayerRecord* startingRecord;

/// Where every exchange starts: the player of the server, with their key, whoever an earlier answer made them, with
/// enough jewels for whatever may be taken, and past the tutorial, which a new account starts again and whose chapters
/// hold the screens and the Back key.
void prepare(GameRoot& root) {
    root.record = *startingRecord;
    root.store.quorvelGameUserKey = session->player().key;
    root.record.quorvelGameJewelHoldInfo = KindCounts::filledWith(99);
    root.store.quorvelGameTutorialArray = decltype(root.store.quorvelGameTutorialArray)::filledWith(true);
}

/// Hands out the answer, lets the screen that the exchange opened show it, and goes home to the main map.
void finish() {
    if (session->root().screens.gameMenuNum() == ScreenId::MainMap) {
        session->settle();
    } else {
        constexpr int framesOnTheScreen = 60;
        session->frames(framesOnTheScreen);
        session->backToMainMap();
    }
}

/// With QUORVEL_FUZZ_SEEDS=DIR, writes the server's own answer to each exchange into DIR before fuzzing.
void writeSeeds() {
    const char* folder = std::getenv("QUORVEL_FUZZ_SEEDS");
    if (folder == nullptr) {
        return;
    }
    std::filesystem::create_directories(folder);
    for (std::size_t index = 0; index < std::size(exchanges); ++index) {
        prepare(session->root());
        exchanges[index].send(*session);
        finish();
        expect(!session->network().lastAnswer(exchanges[index].kind).empty(), "each exchange reaches the server");
        std::ofstream(std::filesystem::path(folder) / ("answer-" + std::to_string(index)))
            << static_cast<char>(index) << session->network().lastAnswer(exchanges[index].kind);
    }
}

} // namespace
} // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::session = new fuzz::FuzzGame(); // both live as long as the process
    fuzz::startingRecord = new game::PlayerRecord(fuzz::session->root().record);
    fuzz::writeSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz;
    if (size == 0) {
        return 0;
    }
    const Exchange& exchange = exchanges[data[0] % std::size(exchanges)];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    checkJsonReader(body);

    GameRoot& root = session->root();
    prepare(root);
    heard.reset();
    session->network().answerNext(exchange.kind, body);
    exchange.send(*session);

    // What the sender changed at once stands; the answer is still to come.
    const PlayerRecord record = root.record;
    const VisitLists visit = root.visit;
    finish();

    if (heard && *heard != Answer::Outcome::Ok) {
        expect(root.record == record, "an answer that is not a sound \"ok\" leaves the record alone");
        expect(sameLists(exchange.kind, root.visit, visit),
               "an answer that is not a sound \"ok\" leaves the lists alone");
    }
    checkRecord(root.record);
    return 0;
}
