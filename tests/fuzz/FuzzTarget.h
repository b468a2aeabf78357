#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// One fuzz target: a function fed arbitrary bytes that must never crash, hang or leak.
// Built with libFuzzer it is the program's entry; in the test suite it joins the table
// the kept crash inputs are replayed through.
namespace zs_fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

inline std::map<std::string, Target>& Targets()
{
    static std::map<std::string, Target> targets;
    return targets;
}

inline bool Register(const char* name, Target target)
{
    Targets()[name] = target;
    return true;
}

} // namespace zs_fuzz

#ifdef ZS_FUZZ_ENTRY
#define ZS_FUZZ_HOOK(name)                                                                                             \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return name(data, size); }
#else
#define ZS_FUZZ_HOOK(name) [[maybe_unused]] static const bool name##Registered = zs_fuzz::Register(#name, &name);
#endif

#define ZS_FUZZ_TARGET(name)                                                                                           \
    static int name(const std::uint8_t* data, std::size_t size);                                                       \
    ZS_FUZZ_HOOK(name)                                                                                                 \
    static int name(const std::uint8_t* data, std::size_t size)
