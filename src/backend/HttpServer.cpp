#include "backend/HttpServer.h"

#include "backend/Rejection.h"
#include "protocol/Protocol.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <list>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace backend {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

/// Gathers the requests that arrive at about the same time, so that they share one wait for the disk.
class Batch {
public:
    using Reply = std::function<void(const Response&)>;

    Batch(asio::io_context& loop, GameServer& game) : loop_(loop), game_(game) {}

    void add(Request request, Reply reply) {
        if (requests_.empty()) {
            // This runs after the connections that are ready now have had their turn.
            asio::post(loop_, [this] { answerAll(); });
        }
        requests_.push_back(std::move(request));
        replies_.push_back(std::move(reply));
    }

private:
    void answerAll() {
        const std::vector<Response> responses = game_.handleTogether(std::exchange(requests_, {}));
        const std::vector<Reply> replies = std::exchange(replies_, {});
        for (std::size_t index = 0; index < replies.size(); ++index) {
            replies[index](responses[index]);
        }
    }

    asio::io_context& loop_;
    GameServer& game_;
    std::vector<Request> requests_;
    std::vector<Reply> replies_;
};

std::string wireText(const Response& response, bool keepAlive) {
    const auto status = static_cast<http::status>(response.status);
    std::string text = "HTTP/1.1 " + std::to_string(response.status) + ' ' + std::string(http::obsolete_reason(status));
    text += "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: ";
    text += std::to_string(response.body.size());
    text += keepAlive ? "\r\nConnection: keep-alive" : "\r\nConnection: close";
    if (status == http::status::unauthorized) {
        text += "\r\nWWW-Authenticate: Bearer";
    } else if (status == http::status::method_not_allowed) {
        text += "\r\nAllow: POST";
    }
    return text.append("\r\n\r\n").append(response.body);
}

using Clock = asio::steady_timer::clock_type;

/// What a connection is doing, as far as making room for a newcomer goes.
enum class Stage {
    /// Its answer is being written, or has been, and what the client still sends is read and thrown away.
    Answered,
    /// It waits for the first byte of its next request.
    Idle,
    /// Part of a request has come.
    Receiving,
    /// Its request is with the rules, which answer it shortly. It never makes way.
    Busy,
};

class Connection;

/// The connections that hold a descriptor, so that a newcomer never waits for one. At the bound, one connection makes
/// way: one that has been answered, else the one that has waited longest for its next request, and only else the one
/// whose request under way last sent a byte longest ago, so that a slow but steady upload outlasts the idle and the
/// stalled. Only the loop's thread uses it.
class Holding {
public:
    explicit Holding(std::size_t bound) : bound_(bound) {}

    /// Closes a connection when the bound is reached. False when every connection is busy.
    bool makeRoom();

    /// A new connection, busy until it says otherwise.
    void add(Connection& connection);
    /// Puts the connection last of those at `stage`.
    void enter(Connection& connection, Stage stage);
    /// Its descriptor is closed.
    void remove(Connection& connection);

private:
    std::size_t bound_;
    std::size_t held_ = 0;
    /// The connections at each stage, each in the order in which it makes way. A connection keeps its node for its
    /// whole life and only moves it from one list to another.
    std::array<std::list<Connection*>, 4> stages_;
};

/// One client's socket: it reads a request, writes the answer and starts again. It lives while it waits for something.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Batch& batch, Holding& holding, const HttpServer::Options& options)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), batch_(batch), holding_(holding),
          options_(options) {
        error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        holding_.add(*this);
    }

    ~Connection() { close(); }

    /// Waits for the next request, which may have come already with the one before.
    void read() {
        if (!socket_.is_open()) {
            return;
        }
        parser_.emplace();
        parser_->body_limit(maxBodySize);
        parser_->eager(true);
        const Clock::time_point now = Clock::now();
        if (input_.size() > 0) {
            begin(now);
            parse();
            return;
        }
        holding_.enter(*this, Stage::Idle);
        setDeadline(now + options_.idleTimeout);
        readSome();
    }

    /// Gives its descriptor back at once; what is under way then ends with an error.
    void close() {
        if (socket_.is_open()) {
            error_code ignored;
            socket_.close(ignored);
            holding_.remove(*this);
        }
    }

    /// Holding's bookkeeping: the list that the connection is in, and its node there.
    Stage stage = Stage::Busy;
    std::list<Connection*>::iterator place;

