#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zs_test {

// A real HTTP server on 127.0.0.1 (ephemeral port) for network tests, with the faults
// the game has to survive:
//   /zestrolla/<name>        the bytes put there with Put, 404 for anything else; a file
//                            put as gated is sent one chunk per Release(), so with no
//                            release it is a server that stalls
//   /fault/cut/<n>[.mp3]     announces n bytes, sends half of them and hangs up
//   /fault/status/<code>     answers with that status and a short body
//   /fault/endless[.mp3]     a body that never ends (chunked, no length)
//   /fault/announce/<n>      announces n bytes and sends a few of them, then hangs up
//   /fault/trickle[.mp3]     one byte every 50 ms, for ever
class LocalHttpServer {
public:
    static constexpr std::size_t kChunk = 1000;

    LocalHttpServer()
    {
        Route();
        server_.set_keep_alive_max_count(1); // no idle connection holds up the shutdown
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~LocalHttpServer()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        gate_.notify_all();
        server_.stop();
        thread_.join();
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::string songsUrl() const { return base() + "zestrolla/"; }

    void Put(const std::string& name, std::vector<std::uint8_t> bytes, bool gated = false)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[name] = {std::move(bytes), gated};
    }

    void Release(int chunks = 1)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ += chunks;
        }
        gate_.notify_all();
    }

    int requestCount() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // A port where nothing listens: the system hands out a free one, the socket is
    // closed again without listening, so a connection there is refused.
    static int ClosedPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    static std::vector<std::uint8_t> Pattern(std::size_t size, unsigned seed = 1)
    {
        std::vector<std::uint8_t> bytes(size);
        std::uint32_t state = seed * 2654435761u + 1;
        for (auto& b : bytes) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<std::uint8_t>(state >> 24);
        }
        return bytes;
    }

private:
    void Route()
    {
        server_.Get(R"(/zestrolla/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++requests_;
            const auto found = files_.find(req.matches[1].str());
            if (found == files_.end()) {
                res.status = 404;
                res.set_content("not here", "text/plain");
                return;
            }
            const auto bytes = std::make_shared<std::string>(found->second.bytes.begin(), found->second.bytes.end());
            if (!found->second.gated) {
                res.set_content(*bytes, "audio/mpeg");
                return;
            }
            res.set_content_provider(bytes->size(), "audio/mpeg",
                                     [this, bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         return SendGatedChunk(*bytes, offset, sink);
                                     });
        });
        server_.Get(R"(/fault/cut/(\d+)(?:\.mp3)?)", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t size = std::stoul(req.matches[1].str());
            res.set_content_provider(size, "audio/mpeg", [size](std::size_t, std::size_t, httplib::DataSink& sink) {
                const std::string half(size / 2, 'x');
                sink.write(half.data(), half.size());
                return false; // hang up with the rest unsent
            });
        });
        server_.Get(R"(/fault/endless(?:\.mp3)?)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("audio/mpeg", [this](std::size_t, httplib::DataSink& sink) {
                const std::string block(64 * 1024, 'x');
                return !stopping_ && sink.write(block.data(), block.size());
            });
        });
        server_.Get(R"(/fault/announce/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t size = std::stoull(req.matches[1].str());
            res.set_content_provider(size, "audio/mpeg", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("xxxx", 4);
                return false;
            });
        });
        server_.Get(R"(/fault/trickle(?:\.mp3)?)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("audio/mpeg", [this](std::size_t, httplib::DataSink& sink) {
                std::unique_lock<std::mutex> lock(mutex_);
                gate_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_.load(); });
                lock.unlock();
                return !stopping_ && sink.write("x", 1);
            });
        });
        server_.Get(R"(/fault/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1].str());
            res.set_content("status body", "text/plain");
        });
    }

    bool SendGatedChunk(const std::string& bytes, std::size_t offset, httplib::DataSink& sink)
    {
        const int chunkIndex = static_cast<int>(offset / kChunk);
        std::unique_lock<std::mutex> lock(mutex_);
        gate_.wait(lock, [&] { return stopping_ || released_ > chunkIndex; });
        if (stopping_) return false;
        lock.unlock();
        return sink.write(bytes.data() + offset, std::min(kChunk, bytes.size() - offset));
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable gate_;
    struct Served {
        std::vector<std::uint8_t> bytes;
        bool gated = false;
    };
    std::map<std::string, Served> files_;
    int released_ = 0;
    int requests_ = 0;
    std::atomic<bool> stopping_ = false;
};

} // namespace zs_test
