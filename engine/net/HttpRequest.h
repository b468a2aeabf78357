#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpClient;

// One HTTP GET, driven by the shared transfer loop once per frame; it never blocks.
// The body is kept in memory (Get) or streamed to a file (Download). Every transfer is
// bounded: an answer larger than the size limit fails (at once when its announced length
// is over it), so does one slower than the low-speed limit for too long, one that takes
// longer than the overall limit, and one that receives no byte at all for the stall
// time-out. Dropping the last reference cancels the transfer.
class HttpRequest {
public:
    struct Limits {
        long long maxBytes = 64LL * 1024 * 1024;
        long lowSpeedBytesPerSecond = 1024; // fails when slower than this ...
        long lowSpeedSeconds = 30; // ... for this long
        long totalSeconds = 15 * 60;
    };

    static std::shared_ptr<HttpRequest> Get(const std::string& url);
    // The body goes to `path` as it arrives; a failed transfer leaves no file there.
    static std::shared_ptr<HttpRequest> Download(const std::string& url, const std::string& path);

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    // 0 to 1; stays 0 while the size is unknown, 1 once the transfer succeeded.
    float progress() const;
    bool isDone() const { return done_; }
    // Empty unless the transfer failed (network error, HTTP status 400 and up, stall).
    const std::string& error() const { return error_; }
    bool succeeded() const { return done_ && error_.empty(); }
    long responseCode() const { return responseCode_; }
    std::size_t downloadedBytes() const { return received_; }
    const std::vector<std::uint8_t>& data() const { return body_; }
    std::vector<std::uint8_t> TakeData() { return std::move(body_); }

    void Abort();

    // Seconds without a single received byte after which a transfer fails (default 30).
    static void SetStallTimeout(double seconds);
    static double stallTimeout();
    // The bounds of every transfer started from now on.
    static void SetLimits(const Limits& limits);
    static Limits limits();
    // Advances every transfer; the engine calls it once per frame. waitMs lets a test
    // loop wait for network activity instead of spinning.
    static void PollAll(int waitMs = 0);
    static std::size_t activeCount();

private:
    friend class HttpClient;
    friend struct HttpRequestCallbacks;
    using Clock = std::chrono::steady_clock;

    explicit HttpRequest(std::string url);
    void Start();
    void ApplyLimits();
    std::size_t Receive(const char* data, std::size_t bytes);
    bool CloseFile();
    void DropFile();
    void Finish(int curlCode);
    void Fail(std::string error);
    bool IsStalled(Clock::time_point now) const;
    void NoteActivity();

    std::string url_;
    void* easy_ = nullptr;
    std::vector<std::uint8_t> body_;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::size_t received_ = 0;
    Limits limits_;
    std::string error_;
    std::string refusal_; // why the body was refused midway
    char errorBuffer_[256] = {};
    long responseCode_ = 0;
    long long expectedBytes_ = 0;
    double stallSeconds_ = 30.0;
    Clock::time_point lastActivity_;
    bool done_ = false;
};

} // namespace engine
