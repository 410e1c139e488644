#pragma once
// A pointer-like value computed on first read and kept until disposed; a null result is computed again
// on the next read.

#include <functional>
#include <utility>

namespace Pebblekit {

template <typename T>
class CachedVal {
 public:
  using CachedExpr = std::function<T()>;

  explicit CachedVal(CachedExpr expr) : cachedExpr(std::move(expr)) {}
  virtual ~CachedVal() = default;

  // After Dispose every read gives null.
  const T& Val() {
    if (!_val && cachedExpr) _val = cachedExpr();
    return _val;
  }

  virtual void Dispose() {
    cachedExpr = nullptr;
    _val = T{};
  }

 private:
  T _val{};
  CachedExpr cachedExpr;
};

}  // namespace Pebblekit
