/*
 * Maps one folder to a URL prefix on an HTTP server bound to the loopback address. Bind has to
 * succeed before Serve, which blocks the thread that calls it, and baseUrl gives a usable address
 * only once Bind has stored the port.
 */
#include "tools/content-server/ContentServer.h"

#include <httplib.h>

ContentServer::ContentServer(std::string folder)
    : folder_(std::move(folder)), server_(std::make_unique<httplib::Server>())
{
    server_->set_mount_point("/zestrolla", folder_);
    server_->set_file_extension_and_mimetype_mapping("mp3", "audio/mpeg");
    server_->set_keep_alive_max_count(1); // one file per connection: nothing idle delays a stop
    server_->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::printf("content-server: %s %s -> %d\n", req.method.c_str(), req.path.c_str(), res.status);
        std::fflush(stdout);
    });
}

ContentServer::~ContentServer() = default;

int ContentServer::Bind(int port)
{
    // The first call returns the port it picked and the second only success or failure, so the
    // requested port is stored by hand.
    if (port == 0)
        port_ = server_->bind_to_any_port("127.0.0.1");
    else
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    return port_;
}

void ContentServer::Serve() { server_->listen_after_bind(); }

void ContentServer::Stop() { server_->stop(); }

std::string ContentServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + kFolderPath; }
