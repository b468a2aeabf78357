/*
 * Drives the HttpRequest transfers from the engine's frame. A request joins through Add, is
 * advanced by Poll from a frame hook, and leaves the list when it finishes, stalls or is removed.
 * The client stores plain pointers and does not own the requests, so each must leave before it is
 * destroyed; HttpRequest's destructor sees to that by aborting.
 */
#include "engine/net/HttpClient.h"

#include "engine/Engine.h"
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <curl/curl.h>
#include <iterator>
#include <sstream>

namespace engine {

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

} // namespace

HttpClient& HttpClient::Instance()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient()
{
    // libcurl wants the easy handles detached before the multi handle is cleaned up.
    for (HttpRequest* request : active_) curl_multi_remove_handle(Multi(multi_), request->easy_);
    curl_multi_cleanup(Multi(multi_));
}

void HttpClient::Add(HttpRequest& request)
{
    HookIntoEngine();
    curl_multi_add_handle(Multi(multi_), request.easy_);
    active_.push_back(&request);
}

void HttpClient::HookIntoEngine()
{
    if (!hookToken_.expired() || !Engine::Exists()) return;
    auto token = std::make_shared<bool>(true);
    hookToken_ = token;
    // Once this returns only the hook holds the token, so hookToken_ expires when the engine drops
    // the hook.
    Engine::Current().AddFrameHook(FramePhase::Input, [this, token](float) { Poll(0); });
}

void HttpClient::Remove(HttpRequest& request)
{
    if (std::find(active_.begin(), active_.end(), &request) != active_.end()) Detach(request);
}

void HttpClient::Detach(HttpRequest& request)
{
    curl_multi_remove_handle(Multi(multi_), request.easy_);
    active_.erase(std::remove(active_.begin(), active_.end(), &request), active_.end());
}

void HttpClient::Poll(int waitMs)
{
    if (active_.empty()) return;
    if (waitMs > 0) curl_multi_poll(Multi(multi_), nullptr, 0, waitMs, nullptr);
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    // Finished transfers are collected first, so one that completed in this step is not taken for
    // stalled.
    CollectFinished();
    FailStalled();
}

void HttpClient::CollectFinished()
{
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // Copied out before Detach, because removing the handle invalidates the message.
        const int code = message->data.result;
        Detach(*request);
        request->Finish(code);
    }
}

void HttpClient::FailStalled()
{
    const auto now = std::chrono::steady_clock::now();
    // Gathered first because Detach erases from active_, which would upset a loop over it.
    std::vector<HttpRequest*> stalled;
    std::copy_if(active_.begin(), active_.end(), std::back_inserter(stalled),
                 [now](const HttpRequest* request) { return request->IsStalled(now); });
    for (HttpRequest* request : stalled) {
        Detach(*request);
        std::ostringstream reason;
        reason << "no data received for " << request->stallSeconds_ << " s";
        request->Fail(reason.str());
    }
}

} // namespace engine
