#include "engine/audio/Mp3Decoder.h"
#include "tests/fuzz/FuzzTarget.h"

// Any bytes as a song: a clip or an error, within the decoding limit.
ZS_FUZZ_TARGET(Mp3Decode)
{
    static const bool limited = [] {
        engine::Mp3Decoder::SetMaxSeconds(60.0);
        return true;
    }();
    (void)limited;
    std::string error;
    const auto clip = engine::Mp3Decoder::Decode({data, size}, "fuzz", &error);
    if (!clip && error.empty()) __builtin_trap(); // a refusal always says why
    return 0;
}
