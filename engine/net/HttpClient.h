#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class HttpRequest;

// The one libcurl multi handle every request runs on, advanced once per frame.
class HttpClient {
public:
    static HttpClient& Instance();

    void Add(HttpRequest& request);
    void Remove(HttpRequest& request);
    void Poll(int waitMs);
    std::size_t activeCount() const { return active_.size(); }

private:
    HttpClient();
    ~HttpClient();
    void CollectFinished();
    void FailStalled();
    void Detach(HttpRequest& request);
    void HookIntoEngine();

    void* multi_ = nullptr;
    std::vector<HttpRequest*> active_;
    // Alive as long as the frame hook of the running engine is: a new engine (each test
    // makes its own) gets a hook of its own on the next request.
    std::weak_ptr<bool> hookToken_;
};

} // namespace engine
