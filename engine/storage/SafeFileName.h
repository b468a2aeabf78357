#pragma once

#include <string_view>

namespace engine {

// A name that may be joined to a folder or a URL: letters, digits, '_', '-', '.',
// not empty and not starting with '.', so it can never climb out of the folder,
// hide itself or carry a query or a path separator.
class SafeFileName {
public:
    static bool IsValid(std::string_view name);
};

} // namespace engine
