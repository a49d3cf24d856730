#pragma once

// Keeps the allocator from handing memory back to the system after every
// large result.  An account of 20,000 movements or a search of 100,000 rows
// is built from hundreds of thousands of small blocks; when it is freed the
// C library would shrink the heap at once, and the next result of the same
// size would fault every page in again and sort the freed blocks anew.  With
// this the freed memory stays for the next result (up to a bound), and only
// very large single blocks are mapped separately.  Called once at start-up,
// before the first large result.
void tuneMemoryForLargeResults();
