/*
 * Plays a player's connection by asking the test's server directly and deciding what becomes of
 * the requests posted. `post` logs a request, picks the rule that governs it and puts both under
 * way as an exchange; `reachServer` fills in the answer, and `deliver` later hands finished
 * exchanges to the game. Held exchanges stay in `underWay_` until their fate changes. An answer
 * stored in a rule doubles as the mark that the server has had its turn.
 */
#include "support/TestNetwork.h"

#include "drive/DirectNetwork.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace support {
namespace {

bool holds(TestNetwork::Fate fate) {
    return fate == TestNetwork::Fate::RequestHeld || fate == TestNetwork::Fate::AnswerHeld ||
           fate == TestNetwork::Fate::Stranded;
}

} // namespace

std::string Sent::operator[](std::string_view variable) const {
    const auto found = std::ranges::find(request.form, variable, &platform::HttpRequest::Pairs::value_type::first);
    return found == request.form.end() ? "" : found->second;
}

void TestNetwork::refuse(Request kind, std::string_view message, int times) {
    const platform::Json answer(platform::Json::Object{{"result", "error"}, {"message", std::string(message)}});
    answerWith(kind, answer.dump(), times);
}

void TestNetwork::answerWith(Request kind, std::string body, int times, int status) {
    // With the answer already in the rule, `reachServer` finds nothing to ask, which is what keeps
    // the request from the server.
    add(kind, {.times = times, .answer = platform::HttpResponse{status, std::move(body)}});
}

void TestNetwork::rewrite(Request kind, std::function<void(std::string&)> edit, int times) {
    add(kind, {.times = times, .edit = std::move(edit)});
}

void TestNetwork::answerInstead(Request kind, int status, std::string body, int times) {
    add(kind, {.times = times, .instead = platform::HttpResponse{status, std::move(body)}});
}

void TestNetwork::release(std::optional<Request> kind) {
    for (auto& [ruled, rules] : rules_) {
        // With no kind given, `value_or` yields the very kind it is compared with, so every list
        // matches.
        if (kind.value_or(ruled) == ruled) {
            rules.remove_if([](const Rule& rule) { return holds(rule.fate); });
        }
    }
    for (Exchange& exchange : underWay_) {
        if (holds(exchange.rule.fate) && exchange.rule.fate != Fate::Stranded &&
            kind.value_or(exchange.sent.kind) == exchange.sent.kind) {
            // A held request is put to the server only here, while a held answer is already stored
            // and stays as it is. The callback still waits for `deliver`.
            exchange.rule.fate = Fate::Arrives;
            reachServer(exchange);
        }
    }
}

void TestNetwork::mend() {
    rules_.clear();
    decide_ = nullptr;
    slow_ = off_ = false;
    release();
}

void TestNetwork::switchOff(int passing) {
    loseUnderWay();
    off_ = true;
    passing_ = passing;
}

void TestNetwork::loseUnderWay(const Which& which) {
    for (Exchange& exchange : underWay_) {
        if (exchange.rule.fate != Fate::Stranded && which(exchange.sent)) {
            // Without an answer the request has not got through: on a slow network one still
            // travelling becomes `RequestLost`, and `deliver` then never asks the server.
            exchange.rule.fate = exchange.rule.answer ? Fate::AnswerLost : Fate::RequestLost;
        }
    }
}

void TestNetwork::holdUnderWay(const Which& which) {
    for (Exchange& exchange : underWay_) {
        // Only `Arrives` changes, so an answer due to be lost stays lost. A request still
        // travelling is caught too: it reaches the server in the next `deliver` and its answer
        // waits there.
        if (exchange.rule.fate == Fate::Arrives && which(exchange.sent)) {
            exchange.rule.fate = Fate::AnswerHeld;
        }
    }
}

void TestNetwork::strandUnderWay(const Which& which) {
    for (Exchange& exchange : underWay_) {
        if (which(exchange.sent)) {
            exchange.rule.fate = Fate::Stranded;
        }
    }
}

std::vector<Sent> TestNetwork::sent(Request kind) const {
    std::vector<Sent> ofKind;
    std::ranges::copy_if(log_, std::back_inserter(ofKind), [kind](const Sent& sent) { return sent.kind == kind; });
    return ofKind;
}

bool TestNetwork::busy() const {
    return std::ranges::any_of(underWay_, [](const Exchange& exchange) { return !holds(exchange.rule.fate); });
}

bool TestNetwork::carries(const std::function<bool(const Sent&)>& which) const {
    return std::ranges::any_of(underWay_, [&which](const Exchange& exchange) { return which(exchange.sent); });
}

void TestNetwork::post(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done) {
    if (off_ && passing_ == 0) {
        // The request is neither logged nor put under way, so its callback never runs.
        return;
    }
    const Request kind = protocol::requestAt(request.url.substr(drive::directAddress.size())).value();
    const Sent& sent = log_.emplace_back(Sent{kind, std::move(request)});
    Rule rule;
    if (std::list<Rule>& rules = rules_[kind]; !rules.empty()) {
        rule = rules.front();
        // The copy is taken before the count drops: with `times` 2 the first request leaves 1, the
        // second reaches 0 and removes the rule, and the third meets the next rule or `decide_`.
        if (--rules.front().times <= 0) {
            rules.pop_front();
        }
    } else if (decide_) {
        rule.fate = decide_(sent);
    }
    if (off_) {
        --passing_;
        // This replaces the whole rule, canned answer included, so the server really is asked. The
        // rule picked above has been used up all the same.
        rule = {.fate = Fate::AnswerLost};
    }
    // The exchange keeps its own copy of the request, because `sent` refers into `log_`, which may
    // grow or be cleared while the request is under way.
    Exchange& exchange = underWay_.emplace_back(Exchange{sent, std::move(rule), std::move(done), slow_});
    if (!exchange.travelling && exchange.rule.fate != Fate::RequestLost && exchange.rule.fate != Fate::RequestHeld) {
        reachServer(exchange);
    }
}

void TestNetwork::reachServer(Exchange& exchange) {
    Rule& rule = exchange.rule;
    if (!rule.answer) {
        rule.answer = drive::askServer(server_, exchange.sent.request);
        if (rule.edit) {
            rule.edit(rule.answer->body);
        }
        if (rule.instead) {
            rule.answer = rule.instead;
        }
    }
}

void TestNetwork::deliver(platform::Milliseconds) {
    std::list<Exchange> arrived;
    for (auto next = underWay_.begin(); next != underWay_.end();) {
        // The iterator moves on first, since splicing takes this node into `arrived` and stepping
        // from it would then walk the wrong list.
        const auto exchange = next++;
        if (std::exchange(exchange->travelling, false)) {
            if (exchange->rule.fate != Fate::RequestLost && exchange->rule.fate != Fate::RequestHeld) {
                reachServer(*exchange);
            }
        } else if (!holds(exchange->rule.fate)) {
            arrived.splice(arrived.end(), underWay_, exchange);
        }
    }
    // Callbacks run only after the scan, so a request posted by one of them joins `underWay_` and
    // waits for a later `deliver`.
    for (const Exchange& exchange : arrived) {
        exchange.done(exchange.rule.fate == Fate::Arrives ? *exchange.rule.answer : platform::HttpResponse{});
    }
}

} // namespace support
