#pragma once
// A sub-view that follows its window's open and close.

class IUILifecyle {
 public:
  virtual ~IUILifecyle() = default;
  virtual void OnPreOpen() = 0;
  virtual void InitMsg() = 0;
  virtual void ClearMsg() = 0;
  virtual void OnPreClose() = 0;
  virtual void DestroyUI() = 0;
};
