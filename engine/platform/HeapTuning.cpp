#include "engine/platform/HeapTuning.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void HeapTuning::KeepLargeBlocksApart()
{
#if defined(__GLIBC__)
    // Setting the size also turns the raising off.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

void HeapTuning::GiveBackFree()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine
