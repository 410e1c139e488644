#pragma once
// A stand-in park for the switchable features: a fixed income per second and current park, and the wallet.

#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/model/FactoryModes.h"

class FeatureParkStub : public Tidewell::IModeIncome, public Tidewell::IModeFacory {
 public:
  double income = 0.0;
  int parkID = 1;

  void Install() {
    Tidewell::FactoryMgr::Instance().RegIncome(this);
    Tidewell::FactoryMgr::Instance().RegFactory(this);
    Tidewell::CoinMgr::Create();
  }
  void Uninstall() {
    Tidewell::FactoryMgr::Instance().RegIncome(nullptr);
    Tidewell::FactoryMgr::Instance().RegFactory(nullptr);
  }

  double IncomeBasePerSec() override { return income; }
  int mCurFacID() override { return parkID; }
  bool mCanUnlock() override { return false; }
  bool UnlockCurWorld() override { return false; }
};
