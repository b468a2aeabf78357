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
        if (s_listening) s_calls.push_back(call);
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
        s_calls.clear();
        s_listening = true;
    }
    static void StopListening()
    {
        s_listening = false;
        s_calls.clear();
    }
    static const std::vector<std::string>& calls() { return s_calls; }
    static void Clear() { s_calls.clear(); }

private:
    static inline bool s_listening = false;
    static inline std::vector<std::string> s_calls;
};
