#include "platform/CurlHttp.h"

#include "platform/Web.h"

#include <curl/curl.h>

namespace platform {

/// One request, from its sending until its answer is handed out.
struct CurlHttp::Transfer {
    explicit Transfer(CURLM* owner) : multi(owner) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response.body;
        if (body.size() + count > largestAnswer) {
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        long status = 0;
        if (result == CURLE_OK) {
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        } else {
            response.body.clear();
        }
        response.status = static_cast<int>(status);
        finished = true;
    }

    CURLM* multi;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::function<void(const HttpResponse&)> done;
    HttpResponse response;
    bool finished = false;
};

CurlHttp::CurlHttp(Milliseconds timeout) : timeout_(timeout) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(multi_));
    transfer.done = std::move(done);

    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded; charset=UTF-8");
    bool sound = true;
    for (const auto& [name, value] : request.headers) {
        const std::string line = std::string(name).append(": ").append(value);
        sound = sound && line.find_first_of("\r\n") == std::string::npos;
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }

    CURL* handle = transfer.handle;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, encodeForm(request.form).c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name look-up, and the frame with it.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    // A proxy named in the environment could not reach a server on this device.
    if (request.url.starts_with("http://127.0.0.1:") || request.url.starts_with("http://localhost:")) {
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }

    if (sound && curl_multi_add_handle(multi_, handle) == CURLM_OK) {
        work(Milliseconds{0});
    } else {
        transfer.finish(CURLE_FAILED_INIT);
    }
}

void CurlHttp::deliver(Milliseconds patience) {
    if (transfers_.empty()) {
        return;
    }
    work(patience);

    // The handlers may post again, so the finished transfers leave the list first.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : transfers_) {
        if (transfer->finished) {
            finished.push_back(std::move(transfer));
        }
    }
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) {
        transfer->done(transfer->response);
    }
}

void CurlHttp::drain() {
    work(partingTime);
    transfers_.clear();
}

void CurlHttp::work(Milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    int running = 0;
    while (curl_multi_perform(multi_, &running) == CURLM_OK && running > 0) {
        const auto left = std::chrono::ceil<Milliseconds>(deadline - Clock::now());
        if (left <= Milliseconds{0}) {
            break;
        }
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }

    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
}

} // namespace platform
