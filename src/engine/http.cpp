/*
 * Carries out HTTPS requests with libcurl, on the calling thread through PerformHttpTransfer or in
 * the background through HttpGet. HttpGet queues a job for one shared Worker, whose thread runs
 * the jobs in order through PerformHttpTransfer, collects the body and posts the answer to the
 * main thread. A transfer advances in short rounds, so a stop is noticed between them.
 * CancelHttpRequests destroys the Worker, and the next HttpGet starts a new one.
 */
#include "engine/http.h"

#include <curl/curl.h>

#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/files.h"
#include "engine/main_thread.h"
#include "engine/thread.h"

namespace engine {
namespace {

constexpr int kPollMilliseconds = 50;
constexpr size_t kMaxBodySize = 16 << 20;  // of a reply that is kept in memory

bool IsSuccess(int status) { return status >= 200 && status < 300; }

// One transfer. It runs on a multi handle so that it can be abandoned at any moment, even while connecting.
class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpTransfer& callbacks) : m_callbacks(callbacks) {
        if (m_easy) Configure(request);
    }

    HttpResponse Run() {
        if (!m_easy || !m_multi) return {.error = "out of memory"};
        curl_multi_add_handle(m_multi.get(), m_easy.get());
        CURLcode result = Pump();
        // A reply without a body may never reach Receive, so it is announced here. As Start is
        // false for a status outside 2xx, CURLE_OK after this line also means a 2xx status.
        if (result == CURLE_OK && !Start()) result = CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_multi.get(), m_easy.get());

        HttpResponse response{.succeeded = result == CURLE_OK,
                              .refusedScheme = result == CURLE_UNSUPPORTED_PROTOCOL,
                              .untrustedPeer = IsUntrusted(result),
                              .status = Status()};
        // The status explains more than the write error that Receive causes by turning a body
        // down: a 404 reads "HTTP status 404". A redirect to a refused scheme still carries its
        // 3xx status, so there the library's own message is kept.
        if (response.status != 0 && !IsSuccess(response.status) && !response.refusedScheme) {
            response.error = "HTTP status " + std::to_string(response.status);
        } else if (result != CURLE_OK) {
            response.error = m_errorText[0] ? m_errorText : curl_easy_strerror(result);
        }
        return response;
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    void Configure(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, long{request.maxRedirects});
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.caFile.empty()) {
            Set(CURLOPT_CAINFO, request.caFile.c_str());
            Set(CURLOPT_CAPATH, nullptr);
        }
        // Setting this option replaces the environment's list, hence NoProxyList puts that list
        // back in. The library copies string options, so the temporary may go at once.
        Set(CURLOPT_NOPROXY, NoProxyList().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, long{request.connectTimeoutSeconds});
        Set(CURLOPT_TIMEOUT, long{request.totalTimeoutSeconds});
        // Less than 1 byte a second over the whole stall time ends the transfer; a slow download
        // that keeps moving goes on.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long{request.stallTimeoutSeconds});
        if (!request.userAgent.empty()) Set(CURLOPT_USERAGENT, request.userAgent.c_str());
        for (const std::string& header : request.headers) {
            m_headers.reset(curl_slist_append(m_headers.release(), header.c_str()));
        }
        // Unlike strings, the list is not copied; m_headers has to hold it until the transfer is
        // over.
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        Set(CURLOPT_NOBODY, long{m_callbacks.headOnly});
        // With resumeFrom at 100 this asks for "100-", from that byte to the end.
        if (m_callbacks.resumeFrom > 0) Set(CURLOPT_RANGE, (std::to_string(m_callbacks.resumeFrom) + "-").c_str());
        Set(CURLOPT_ERRORBUFFER, m_errorText);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    // A proxy of the environment cannot reach this machine's loopback addresses.
    static std::string NoProxyList() {
        const char* list = std::getenv("no_proxy");
        if (!list) list = std::getenv("NO_PROXY");
        // The library takes "*" as every host only when it is the whole list, so nothing may be
        // put before it.
        if (list && std::string_view(list) == "*") return list;
        return std::string("127.0.0.0/8,") + (list ? list : "");
    }

    // Returns the transfer's result, or an abort once keepGoing says false. The poll ends early
    // when the socket has work and otherwise after 50 ms, so keepGoing is asked about 20 times a
    // second on an idle line.
    CURLcode Pump() {
        while (!m_callbacks.keepGoing || m_callbacks.keepGoing()) {
            int running = 0;
            if (curl_multi_perform(m_multi.get(), &running) != CURLM_OK) return CURLE_FAILED_INIT;
            int queued = 0;
            // The multi handle holds a single transfer, so the first message is its end. The
            // result is read before Run removes the handle, which would invalidate the message.
            if (const CURLMsg* done = curl_multi_info_read(m_multi.get(), &queued)) return done->data.result;
            curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    static bool IsUntrusted(CURLcode result) {
        return result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CACERT_BADFILE;
    }

    // Announces the reply the first time; false when its body is not wanted.
    bool Start() {
        if (m_started) return true;
        HttpReplyStart start{.status = Status()};
        if (!IsSuccess(start.status)) return false;
        curl_off_t length = -1;
        curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0) start.length = length;
        curl_header* range = nullptr;
        constexpr int kLastRequest = -1;  // after any redirects
        if (curl_easy_header(m_easy.get(), "Content-Range", 0, CURLH_HEADER, kLastRequest, &range) == CURLHE_OK) {
            start.range = ParseContentRange(range->value);
        }
        m_started = true;
        return !m_callbacks.onStart || m_callbacks.onStart(start);
    }

    static size_t Receive(char* data, size_t, size_t size, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        const auto& onData = self.m_callbacks.onData;
        return self.Start() && (!onData || onData(AsBytes({data, size}))) ? size : CURL_WRITEFUNC_ERROR;
    }

    const HttpTransfer& m_callbacks;
    // The library writes here through a bare pointer. Members are destroyed from the last to the
    // first, so the easy handle goes before the header list and this buffer that it uses.
    char m_errorText[CURL_ERROR_SIZE] = {};
    bool m_started = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
};

