#pragma once
// Counts heap allocations made through operator new in the benchmark program, so a benchmark can report
// allocations per iteration next to its time.

#include <cstddef>

std::size_t HeapAllocationCount();
