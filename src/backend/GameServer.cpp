#include "backend/GameServer.h"

#include "backend/Database.h"
#include "backend/Players.h"
#include "backend/Rejection.h"
#include "backend/Residents.h"
#include "backend/Rules.h"
#include "backend/Schema.h"

#include <ctime>
#include <iostream>
#include <mutex>
#include <new>
#include <utility>

namespace backend {
namespace {

std::string_view bearerKey(std::string_view authorization) {
    return authorization.starts_with(protocol::bearerPrefix) ? authorization.substr(protocol::bearerPrefix.size()) : "";
}

/// The player who sends the request, provided that it is theirs to send.
UserNumber admit(Database& database, Access access, const Request& request, const Form& form) {
    if (access == Access::Anyone) {
        return 0;
    }
    const std::optional<UserNumber> player = players::ownerOfKey(
        database, access == Access::KeyInForm ? form.text("key") : bearerKey(request.authorization));
    if (!player) {
        throw Rejection{Status::Unauthorized, "Unknown user key"};
    }
    if ((access == Access::Owner && form.number("uid") != *player) ||
        (access == Access::Actor && form.number("tid") != *player)) {
        throw Rejection{Status::Forbidden, "The user key is another player's"};
    }
    return *player;
}

} // namespace

std::chrono::local_seconds systemClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

/// Takes each request through the checks to its rule, inside a transaction.
class GameServer::Implementation {
public:
    Implementation(const Options& options, AfterRule afterRule)
        : world_{Database(options.database), options.config, protocol::NicknameJudge(options.config.noWordList),
                 std::mt19937_64(options.seed ? *options.seed : std::random_device()())},
          clock_(options.clock), detectsRepeats_(options.detectsRepeats), afterRule_(std::move(afterRule)) {
        prepareSchema(world_.database);
        readClock();
        world_.database.transaction([&] { residents_.moveIn(options.residents); });
    }

    std::vector<Response> handleTogether(std::span<const Request> requests) {
        const std::scoped_lock lock(mutex_);
        std::vector<Response> responses;
        try {
            readClock();
            world_.database.transaction([&] {
                residents_.catchUp();
                for (const Request& request : requests) {
                    responses.push_back(respond(request));
                }
            });
            lastFault_.clear();
        } catch (const std::exception& fault) {
            // A full disk fails every request in the same way, and once is enough to say so.
            if (std::exchange(lastFault_, fault.what()) != fault.what()) {
                std::cerr << "The game server cannot answer until this passes: " << fault.what() << '\n';
            }
            responses.assign(requests.size(), Rejection{Status::Unavailable, "Storage failure"}.response());
        }
        return responses;
    }

private:
    void readClock() { world_.now = clock_().time_since_epoch().count(); }

    /// A rejected request is undone alone, and so is one that meets a fault of its own: its neighbours in the
    /// transaction, often other players' requests, stand. A fault that fails them all is thrown on. Neither answer is
    /// kept as the request's first: it changed nothing, so a resend is taken as new and is still made once at most.
    Response respond(const Request& request) {
        Response response;
        world_.database.run("SAVEPOINT request");
        try {
            response = {static_cast<int>(Status::Ok), answer(request)};
        } catch (const Rejection& rejection) {
            world_.database.run("ROLLBACK TO request");
            response = rejection.response();
        } catch (...) {
            if (failsTheBatch()) {
                throw;
            }
            world_.database.run("ROLLBACK TO request");
            std::cerr << "The game server met a fault in " << request.path << ": " << faultText() << '\n';
            response = Rejection{Status::Fault, "Server fault"}.response();
        }
        world_.database.run("RELEASE request");
        return response;
    }

    /// Whether the exception being handled fails every request of the batch. The storage's faults and memory running
    /// out are no one request's and may pass, so the batch is to be sent again, where a 500 would make the game give
    /// it up; and once SQLite has rolled the transaction back by itself, the neighbours are undone already.
    bool failsTheBatch() const {
        try {
            throw;
        } catch (const std::bad_alloc&) {
            return true;
        } catch (const DatabaseError& fault) {
            return !fault.isStatementFault() || !world_.database.inTransaction();
        } catch (...) {
            return false;
        }
    }

    /// What the exception being handled says of itself.
    static std::string faultText() {
        try {
            throw;
        } catch (const std::exception& fault) {
            return fault.what();
        } catch (...) {
            return "an exception of an unknown type";
        }
    }

    std::string answer(const Request& request) {
        const std::optional<protocol::Request> kind = protocol::requestAt(request.path);
        if (!kind) {
            throw Rejection{Status::NotFound, "Unknown path"};
        }
        if (request.body.size() > maxBodySize) {
            throw Rejection{Status::TooLarge, "Request too large"};
        }
        const Rule& rule = ruleFor(*kind);
        const Form form(request.body);
        Call call{world_, form, admit(world_.database, rule.access, request, form)};
        if (!detectsRepeats_ || request.idempotencyKey.empty()) {
            return apply(rule, call, request);
        }

        call.stamp = Stamp::parse(request.idempotencyKey);
        FirstAnswer first(world_.database, call.player, *call.stamp, *kind, request.body);
        if (std::optional<std::string> earlier = first.recall()) {
            return std::move(*earlier);
        }
        std::string fresh = apply(rule, call, request);
        first.remember(fresh);
        return fresh;
    }

    std::string apply(const Rule& rule, const Call& call, const Request& request) {
        if (rule.kind == protocol::Request::DataLoad) {
            residents_.callOn(call.player);
        }
        std::string answer = rule.answer(call).dump();
        if (afterRule_) {
            afterRule_(request);
        }
        return answer;
    }

    std::mutex mutex_;
    World world_;
    Residents residents_{world_};
    std::function<std::chrono::local_seconds()> clock_;
    bool detectsRepeats_;
    AfterRule afterRule_;
    std::string lastFault_;
};

GameServer::GameServer(const Options& options, AfterRule afterRule) {
    try {
        implementation_ = std::make_unique<Implementation>(options, std::move(afterRule));
    } catch (const DatabaseError& error) {
        throw DatabaseError(options.database + ": " + error.what());
    }
}

GameServer::~GameServer() = default;

Response GameServer::handle(const Request& request) {
    return std::move(handleTogether({&request, 1}).front());
}

std::vector<Response> GameServer::handleTogether(std::span<const Request> requests) {
    return implementation_->handleTogether(requests);
}

} // namespace backend
