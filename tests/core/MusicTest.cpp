#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/audio/MainMusicSequence.h"
#include "core/audio/MusicManager.h"
#include "core/audio/MusicPlaylist.h"
#include "core/audio/RainMusicHandler.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {
namespace {

using platform::AudioClips;
using platform::AudioSource;
using platform::GameObject;
using platform::Preferences;

// Binary fractions, so frame sums land exactly on the times the tests name.
constexpr float kFrame = 0.0625f;

class MusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        AudioClips::Reset();
        AudioClips::SetLength("Music/Theme", 30);
        AudioClips::SetLength("rain", 5);
        MainMusicSequence::ClearCacheForTests();
    }
    void TearDown() override {
        MainMusicSequence::ClearCacheForTests();
        AudioClips::Reset();
        Preferences::SetCurrent(nullptr);
    }

    // The manager as the game builds it: the playlist on one source, the rain loop on another.
    MusicManager& Make(const std::string& track = "Theme", float volume = 0.5f) {
        GameObject& root = GameObject::Create("MusicManager");
        auto& music = root.AddComponent<MusicManager>();
        GameObject& playlist = GameObject::Create("MainMusicSequence", &root.transform());
        sequence_ = &playlist.AddComponent<MainMusicSequence>();
        track_ = &playlist.AddComponent<AudioSource>();
        sequence_->audioSource = track_;
        sequence_->soundsData = {{track, volume}};
        rain_ = &GameObject::Create("Rain", &root.transform()).AddComponent<AudioSource>();
        rain_->SetClip(AudioClips::Load("rain"));
        rain_->SetLoop(true);
        rain_->SetVolume(0.8f);
        music.mainSequence = sequence_;
        music.rainSource = rain_;
        return music;
    }

    bool Heard(const AudioSource& source) const { return source.isPlaying() && source.volume() > 0; }
    void Run(double seconds) { loop_.RunFor(seconds, kFrame); }

    platform::FrameLoop loop_;
    MainMusicSequence* sequence_ = nullptr;
    AudioSource* track_ = nullptr;
    AudioSource* rain_ = nullptr;
};

struct SwitchCase {
    const char* name;
    std::optional<int> stored;
    bool enabled;
};

class MusicSwitchTest : public MusicTest, public ::testing::WithParamInterface<SwitchCase> {};

// Only 1 is on; a fresh install plays music.
TEST_P(MusicSwitchTest, TheStoredSwitchDecides) {
    if (GetParam().stored) Preferences::Current().SetInt("IsMusicEnabled", *GetParam().stored);
    MusicManager& music = Make();
    music.Setup();
    Run(0.5);
    EXPECT_EQ(music.IsMusicEnabled(), GetParam().enabled);
    EXPECT_EQ(music.IsMusicPlaying(), GetParam().enabled);
    EXPECT_EQ(track_->isPlaying(), GetParam().enabled);
    if (!GetParam().enabled) {
        // The playlist starts with the first switch-on.
        EXPECT_EQ(track_->clip(), nullptr);
        music.ChangeMusicEnable(true);
        Run(0.5);
    }
    EXPECT_TRUE(track_->isPlaying());
    ASSERT_NE(track_->clip(), nullptr);
    EXPECT_EQ(track_->clip()->name, "Music/Theme");
}

