/*
 * Makes up form requests from a table that gives each kind a share and a template. anyRequest
 * picks a kind by share, request copies its template, and fill supplies a value for each pair of
 * braces. Random choices all come from the one seeded generator, so the order of calls decides
 * what each request contains.
 */
#include "harness/Traffic.h"

#include <algorithm>

namespace harness {
namespace {

using enum protocol::Request;

struct Sample {
    protocol::Request kind;
    /// Out of `totalShare` requests.
    int share;
    /// `Traffic::fill` replaces what stands in braces.
    std::string_view form;
};

// Forms are already percent-encoded, and filled values go in unescaped. A minus sign before the
// braces makes the amount negative: "-{4}" gives -1 to -4.
constexpr Sample samples[] = {
    {IDMake, 1, "ni=%EA%B4%91%EB%B6%80{17}&pn=07"},
    {DataLoad, 4, "key={key}"},
    {CashPlus, 2, "uid={own}&dr={4}"},
    {CashMinus, 4, "uid={own}&dr=-{4}"},
    {GoldPlus, 12, "uid={own}&gd={5000}"},
    {GoldMinus, 6, "uid={own}&gd=-{5000}"},
    {ExpLevelUpdate, 10, "uid={own}&quorvelGameLevelNum={20}&quorvelGameExpNum={90000}"},
    {DataSave, 70,
     "uid={own}&costumeEquipInfoArray=&quorvelGameJewelHoldInfo={counts}&quorvelGameMaterialHoldInfo=&"
     "quorvelGameGemHoldInfo={counts}&achievementLevelInfoArray=&achievementProgressInfoArray="},
    {TimeSave, 36, "uid={own}&quorvelGameCraftTimeInfo={times}&quorvelGameMineTimeInfo=&quorvelGameOnedayPssTimeInfo="},
    {ItemSave, 6,
     "uid={own}&quorvelGameVaultPN=&quorvelGameVaultLevelNum={9}&quorvelGameCraftInfo=&"
     "quorvelGameMineItemHoldInfo={17},0,2,0,0,0,0,0,0,0&quorvelGameVaultItemHoldInfo=&costumeCapHoldInfoArray=&"
     "costumeGlassesHoldInfoArray="},
    {HotplaceJewelSaleLoad, 2, "uid={own}"},
    {HotplaceJewelStealLoad, 2, "uid={own}"},
    {HotplaceMissionLoad, 2, "uid={own}"},
    {HotplaceRegister, 1, "uid={own}&ty={3}"},
    {JewelSellRegister, 3, "uid={own}&sl={4}&ty={17}&cn=5&pr={5000}"},
    {JewelSellLoad, 7, "uid={any}"},
    {MissionRegister, 5, "uid={own}&sl={5}&ty={17}&cn=5&ex=35&gd=20"},
    {MissionLoad, 6, "uid={any}"},
    {JewelStealUserDataLoad, 2, "uid={any}"},
    {JewelStealUserSearch, 1, "uid={any}"},
    {JewelStealUserPwCheck, 5, "uid={any}&pw={99}"},
    {JewelBuyLoad, 2, "uid={own}"},
    {JewelBuyProc, 2, "uid={other}&sn={any}&tid={own}"},
    {JewelSellCancel, 1, "uid={own}&sn={any}"},
    {JewelBuyGoldReceive, 2, "uid={own}&sn={any}"},
    {MissionDone, 4, "uid={any}&sn={any}&tid={own}"},
    {JewelStealUserLoad, 2, "uid={own}&nu=6"},
    {JewelStealLog, 1, "uid={other}&sn={17}&tid={own}"},
    {MissionDelete, 1, "uid={own}"},
    {CouponCheck, 1, "uid={own}&cp=GIFT&log=Coupon+Use"},
};
// `request` uses the kind's value as an index into the table, so its order matters. A route added,
// removed or moved without its sample stops the build here.
static_assert(std::ranges::equal(samples, protocol::routes, {}, &Sample::kind, &protocol::Route::request));

constexpr int totalShare = [] {
    int total = 0;
    for (const Sample& sample : samples) {
        total += sample.share;
    }
    return total;
}();

} // namespace

backend::Request Traffic::request(protocol::Request kind, const Account& sender) {
    std::string_view form = samples[static_cast<std::size_t>(kind)].form;
    std::string body;
    // Each turn copies the text before a brace, adds the value and drops both from `form`. With
    // uid 7, "uid={own}&dr={4}" gives "uid=7", then "&dr=" and a number from 1 to 4. What is left
    // after the last brace is appended below.
    for (std::size_t open = 0; (open = form.find('{')) != std::string_view::npos;) {
        const std::size_t close = form.find('}');
        body.append(form.substr(0, open)).append(fill(form.substr(open + 1, close - open - 1), sender));
        form.remove_prefix(close + 1);
    }
    return {std::string(protocol::path(kind)), body.append(form),
            protocol::isNumbered(kind) ? std::string(protocol::bearerPrefix) + sender.key : ""};
}

backend::Request Traffic::anyRequest(const Account& sender) {
    const Sample* sample = samples;
    // Walks the shares until the draw falls within one: 1 is IDMake, 2 to 5 are DataLoad, 6 and 7
    // are CashPlus. The draw never exceeds the sum of the shares, so the walk cannot pass the last
    // sample.
    for (std::int64_t drawn = roll(1, totalShare); drawn > sample->share; ++sample) {
        drawn -= sample->share;
    }
    return request(sample->kind, sender);
}

std::int64_t Traffic::roll(std::int64_t min, std::int64_t max) {
    return std::uniform_int_distribution(min, max)(random_);
}

std::string Traffic::fill(std::string_view placeholder, const Account& sender) {
    if (placeholder == "key") {
        return sender.key;
    }
    if (placeholder == "own") {
        return std::to_string(sender.uid);
    }
    if (placeholder == "any") {
        return std::to_string(roll(1, population_));
    }
    if (placeholder == "other") {
        // Steps 1 to population_ - 1 places round the ring of players, so it never lands on the
        // sender. With a population of 10, uid 10 gives 1 to 9. Needs at least two players and a
        // uid within the population.
        return std::to_string((sender.uid + roll(0, population_ - 2)) % population_ + 1);
    }
    if (placeholder == "counts" || placeholder == "times") {
        constexpr int kindsInUse = 6;
        const std::string prefix = placeholder == "times" ? "2031-00-29+17%3A05%3A" : "";
        std::string list;
        for (int kind = 1; kind <= protocol::kindListLength; ++kind) {
            list += kind > 1 ? "%2C" : "";
            // The range 10 to 59 always has two digits, so it can follow the time prefix as
            // seconds without padding. Kinds beyond the first six are "0".
            list += kind <= kindsInUse ? prefix + std::to_string(roll(10, 59)) : "0";
        }
        return list;
    }
    // Any other placeholder must be a number, the upper bound of a draw from 1; stoi throws on a
    // misspelt word.
    return std::to_string(roll(1, std::stoi(std::string(placeholder))));
}

} // namespace harness
