// HTTPS with the certificate and host always verified, also after a redirect. No other scheme is spoken.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string userAgent;
    std::string caFile;  // the trusted authorities; the system's when empty
    int connectTimeoutSeconds = 30;
    int stallTimeoutSeconds = 60;  // gives up when nothing arrives for this long
    int totalTimeoutSeconds = 0;   // 0 for no limit
    int maxRedirects = 5;
};

struct HttpResponse {
    bool succeeded = false;      // the transfer ended well, with a 2xx status
    bool refusedScheme = false;  // the address, or a redirect, was not https
    bool untrustedPeer = false;  // the server's certificate or name did not pass, or there was nothing to trust
    int status = 0;
    std::string body;
    std::string error;
};

// Fetches in the background and calls `done` on the render thread. Any thread may call this.
void HttpGet(HttpRequest request, std::function<void(const HttpResponse&)> done);

// Abandons every request of HttpGet that has not been answered, and waits for the worker. For shutdown.
void CancelHttpRequests();

struct HttpReplyStart {
    int status = 0;
    std::optional<uint64_t> length;  // of this reply's body, when the server announces it
    // Of a partial reply: "Content-Range: bytes first-last/total", the total when it is known.
    struct Range {
        uint64_t first = 0, last = 0;
        std::optional<uint64_t> total;
    };
    std::optional<Range> range;
};

// Nothing when the value is not a range of bytes.
std::optional<HttpReplyStart::Range> ParseContentRange(std::string_view value);

struct HttpTransfer {
    bool headOnly = false;
    uint64_t resumeFrom = 0;  // asks for the range from this byte on; the status tells whether it was granted
    // Each may be null, and returns false to stop the transfer. Only a 2xx reply reaches onStart and onData.
    std::function<bool(const HttpReplyStart&)> onStart;
    std::function<bool(std::span<const uint8_t>)> onData;
    std::function<bool()> keepGoing;  // asked several times a second
};

// Runs one transfer on the calling thread. The body goes to `transfer.onData`, not into the response.
HttpResponse PerformHttpTransfer(const HttpRequest& request, const HttpTransfer& transfer);

}  // namespace engine
