#include "root/GameRoot.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using support::Request;
using testing::ElementsAre;
using Outcome = Answer::Outcome;

struct Requests : testing::Test {
    Requests() { ann.start(); }

    /// Sends a request that names only the player, and waits for its end.
    void ask(Request request) {
        root().server.send(request, {{"uid", ann.uid()}},
                           [this](const Answer& answer) { outcomes.push_back(answer.outcome); });
        ann.settle();
    }
    GameRoot& root() { return ann.root(); }
    int failures() { return root().server.dataConnectCheckNum(); }

    support::World world;
    support::Player ann{world, {.cash = 20, .gold = 100}};
    support::TestNetwork& network = ann.network();
    std::vector<Outcome> outcomes;
};

TEST_F(Requests, AResendIsTheSameRequestAndIsAppliedOnce) {
    network.loseAnswers(Request::CashMinus, 3);
    root().wallet.gameCashMinusProc(3);
    EXPECT_TRUE(root().server.busy());
    ann.settle();

    const auto sent = network.sent(Request::CashMinus);
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0]["dr"], "-3");
    EXPECT_EQ(sent[3].request.form, sent[0].request.form);
    EXPECT_EQ(sent[3].request.headers, sent[0].request.headers);
    EXPECT_EQ(ann.record().cash(), 17);
    EXPECT_EQ(failures(), 0);
    EXPECT_FALSE(root().server.busy());
    EXPECT_FALSE(root().popups.isOpen());
}

TEST_F(Requests, EqualRequestsAreNotTakenForResendsEvenAcrossLaunches) {
    for (int launch = 0; launch < 2; ++launch) {
        root().wallet.gameGoldPlusProc(5);
        root().wallet.gameGoldPlusProc(5);
        ann.settle();
        ann.restart();
    }
    EXPECT_EQ(ann.record().gold(), 120);
}

TEST_F(Requests, AResentSaveKeepsItsOwnListsAndNeverUndoesALaterOne) {
    network.loseRequests(Request::DataSave);
    root().holdings.gameJewelPlusProc(2, 1);
    root().holdings.gameJewelPlusProc(2, 1);
    ann.settle();

    const auto sent = network.sent(Request::DataSave);
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[2]["quorvelGameJewelHoldInfo"], "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(sent[2]["quorvelGameMaterialHoldInfo"], "");
    EXPECT_EQ(ann.record().jewels(2), 2);
}

TEST_F(Requests, TheFourthFailureInARowOfAnyKindsOpensTheConnectionError) {
    network.loseRequests(Request::JewelBuyLoad, 2);
    network.refuse(Request::JewelBuyLoad);
    ask(Request::JewelBuyLoad);
    EXPECT_EQ(failures(), 2) << "a refusal leaves the counter alone";

    network.answerWith(Request::MissionDelete, "", support::TestNetwork::always, 503);
    ask(Request::MissionDelete);
    EXPECT_EQ(network.count(Request::MissionDelete), 2);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Refused, Outcome::Lost));
    EXPECT_EQ(failures(), 3);
    ann.waitUntil([&] { return root().popups.shows(PopupKind::ConnectionError); });
}

TEST_F(Requests, AFaultOnTheServerIsAnAnswerThatNoLaunchSendsAgain) {
    const std::string fault = R"({"message":"Server fault","result":"error"})";
    network.answerWith(Request::DataSave, fault, 1, 500);
    ask(Request::DataSave);
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Refused));
    EXPECT_EQ(network.count(Request::DataSave), 1);
    EXPECT_EQ(failures(), 0);
    EXPECT_FALSE(root().popups.isOpen());
    EXPECT_TRUE(root().outbox.empty());

    ann.restart();
    EXPECT_EQ(network.count(Request::DataSave), 0);
}

TEST_F(Requests, OnlyTheServersOwnAnswerIsARefusalAndAnythingElseIsSentAgain) {
    struct Case {
        int status;
        std::string body;
        Outcome outcome;
    };
    const std::string fault = R"({"message":"Server fault","result":"error"})";
    const std::string page = "<html><body>Bad Gateway</body></html>";
    const std::vector<Case> cases{
        {500, fault, Outcome::Refused}, {400, fault, Outcome::Refused},
        {404, page, Outcome::Refused},  {200, R"({"result":"error"})", Outcome::Refused},
        {500, page, Outcome::Ok},       {500, R"({"result":"ok"})", Outcome::Ok},
        {502, fault, Outcome::Ok},      {200, page, Outcome::Ok},
        {200, "", Outcome::Ok},         {408, page, Outcome::Ok},
        {429, fault, Outcome::Ok},
    };
    for (const auto& [status, body, outcome] : cases) {
        SCOPED_TRACE(std::to_string(status) + " " + body);
        outcomes.clear();
        network.clearLog();
        network.answerWith(Request::JewelBuyLoad, body, 1, status);
        ask(Request::JewelBuyLoad);
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        // What is sent again is the same request, which the server then answers.
        const auto sent = network.sent(Request::JewelBuyLoad);
        ASSERT_EQ(sent.size(), outcome == Outcome::Refused ? 1U : 2U);
        EXPECT_EQ(sent.back().request.headers, sent.front().request.headers);
        EXPECT_EQ(failures(), 0);
    }
}

TEST_F(Requests, OnlyASoundOkOrAFruitlessLookUpResetsTheCounter) {
    network.loseRequests(Request::JewelBuyLoad);
    network.answerWith(Request::JewelBuyLoad, R"({"result":"ok","info":{"price":9,"typ":18}})");
    Amount price = -1;
    root().server.fetch(
        Request::JewelBuyLoad, {},
        [](const AnswerField& body) { return body["info"]["price"].amount() * body["info"]["typ"].kind(); },
        [&](const Answer& answer, Amount value) {
            outcomes.push_back(answer.outcome);
            price = value;
        });
    ann.settle();
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Faulty));
    EXPECT_EQ(price, 0);
    EXPECT_EQ(failures(), 1);

    network.refuse(Request::JewelStealUserSearch, "NotFound");
    ask(Request::JewelStealUserSearch);
    EXPECT_EQ(failures(), 0);
}

TEST_F(Requests, AMissionRegistrationOrTheftRecordIsDroppedWithoutCounting) {
    for (const Request request : {Request::MissionRegister, Request::JewelStealLog}) {
        network.loseRequests(request, support::TestNetwork::always);
        ask(request);
        EXPECT_EQ(network.count(request), 1);
    }
    EXPECT_THAT(outcomes, ElementsAre(Outcome::Lost, Outcome::Lost));
    EXPECT_EQ(failures(), 0);
    EXPECT_FALSE(root().popups.isOpen());
}

} // namespace
