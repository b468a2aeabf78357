#include "engine/audio/AudioLoader.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Mp3Decoder.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kNice = 10;

// The loader's thread and its queue; it starts with the first load and ends with the program,
// failing what is still queued then.
class LoaderThread {
public:
    ~LoaderThread()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Queue(ClipLoadPtr load, AudioLoader::Decode decode)
    {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back({std::move(load), std::move(decode)});
            if (!thread_.joinable())
                thread_ = std::thread([this] {
                    YieldToFrames();
                    Loop();
                });
        }
        wake_.notify_one();
    }

private:
    struct Job {
        ClipLoadPtr load;
        AudioLoader::Decode decode;
    };

    void Loop()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) break;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            Run(job);
        }
        std::lock_guard lock(mutex_);
        for (Job& left : jobs_) left.load->Finish(nullptr, "the game is closing");
        jobs_.clear();
    }

    // A decode takes a core for a tenth of a second or more: on a machine with few cores the
    // frames (and the sound) come first, the decode takes only the time they leave. At nice 10
    // it still kept a core in the frames where it ran, and they took 22 ms instead of 16.7: an
    // idle thread gives the core up the moment a frame's thread wakes. Where idle is refused,
    // nice 10 stays.
    static void YieldToFrames()
    {
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kNice);
        const sched_param none{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
    }

    static void Run(Job& job)
    {
        std::string error;
        AudioClipPtr clip;
        try {
            clip = job.decode(&error);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "an unknown error";
        }
        if (!clip && error.empty()) error = "Audio clip '" + job.load->name() + "' gave no audio";
        job.load->Finish(std::move(clip), std::move(error));
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::thread thread_;
    bool stopping_ = false;
};

LoaderThread& Thread()
{
    static LoaderThread thread;
    return thread;
}

// The loads waiting to be shown, by number (main thread only).
struct Gate {
    bool on = false;
    int next = 0;
    std::vector<std::pair<int, std::weak_ptr<ClipLoad>>> waiting;
};

Gate& Gated()
{
    static Gate gate;
    return gate;
}

} // namespace

void AudioLoader::GateLoads(bool on) { Gated().on = on; }

std::vector<int> AudioLoader::ShowFinished()
{
    std::vector<int> shown;
    std::erase_if(Gated().waiting, [&shown](const auto& entry) {
        const ClipLoadPtr load = entry.second.lock();
        if (load && !load->finished()) return false;
        if (load) {
            load->Show();
            shown.push_back(entry.first);
        }
        return true;
    });
    return shown;
}

void AudioLoader::Show(int number)
{
    std::erase_if(Gated().waiting, [number](const auto& entry) {
        if (entry.first != number) return false;
        if (const ClipLoadPtr load = entry.second.lock()) {
            load->Wait();
            load->Show();
        }
        return true;
    });
}

ClipLoadPtr AudioLoader::Start(std::string name, Decode decode)
{
    auto load = std::make_shared<ClipLoad>(std::move(name));
    const int number = Gated().next++;
    if (Gated().on) {
        load->Gate();
        Gated().waiting.emplace_back(number, load);
    }
    Thread().Queue(load, std::move(decode));
    if (!AudioListener::device()->realTime()) load->Wait();
    return load;
}

ClipLoadPtr AudioLoader::LoadFile(std::string path, std::string name)
{
    const std::string clipName = name;
    // A player's device streams the song (a tenth of the memory); a run on the simulated clock
    // keeps it whole, which costs less time than decoding it a second time as it plays.
    const bool streamed = AudioListener::device()->realTime();
    return Start(clipName, [path = std::move(path), name = std::move(name), streamed](std::string* error) {
        return streamed ? Mp3Decoder::StreamFile(path, name, error) : Mp3Decoder::DecodeFile(path, name, error);
    });
}

} // namespace engine
