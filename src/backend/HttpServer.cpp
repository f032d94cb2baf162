#include "backend/HttpServer.h"

#include "backend/Rejection.h"
#include "protocol/Protocol.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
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

class Connection;

/// The connections that hold a descriptor, so that a newcomer never waits for one: at the bound, the connection that
/// has waited longest for its next request makes way. Only the loop's thread uses it.
class Holding {
public:
    explicit Holding(std::size_t bound) : bound_(bound) {}

    /// Closes the connection idle longest when the bound is reached. False when every connection is busy.
    bool makeRoom();

    void add() { ++held_; }
    /// The connection now waits for a request, and of those that wait it has waited least.
    void idle(Connection& connection);
    void busy(Connection& connection);
    /// Its descriptor is closed.
    void remove(Connection& connection);

private:
    std::size_t bound_;
    std::size_t held_ = 0;
    /// The connections waiting for a request, the one that has waited longest first.
    std::list<Connection*> idle_;
};

/// One client's socket: it reads a request, writes the answer and starts again. It lives while it waits for something.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Batch& batch, Holding& holding, std::chrono::milliseconds timeout)
        : socket_(std::move(socket)), deadline_(socket_.get_executor()), batch_(batch), holding_(holding),
          timeout_(timeout) {
        error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        holding_.add();
    }

    ~Connection() {
        close();
        holding_.busy(*this);
    }

    void read() {
        if (!socket_.is_open()) {
            return;
        }
        holding_.idle(*this);
        restartDeadline();
        parser_.emplace().body_limit(maxBodySize);
        // The header is read by itself because Beast 1.74 overlooks the limit for a body that arrives with it.
        http::async_read_header(socket_, input_, *parser_, [self = shared_from_this()](error_code error, std::size_t) {
            if (error || self->parser_->is_done()) {
                self->onRead(error);
                return;
            }
            http::async_read(self->socket_, self->input_, *self->parser_,
                             [self](error_code bodyError, std::size_t) { self->onRead(bodyError); });
        });
    }

    /// Gives its descriptor back at once; what is under way then ends with an error.
    void close() {
        if (socket_.is_open()) {
            error_code ignored;
            socket_.close(ignored);
            holding_.remove(*this);
        }
    }

    /// Where it stands among the idle connections, while it is one.
    std::optional<std::list<Connection*>::iterator> place;

private:
    void restartDeadline() {
        deadline_.expires_after(timeout_);
        deadline_.async_wait([weak = weak_from_this()](error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) {
                self->close();
            }
        });
    }

    void onRead(error_code error) {
        holding_.busy(*this);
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
        restartDeadline();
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
    asio::steady_timer deadline_;
    Batch& batch_;
    Holding& holding_;
    std::chrono::milliseconds timeout_;
    boost::beast::flat_buffer input_{2 * maxBodySize};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string output_;
};

bool Holding::makeRoom() {
    if (held_ < bound_) {
        return true;
    }
    if (idle_.empty()) {
        return false;
    }
    idle_.front()->close();
    return true;
}

void Holding::idle(Connection& connection) {
    busy(connection);
    connection.place = idle_.insert(idle_.end(), &connection);
}

void Holding::busy(Connection& connection) {
    if (connection.place) {
        idle_.erase(*std::exchange(connection.place, std::nullopt));
    }
}

void Holding::remove(Connection& connection) {
    busy(connection);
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
        : acceptor_(listenOn(loop_, options)), address_(acceptor_.local_endpoint()), batch_(loop_, game),
          timeout_(options.timeout) {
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
                std::make_shared<Connection>(keptFromChildren(std::move(socket)), batch_, holding_, timeout_)->read();
            }
            accept();
        });
    }

    // The connections that the loop still holds at its end count themselves out of it.
    Holding holding_{connectionBound()};
    asio::io_context loop_{1};
    tcp::acceptor acceptor_;
    tcp::endpoint address_;
    asio::steady_timer pause_{loop_};
    Batch batch_;
    std::chrono::milliseconds timeout_;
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