private:
    void begin(Clock::time_point now) {
        started_ = now;
        lastByte_ = now;
        holding_.enter(*this, Stage::Receiving);
    }

    void readSome() {
        const std::size_t room = boost::beast::read_size(input_, maxBodySize);
        if (room == 0) {
            onRead(http::error::buffer_overflow);
            return;
        }
        socket_.async_read_some(input_.prepare(room), [self = shared_from_this()](error_code error, std::size_t count) {
            self->onBytes(error, count);
        });
    }

    void onBytes(error_code error, std::size_t count) {
        if (!socket_.is_open()) {
            return;
        }
        if (error == asio::error::eof && parser_->got_some()) {
            parser_->put_eof(error);
            onRead(error);
            return;
        }
        if (error) {
            onRead(error == asio::error::eof ? http::error::end_of_stream : error);
            return;
        }
        input_.commit(count);
        const Clock::time_point now = Clock::now();
        if (stage == Stage::Receiving) {
            lastByte_ = now;
            holding_.enter(*this, Stage::Receiving);
        } else {
            begin(now);
        }
        parse();
    }

    /// Hands the request on once it is whole, and otherwise reads more of it.
    void parse() {
        while (input_.size() > 0) {
            error_code error;
            const std::size_t used = parser_->put(input_.data(), error);
            input_.consume(used);
            if (error == http::error::need_more || (!error && !parser_->is_done() && used == 0)) {
                break;
            }
            if (error || parser_->is_done()) {
                onRead(error);
                return;
            }
        }
        setDeadline(std::min(started_ + options_.requestTimeout, lastByte_ + options_.pauseTimeout));
        readSome();
    }

    /// Mostly a deadline only moves on, and then the timer is left to ring at the earlier time and set itself again,
    /// rather than being cancelled for each request.
    void setDeadline(Clock::time_point deadline) {
        deadline_ = deadline;
        if (timerSet_ && timer_.expiry() <= deadline) {
            return;
        }
        timerSet_ = true;
        timer_.expires_at(deadline);
        timer_.async_wait([weak = weak_from_this()](error_code cancelled) {
            const auto self = weak.lock();
            if (!self || cancelled) {
                return;
            }
            self->timerSet_ = false;
            if (Clock::now() >= self->deadline_) {
                self->close();
            } else {
                self->setDeadline(self->deadline_);
            }
        });
    }

    void onRead(error_code error) {
        holding_.enter(*this, Stage::Busy);
        if (error == http::error::body_limit || error == http::error::header_limit ||
            error == http::error::buffer_overflow) {
            rejectAndClose({Status::TooLarge, "Request too large"});
        } else if (error == http::error::end_of_stream || !socket_.is_open()) {
            return;
        } else if (error) {
            rejectAndClose({Status::BadRequest, "Malformed request"});
        } else if (parser_->get().method() != http::verb::post) {
            rejectAndClose({Status::MethodNotAllowed, "Only POST is served"});
        } else {
            submit(parser_->get());
        }
    }

    void submit(http::request<http::string_body>& message) {
        const auto header = [&](std::string_view name) {
            return std::string(message[boost::beast::string_view(name.data(), name.size())]);
        };
        batch_.add({std::string(message.target()), std::move(message.body()), header(protocol::authorizationHeader),
                    header(protocol::idempotencyHeader)},
                   [self = shared_from_this(), keepAlive = message.keep_alive()](const Response& response) {
                       self->write(response, keepAlive);
                   });
    }

    void rejectAndClose(const Rejection& rejection) { write(rejection.response(), false); }

    void write(const Response& response, bool keepAlive) {
        if (!socket_.is_open()) {
            return;
        }
        holding_.enter(*this, Stage::Answered);
        setDeadline(Clock::now() + options_.idleTimeout);
        output_ = wireText(response, keepAlive);
        asio::async_write(socket_, asio::buffer(output_),
                          [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
                              if (error) {
                                  return;
                              }
                              if (keepAlive) {
                                  self->read();
                              } else {
                                  self->socket_.shutdown(tcp::socket::shutdown_send, error);
                                  self->drain();
                              }
                          });
    }

    /// Closing with input unread would reset the connection, and the client might never see the answer.
    void drain() {
        input_.clear();
        socket_.async_read_some(input_.prepare(maxBodySize),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    if (!error) {
                                        self->drain();
                                    }
                                });
    }

    tcp::socket socket_;
    asio::steady_timer timer_;
    bool timerSet_ = false;
    /// When the connection is closed, unless it has moved on by then.
    Clock::time_point deadline_;
    /// The first and the latest byte of the request under way.
    Clock::time_point started_;
    Clock::time_point lastByte_;
    Batch& batch_;
    Holding& holding_;
    const HttpServer::Options& options_;
    boost::beast::flat_buffer input_{2 * maxBodySize};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string output_;
};

