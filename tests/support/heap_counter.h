#pragma once

#include <cstddef>

namespace testing {

// The bytes the program holds through operator new, counted by the replacement of the
// global allocation functions in heap_counter.cpp; a test that links that file measures
// what a structure costs as the change across its life.
std::size_t heapBytesInUse();

} // namespace testing
