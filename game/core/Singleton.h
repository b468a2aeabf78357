#pragma once
#include <memory>

namespace Quorvex::Utils {

// One shared T of a plain class, made on first use.
template <typename T> class Singleton {
public:
    static T* Instance()
    {
        if (!singleton) singleton = std::make_unique<T>();
        return singleton.get();
    }
    static T* instance() { return Instance(); }

protected:
    static inline std::unique_ptr<T> singleton;
};

} // namespace Quorvex::Utils
