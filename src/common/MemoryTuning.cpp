#include "common/MemoryTuning.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void tuneMemoryForLargeResults()
{
#if defined(__GLIBC__)
    // Freed memory at the top of the heap is kept up to 64 MB; the heap grows
    // in steps of 16 MB; blocks of 32 MB and more get their own mapping, which
    // goes back to the system as soon as they are freed.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}
