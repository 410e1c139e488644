#include "engine/core/RecycledBlocks.h"

#include <array>

namespace engine {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = RecycledBlocks::kLargestRecycled / kGranule;

// A free block holds the link to the next free block of its class.
struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kClasses>& FreeLists() {
  static std::array<FreeBlock*, kClasses> lists{};
  return lists;
}

// Class c holds blocks of (c + 1) * kGranule bytes.
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGranule; }

}  // namespace

void* RecycledBlocks::Take(std::size_t bytes) {
  if (!kRecycles || bytes > kLargestRecycled) return ::operator new(bytes);
  const std::size_t c = ClassOf(bytes);
  FreeBlock*& head = FreeLists()[c];
  if (FreeBlock* block = head) {
    head = block->next;
    return block;
  }
  return ::operator new((c + 1) * kGranule);
}

void RecycledBlocks::Give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (!kRecycles || bytes > kLargestRecycled) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = FreeLists()[ClassOf(bytes)];
  head = ::new (block) FreeBlock{head};
}

}  // namespace engine
