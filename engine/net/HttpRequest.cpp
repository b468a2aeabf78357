/*
 * Carries one HTTP GET to its outcome, keeping the body in memory or writing it to a file. Start
 * prepares a libcurl handle and passes the request to HttpClient; from then on callbacks feed
 * Receive and refresh the activity time, and the client ends the request through Finish or Fail.
 * done_ marks the end, error_ says what went wrong, and a failed download has its file removed.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/CurlSafety.h"
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <curl/curl.h>
#include <unistd.h>

namespace engine {

namespace {

double g_stallSeconds = 30.0;
HttpRequest::Limits g_limits;

// Never trust a server's announced size for more than this up front.
constexpr curl_off_t kMaxReserve = 16LL * 1024 * 1024;

// Only whole mebibytes are shortened, so the text stays exact: 10485760 gives "10 MiB", 1500000
// gives "1500000 bytes".
std::string SizeText(long long bytes)
{
    return bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " MiB"
                                      : std::to_string(bytes) + " bytes";
}

CURL* Easy(void* handle) { return static_cast<CURL*>(handle); }

} // namespace

// libcurl's callbacks, with its own parameter types.
struct HttpRequestCallbacks {
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        return static_cast<HttpRequest*>(self)->Receive(data, size * count);
    }

    static std::size_t OnHeader(char*, std::size_t size, std::size_t count, void* self)
    {
        static_cast<HttpRequest*>(self)->NoteActivity();
        return size * count;
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t)
    {
        // The total is 0 while the size is unknown; skipping it keeps the last known value.
        if (total > 0) static_cast<HttpRequest*>(self)->expectedBytes_ = total;
        return 0;
    }
};

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url)
{
    std::shared_ptr<HttpRequest> request(new HttpRequest(url));
    request->Start();
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Download(const std::string& url, const std::string& path)
{
    std::shared_ptr<HttpRequest> request(new HttpRequest(url));
    request->file_ = std::fopen(path.c_str(), "wb");
    if (request->file_ == nullptr) {
        request->Fail("cannot create " + path);
        return request;
    }
    // Set only once the file is open: DropFile deletes what path_ names, so a failed open must
    // leave it empty.
    request->path_ = path;
    request->Start();
    return request;
}

// The defaults are copied here, so changing them later affects only new requests.
HttpRequest::HttpRequest(std::string url) : url_(std::move(url)), limits_(g_limits), stallSeconds_(g_stallSeconds) { }

HttpRequest::~HttpRequest()
{
    // Takes an unfinished request off the client's list while its pointer is still valid.
    Abort();
    curl_easy_cleanup(Easy(easy_));
}

// The size limit holds whatever the server announced; a refusal ends the transfer.
std::size_t HttpRequest::Receive(const char* data, std::size_t bytes)
{
    NoteActivity();
    // With a limit of 100 and 90 bytes received, a piece of 10 is taken and one of 11 refused.
    // Returning 0 makes libcurl stop with a write error, and refusal_ keeps the real reason for
    // Finish.
    if (limits_.maxBytes > 0 && static_cast<long long>(received_ + bytes) > limits_.maxBytes) {
        refusal_ = "the answer is larger than the limit of " + SizeText(limits_.maxBytes);
        return 0;
    }
    if (file_ != nullptr) {
        if (std::fwrite(data, 1, bytes, file_) != bytes) {
            refusal_ = "cannot write " + path_ + " (no space left?)";
            return 0;
        }
    } else {
        if (body_.empty()) {
            curl_off_t length = -1;
            curl_easy_getinfo(Easy(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            // An unknown length is -1 and reserves nothing; the vector can still grow past the
            // reserve.
            if (length > 0) body_.reserve(static_cast<std::size_t>(std::min<curl_off_t>(length, kMaxReserve)));
        }
        body_.insert(body_.end(), data, data + bytes);
    }
    received_ += bytes;
    return bytes;
}

void HttpRequest::ApplyLimits()
{
    CURL* easy = Easy(easy_);
    if (limits_.maxBytes > 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    // libcurl gives up when the speed stays under the limit for that many seconds, so zero in
    // either value leaves the check off.
    if (limits_.lowSpeedBytesPerSecond > 0 && limits_.lowSpeedSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSecond);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits_.lowSpeedSeconds);
    }
    if (limits_.totalSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits_.totalSeconds);
}

bool HttpRequest::CloseFile()
{
    if (file_ == nullptr) return true;
    // A full disk may show only when buffered data is flushed, so this result counts. The close
    // runs even after a failed flush, or the file would stay open.
    const bool ok = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok && closed;
}

void HttpRequest::DropFile()
{
    if (path_.empty()) return;
    CloseFile();
    std::remove(path_.c_str());
}

void HttpRequest::Start()
{
    easy_ = curl_easy_init();
    CURL* easy = Easy(easy_);
    SetSafeTransferOptions(easy, url_.c_str());
    // CollectFinished reads this pointer to get from a handle back to its request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequestCallbacks::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpRequestCallbacks::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpRequestCallbacks::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    ApplyLimits();
    // Starts the stall clock now, so a server that never answers is caught too.
    NoteActivity();
    HttpClient::Instance().Add(*this);
}

float HttpRequest::progress() const
{
    if (succeeded()) return 1.f;
    // An unknown size shows as 0 until success gives 1; with a known one, 512 of 2048 bytes gives
    // 0.25.
    if (expectedBytes_ <= 0) return 0.f;
    return std::clamp(static_cast<float>(static_cast<double>(received_) / static_cast<double>(expectedBytes_)), 0.f,
                      1.f);
}

void HttpRequest::Abort()
{
    if (done_) return;
    // Removed first, so no callback can write to the file that Fail then closes and deletes.
    HttpClient::Instance().Remove(*this);
    Fail("aborted");
}

void HttpRequest::Finish(int curlCode)
{
    curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    // The refusal goes first because libcurl reports it as a mere write error. The file is closed
    // last, as the final condition for success.
    if (!refusal_.empty()) {
        Fail(refusal_);
    } else if (curlCode == CURLE_FILESIZE_EXCEEDED) {
        Fail("the announced size is larger than the limit of " + SizeText(limits_.maxBytes));
    } else if (curlCode != CURLE_OK) {
        const std::string detail = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        Fail(detail);
    } else if (responseCode_ >= 400) {
        Fail("HTTP error " + std::to_string(responseCode_));
    } else if (!CloseFile()) {
        Fail("cannot write " + path_ + " (no space left?)");
    } else {
        done_ = true;
    }
}

void HttpRequest::Fail(std::string error)
{
    error_ = error.empty() ? "transfer failed" : std::move(error);
    done_ = true;
    DropFile();
}

bool HttpRequest::IsStalled(Clock::time_point now) const
{
    // Equality counts, so a timeout of 0 fails whatever is still running at the next poll.
    return std::chrono::duration<double>(now - lastActivity_).count() >= stallSeconds_;
}

void HttpRequest::NoteActivity() { lastActivity_ = Clock::now(); }

void HttpRequest::SetStallTimeout(double seconds) { g_stallSeconds = seconds; }

double HttpRequest::stallTimeout() { return g_stallSeconds; }

void HttpRequest::SetLimits(const Limits& limits) { g_limits = limits; }

HttpRequest::Limits HttpRequest::limits() { return g_limits; }

void HttpRequest::PollAll(int waitMs) { HttpClient::Instance().Poll(waitMs); }

std::size_t HttpRequest::activeCount() { return HttpClient::Instance().activeCount(); }

} // namespace engine
