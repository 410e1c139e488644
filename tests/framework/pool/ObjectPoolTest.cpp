/*
 * Checks a pool that hands out copies of scene templates and takes them back for reuse, together
 * with the template list asset and the timed effect built around it. The fixture writes small JSON
 * templates to a temporary asset root and initialises the shared pool, and tests then follow
 * single objects through Get and Recycle by comparing pointers. Idle objects are counted under the
 * copy's name, such as "FxFly(Clone)". The Player is needed only where game time has to pass.
 */
#include <gtest/gtest.h>

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/FrameworkTest.h"
#include "framework/pool/DelayClearModel.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ResUsed.h"
#include "support/AssetRoot.h"

namespace {

// Asks the pool for a trail of its own as it wakes.
class TrailedFx : public engine::Component {
 public:
  // This runs while the pool is still busy with the request that creates the owner, so it makes a
  // nested request for a different template.
  void OnWake() override { trail = ObjectPool::Instance().Get("Particle", "Trail", &sceneObject(), true); }
  engine::SceneObject* trail = nullptr;
};
// Registers the type under the name that the FxTrailed template uses in its components list.
const engine::ComponentRegistrar<TrailedFx> registerTrailedFx("Test.TrailedFx");

class ObjectPoolTest : public FrameworkTest {
 protected:
  ObjectPoolTest() {
    assets.Write("Particle/FxFly.json", R"({"name": "FxFly", "position": [0, 5, 0], "children": [{"name": "Icon"}]})");
    assets.Write("Particle/Trail.json", R"({"name": "Trail"})");
    assets.Write("Particle/FxTrailed.json", R"({"name": "FxTrailed", "components": [{"type": "Test.TrailedFx"}]})");
    pool.Init();
  }
  // The body runs before the members are destroyed, so the engine state is reset while the asset
  // root and the player still exist.
  ~ObjectPoolTest() override { engine::StaticResets::ResetAll(); }

  testsupport::AssetRoot assets{"pool"};
  ObjectPool& pool = ObjectPool::Instance();
  engine::Player player;
};

TEST_F(ObjectPoolTest, RequestsMakeCopiesAndAGivenBackObjectComesBackActive) {
  engine::SceneObject* first = pool.Get("Particle/FxFly", nullptr, false);
  engine::SceneObject* second = pool.Get("Particle/FxFly", nullptr, false);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->name(), "FxFly(Clone)");
  EXPECT_EQ(second->name(), "FxFly(Clone)");
  // With no parent given, a new copy hangs under the pool's own root object.
  EXPECT_EQ(first->parent(), pool.PoolTrans());
  EXPECT_EQ(pool.PoolTrans()->name(), "Pool");
  EXPECT_EQ(first->localPosition(), engine::Vec3(0, 5, 0)) << "the template's local placement";

  EXPECT_EQ(pool.Recycle(first, true), first);
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_EQ(pool.IdleCount("FxFly(Clone)"), 1u);
  // The short name alone, and a folder form, find the same idle objects.
  EXPECT_EQ(pool.Get("FxFly", nullptr, false), first);
  EXPECT_TRUE(first->IsActiveSelf());
  pool.Recycle(first, true);
  // No template was written under Other/Folder, so the idle object can only have been found by its
  // short name.
  EXPECT_EQ(pool.Get("Other/Folder", "FxFly", nullptr, false), first);
}

TEST_F(ObjectPoolTest, AnObjectWhoseComponentAsksThePoolAsItWakesKeepsItsOwnName) {
  // Waking the copy triggers the request for Trail before this call returns. The outer object must
  // still be named and filed as FxTrailed, not under the inner name.
  engine::SceneObject* fx = pool.Get("Particle", "FxTrailed", nullptr, false);
  ASSERT_TRUE(fx);
  EXPECT_EQ(fx->name(), "FxTrailed(Clone)");
  const TrailedFx* trailed = fx->GetComponent<TrailedFx>();
  ASSERT_TRUE(trailed && trailed->trail);
  EXPECT_EQ(trailed->trail->name(), "Trail(Clone)");
  pool.Recycle(fx, true);
  EXPECT_EQ(pool.IdleCount("FxTrailed(Clone)"), 1u);
  EXPECT_EQ(pool.Get("Particle/FxTrailed", nullptr, false), fx);
}

