#include "backend/HttpServer.h"

#include "backend/Rejection.h"
#include "protocol/Protocol.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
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

    /// `afterRound` runs once the answers of a round are on their way.
    Batch(asio::io_context& loop, GameServer& game, std::function<void()> afterRound)
        : loop_(loop), game_(game), afterRound_(std::move(afterRound)) {}

    void add(Request request, Reply reply) {
        schedule();
        requests_.push_back(std::move(request));
        replies_.push_back(std::move(reply));
    }

    /// A request that came on a connection together with the one before is read only after the newcomers of the
    /// moment, and a round takes only so many of them, so that a client that never takes its answers cannot keep the
    /// others waiting.
    void later(std::function<void()> resume) {
        schedule();
        followers_.push_back(std::move(resume));
    }

private:
    static constexpr std::size_t followersPerRound = 64;

    void schedule() {
        if (!scheduled_) {
            scheduled_ = true;
            // This runs after the connections that are ready now have had their turn.
            asio::post(loop_, [this] { answerAll(); });
        }
    }

    void answerAll() {
        scheduled_ = false;
        if (!requests_.empty()) {
            const std::vector<Response> responses = game_.handleTogether(std::exchange(requests_, {}));
            const std::vector<Reply> replies = std::exchange(replies_, {});
            for (std::size_t index = 0; index < replies.size(); ++index) {
                replies[index](responses[index]);
            }
            afterRound_();
        }
        for (std::size_t count = 0; count < followersPerRound && !followers_.empty(); ++count) {
            const std::function<void()> resume = std::move(followers_.front());
            followers_.pop_front();
            resume();
        }
        if (!followers_.empty()) {
            schedule();
        }
    }

    asio::io_context& loop_;
    GameServer& game_;
    std::function<void()> afterRound_;
    bool scheduled_ = false;
    std::vector<Request> requests_;
    std::vector<Reply> replies_;
    std::deque<std::function<void()>> followers_;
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

/// Where a connection comes from, as far as fair shares go: an IPv4 address, or the /64 network of an IPv6 one, which
/// is what a single subscriber is commonly given.
using Host = std::pair<bool, std::uint64_t>;

Host hostOf(const tcp::endpoint& peer) {
    asio::ip::address address = peer.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_v4()) {
        return {false, address.to_v4().to_uint()};
    }
    const asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    std::uint64_t network = 0;
    for (std::size_t index = 0; index < 8; ++index) {
        network = network << 8 | bytes[index];
    }
    return {true, network};
}

/// What a connection is doing, as far as making room for a newcomer goes.
enum class Stage {
    /// Its answer has been written whole and what the client still sends is read and thrown away until it closes.
    Answered,
    /// It waits for a request, receives one, waits for its turn to read one that has come, or has its answer written.
    /// It counts from the last byte that it sent or that was taken from it.
    Waiting,
    /// Its request is with the rules, which answer it shortly. It never makes way.
    Busy,
};

class Connection;

/// The connections that hold a descriptor, so that a newcomer never waits for one. At the bound, one connection of
/// the host that holds the most makes way: one that has been answered, else the one whose last byte came longest ago.
/// A host may hold many connections, as players behind one address do, but it cannot push out another's. Only the
/// loop's thread uses it.
class Holding {
public:
    /// The connections of one host, at each stage in the order in which they make way. A connection keeps its node
    /// for its whole life and only moves it from one list to another.
    struct Share {
        std::size_t held = 0;
        std::array<std::list<Connection*>, 3> stages;
    };

    explicit Holding(std::size_t bound) : bound_(bound) {}

    /// A new connection, busy until it says otherwise.
    void add(Connection& connection, const Host& host);
    /// Closes connections of the host that holds the most while the bound is passed. When all of theirs are busy, the
    /// bound waits until one of them has its answer: the newcomer is let in all the same, and no other host pays.
    void keepBound();
    /// Puts the connection last of its host's at `stage`.
    void enter(Connection& connection, Stage stage);
    /// Its descriptor is closed.
    void remove(Connection& connection);

private:
    /// The first to make way of the hosts that hold the most, if any of theirs may.
    Connection* nextToMakeWay() const;
    void count(std::map<Host, Share>::iterator share, int change);

