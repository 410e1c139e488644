/*
 * Checks the sound manager through the log of audio requests, so playback is judged by what was
 * asked for and not by what is heard. The fixture writes small sound files into a test asset root
 * and then creates the manager, whose music and effect sources exist at once. Effects pass through
 * a cooldown per clip, measured in game time, while music can be restarted at will. Tests move the
 * clock by stepping the player.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/scene/Scene.h"
#include "framework/FrameworkTest.h"
#include "framework/sound/SoundMgr.h"
#include "support/AssetRoot.h"

namespace {

using engine::AudioRequestKind;

// A RIFF/WAVE file of `seconds` of 8 kHz 8-bit mono silence.
std::string Wave(int seconds) {
  // Writes the low byte first, as RIFF requires: 8000 is 0x1F40 and becomes 40 1F 00 00 in four
  // bytes.
  const auto le = [](std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
  };
  // One byte per sample, so three seconds take 24000 bytes.
  const std::uint32_t data = 8000u * static_cast<std::uint32_t>(seconds);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus the samples. Unsigned 8-bit sound has its midpoint at 0x80, so that
  // byte is silence, not 0.
  return "RIFF" + le(36 + data, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) +
         le(1, 2) + le(8, 2) + "data" + le(data, 4) + std::string(data, '\x80');
}

class SoundMgrTest : public FrameworkTest {
 protected:
  SoundMgrTest() {
    assets.Write("Sound/Click.wav", Wave(1));
    assets.Write("Sound/Pop.ogg", "OggS");
    assets.Write("Music/Theme.wav", Wave(3));
    sound = &engine::SceneObject::Create("SoundMgr").AddComponent<Pebblekit::SoundMgr>();
  }
  // Also undoes the clock rate that the cooldown test changes.
  ~SoundMgrTest() override { engine::StaticResets::ResetAll(); }

  // Counts over the whole log, so expected numbers in a test are running totals.
  std::size_t Plays(std::string_view clip) const {
    std::size_t n = 0;
    for (const auto& request : engine::AudioLog::Requests()) n += request.clip == clip ? 1 : 0;
    return n;
  }

  testsupport::AssetRoot assets{"sound"};
  engine::Player player;
  Pebblekit::SoundMgr* sound = nullptr;
};

TEST_F(SoundMgrTest, SourcesExistFromTheWakeOnTheirOwnChildren) {
  ASSERT_TRUE(sound->bgSource);
  ASSERT_TRUE(sound->soundSource);
  EXPECT_EQ(&sound->bgSource->sceneObject(), sound->sceneObject().Find("musicBg"));
  EXPECT_EQ(&sound->soundSource->sceneObject(), sound->sceneObject().Find("soundGo"));
  EXPECT_TRUE(sound->bgSource->loop());
  EXPECT_FALSE(sound->soundSource->loop());
  sound->PlaySound("Sound/Click");
  EXPECT_EQ(Plays("Sound/Click"), 1u) << "before the first frame";
}

TEST_F(SoundMgrTest, OneClipPlaysOncePerCooldownOfGameTime) {
  sound->PlaySound("Sound/Click");
  sound->PlaySound("Sound/Pop");
  EXPECT_EQ(Plays("Sound/Click"), 1u);
  EXPECT_EQ(Plays("Sound/Pop"), 1u) << "different clips in one frame both play";
  // Half of the 0.1 s cooldown: the repeat is refused. After the second step 0.1 s has passed and
  // the clip plays again.
  player.Step(0.05f);
  sound->PlaySound("Sound/Click");
  EXPECT_EQ(Plays("Sound/Click"), 1u);
  player.Step(0.05f);
  sound->PlaySound("Sound/Click");
  EXPECT_EQ(Plays("Sound/Click"), 2u);

  engine::Time::SetClockRate(0.0f);
  // A full second of steps adds no game time at rate 0, so the cooldown does not run down.
  for (int i = 0; i < 10; ++i) player.Step(0.1f);
  sound->PlaySound("Sound/Click");
  EXPECT_EQ(Plays("Sound/Click"), 2u) << "game time stands still";
  engine::Time::SetClockRate(1.0f);
  player.Step(0.1f);
  sound->PlaySound("Sound/Click");
  EXPECT_EQ(Plays("Sound/Click"), 3u);

  sound->PlaySound("Sound/Missing");
  EXPECT_TRUE(sound->playRecord.contains("Sound/Missing")) << "a missing clip starts the cooldown too";
}

TEST_F(SoundMgrTest, MusicRestartsLoopsAndAMissingClipChangesNothing) {
  sound->PlayMusic("Music/Theme");
  // The length comes from the file written by the fixture: 24000 samples at 8000 per second.
  EXPECT_EQ(sound->GetMusicLength(), 3.0f);
  EXPECT_TRUE(sound->bgSource->isPlaying());
  sound->PlayMusic("Music/Nothing");
  // The failed request must leave the old clip on the source.
  EXPECT_EQ(sound->bgSource->clip()->path(), "Music/Theme");
  sound->PlayMusic("Music/Theme");
  EXPECT_EQ(Plays("Music/Theme"), 2u);
  EXPECT_TRUE(engine::AudioLog::Requests().back().loop);

  // Zero is not taken as "no cooldown"; it gives 0.1 s. A positive value such as 0.5 is used as it
  // is.
  sound->Init(0.0f);
  EXPECT_EQ(sound->playCD, 0.1f);
  sound->Init(0.5f);
  EXPECT_EQ(sound->playCD, 0.5f);
  sound->SetMusicVol(0.7f, false);
  // With the second argument true the source goes silent, whatever volume is passed.
  sound->SetSoundVo(0.7f, true);
  EXPECT_EQ(sound->bgSource->volume(), 0.7f);
  EXPECT_EQ(sound->soundSource->volume(), 0.0f);
}

}  // namespace