TEST_F(ObjectPoolTest, IdleObjectsGoOutLastGivenBackFirstAndDestroyedOnesNever) {
  engine::SceneObject* a = pool.Get("Particle/FxFly", nullptr, false);
  engine::SceneObject* b = pool.Get("Particle/FxFly", nullptr, false);
  engine::SceneObject* c = pool.Get("Particle/FxFly", nullptr, false);
  // Given back in the order a, b, c, the objects come out again from the end: first c, then b.
  for (engine::SceneObject* o : {a, b, c}) pool.Recycle(o, true);
  EXPECT_EQ(pool.Get("Particle/FxFly", nullptr, false), c);
  EXPECT_EQ(pool.Get("Particle/FxFly", nullptr, false), b);
  pool.Recycle(c, true);
  pool.Recycle(b, true);

  // The idle objects are now a, c, b, with b next to go out. Once it is destroyed it no longer
  // counts and is skipped, so c comes next.
  b->Destroy();
  EXPECT_EQ(pool.IdleCount("FxFly(Clone)"), 2u);
  EXPECT_EQ(pool.Get("Particle/FxFly", nullptr, false), c);
  c->Destroy();
  // The memory of b and c is released here, so the pool may no longer look at either of them when
  // it serves the next request.
  engine::Scene::FreeDestroyed();
  EXPECT_EQ(pool.Get("Particle/FxFly", nullptr, false), a);
  // Nothing idle is left, so this has to be a new copy. It is compared with a only, because the
  // address of a freed object may be used again.
  engine::SceneObject* fresh = pool.Get("Particle/FxFly", nullptr, false);
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->IsDestroyed());
  EXPECT_NE(fresh, a);
}

TEST_F(ObjectPoolTest, GivingBackTwiceFilesOnceAndNullOrDestroyedIsIgnoredWithAWarning) {
  engine::SceneObject* o = pool.Get("Particle/FxFly", nullptr, false);
  pool.Recycle(o, true);
  // The object is already idle, so a second return is ignored, whatever its flag says.
  pool.Recycle(o, false);
  EXPECT_EQ(pool.IdleCount("FxFly(Clone)"), 1u);
  EXPECT_EQ(pool.Get("Particle/FxFly", nullptr, false), o);
  // If the object had been filed twice, this request would hand the same pointer to a second user.
  EXPECT_NE(pool.Get("Particle/FxFly", nullptr, false), o) << "handed out once";

  engine::LogCapture log;
  EXPECT_EQ(pool.Recycle(nullptr, true), nullptr);
  o->Destroy();
  pool.Recycle(o, true);
  // One warning is for the null pointer and one for the destroyed object.
  EXPECT_EQ(log.Count("ObjectPool Recycle ignored a null or destroyed object"), 2u);
  EXPECT_EQ(pool.IdleCount("FxFly(Clone)"), 0u);
}

TEST_F(ObjectPoolTest, ResetPositionZeroesLocalPlacementElseTheWorldPositionStays) {
  engine::SceneObject& holder = engine::SceneObject::Create("Holder");
  holder.SetPosition({100, 0, 0});
  // The holder stands at x = 100, so local and world positions differ and the checks can tell
  // which of them is kept.
  engine::SceneObject* o = pool.Get("Particle/FxFly", &holder, false);
  o->SetPosition({3, 4, 5});
  o->SetLocalEulerAngles({0, 45, 0});
  o->SetLocalScale({2, 2, 2});
  pool.Recycle(o, true);
  EXPECT_EQ(o->parent(), pool.PoolTrans());
  EXPECT_EQ(o->position(), engine::Vec3(3, 4, 5));

  EXPECT_EQ(pool.Get("Particle/FxFly", &holder, false), o);
  EXPECT_EQ(o->parent(), &holder);
  // Without the reset flag the object keeps its world position under the new parent, which here
  // means a local position of (-97, 4, 5).
  EXPECT_EQ(o->position(), engine::Vec3(3, 4, 5));
  pool.Recycle(o, true);
  // With the flag set, local position and rotation become zero, so the object stands where its
  // holder does. The scale is left alone, as the last check shows.
  EXPECT_EQ(pool.Get("Particle/FxFly", &holder, true), o);
  EXPECT_EQ(o->localPosition(), engine::Vec3::Zero());
  EXPECT_NEAR(o->localEulerAngles().y, 0.0f, 1e-4f);
  EXPECT_EQ(o->localScale(), engine::Vec3(2, 2, 2));
}

