/*
 * Runs one HTTP request from start to end on a fresh libcurl handle while the caller waits. Get
 * and Post prepare the handle, then share Perform, which sets the common options, collects the
 * answer and turns a transfer error or a status outside 200 to 299 into a failure with a reason.
 */
#include "engine/net/BlockingHttp.h"
#include "engine/net/CurlSafety.h"
#include <memory>

namespace engine {

namespace {
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    // Any count other than the one offered makes libcurl stop with a write error.
    return size * count;
}

// Runs a prepared exchange; the answer's body lands in *body.
bool Perform(CURL* easy, const std::string& url, long timeoutSeconds, std::string* body, std::string* error)
{
    char reason[CURL_ERROR_SIZE] = {};
    SetSafeTransferOptions(easy, url.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, reason);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, body);
    const CURLcode code = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        // libcurl may leave the buffer empty; the generic text for the code stands in then.
        if (error) *error = reason[0] ? reason : curl_easy_strerror(code);
        return false;
    }
    // libcurl counts an answer such as 404 as a completed transfer, so the status needs its own
    // check.
    if (status < 200 || status >= 300) {
        if (error) *error = "HTTP status " + std::to_string(status);
        return false;
    }
    return true;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
} // namespace

std::optional<std::string> BlockingHttp::Get(const std::string& url, long timeoutSeconds, std::string* error)
{
    EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
    std::string body;
    if (!Perform(easy.get(), url, timeoutSeconds, &body, error)) return std::nullopt;
    return body;
}

bool BlockingHttp::Post(const std::string& url, const std::string& body, const std::string& contentType,
                        long timeoutSeconds, std::string* error)
{
    EasyHandle easy(curl_easy_init(), &curl_easy_cleanup);
    const std::string header = "Content-Type: " + contentType;
    curl_slist* headers = curl_slist_append(nullptr, header.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, body.c_str());
    // With an explicit size, a body containing NUL bytes is sent whole. libcurl does not copy the
    // body, which must live until Perform returns.
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    std::string answer;
    const bool ok = Perform(easy.get(), url, timeoutSeconds, &answer, error);
    // libcurl only borrows the list, so it is freed after the transfer.
    curl_slist_free_all(headers);
    return ok;
}

} // namespace engine