bool Holding::makeRoom() {
    if (held_ < bound_) {
        return true;
    }
    for (const Stage stage : {Stage::Answered, Stage::Idle, Stage::Receiving}) {
        if (const std::list<Connection*>& waiting = stages_[static_cast<std::size_t>(stage)]; !waiting.empty()) {
            waiting.front()->close();
            return true;
        }
    }
    return false;
}

void Holding::add(Connection& connection) {
    std::list<Connection*>& busy = stages_[static_cast<std::size_t>(Stage::Busy)];
    connection.stage = Stage::Busy;
    connection.place = busy.insert(busy.end(), &connection);
    ++held_;
}

void Holding::enter(Connection& connection, Stage stage) {
    std::list<Connection*>& to = stages_[static_cast<std::size_t>(stage)];
    to.splice(to.end(), stages_[static_cast<std::size_t>(connection.stage)], connection.place);
    connection.stage = stage;
}

void Holding::remove(Connection& connection) {
    stages_[static_cast<std::size_t>(connection.stage)].erase(connection.place);
    --held_;
}

/// The most connections to hold: the limit on open files, less what the server needs besides, such as the database's
/// files, the listening socket and the loop's own descriptors.
std::size_t connectionBound() {
    constexpr rlim_t reserved = 64;
    constexpr rlim_t largest = 1 << 20;
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) {
        return largest;
    }
    const rlim_t limit = std::min(descriptors.rlim_cur, largest);
    return limit > reserved ? limit - reserved : 1;
}

/// A program that the game starts, such as the browser for a link, must not inherit the port or a player's connection,
/// or it would go on holding them after the game has ended.
template <typename Socket>
Socket keptFromChildren(Socket socket) {
    ::fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
    return socket;
}

tcp::acceptor listenOn(asio::io_context& loop, const HttpServer::Options& options) {
    const std::string port = std::to_string(options.port);
    try {
        return keptFromChildren(tcp::acceptor(
            loop, tcp::resolver(loop).resolve(options.host, port, tcp::resolver::passive).begin()->endpoint()));
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("cannot listen on " + options.host + ':' + port + ": " + error.code().message());
    }
}

} // namespace

/// The event loop, its thread and the listening socket.
class HttpServer::Implementation {
public:
    Implementation(GameServer& game, const Options& options)
        : options_(options), acceptor_(listenOn(loop_, options)), address_(acceptor_.local_endpoint()),
          batch_(loop_, game) {
        accept();
        thread_ = std::jthread([this] { loop_.run(); });
    }

    ~Implementation() { loop_.stop(); }

    const tcp::endpoint& address() const { return address_; }

private:
    void accept() {
        acceptor_.async_accept([this](error_code error, tcp::socket socket) {
            if (error) {
                // Most likely there are no descriptors left, and trying again at once would spin.
                pause_.expires_after(std::chrono::milliseconds(50));
                pause_.async_wait([this](error_code) { accept(); });
                return;
            }
            if (holding_.makeRoom()) {
                std::make_shared<Connection>(keptFromChildren(std::move(socket)), batch_, holding_, options_)->read();
            }
            accept();
        });
    }

    // The connections that the loop still holds at its end count themselves out of these.
    HttpServer::Options options_;
    Holding holding_{connectionBound()};
    asio::io_context loop_{1};
    tcp::acceptor acceptor_;
    tcp::endpoint address_;
    asio::steady_timer pause_{loop_};
    Batch batch_;
    std::jthread thread_;
};

HttpServer::HttpServer(GameServer& game) : HttpServer(game, Options{}) {}

HttpServer::HttpServer(GameServer& game, const Options& options)
    : implementation_(std::make_unique<Implementation>(game, options)) {}

HttpServer::~HttpServer() = default;

void HttpServer::allowManyConnections() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }
}

std::string HttpServer::url() const {
    std::ostringstream url;
    url << "http://" << implementation_->address();
    return url.str();
}

std::uint16_t HttpServer::port() const {
    return implementation_->address().port();
}

} // namespace backend