TEST_F(ObjectPoolTest, AMissingTemplateIsLoggedOnceAndRegisteredTemplatesNeedNoFile) {
  engine::LogCapture log;
  EXPECT_EQ(pool.Get("Particle/Nothing", nullptr, false), nullptr);
  EXPECT_EQ(pool.Get("Particle/Nothing", nullptr, false), nullptr);
  EXPECT_EQ(pool.Get("Elsewhere/Nothing", nullptr, false), nullptr);
  // Three requests give one error, even though the last one names another folder: the failure is
  // remembered for the short name.
  EXPECT_EQ(log.Count("Failed Load Prefab from"), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed Load Prefab from Particle/Nothing"));

  pool.RegPrefab(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ObjectPool RegPrefab null prefab"));
  const auto spark = engine::Template::Parse(R"({"name": "Spark"})", "Spark");
  pool.RegPrefab(spark);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ObjectPool RegPrefabSpark Spark (engine.Template)"));
  // No file exists for Spark. The registered template is found by the last part of the path.
  engine::SceneObject* o = pool.Get("Particle/Spark", nullptr, false);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->name(), "Spark(Clone)");

  pool.RegPrefab(engine::Template::Parse(R"({"name": "Spark", "layer": 3})", "Spark"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ObjectPool RegPrefab Spark is registered already"));
  // The first registration wins: the rejected second template would have given layer 3.
  EXPECT_EQ(pool.Get("Spark", nullptr, false)->layer(), 0);
}

TEST_F(ObjectPoolTest, ResUsedListsItsTemplatesAndAMissingAssetGivesEmptyListsAndOneError) {
  {
    engine::LogCapture log;
    // The asset does not exist yet. The lists are empty rather than unusable, and the second
    // access does not repeat the error.
    EXPECT_TRUE(ResUsed::Instance().mUIPrefabs.empty());
    EXPECT_TRUE(ResUsed::Instance().mParticles.empty());
    EXPECT_EQ(log.Count("ResUsed asset not found"), 1u);
  }
  assets.Write("UI/Win_Loading.json", R"({"name": "Win_Loading"})");
  assets.Write("ResUsed.json", R"({"mUIPrefabs": ["UI/Win_Loading", "UI/Win_Gone"], "mParticles": ["Particle/FxFly"]})");
  engine::LogCapture log;
  // The asset was written after the failed attempts above, so a miss must not be kept as the final
  // answer.
  const ResUsed& used = ResUsed::Instance();
  // Two paths are listed but UI/Win_Gone has no template, so it is reported and left out instead
  // of leaving a null entry.
  ASSERT_EQ(used.mUIPrefabs.size(), 1u);
  EXPECT_EQ(used.mUIPrefabs[0]->name(), "Win_Loading");
  ASSERT_EQ(used.mParticles.size(), 1u);
  EXPECT_EQ(used.mParticles[0]->name(), "FxFly");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data asset ResUsed: field mUIPrefabs: no template at UI/Win_Gone"));
  EXPECT_EQ(&ResUsed::Instance(), &used);
}

TEST_F(ObjectPoolTest, PlayEffectGivesTheEffectBackAfterItsDelayOfGameTime) {
  engine::SceneObject& holder = engine::SceneObject::Create("Holder");
  engine::SceneObject* effect = pool.Get("Particle/FxFly", &holder, false);
  // With false the object is switched off and filed but stays under its holder; only true moves it
  // to the pool's root.
  pool.Recycle(effect, false);
  EXPECT_EQ(effect->parent(), &holder);

  // The idle effect above is reused here, which is why the checks can go on following the same
  // pointer.
  DelayClearModel::PlayEffect("Particle/FxFly", {1, 2, 3}, 1.0f);
  EXPECT_EQ(effect->position(), engine::Vec3(1, 2, 3));
  EXPECT_TRUE(effect->IsActiveSelf());
  ASSERT_TRUE(effect->GetComponent<DelayClearModel>());
  EXPECT_EQ(effect->GetComponent<DelayClearModel>()->mDelay, 1.0f);

  // Twenty steps of 0.1 add up to twice the delay, so only the stopped game clock can keep the
  // effect active.
  engine::Time::SetClockRate(0.0f);
  for (int i = 0; i < 20; ++i) player.Step(0.1f);
  EXPECT_TRUE(effect->IsActiveSelf()) << "game time stands still";
  engine::Time::SetClockRate(1.0f);
  for (int i = 0; i < 9; ++i) player.Step(0.1f);
  EXPECT_TRUE(effect->IsActiveSelf());
  // Nine steps reach 0.9 seconds, and this one ends at 1.01, past the delay by more than the
  // rounding error of the float sum.
  player.Step(0.11f);
  EXPECT_FALSE(effect->IsActiveSelf());
  EXPECT_EQ(effect->parent(), pool.PoolTrans());
  EXPECT_EQ(pool.IdleCount("FxFly(Clone)"), 1u);

  engine::LogCapture log;
  DelayClearModel::PlayEffect("Particle/None", {}, 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "DelayClearModel PlayEffect: no effect for Particle/None"));
}

}  // namespace
