/*
 * Checks that a freed block is reused within its size class, and that standard containers and
 * shared pointers work on the allocator built on top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/RecycledBlocks.h"

namespace {

using engine::RecycledBlocks;

TEST(RecycledBlocks, AFreedBlockIsHandedOutAgainForAnySizeOfItsClass) {
  if (!RecycledBlocks::kRecycles) GTEST_SKIP() << "every block comes from the heap under AddressSanitizer";
  void* first = RecycledBlocks::Take(40);
  RecycledBlocks::Give(first, 40);
  // 33 and 40 bytes share a class while 64 belongs to another. Each block is given back with the
  // size it was last taken with.
  void* again = RecycledBlocks::Take(33);
  EXPECT_EQ(again, first);
  // Another class keeps its own blocks.
  void* other = RecycledBlocks::Take(64);
  EXPECT_NE(other, first);
  RecycledBlocks::Give(again, 33);
  RecycledBlocks::Give(other, 64);
}

TEST(RecycledBlocks, ContainersAndSharedPointersRunOnTheAllocator) {
  std::vector<int, engine::RecyclingAllocator<int>> values;
  for (int i = 0; i < 1000; ++i) values.push_back(i);  // grows past the largest recycled block
  EXPECT_EQ(values[999], 999);
  // Puts the vector object and its reference counts in one allocated block; the arguments make
  // three elements of 7.
  const auto shared = std::allocate_shared<std::vector<int>>(engine::RecyclingAllocator<std::vector<int>>{}, 3, 7);
  const std::weak_ptr<std::vector<int>> watch = shared;
  EXPECT_EQ(shared->at(2), 7);
  EXPECT_FALSE(watch.expired());
}

}  // namespace
