#pragma once
#include "engine/event/Event.h"
#include <utility>

// Calls an event only when someone listens.
class SafetyAction {
public:
    template <typename... Params, typename... Given>
    static void SafeInvoke(const engine::Event<Params...>& handler, Given&&... args)
    {
        if (handler.HasHandlers()) handler.Invoke(std::forward<Given>(args)...);
    }
};