    std::size_t bound_;
    std::size_t held_ = 0;
    std::map<Host, Share> shares_;
    /// The hosts by the number of connections that they hold, the most first.
    std::set<std::pair<std::size_t, Host>, std::greater<>> largest_;
};

/// One client's socket: it reads a request, writes the answer and starts again. It lives while it waits for something.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Batch& batch, Holding& holding, const HttpServer::Options& options)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), batch_(batch), holding_(holding),
          options_(options) {
        error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        holding_.add(*this, hostOf(socket_.remote_endpoint(ignored)));
    }

    ~Connection() { close(); }

    /// Waits for the next request. One that has come already with the one before waits for its turn in the batch.
    void read() {
        if (!socket_.is_open()) {
            return;
        }
        parser_.emplace();
        parser_->body_limit(maxBodySize);
        parser_->eager(true);
        checked_ = 0;
        continued_ = false;
        const Clock::time_point now = Clock::now();
        if (input_.size() > 0) {
            begin(now);
            batch_.later([self = shared_from_this()] {
                if (self->socket_.is_open()) {
                    self->parse();
                }
            });
            return;
        }
        underWay_ = false;
        holding_.enter(*this, Stage::Waiting);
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

    /// Holding's bookkeeping: the host's share, the list that the connection is in, and its node there.
    std::map<Host, Holding::Share>::iterator share;
    Stage stage = Stage::Busy;
    std::list<Connection*>::iterator place;

private:
    void begin(Clock::time_point now) {
        underWay_ = true;
        started_ = now;
        lastByte_ = now;
        holding_.enter(*this, Stage::Waiting);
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
        if (underWay_) {
            lastByte_ = now;
            holding_.enter(*this, Stage::Waiting);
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
            checked_ -= std::min(checked_, used);
            if (error == http::error::need_more || (!error && !parser_->is_done() && used == 0)) {
                break;
            }
            if (error || parser_->is_done()) {
                onRead(error);
                return;
            }
        }
        if (hasBareLineFeed()) {
            onRead(http::error::bad_line_ending);
            return;
        }
        continueIfAsked();
        setDeadline(std::min(started_ + options_.requestTimeout, lastByte_ + options_.pauseTimeout));
        readSome();
    }

    /// The parser finds a line that ends in LF alone when it reads the head in one piece, but while it waits for the
    /// rest of the head it only looks for the blank line, so what has come of the head is looked at here, once.
    bool hasBareLineFeed() {
        if (parser_->is_header_done()) {
            return false;
        }
        // The parser takes whole lines, so what it has taken ends in CRLF.
        const auto* head = static_cast<const char*>(input_.data().data());
        for (const std::size_t size = input_.size(); checked_ < size; ++checked_) {
            if (head[checked_] == '\n' && (checked_ == 0 || head[checked_ - 1] != '\r')) {
                return true;
            }
        }
        return false;
    }

    /// A client that asks whether to send its body is told to at once, rather than after a pause of its own.
    void continueIfAsked() {
        if (continued_ || !parser_->is_header_done() || parser_->get().version() != 11 ||
            !boost::beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
            return;
        }
        continued_ = true;
        send("HTTP/1.1 100 Continue\r\n\r\n");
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
                       self->answer(response, keepAlive);
                   });
    }

    void rejectAndClose(const Rejection& rejection) { answer(rejection.response(), false); }

    /// Until the client has taken the whole answer, the connection counts from the latest part of it that was taken,
    /// and nothing more is read from it.
    void answer(const Response& response, bool keepAlive) {
        if (!socket_.is_open()) {
            return;
        }
        holding_.enter(*this, Stage::Waiting);
        setDeadline(Clock::now() + options_.idleTimeout);
        answering_ = true;
        keepAlive_ = keepAlive;
        send(wireText(response, keepAlive));
    }

    /// What is being written stays where it is until it has been taken, and what comes meanwhile waits behind it.
    void send(std::string text) {
        if (writing_) {
            queued_ += text;
            return;
        }
        output_ = std::move(text);
        written_ = 0;
        writeSome();
    }

    void writeSome() {
        writing_ = true;
        socket_.async_write_some(
            asio::buffer(output_) + written_,
            [self = shared_from_this()](error_code error, std::size_t count) { self->onWritten(error, count); });
    }

    void onWritten(error_code error, std::size_t count) {
        writing_ = false;
        if (error || !socket_.is_open()) {
            return;
        }
        written_ += count;
        if (answering_) {
            holding_.enter(*this, Stage::Waiting);
        }
        if (written_ < output_.size()) {
            writeSome();
            return;
        }
        if (!queued_.empty()) {
            send(std::exchange(queued_, {}));
            return;
        }
        output_.clear();
        if (std::exchange(answering_, false)) {
            onAnswered();
        }
    }

    void onAnswered() {
        if (keepAlive_) {
            read();
            return;
        }
        holding_.enter(*this, Stage::Answered);
        error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        drain();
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
    /// Whether a request has begun, and its first and latest byte.
    bool underWay_ = false;
    Clock::time_point started_;
    Clock::time_point lastByte_;
    Batch& batch_;
    Holding& holding_;
    const HttpServer::Options& options_;
    boost::beast::flat_buffer input_{2 * maxBodySize};
    std::optional<http::request_parser<http::string_body>> parser_;
    /// How much of the head that has come has been looked at for a bare line feed.
    std::size_t checked_ = 0;
    /// Whether the client has been told to send the body of this request.
    bool continued_ = false;
    /// What is being written, from `written_` on, what waits behind it, and whether an answer is part of them.
    std::string output_;
    std::size_t written_ = 0;
    std::string queued_;
    bool writing_ = false;
    bool answering_ = false;
    bool keepAlive_ = true;
};

