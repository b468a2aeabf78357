#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace zs_test {

// Takes an environment variable away for one test and puts it back afterwards (the suite
// gives every test keys in the environment).
class WithoutEnvironment {
public:
    explicit WithoutEnvironment(const char* name) : name_(name)
    {
        if (const char* v = std::getenv(name)) kept_ = v;
        unsetenv(name);
    }
    ~WithoutEnvironment()
    {
        if (kept_) setenv(name_, kept_->c_str(), 1);
    }
    WithoutEnvironment(const WithoutEnvironment&) = delete;
    WithoutEnvironment& operator=(const WithoutEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> kept_;
};

} // namespace zs_test
