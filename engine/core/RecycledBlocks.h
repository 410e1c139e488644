#pragma once
// Memory for the small objects a game makes and drops all the time (tweens, routines, their tokens and
// paths). A freed block goes onto a list by its size class and is handed out again, so a game in its
// steady state stops asking the heap. Blocks are kept for the life of the program; single-threaded, like
// the frame loop. Under AddressSanitizer every block comes from the heap, so misuse is still caught.

#include <cstddef>
#include <new>

namespace engine {

class RecycledBlocks {
 public:
  // Blocks larger than this come from the heap and go back to it.
  static constexpr std::size_t kLargestRecycled = 2048;
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kRecycles = false;
#else
  static constexpr bool kRecycles = true;
#endif

  static void* Take(std::size_t bytes);
  // `bytes` is the size the block was taken with.
  static void Give(void* block, std::size_t bytes) noexcept;
};

// An allocator over the recycled blocks, for containers and shared pointers.
template <typename T>
struct RecyclingAllocator {
  using value_type = T;

  RecyclingAllocator() = default;
  template <typename U>
  RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators must

  T* allocate(std::size_t n) { return static_cast<T*>(RecycledBlocks::Take(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { RecycledBlocks::Give(block, n * sizeof(T)); }

  template <typename U>
  friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator<U>&) noexcept {
    return true;
  }
};

}  // namespace engine
