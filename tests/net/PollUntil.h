#pragma once

#include "engine/net/HttpRequest.h"

namespace zs_test {

// Drives the transfers until the condition holds, waiting on network activity
// between polls; bounded so a broken transfer fails the test instead of hanging it.
template <typename Condition> bool PollUntil(Condition condition, int maxPolls = 1500)
{
    for (int i = 0; i < maxPolls && !condition(); ++i) engine::HttpRequest::PollAll(20);
    return condition();
}

} // namespace zs_test
