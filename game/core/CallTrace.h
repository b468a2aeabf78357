#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// A record of calls between controllers, kept only while someone listens (tests of
// the order in which the game controller drives the others).
class CallTrace {
public:
    static void Record(const std::string& call)
    {
        if (listening_) calls_.push_back(call);
    }
    // "Name(true,false)"
    static std::string Call(const std::string& name, std::initializer_list<bool> args)
    {
        std::string text = name + "(";
        for (bool a : args) text += std::string(text.back() == '(' ? "" : ",") + (a ? "true" : "false");
        return text + ")";
    }
    static void Listen()
    {
        calls_.clear();
        listening_ = true;
    }
    static void StopListening()
    {
        listening_ = false;
        calls_.clear();
    }
    static const std::vector<std::string>& calls() { return calls_; }
    static void Clear() { calls_.clear(); }

private:
    static inline bool listening_ = false;
    static inline std::vector<std::string> calls_;
};
