/*
 * Checks how clips are found and measured and what an audio source records and reports as playing.
 * The test writes a small WAV file and a template into its asset root, loads both, then drives the
 * source through play, one-shot, loop and stop while the player advances time. The final checks
 * read the requests by index, so an added or removed call on the source shifts them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SceneFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "support/AssetRoot.h"

namespace {

// The header of a WAV file of 2 s at 1,000 bytes a second, with a chunk of another kind before the data.
std::string TwoSecondWave() {
  // Writes the low byte first, as WAV expects: 1000 in four bytes becomes E8 03 00 00.
  const auto le = [](std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
  };
  // The extra chunk has an odd length of 3 and so needs a padding byte, which a reader has to skip
  // to find the data chunk. No samples follow: the length comes from the declared 2000 bytes at
  // 1000 a second.
  return "RIFF" + le(0, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(1000, 4) + le(1000, 4) + le(1, 2) +
         le(8, 2) + "LIST" + le(3, 4) + "abc" + std::string(1, '\0') + "data" + le(2000, 4);
}

class AudioTest : public scenetest::SceneTest {
 protected:
  testsupport::AssetRoot assets{"audio"};
};

TEST_F(AudioTest, ClipsKnowTheirLengthAndSourcesRecordWhatTheyWereAsked) {
  assets.Write("Music/Theme.wav", TwoSecondWave());
  assets.Write("Source.json", R"({"components": [{"type": "engine.AudioSource", "fields": {"volume": 0.5}}]})");
  const auto clip = engine::AudioClip::Load("music/theme");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->length(), 2.0f);
  // Another spelling of the same path must give the same clip object, not a second copy.
  EXPECT_EQ(engine::AudioClip::Load("Music/Theme"), clip);
  EXPECT_FALSE(engine::AudioClip::Load("Music/None"));

  const auto sourceTemplate = engine::Template::Load("Source");
  ASSERT_TRUE(sourceTemplate);
  engine::AudioSource& source = *engine::Instantiate(*sourceTemplate).GetComponent<engine::AudioSource>();
  EXPECT_EQ(source.volume(), 0.5f);
  source.Play();
  EXPECT_TRUE(engine::AudioLog::Requests().empty()) << "no clip, nothing to play";
  source.SetClip(clip);
  source.Play();
  source.PlayOneShot(clip, 0.5f);
  EXPECT_TRUE(source.isPlaying());
  // 1.5 s lies within the 2 s clip; the next step brings it to 2.5 s, past the end.
  player.Step(1.5f);
  EXPECT_TRUE(source.isPlaying());
  player.Step(1.0f);
  EXPECT_FALSE(source.isPlaying()) << "a clip that does not loop ends after its length";
  source.SetLoop(true);
  source.Play();
  source.Stop();
  // The play without a clip and the natural end leave no entry: play, one-shot, looped play and
  // stop remain.
  ASSERT_EQ(engine::AudioLog::Requests().size(), 4u);
  EXPECT_EQ(engine::AudioLog::Requests()[0].kind, engine::AudioRequestKind::Play);
  EXPECT_EQ(engine::AudioLog::Requests()[1].kind, engine::AudioRequestKind::PlayOneShot);
  // The source's volume of 0.5 times the one-shot's scale of 0.5.
  EXPECT_EQ(engine::AudioLog::Requests()[1].volume, 0.25f);
  EXPECT_EQ(engine::AudioLog::Requests()[1].source, "Source(Clone)");
  EXPECT_TRUE(engine::AudioLog::Requests()[2].loop);
  EXPECT_EQ(engine::AudioLog::Requests()[3].kind, engine::AudioRequestKind::Stop);
}

}  // namespace