void Holding::keepBound() {
    while (held_ > bound_) {
        Connection* const makingWay = nextToMakeWay();
        if (!makingWay) {
            return;
        }
        makingWay->close();
    }
}

Connection* Holding::nextToMakeWay() const {
    const std::size_t most = largest_.empty() ? 0 : largest_.begin()->first;
    for (auto host = largest_.begin(); host != largest_.end() && host->first == most; ++host) {
        for (const Stage stage : {Stage::Answered, Stage::Waiting}) {
            const std::list<Connection*>& waiting = shares_.at(host->second).stages[static_cast<std::size_t>(stage)];
            if (!waiting.empty()) {
                return waiting.front();
            }
        }
    }
    return nullptr;
}

void Holding::add(Connection& connection, const Host& host) {
    connection.share = shares_.try_emplace(host).first;
    std::list<Connection*>& busy = connection.share->second.stages[static_cast<std::size_t>(Stage::Busy)];
    connection.stage = Stage::Busy;
    connection.place = busy.insert(busy.end(), &connection);
    count(connection.share, +1);
}

void Holding::enter(Connection& connection, Stage stage) {
    std::array<std::list<Connection*>, 3>& stages = connection.share->second.stages;
    std::list<Connection*>& to = stages[static_cast<std::size_t>(stage)];
    to.splice(to.end(), stages[static_cast<std::size_t>(connection.stage)], connection.place);
    connection.stage = stage;
}

void Holding::remove(Connection& connection) {
    connection.share->second.stages[static_cast<std::size_t>(connection.stage)].erase(connection.place);
    count(connection.share, -1);
}

void Holding::count(std::map<Host, Share>::iterator share, int change) {
    std::size_t& held = share->second.held;
    if (held > 0) {
        largest_.erase({held, share->first});
    }
    held += change;
    held_ += change;
    if (held > 0) {
        largest_.insert({held, share->first});
    } else {
        shares_.erase(share);
    }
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
          batch_(loop_, game, [this] { holding_.keepBound(); }) {
        acceptor_.non_blocking(true);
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
            take(std::move(socket));
            // Those that wait as well are taken now, ahead of the requests that have come behind others.
            for (tcp::socket next = acceptor_.accept(error); !error; next = acceptor_.accept(error)) {
                take(std::move(next));
            }
            accept();
        });
    }

    /// A newcomer is answered, and another connection makes way for it when the bound is passed.
    void take(tcp::socket socket) {
        const auto connection =
            std::make_shared<Connection>(keptFromChildren(std::move(socket)), batch_, holding_, options_);
        holding_.keepBound();
        connection->read();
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
