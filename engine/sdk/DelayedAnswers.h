#pragma once
#include <functional>
#include <vector>

namespace engine {

class Engine;

// What a local stand-in for an outside service has still to answer: each answer goes out on
// the main thread at the start of the first frame at or after its time (unscaled frame
// clock), in the order the answers were made. Answers made while answering wait for a later frame.
class DelayedAnswers {
public:
    DelayedAnswers();
    ~DelayedAnswers();
    DelayedAnswers(const DelayedAnswers&) = delete;
    DelayedAnswers& operator=(const DelayedAnswers&) = delete;

    void Later(double seconds, std::function<void()> deliver);
    void Pump(double now);
    static double Now();

private:
    struct Pending {
        double due;
        long seq;
        std::function<void()> deliver;
    };
    std::vector<Pending> pending_;
    long seq_ = 0;
    Engine* engine_ = nullptr;
    int hook_ = 0;
};

} // namespace engine
