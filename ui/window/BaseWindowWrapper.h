#pragma once
// The base between BaseWindow and each window class T: T's one window through Instance.

#include "engine/scene/Ref.h"
#include "framework/singleton/SingletonRegistry.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/WindowMgr.h"

template <typename T>
class BaseWindowWrapper : public BaseWindow {
 public:
  // T's window, made (closed, InitCtrl run) on first use; never opens it. None when T has no usable
  // template.
  static T* Instance() {
    if (!instance_) {
      instance_ = WindowMgr::Instance().GetWindow<T>();
      SingletonRegistry::Track(&ResetInstance);
    }
    return instance_.Get();
  }
  static void OpenWindow() { WindowMgr::Instance().OpenWindow<T>(); }
  // Forgets the window (it stays in the scene).
  static void ResetInstance() { instance_.Reset(); }

 private:
  static inline engine::Ref<T> instance_;
};
