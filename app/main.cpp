#include <cstdio>

int main()
{
    std::puts("zestrolla: nothing to play yet");
    return 0;
}
