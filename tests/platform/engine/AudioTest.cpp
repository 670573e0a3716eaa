/*
 * Checks clip lookup, playback timing and distance-based volume of the audio layer without any
 * real sound. Each test gets a temporary content root with a small clips.json, from which
 * AudioClips takes the clip lengths. Playback then advances only through FrameLoop ticks with
 * explicit frame times, so the moment a clip ends can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("hw_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "audio");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before any clip is looked up.
        std::ofstream(dir_ / "audio" / "clips.json") << R"({"Music/Theme": 2.0, "Sounds/Click": -1})";
        root_.emplace(dir_);
        // AudioClips is static state shared by all tests, so it is reset on both sides of each
        // one; otherwise clips from an earlier content root could be returned.
        AudioClips::Reset();
    }
    void TearDown() override {
        AudioClips::Reset();
        root_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    // Optional, because the root can only be set once SetUp has created the directory, and it has
    // to be dropped before TearDown deletes it.
    std::optional<ScopedContentRoot> root_;
    FrameLoop loop_;
};

TEST_F(AudioTest, ClipsTakeTheirLengthFromDataOrTheDefault) {
    auto theme = AudioClips::Load("Music/Theme");
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->length, 2.0f);
    EXPECT_EQ(AudioClips::Load("Music/Theme"), theme);  // one object per name
    EXPECT_FLOAT_EQ(AudioClips::Load("Sounds/Click")->length, AudioClips::kDefaultLength);  // refused length
    EXPECT_FLOAT_EQ(AudioClips::Load("Music/Unlisted")->length, AudioClips::kDefaultLength);
    EXPECT_FALSE(AudioClips::Load(""));

    auto task = AudioClips::LoadAsync("Music/Theme");
    // Starting the task does not complete it even though the clip is already cached; the result
    // arrives through frames.
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    loop_.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), theme);

    // As a built-in resource, only a listed clip exists.
    auto listed = AudioClips::LoadResourceAsync("Music/Theme");
    // Load falls back to the default length for a name missing from clips.json, whereas this path
    // completes with null.
    auto unlisted = AudioClips::LoadResourceAsync("Music/Unlisted");
    listed.Start();
    unlisted.Start();
    loop_.RunFrames(2);
    ASSERT_TRUE(listed.IsCompleted() && unlisted.IsCompleted());
    EXPECT_EQ(listed.GetResult(), theme);
    EXPECT_EQ(unlisted.GetResult(), nullptr);
}

TEST_F(AudioTest, SourceStopsAfterItsClipUnlessLooping) {
    auto& source = GameObject::Create("Sound").AddComponent<AudioSource>();
    source.SetClip(AudioClips::Load("Music/Theme"));
    source.Play();
    loop_.SetTimeScale(0);  // sound runs on real time
    // The clip lasts 2 s and 7 × 0.25 s = 1.75 s, so it is one frame short of its end. The 8
    // paused frames add 2 s that must not count, and the single tick after UnPause reaches 2 s and
    // stops it.
    loop_.RunFrames(7, 0.25f);
    EXPECT_TRUE(source.isPlaying());
    source.Pause();
    loop_.RunFrames(8, 0.25f);
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    EXPECT_FLOAT_EQ(source.time(), 1.75f);
    loop_.Tick(0.25f);
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.Play();
    // 20 × 0.25 s = 5 s, two and a half times the clip length, so the source must have wrapped
    // around to be still playing.
    loop_.RunFrames(20, 0.25f);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.PlayOneShot(AudioClips::Load("Music/Unlisted"));
    EXPECT_EQ(source.OneShotsPlaying(), 1);
    // An unlisted clip has the default length, and one second of frames is enough for it to finish
    // and leave the one-shot count.
    loop_.RunFrames(4, 0.25f);
    EXPECT_EQ(source.OneShotsPlaying(), 0);
}

TEST_F(AudioTest, ThreeDimensionalSourceFollowsTheRolloffCurve) {
    auto& listener = GameObject::Create("Listener").AddComponent<AudioListener>();
    auto& source = GameObject::Create("Sound").AddComponent<AudioSource>();
    EXPECT_EQ(AudioListener::Main(), &listener);
    source.SetVolume(0.8f);
    source.SetSpatialBlend(1);
    source.SetRolloffMode(AudioSource::Rolloff::Custom);
    source.SetRolloffCurve(AnimationCurve::Linear(0, 1, 1, 0));
    source.SetMaxDistance(20);
    source.transform().SetPosition({5, 0, 0});
    // Distance 5 of a maximum 20 gives 0.25 on the curve, which falls from 1 to 0 and so yields
    // 0.75; times the volume 0.8 that makes 0.6.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.8f * 0.75f);
    source.transform().SetPosition({40, 0, 0});
    // At distance 40 the position is past the end of the curve, and the volume stays at the final
    // value 0 rather than going negative.
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0);
    source.SetSpatialBlend(0);  // 2D ignores distance
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0.8f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(source.EffectiveVolume(), 0);
}

}  // namespace
}  // namespace hw::platform