INSTANTIATE_TEST_SUITE_P(Values, MusicSwitchTest,
                         ::testing::Values(SwitchCase{"Missing", std::nullopt, true},
                                           SwitchCase{"One", 1, true}, SwitchCase{"Zero", 0, false},
                                           SwitchCase{"Two", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 30 s track: a second of fade-in, 28 s at its volume, its last second fading out, then the next track
// from silence.
TEST_F(MusicTest, ATrackFadesInPlaysAndFadesOutBeforeTheNextStarts) {
    MusicManager& music = Make();
    music.Setup();
    Run(0.0625);  // the track loads in the next frame
    ASSERT_TRUE(track_->isPlaying());
    Run(0.5);
    EXPECT_GT(track_->volume(), 0.1f);
    EXPECT_LT(track_->volume(), 0.4f);
    Run(1.0);
    EXPECT_FLOAT_EQ(track_->volume(), 0.5f);
    Run(27.0);  // 28.5 s into the track
    EXPECT_FLOAT_EQ(track_->volume(), 0.5f);
    Run(1.0);  // its last second
    EXPECT_LT(track_->volume(), 0.4f);
    EXPECT_GT(track_->volume(), 0.0f);
    EXPECT_GT(track_->time(), 29.0f);
    Run(1.0);  // the next track has begun
    EXPECT_TRUE(track_->isPlaying());
    EXPECT_LT(track_->time(), 1.0f);
    EXPECT_LT(track_->volume(), 0.5f);
}

TEST_F(MusicTest, SwitchingOffPausesTrackAndRainAndSwitchingOnResumesThem) {
    MusicManager& music = Make();
    music.Setup();
    music.SetRainActivity(true);
    Run(3.0);
    EXPECT_TRUE(Heard(*rain_));
    EXPECT_FLOAT_EQ(rain_->volume(), 0.8f);  // faded in to the loop's own volume
    const float at = track_->time();

    music.ChangeMusicEnable(false);
    EXPECT_EQ(Preferences::Current().GetInt("IsMusicEnabled", -1), 0);
    EXPECT_TRUE(track_->isPaused());
    EXPECT_TRUE(rain_->isPaused());
    Run(2.0);
    EXPECT_FLOAT_EQ(track_->time(), at);

    music.ChangeMusicEnable(true);
    EXPECT_EQ(Preferences::Current().GetInt("IsMusicEnabled", -1), 1);
    EXPECT_TRUE(track_->isPlaying());
    EXPECT_FLOAT_EQ(track_->time(), at);  // resumed, not restarted
    EXPECT_TRUE(Heard(*rain_));
}

TEST_F(MusicTest, RainFadesInOverTwoSecondsAndOutOverOne) {
    MusicManager& music = Make();
    music.Setup();
    music.SetRainActivity(true);
    Run(1.0);
    EXPECT_NEAR(rain_->volume(), 0.4f, 0.05f);
    Run(1.5);
    EXPECT_FLOAT_EQ(rain_->volume(), 0.8f);

    music.SetRainActivity(false);
    Run(0.5);
    EXPECT_NEAR(rain_->volume(), 0.4f, 0.05f);
    Run(1.0);
    EXPECT_TRUE(rain_->isPaused());
    EXPECT_FLOAT_EQ(rain_->volume(), 0.8f);  // ready for the next shower
}

TEST_F(MusicTest, RainWhileMusicIsOffIsSilentUntilMusicComesOn) {
    Preferences::Current().SetInt("IsMusicEnabled", 0);
    MusicManager& music = Make();
    music.Setup();
    auto& shower = GameObject::Create("RainEffect").AddComponent<RainMusicHandler>();
    Run(2.0);
    EXPECT_FALSE(Heard(*rain_));
    music.ChangeMusicEnable(true);
    EXPECT_TRUE(Heard(*rain_));  // at its stored volume, without the fade
    shower.gameObject().SetActive(false);
    Run(1.5);
    EXPECT_FALSE(rain_->isPlaying());
}

// A track the resources lack is named in the log once and left out; the others go on playing, and a
// playlist of nothing but missing tracks falls silent.
TEST_F(MusicTest, AMissingTrackIsLoggedAndLeftOutOfThePlaylist) {
    platform::ScopedLogCapture log;
    MusicManager& music = Make("NoSuchTrack");
    sequence_->soundsData.push_back({"Theme", 0.5f});
    music.Setup();
    Run(70.0);  // enough draws to have met the missing track
    EXPECT_TRUE(track_->isPlaying());
    ASSERT_NE(track_->clip(), nullptr);
    int named = 0;
    for (const auto& entry : log.Entries())
        if (entry.message == "Failed to load music clip: NoSuchTrack") ++named;
    EXPECT_EQ(named, 1);

    platform::ScopedLogCapture silent;
    MainMusicSequence::ClearCacheForTests();
    MusicManager& none = Make("NoSuchTrack");
    none.Setup();
    Run(2.0);
    EXPECT_TRUE(none.IsMusicPlaying());
    EXPECT_FALSE(track_->isPlaying());
    EXPECT_EQ(track_->clip(), nullptr);
    EXPECT_TRUE(silent.ContainsExactly("Failed to load music clip: NoSuchTrack"));
}

// The shipped playlist names only tracks the resources hold.
TEST(MusicContentTest, EveryShippedTrackAndTheRainLoopAreListed) {
    AudioClips::Reset();
    MusicPlaylist::ResetForTests();
    const MusicPlaylist& playlist = MusicPlaylist::Instance();
    ASSERT_TRUE(MusicPlaylist::IsLoaded());
    ASSERT_FALSE(playlist.soundsData.empty());
    platform::FrameLoop loop;
    for (const SoundDataByName& row : playlist.soundsData) {
        auto load = AudioClips::LoadResourceAsync(MainMusicSequence::kMusicFolder + row.clipName);
        load.Start();
        loop.RunFrames(2);
        ASSERT_TRUE(load.IsCompleted());
        const platform::AudioClipPtr clip = load.GetResult();
        ASSERT_NE(clip, nullptr) << row.clipName;
        EXPECT_GT(clip->length, 2.0f) << row.clipName;
    }
    EXPECT_TRUE(playlist.rain.loop);
    EXPECT_FALSE(playlist.rain.clip.empty());
}

}  // namespace
}  // namespace hw::core
