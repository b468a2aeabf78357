#pragma once

#include <memory>
#include <string>

namespace httplib {
class Server;
}

// Serves the files of one folder under "/zestrolla/" on 127.0.0.1 only. Paths that
// leave the folder are refused by the file handler; everything else answers 404.
class ContentServer {
public:
    explicit ContentServer(std::string folder);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port). Returns the port, or -1 on failure.
    int Bind(int port);
    // Serves until Stop() is called from another thread.
    void Serve();
    void Stop();

    static constexpr const char* kFolderPath = "/zestrolla/";
    std::string baseUrl() const;

private:
    std::string folder_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
};
