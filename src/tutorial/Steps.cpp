/*
 * Holds the tutorial as constant tables and translates between the two numberings they use. A step
 * counts from 1 to stepCount; a state also counts the closed tutorial, which is state 1, and the
 * waits that lie between steps. stateOf() turns a step or a wait into its state, and stepAt() and
 * intervalAt() go back from a state. Chapters are ranges of steps, looked up through stepsOf() and
 * closesChapter(). Nothing here changes at run time, and compile-time checks tie the step table to
 * its count, its numbering and the chapters' ends.
 */
#include "tutorial/Steps.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {
namespace {

// A member left out of a row takes the default that Step gives it, and the members named must keep
// the order in which Step declares them, or the table does not compile. A new row shifts all that
// comes after it: the later numbers, stepCount, the ranges in chapters and the states in waits
// have to move along. With a row put in between steps 5 and 6, for example, MiningRun goes from
// state 12 to 13, and no check here notices if that is forgotten.
constexpr auto steps = std::to_array<Step>({
    // Chapter 1: the town, a first run in area 1 and a first craft on machine 1
    {.number = 1,
     .text = {"위쪽에서 내 레벨과 Gold, Cash를 볼 수 있어요!", "Up here are your level, your Gold and your Cash!"},
     .spot = "mc_mainui"},
    {.number = 2,
     .text = {"+ 버튼을 누르면 상점에서 Gold를 살 수 있어요!", "Touch + to buy Gold in the shop!"},
     .spot = "mc_mainui.mc_goldbuy"},
    {.number = 3, .text = {"마을의 건물을 누르면 그곳으로 갈 수 있어요!", "Touch a building in town to go inside!"}},
    {.number = 4,
     .text = {"쿼벨 광산에 온 걸 환영해요!\n100 Cash와 10,000 Gold를 선물해요!",
              "Welcome to Quorvel Mine!\nHere's 100 Cash and 10,000 Gold!"},
     .about = {"mc_mainui"},
     .act = Act::Grant,
     .marks = Chapter::Welcome},
    {.number = 5,
     .text = {"광산에 가서 광물을 캐 볼까요? 한 번 캔 광산은 잠시 쉬어야 해요.",
              "Let's go mining! An area needs a rest after each run."},
     .controls = Controls::Both,
     .spot = "btn_menu2",
     .act = Act::OpenMineAreas},
    {.number = 6,
     .text = {"새 광산은 레벨과 Gold, 재료가 모이면 열 수 있어요!",
              "New areas open once you have the level, the Gold and the materials!"},
     .about = {"mc_unlockbubble"},
     .inView = {"mc_minearea2", "mc_mineareaclip.btn_unlock", "txt_mineguide"}},
    {.number = 7,
     .text = {"첫 번째 광산을 눌러 보세요!", "Touch the first area to mine there!"},
     .controls = Controls::Both,
     .spot = "mc_minearea1",
     .act = Act::OpenMining},
    {.number = 8,
     .text = {"채굴 아이템이 있으면 더 많이, 더 빨리 캘 수 있어요!", "Mining items help you dig more, and faster!"},
     .spot = "mc_minereadyitemclip"},
    {.number = 9,
     .text = {"준비됐으면 GO를 눌러요!", "Ready? Touch GO!"},
     .controls = Controls::Both,
     .spot = "btn_go",
     .act = Act::HideReadyPage},
    {.number = 10,
     .text = {"화면을 눌러 집게를 내리고 광물을 모두 잡아요! 실제 채굴에는 제한 시간이 있어요.",
              "Touch to drop the hook and catch every mineral! Real runs are timed."},
     .act = Act::StartRun,
     .sound = {}},
    {.number = 11,
     .text = {"모두 잡았네요! 보너스 Cash를 받으세요!", "You caught them all! Take your bonus Cash!"},
     .controls = Controls::Both,
     .spot = "btn_getcash",
     .inView = {"btn_minego"},
     .pointers = false,
     .act = Act::TakeCash,
     .sound = Effect::TakeCash},
    {.number = 12,
     .text = {"이제 광물로 보석을 만들거나, 다시 캐러 갈 수 있어요.",
              "Now craft your minerals into jewels, or go mining again."},
     .about = {"btn_craftgo", "btn_minego"}},
    {.number = 13,
     .text = {"보석을 만들러 세공소로 가 볼까요?", "Let's go to the workshop and craft a jewel!"},
     .controls = Controls::Both,
     .spot = "btn_craftgo",
     .act = Act::ToWorkshop},
    {.number = 14,
     .text = {"세공소의 기계가 광물을 보석으로 바꿔 줘요!", "The workshop's machines turn minerals into jewels!"},
     .spot = "mc_jewelmachine1"},
    {.number = 15,
     .text = {"광물이 넉넉하면 기계를 돌릴 수 있어요.", "A machine can start once you have enough minerals."},
     .spot = "mc_needmaterial1"},
    {.number = 16,
     .text = {"기계를 눌러 보석 만들기를 시작해요!", "Touch the machine to start crafting!"},
     .controls = Controls::Both,
     .spot = "mc_jewelmachineclip.btn_get1",
     .act = Act::StartCraft,
     .sound = {}},
    {.number = 17,
     .text = {"보석이 다 될 때까지 기다리거나, Cash로 바로 끝낼 수 있어요~",
              "Wait for the jewel, or finish it at once with Cash~"},
     .spot = "mc_jewelmachineclip.btn_get1"},
    {.number = 18,
     .text = {"기계를 업그레이드하면 더 빨리, 더 비싼 보석을 만들어요!",
              "An upgraded machine crafts quicker and makes pricier jewels!"},
     .controls = Controls::Both,
     .spot = "mc_jewelmachineclip.mc_upgrade1",
     .act = Act::OpenUpgrade},
    {.number = 19,
     .text = {"업그레이드에는 Gold와 보석, 재료가 들어요.", "An upgrade takes Gold, jewels and materials."},
     .about = {"btn_upgrade1", "mc_upgradeprice1", "mc_subpopup1_1", "mc_subpopup1_2", "mc_subpopup1_3",
               "mc_subpopup1_4"},
     .onPopup = true},
    {.number = 20,
     .text = {"모자란 보석과 재료는 Cash로 하나씩 살 수 있어요. 이제 창을 닫아 볼까요?",
              "Buy missing jewels and materials with Cash, one at a time. Now close the window!"},
     .controls = Controls::Both,
     .spot = "btn_x1",
     .about = {"btn_mbuy1_1", "btn_mbuy1_2", "btn_mbuy1_3", "btn_mbuy1_4"},
     .longText = true,
     .act = Act::EndFirstCraft,
     .marks = Chapter::FirstCraft,
     .onPopup = true},

    // Chapter 3: the vault
    {.number = 21, .text = {"만든 보석은 모두 금고에 보관돼요!", "Every jewel you craft is kept in your vault!"}},
    {.number = 22,
     .text = {"금고 레벨이 오를수록 더 많이 넣을 수 있어요.", "The higher the vault's level, the more it holds."},
     .spot = "mc_vaultview"},
    {.number = 23,
     .text = {"Cash로 비밀번호를 바꾸거나, 금고를 업그레이드할 수 있어요.",
              "Change the password with Cash, or upgrade the vault."},
     .about = {"btn_vaultpwchange", "btn_vaultupgrade"}},
    {.number = 24,
     .text = {"보석을 많이 가질수록 매일 받는 Gold와 경험치가 늘어나요!",
              "The more jewels you hold, the more Gold and experience you get each day!"},
     .rewards = true},
    {.number = 25, .controls = Controls::Blank, .spot = "btn_vaulttab_2", .act = Act::MaterialsTab},
    {.number = 26, .text = {"모아 둔 재료가 몇 개인지 볼 수 있어요.", "Here are the materials you hold."}},
    {.number = 27, .controls = Controls::Blank, .spot = "btn_vaulttab_3", .act = Act::MineralsTab},
    {.number = 28, .text = {"캐 온 광물도 여기서 볼 수 있어요.", "And here are the minerals you've mined."}},
    {.number = 29,
     .text = {"금고를 보석으로 가득 채워 보세요!", "Now go and fill your vault with jewels!"},
     .marks = Chapter::Vault},

    // Chapter 4: the steal-target list, a practice steal and its loot
    {.number = 30,
     .text = {"다른 광부의 금고 비밀번호를 맞히면 보석을 가져올 수 있어요!",
              "Guess another miner's vault password and take their jewels!"}},
    {.number = 31,
     .text = {"아이템을 쓰면 비밀번호를 맞히기가 쉬워져요.", "Items make the password easier to guess."},
     .about = {"mc_item1", "mc_item2", "mc_item3"}},
    {.number = 32,
     .text = {"번호로 원하는 광부를 찾을 수도 있어요.", "You can also look a miner up by number."},
     .spot = "btn_search"},
    {.number = 33,
     .text = {"털어 볼 금고를 골라요!", "Pick a vault to crack!"},
     .controls = Controls::Both,
     .spot = "mc_opensafeuserlist1"},
    {.number = 34,
     .text = {"GO를 누르면 비밀번호를 맞히러 가요!", "Touch GO to face the lock!"},
     .controls = Controls::Both,
     .spot = "btn_opensafego",
     .act = Act::OpenPassword},
    {.number = 35,
     .text = {"실제 금고에서는 제한 시간 안에 비밀번호를 맞혀야 해요!",
              "In a real vault, guess the password before time runs out!"},
     .spot = "mc_watch"},
    {.number = 36,
     .text = {"위험하면 시간 안에 도망쳐요. 시간이 다 되면 한동안 기다려야 해요.",
              "Run off in time if you must: once time is up, you have to wait a while."},
     .spot = "btn_x6"},
    {.number = 37,
     .text = {"숫자를 눌러 비밀번호를 넣어요! (1)", "Touch the digits to enter the password! (1)"},
     .controls = Controls::Blank,
     .spot = "mc_key{first}",
     .about = {"mc_newpassword"},
     .act = Act::FirstDigit,
     .sound = {}},
    {.number = 38,
     .text = {"하나 더 눌러요! (2)", "One more digit! (2)"},
     .controls = Controls::Blank,
     .spot = "mc_key{second}",
     .about = {"mc_newpassword"},
     .act = Act::SecondDigit,
     .sound = {}},
    {.number = 39,
     .text = {"이제 열기 버튼을 눌러요!", "Now touch Open!"},
     .controls = Controls::Blank,
     .spot = "btn_open",
     .about = {"mc_newpassword"},
     .act = Act::OpenSafe,
     .sound = {}},
    {.number = 40, .text = {"성공! 금고가 열렸어요!", "Success! The vault is open!"}},
    {.number = 41,
     .text = {"가져갈 보석을 하나씩 눌러요!", "Touch each jewel to take it!"},
     .controls = Controls::Blank,
     .spot = "mc_jewelok{n}",
     .litWith = {"mc_vaultviewclip.txt_name{n}", "mc_vaultviewclip.txt_num{n}"},
     .pointers = false,
     .act = Act::Pick,
     .sound = {},
     .picks = 3},
    {.number = 42,
     .text = {"잘했어요! 이제 진짜 금고를 털어 볼까요?", "Well done! Ready for a real vault?"},
     .act = Act::EndSteal,
     .marks = Chapter::Steal},

    // Chapter 5: the own sale stand
    {.number = 43,
     .text = {"판매대에 보석을 올리면 다른 광부들이 사 가요!", "Put jewels on your stand for other miners to buy!"}},
    {.number = 44,
     .text = {"빈 상자를 눌러 팔 보석을 올려요!", "Touch an empty crate to put jewels on sale!"},
     .controls = Controls::Blank,
     .spot = "mc_jewelsalebox{empty}.mc_crate",
     .act = Act::OpenRegisterPage},
    {.number = 45,
     .text = {"팔 보석을 고르고, 개수와 가격을 정해요.", "Choose a jewel, then set the count and the price."},
     .spot = "mc_jewelholdclip",
     .about = {"txt_choice", "btn_jewelminus", "btn_jewelplus", "btn_goldminus", "btn_goldplus"},
     .inView = {"btn_sx"}},
    {.number = 46, .text = {"다 정했으면 등록 버튼을 눌러요.", "When you're set, touch Register."}, .spot = "btn_sale"},
    {.number = 47, .controls = Controls::Blank, .spot = "btn_sale", .act = Act::CloseRegisterPage},
    {.number = 48,
     .text = {"올려 둔 상자를 누르면 판매를 취소할 수 있어요.", "Touch a crate on sale to take it back."}},
    {.number = 49,
     .text = {"판매를 취소할 때는 Cash가 들어요!", "Taking a sale back costs Cash!"},
     .marks = Chapter::SaleStand},

    // Chapter 6: the buy list and a staged purchase
    {.number = 50,
     .text = {"여기서 다른 광부들이 파는 보석을 살 수 있어요!", "Here you can buy other miners' jewels!"}},
    {.number = 51,
     .text = {"상자를 눌러 그 광부의 판매대로 가 봐요!", "Touch a crate to visit that miner's stand!"},
     .controls = Controls::Blank,
     .spot = "mc_box*.btn_blank",
     .act = Act::ToStagedStand},
    {.number = 52,
     .text = {"상자를 눌러 보석을 사 보세요!", "Touch the crate to buy its jewels!"},
     .controls = Controls::Blank,
     .spot = "mc_jewelsalebox1.btn_blank",
     .act = Act::StagedBuy,
     .sound = {}},
    {.number = 53,
     .text = {"산 보석은 바로 금고로 들어가요!", "Jewels you buy go straight to your vault!"},
     .act = Act::EndPurchase,
     .marks = Chapter::BuyList},

    // Chapter 7: the own missions
    {.number = 54,
     .text = {"미션을 끝내면 레벨이 쑥쑥 올라요!", "Missions are the way to level up!"},
     .inView = {"mc_character"},
     .over = "mc_advice"},
    {.number = 55,
     .text = {"미션마다 경험치와 Gold를 받아요!", "Every mission pays experience and Gold!"},
     .inView = {"mc_character"},
     .over = "mc_advice",
     .rewards = true},
    {.number = 56,
     .text = {"주문서를 고르고 보석을 납품하면 미션 완료!", "Pick an order and deliver its jewels to complete it!"},
     .inView = {"mc_character"},
     .over = "mc_advice",
     .marks = Chapter::Missions},

    // Chapter 8: the level and achievements
    {.number = 57,
     .text = {"레벨이 오르면 새 칭호를 얻어요. 업적도 확인해 보세요!",
              "Each level brings a new title. Check your achievements too!"},
     .spot = "mc_expbar"},
    {.number = 58,
     .text = {"업적을 이루면 Gold를 받아요!", "Reach an achievement to earn Gold!"},
     .marks = Chapter::Level},

    // Chapter 9: the costumes
    {.number = 59,
     .text = {"의상으로 광부를 멋지게 꾸며 보세요!", "Dress your miner up in costumes!"},
     .spot = "mc_char"},
    {.number = 60,
     .text = {"자물쇠가 걸린 의상은 재료를 모아 만들 수 있어요.", "Locked costumes can be made from materials."},
     .about = {"mc_costumedpclip1"}},
    {.number = 61,
     .text = {"재료는 금고를 털 때 나오는 특별 상자나 Cash로 얻어요~",
              "Get materials from a steal's special box, or with Cash~"},
     .marks = Chapter::Costumes},

    // Chapter 10: the hot place
    {.number = 62,
     .text = {"핫플레이스에서는 보석 판매, 금고 도전, 미션 도움을 알릴 수 있어요!",
              "At the hot place, miners call for buyers, dare thieves and ask for help with missions!"},
     .about = {"btn_menu1", "btn_menu2", "btn_menu3"},
     .longText = true},
    {.number = 63,
     .text = {"게시판을 고르고 ‘나도 등록하기’를 누르면 나를 올릴 수 있어요!",
              "Choose a board, then touch “Join this board” to post yourself on it!"},
     .spot = "mc_icon*",
     .about = {"btn_menu1", "btn_menu2", "btn_menu3"}},
    {.number = 64, .text = {"그러면 다른 광부들이 나를 찾아와요!", "Then other miners can find you!"}},
    {.number = 65,
     .text = {"광부를 눌러 놀러 갈 수도 있어요.", "Touch a miner to pay them a visit."},
     .spot = "mc_info*"},
    {.number = 66,
     .text = {"서로 도우면서 최고의 광부가 되어 봐요!", "Help each other and become the best miner around!"},
     .marks = Chapter::HotPlace},
});

// A row added or dropped without changing stepCount stops the build; stepAt() relies on the two
// agreeing, as it counts up to stepCount.
static_assert(steps.size() == stepCount);
// Each row's number must be its index plus one, so the row at index 10 is step 11. stepOf() finds
// a step by that position and never reads the number itself.
static_assert(std::ranges::all_of(steps, [](const Step& step) { return step.number == &step - steps.data() + 1; }));

// The ranges include both ends and follow one another without a gap from 1 to 66. FirstCraft has
// no row: its steps are the later part of the Welcome range, 5 to 20. The digits in each key are
// the chapter's own number, which is why none ends in _2. The check below covers the last step of
// a range, while its first step and the joins have to be kept right by hand.
constexpr auto chapters = std::to_array<ChapterSteps>({
    {Chapter::Welcome, "tuto_1", 1, 20},
    {Chapter::Vault, "tuto_3", 21, 29},
    {Chapter::Steal, "tuto_4", 30, 42},
    {Chapter::SaleStand, "tuto_5", 43, 49},
    {Chapter::BuyList, "tuto_6", 50, 53},
    {Chapter::Missions, "tuto_7", 54, 56},
    {Chapter::Level, "tuto_8", 57, 58},
    {Chapter::Costumes, "tuto_9", 59, 61},
    {Chapter::HotPlace, "tuto_10", 62, 66},
});

// Welcome is let off the comparison because its range runs on into the next chapter: step 4 marks
// Welcome, but the last step, 20, marks FirstCraft.
static_assert(std::ranges::all_of(chapters,
                                  [](const ChapterSteps& chapter) {
                                      // Steps count from 1 and the array from 0, so a range ending
                                      // at 29 reads index 28. A range reaching past the table
                                      // makes at() fail, which stops the build.
                                      const Step& last = steps.at(static_cast<std::size_t>(chapter.last - 1));
                                      return last.marks.has_value() &&
                                             (chapter.chapter == Chapter::Welcome || *last.marks == chapter.chapter);
                                  }),
              "the last step of a chapter marks it done");

/// The waits, each in the state before the step that ends it.
struct IntervalState {
    Interval interval;
    // Counted in states, not steps, with the waits before it included: SafeOpening has 42 because
    // step 39 is in state 41.
    int state;
};
// The rows must rise by state, because stateOf() adds the waits up in this order. A wait takes a
// state of its own between two steps: step 10 is state 11, the mining run 12 and step 11 state 13.
constexpr auto waits = std::to_array<IntervalState>({
    {Interval::Closed, 1},
    {Interval::MiningRun, 12},
    {Interval::SafeOpening, 42},
    {Interval::Purchase, 56},
});

} // namespace