// Serves HttpGet's requests one after another. Destroying it abandons those that are left.
class Worker {
public:
    ~Worker() {
        {
            // Under the lock, the stop cannot fall between the worker's check of its condition and
            // its sleep, where the wake-up would be lost.
            const std::lock_guard lock(m_mutex);
            m_thread.RequestStop();
        }
        m_wake.notify_one();
    }

    void Add(HttpRequest request, std::function<void(const HttpResponse&)> done) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(request), std::move(done)});
        m_wake.notify_one();
    }

private:
    struct Job {
        HttpRequest request;
        std::function<void(const HttpResponse&)> done;
    };

    void Run(const StopToken& stop) {
        while (auto job = Next(stop)) {
            std::string body;
            const auto keep = [&](std::span<const uint8_t> data) {
                // The chunk that takes the body past 16 MiB is refused, which fails the transfer;
                // the response still gets the text collected so far.
                return body.append(AsText(data)).size() <= kMaxBodySize;
            };
            HttpResponse response =
                PerformHttpTransfer(job->request, {.onData = keep, .keepGoing = [&] { return !stop.StopRequested(); }});
            response.body = std::move(body);
            // The token is checked again on the main thread: a request cancelled after its answer
            // was posted does not call `done`.
            PostToMainThread([stop, done = std::move(job->done), response = std::move(response)] {
                if (!stop.StopRequested()) done(response);
            });
        }
    }

    std::optional<Job> Next(const StopToken& stop) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [&] { return stop.StopRequested() || !m_jobs.empty(); });
        if (stop.StopRequested()) return std::nullopt;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    // Has to stay the last member: the thread uses the others as soon as it starts, and is
    // destroyed before them.
    Thread m_thread{[this](const StopToken& stop) { Run(stop); }};
};

std::mutex g_workerMutex;
std::unique_ptr<Worker> g_worker;

}  // namespace

// Reads "bytes 100-199/200" as first 100, last 199, total 200; with "*" the total stays unset. A
// number too large for 64 bits, a last byte before the first, or text after the total gives
// nothing. The total must exceed the last byte, which counts from 0, so "bytes 0-9/9" is refused.
std::optional<HttpReplyStart::Range> ParseContentRange(std::string_view value) {
    constexpr std::string_view kUnit = "bytes ";
    if (!value.starts_with(kUnit)) return std::nullopt;
    value.remove_prefix(kUnit.size());
    const auto number = [&value](uint64_t& out, std::string_view end) {
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), out);
        value.remove_prefix(rest - value.data());
        if (error != std::errc() || !value.starts_with(end)) return false;
        value.remove_prefix(end.size());
        return true;
    };
    HttpReplyStart::Range range;
    if (!number(range.first, "-") || !number(range.last, "/") || range.last < range.first) return std::nullopt;
    if (value == "*") return range;
    uint64_t total = 0;
    if (!number(total, "") || !value.empty() || total <= range.last) return std::nullopt;
    range.total = total;
    return range;
}

void HttpGet(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    const std::lock_guard lock(g_workerMutex);
    if (!g_worker) g_worker = std::make_unique<Worker>();
    g_worker->Add(std::move(request), std::move(done));
}

void CancelHttpRequests() {
    // Held until the worker is destroyed, so a concurrent HttpGet waits and then starts a fresh
    // worker.
    const std::lock_guard lock(g_workerMutex);
    g_worker.reset();
}

HttpResponse PerformHttpTransfer(const HttpRequest& request, const HttpTransfer& transfer) {
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) return {.error = curl_easy_strerror(setUp)};
    return Transfer(request, transfer).Run();
}

}  // namespace engine
