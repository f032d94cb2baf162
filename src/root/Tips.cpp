/*
 * Holds the game's tips in both languages and hands out a random one in the player's language.
 */
#include "root/Tips.h"

#include "platform/Random.h"
#include "root/GameRoot.h"

namespace game {
namespace {

// The 16 must match the number of entries: one more entry than that does not compile, and one
// fewer leaves an empty tip that could be drawn. The draw takes its upper limit from size(), so it
// follows by itself.
constexpr Numbered<Text, 16> gameTipArray{{
    {"시간 안에 광물을 모두 캐면 Cash를 받아요!", "Mine every mineral before time runs out to earn Cash!"},
    {"장애물을 집었다면 다이너마이트로 날려 버리세요!", "Hooked an obstacle? Blow it away with dynamite!"},
    {"채굴 아이템이 있으면 더 빨리, 더 많이 캘 수 있어요!", "Mining items help you dig faster and bring home more!"},
    {"기계를 업그레이드하면 보석의 가치가 올라가요!", "Upgrade a machine to raise the value of its jewels!"},
    {"모자란 보석은 Cash로 바로 살 수 있어요!", "One jewel short? You can buy it with Cash!"},
    {"금고에 보석을 모아 두면 매일 보너스를 받아요!", "Keep jewels in your vault to collect a bonus every day!"},
    {"비밀번호가 어려울 땐 힌트 아이템을 써 보세요!", "Stuck on a password? Try a hint item!"},
    {"다른 광부의 금고에서는 재료와 Cash도 나와요!", "Other miners' vaults hide materials and Cash, too!"},
    {"미션을 완료하면 경험치를 얻어 레벨이 올라요!", "Complete missions to gain experience and level up!"},
    {"필요한 보석은 다른 광부에게서 살 수 있어요!", "Need a jewel in a hurry? Buy it from another miner!"},
    {"남는 보석은 판매대에 올려 Gold를 벌어 보세요!", "Put spare jewels on your stand and earn Gold!"},
    {"업적을 달성하고 Gold 보상을 받아 가세요!", "Reach an achievement and claim its Gold reward!"},
    {"핫플레이스 판매 게시판에 등록하면 손님이 찾아와요!", "Join the hot place's sale board to bring in customers!"},
    {"핫플레이스 스틸 게시판에서 노릴 금고를 찾아보세요!", "Find your next vault on the hot place's steal board!"},
    {"핫플레이스 미션 게시판에서 서로 미션을 도와요!", "Give and get help on the hot place's mission board!"},
    {"재료를 모아 멋진 모자와 안경을 만들어 보세요!", "Gather materials to make dashing caps and glasses!"},
}};

} // namespace

std::string_view randomTip(const GameRoot& root) {
    // Numbered is indexed from 1, so the draw runs from 1 to 16 and not from 0 to 15. The result
    // is a view of a string literal and stays valid for the whole run.
    return root.say(gameTipArray[root.device.random.between(1, gameTipArray.size())]);
}

} // namespace game
