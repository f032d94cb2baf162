/*
 * Answers a game's requests by calling the server directly; the answers queue up until deliver
 * hands them to their callbacks in the order of posting.
 */
#include "drive/DirectNetwork.h"

#include "platform/Web.h"
#include "protocol/Protocol.h"

#include <algorithm>
#include <utility>

namespace drive {

platform::HttpResponse askServer(backend::GameServer& server, const platform::HttpRequest& request) {
    const auto header = [&request](std::string_view name) {
        const auto found = std::ranges::find(request.headers, name, &platform::HttpRequest::Pairs::value_type::first);
        return found == request.headers.end() ? std::string() : found->second;
    };
    // The address is cut off by its length, so the URL must begin with `directAddress`.
    auto [status, body] = server.handle({request.url.substr(directAddress.size()), platform::encodeForm(request.form),
                                         header(protocol::authorizationHeader), header(protocol::idempotencyHeader)});
    return {status, std::move(body)};
}

void DirectNetwork::post(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done) {
    // The server acts here, at once; just the callback waits for deliver.
    answers_.emplace_back([done = std::move(done), response = askServer(server_, request)] { done(response); });
}

void DirectNetwork::deliver(platform::Milliseconds) {
    // The queue is emptied first, so a request posted by a callback waits for the next delivery
    // and leaves this loop undisturbed.
    for (const auto& answer : std::exchange(answers_, {})) {
        answer();
    }
}

} // namespace drive
