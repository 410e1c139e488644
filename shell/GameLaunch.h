#pragma once
// The game's launcher: the feature switches, the game's tables, managers and first windows, and the
// designer-tuned numbers and template names the park model reads through Instance.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "shell/Launch.h"
#include "shell/SpriteDicts.h"

namespace Tidewell {

class GameLaunch : public Launch<GameLaunch> {
 public:
  // The templates a list falls back to when it is empty.
  static constexpr std::string_view kDefaultCustomer = "Customer";
  static constexpr std::string_view kDefaultCashier = "Cashier";

  static constexpr int kDefaultUnlockSecondLV = 10;
  static constexpr float kDefaultQuerySecs = 3.0f;
  static constexpr float kDefaultQuerySecsByLV = 0.4f;

  // A block's second seat arrives when a level-up reaches this level.
  int mUnlockSecondLV = kDefaultUnlockSecondLV;
  // Gate time: mQuerySecs - mQuerySecsByLV x min(5, attendant speed level) seconds.
  float mQuerySecs = kDefaultQuerySecs;
  float mQuerySecsByLV = kDefaultQuerySecsByLV;
  // Visitor templates, drawn uniformly per request.
  std::vector<std::string> mCustomers = {"Customer"};
  // Attendant templates: entry 0 for a park's first attendant, entry 1 for every other one.
  std::vector<std::string> mCashiers = {"Cashier"};
  // Camera bounds per park, entry Index - 1.
  std::vector<engine::Vec3> CameraHighest;
  std::vector<engine::Vec3> CameraLowest;
  // Icons of task kinds and block types; mDefaultSprite stands in for a kind the maps lack.
  const engine::Sprite* mDefaultSprite = nullptr;
  TaskType2SpriteDict mTaskType2SpriteDict;
  ProduceType2SpriteDict mProduceType2SpriteDict;

  void BindFields(engine::TemplateFields& fields);

  // A visitor template name drawn uniformly from mCustomers; kDefaultCustomer (with an error) when it is
  // empty.
  std::string RandomCustomer() const;
  // The template of a park's first attendant (first true) or of any other; a missing entry falls back to
  // the last one with an error, and an empty list gives kDefaultCashier.
  std::string CashierTemplate(bool first) const;

  // The park model's tuning: the launcher's fields, or their defaults while there is no launcher.
  static int UnlockSecondLV();
  static float QuerySecs();
  static float QuerySecsByLV();
  // The camera bounds of the park with this Index (1 to N); none, with an error, when the scene has no
  // entry for it.
  std::optional<engine::Vec3> CameraHighestOf(int parkIndex) const;
  std::optional<engine::Vec3> CameraLowestOf(int parkIndex) const;
  const engine::Sprite* SpriteOfTaskType(TaskType taskType) const;
  const engine::Sprite* SpriteOfProduceType(ProducerType producerType) const;

 protected:
  void OnPreInit() override;
  void OnProcessRefDatas(std::vector<engine::Routine>& routines) override;
  void OnInitLogic() override;
  void OnLogicUpdate() override;

 private:
  // Checks the park, skin and shop tables once they have loaded.
  engine::Routine CheckParkTables();
  // The debug entries of the park: every block of the current park to its maximum, and no coins.
  void RegParkCommands();
};

inline const engine::ComponentRegistrar<GameLaunch> registerGameLaunch;

}  // namespace Tidewell
