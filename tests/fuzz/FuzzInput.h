#pragma once

#include "engine/log/Debug.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zs_fuzz {

// The bytes as text, with the log kept quiet: a target logs on almost every input.
inline std::string QuietText(const std::uint8_t* data, std::size_t size)
{
    static const bool muted = [] {
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::SetCapture(nullptr);
        return true;
    }();
    (void)muted;
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace zs_fuzz
