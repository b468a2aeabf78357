#pragma once

// Until the continue window exists, a fork hit with lives left is answered as an
// accepted continue: the falling food goes and the run resumes with the rewind.
class ContinueStandIn {
public:
    static void Offer();
    static int offers() { return s_offers; }
    static void ResetCount() { s_offers = 0; }

private:
    static inline int s_offers = 0;
};
