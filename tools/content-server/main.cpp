// content-server --root DIR [--port N]
// Serves DIR at http://127.0.0.1:N/zestrolla/ (default port 8765, 0 picks a free one)
// until SIGINT or SIGTERM. The first line on stdout names the address.
#include "tools/content-server/ContentServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

struct Options {
    std::string root;
    int port = 8765;
};

bool Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--root" && hasValue)
            options.root = argv[++i];
        else if (arg == "--port" && hasValue)
            options.port = std::atoi(argv[++i]);
        else
            return false;
    }
    return !options.root.empty() && options.port >= 0 && options.port <= 65535;
}

sigset_t StopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: content-server --root DIR [--port N]\n");
        return 2;
    }
    if (!std::filesystem::is_directory(options.root)) {
        std::fprintf(stderr, "content-server: %s is not a folder\n", options.root.c_str());
        return 1;
    }
    // Block the stop signals before the server threads start, so only sigwait sees them.
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ContentServer server(options.root);
    if (server.Bind(options.port) < 0) {
        std::fprintf(stderr, "content-server: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    std::printf("content-server: serving %s at %s\n", options.root.c_str(), server.baseUrl().c_str());
    std::fflush(stdout);
    std::thread serving([&server] { server.Serve(); });
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    serving.join();
    return 0;
}