// Throws std::out_of_range for a number outside the table: 67 asks for index 66, and 0 turns into
// a huge index once cast to size_t.
const Step& stepOf(int number) {
    return steps.at(static_cast<std::size_t>(number - 1));
}

// Starts one above the step, because state 1 is the closed tutorial, and moves up by one for each
// wait that lies before the step.
int stateOf(int step) {
    int state = step + 1;
    for (const IntervalState& each : waits) {
        // Compares with the sum so far, not with the step, so that earlier waits are already
        // counted. Step 40 starts at 41; the mining run at 12 makes it 42, which reaches
        // SafeOpening and makes it 43, while Purchase at 56 is out of reach. With the rows the
        // other way round the step would end at 42, on top of the wait. Closed is left out, as the
        // starting value already counts it.
        state += each.state != 1 && each.state <= state ? 1 : 0;
    }
    return state;
}

// Undoes stateOf() by trying each step, so the two cannot drift apart. A wait, the closed state
// and a number past the last state give nothing: state 13 is step 11, but state 12 is no step.
std::optional<int> stepAt(int state) {
    for (int step = 1; step <= stepCount; ++step) {
        if (stateOf(step) == state) {
            return step;
        }
    }
    return std::nullopt;
}

// A state that belongs to a step also gives Closed, as 13 does, so this answer alone does not tell
// a closed tutorial from a running step; stepAt() does.
Interval intervalAt(int state) {
    const auto found = std::ranges::find(waits, state, &IntervalState::state);
    return found == waits.end() ? Interval::Closed : found->interval;
}

// Reads the row without testing for the end of the table, so each Interval passed in needs a row
// in waits.
int stateOf(Interval interval) {
    return std::ranges::find(waits, interval, &IntervalState::interval)->state;
}

// The span points into a constant of static storage, so it stays valid for the whole run.
std::span<const ChapterSteps> openedChapters() {
    return chapters;
}

const ChapterSteps& stepsOf(Chapter chapter) {
    // A search for FirstCraft would find no row, so the row of the chapter that opens it, steps 1
    // to 20, is used. Each other chapter has a row, which is why the result is read without a
    // check; a chapter added to the enum needs one too.
    const Chapter opener = chapter == Chapter::FirstCraft ? Chapter::Welcome : chapter;
    return *std::ranges::find(chapters, opener, &ChapterSteps::chapter);
}

// Goes by the ranges and not by marks, so step 20 closes a chapter while step 4, which marks
// Welcome, does not.
bool closesChapter(int step) {
    return std::ranges::any_of(chapters, [step](const ChapterSteps& chapter) { return chapter.last == step; });
}

} // namespace game
