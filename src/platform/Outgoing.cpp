#include "platform/Outgoing.h"

namespace platform {

void Outgoing::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    held_.emplace_back(std::move(request), [this, done = std::move(done)](const HttpResponse& response) {
        done(response);
        settle();
    });
}

bool Outgoing::settle() {
    if (!store_.flush()) {
        return false;
    }
    for (auto& [request, done] : std::exchange(held_, {})) {
        network_.post(std::move(request), std::move(done));
    }
    return true;
}

} // namespace platform
