#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"

#include <algorithm>
#include <curl/curl.h>

namespace engine {

namespace {

double g_stallSeconds = 30.0;

// Never trust a server's announced size for more than this up front.
constexpr curl_off_t kMaxReserve = 512LL * 1024 * 1024;

CURL* Easy(void* handle) { return static_cast<CURL*>(handle); }

} // namespace

// libcurl's callbacks, with its own parameter types.
struct HttpRequestCallbacks {
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto* request = static_cast<HttpRequest*>(self);
        const std::size_t bytes = size * count;
        if (request->body_.empty()) {
            curl_off_t length = -1;
            curl_easy_getinfo(Easy(request->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            if (length > 0) request->body_.reserve(static_cast<std::size_t>(std::min<curl_off_t>(length, kMaxReserve)));
        }
        request->body_.insert(request->body_.end(), data, data + bytes);
        request->NoteActivity();
        return bytes;
    }

    static std::size_t OnHeader(char*, std::size_t size, std::size_t count, void* self)
    {
        static_cast<HttpRequest*>(self)->NoteActivity();
        return size * count;
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t)
    {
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

HttpRequest::HttpRequest(std::string url) : url_(std::move(url)), stallSeconds_(g_stallSeconds) { }

HttpRequest::~HttpRequest()
{
    Abort();
    curl_easy_cleanup(Easy(easy_));
}

void HttpRequest::Start()
{
    easy_ = curl_easy_init();
    CURL* easy = Easy(easy_);
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "zestrolla");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequestCallbacks::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpRequestCallbacks::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpRequestCallbacks::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    NoteActivity();
    HttpClient::Instance().Add(*this);
}

float HttpRequest::progress() const
{
    if (succeeded()) return 1.f;
    if (expectedBytes_ <= 0) return 0.f;
    return std::clamp(static_cast<float>(static_cast<double>(body_.size()) / static_cast<double>(expectedBytes_)), 0.f,
                      1.f);
}

void HttpRequest::Abort()
{
    if (done_) return;
    HttpClient::Instance().Remove(*this);
    Fail("aborted");
}

void HttpRequest::Finish(int curlCode)
{
    curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    if (curlCode != CURLE_OK) {
        const std::string detail = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        Fail(detail);
    } else if (responseCode_ >= 400) {
        Fail("HTTP error " + std::to_string(responseCode_));
    } else {
        done_ = true;
    }
}

void HttpRequest::Fail(std::string error)
{
    error_ = error.empty() ? "transfer failed" : std::move(error);
    done_ = true;
}

bool HttpRequest::IsStalled(Clock::time_point now) const
{
    return std::chrono::duration<double>(now - lastActivity_).count() >= stallSeconds_;
}

void HttpRequest::NoteActivity() { lastActivity_ = Clock::now(); }

void HttpRequest::SetStallTimeout(double seconds) { g_stallSeconds = seconds; }

double HttpRequest::stallTimeout() { return g_stallSeconds; }

void HttpRequest::PollAll(int waitMs) { HttpClient::Instance().Poll(waitMs); }

std::size_t HttpRequest::activeCount() { return HttpClient::Instance().activeCount(); }

} // namespace engine
