#pragma once

// Until the continue window exists, a fork hit with lives left is answered as an
// accepted continue: the falling food goes and the run resumes with the rewind.
class ContinueStandIn {
public:
    static void Offer();
};
