/*
 * Queues posted requests and sends them on after a flush that succeeds; `pause_` is both the wait
 * between tries and the mark that the last flush failed.
 */
#include "platform/Outgoing.h"

#include <algorithm>

namespace platform {

void Outgoing::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    held_.emplace_back(std::move(request), std::move(done));
}

bool Outgoing::settle() {
    return failing() && clock_.now() < nextTry_ ? false : settleNow();
}

bool Outgoing::settleNow() {
    if (!store_.flush()) {
        const bool began = !failing();
        pause_ = began ? firstPause : std::min(2 * pause_, longestPause);
        nextTry_ = clock_.now() + pause_;
        if (began && shell_.onCannotSave) {
            shell_.onCannotSave();
        }
        return false;
    }
    if (std::exchange(pause_, Milliseconds{0}) > Milliseconds{0} && shell_.onSavingAgain) {
        shell_.onSavingAgain();
    }
    // The queue is emptied first, so a request posted from within this loop waits for the next
    // flush.
    for (auto& [request, done] : std::exchange(held_, {})) {
        network_.post(std::move(request), std::move(done));
    }
    return true;
}

} // namespace platform
