#pragma once
// Counts heap allocations made through operator new (plain and over-aligned) in the benchmark program, so
// a benchmark can report allocations per iteration next to its time. What C libraries take with malloc
// themselves (SQLite writing a save file, say) is not counted.

#include <cstddef>

std::size_t HeapAllocationCount();
