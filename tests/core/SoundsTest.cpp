/*
 * Sounds are played, paused, faded and scheduled here against registered clip lengths and a frame
 * loop that the tests step by hand. SoundsManager hands out handles to its sources, SoundScheduler
 * plays through a manager, and AudioFader drives a source directly. Most checks follow one
 * pattern: start something, run the loop to just before or just after a deadline, then look at the
 * handle, the volume or the manager's source lists. A handle can go dead between two frames, so
 * its liveness is part of what is checked. The last test loads the sound assets themselves.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/audio/AudioFader.h"
#include "core/audio/MinigameSounds.h"
#include "core/audio/SoundContainer.h"
#include "core/audio/SoundScheduler.h"
#include "core/audio/SoundsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {
namespace {

using platform::AudioClips;
using platform::AudioSource;
using platform::GameObject;
using platform::Preferences;

// Binary fractions, so frame sums land exactly on the times the tests name.
constexpr float kFrame = 0.0625f;

// The run times in the tests rely on the two lengths set here: after one second a "short" clip
// played once has ended, while a "long" one is still sounding.
class SoundsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The store must be in place before a manager is built, because the switch tests write
        // their flag first and create the manager afterwards.
        Preferences::SetCurrent(Preferences::CreateInMemory());
        AudioClips::Reset();
        AudioClips::SetLength("short", 0.5f);
        AudioClips::SetLength("long", 10);
    }
    void TearDown() override {
        AudioClips::Reset();
        Preferences::SetCurrent(nullptr);
    }

    // Setup is called by hand, so a test that needs a stored flag has to write it before calling
    // this. The component belongs to its game object; the reference goes stale once that object is
    // destroyed.
    SoundsManager& MakeManager() {
        auto& manager = GameObject::Create("Sounds").AddComponent<SoundsManager>();
        manager.Setup();
        return manager;
    }

    // A list can still hold handles whose source is gone, so each one is tested for life before it
    // is dereferenced.
    static int Playing(const SoundsManager::SourceList& sources) {
        int n = 0;
        for (const auto& s : sources)
            if (s.IsAlive() && s->isPlaying()) ++n;
        return n;
    }

    platform::FrameLoop loop_;
};

// When stored is false the key is not written at all and value is ignored, which tells a missing
// flag from a stored 0.
struct SwitchCase {
    const char* name;
    bool stored;
    int value;
    bool enabled;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter without bringing in a second Test base, so SetUp and
// TearDown of SoundsTest still apply.
class SoundsSwitchTest : public SoundsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundsSwitchTest, StoredFlagDecidesWhetherSoundsPlay) {
    if (GetParam().stored) Preferences::Current().SetInt("IsSoundsEnabled", GetParam().value);
    SoundsManager& manager = MakeManager();
    EXPECT_EQ(manager.IsSoundsEnabled(), GetParam().enabled);
    EXPECT_EQ(manager.PlaySound(AudioClips::Load("short")).IsAlive(), GetParam().enabled);
}

// A missing key counts as on, and of the stored values 1 means on while 0 and 2 mean off. The flag
// is therefore compared with 1, not tested for being nonzero.
INSTANTIATE_TEST_SUITE_P(Flags, SoundsSwitchTest,
                         ::testing::Values(SwitchCase{"FreshInstall", false, 0, true},
                                           SwitchCase{"On", true, 1, true}, SwitchCase{"Off", true, 0, false},
                                           SwitchCase{"Other", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundsTest, SwitchingOffPausesEverySourceAndSwitchingOnResumesThem) {
    SoundsManager& manager = MakeManager();
    auto& car = GameObject::Create("Car");
    auto flat = manager.PlaySound(AudioClips::Load("long"));
    // The two trailing false arguments ask for a sound that repeats and stays until it is stopped.
    // The object argument makes it spatial, so this test holds one source of each kind.
    auto spatial = manager.PlaySound(AudioClips::Load("long"), 1, &car, false, false);
    loop_.RunFor(1, kFrame);

    manager.ChangeSoundsEnable(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::Current().GetInt("IsSoundsEnabled", -1), 0);
    EXPECT_TRUE(flat->isPaused());
    EXPECT_TRUE(spatial->isPaused());
    // While sounds are off, PlaySound returns a dead handle for flat and spatial requests alike,
    // so a caller must test it before use.
    EXPECT_FALSE(manager.PlaySound(AudioClips::Load("short")).IsAlive());
    EXPECT_FALSE(manager.PlaySound(AudioClips::Load("short"), 1, &car).IsAlive());
    // These two seconds must not move the playback position: the flat sound had played for one
    // second and is expected to resume at 1, not 3.
    loop_.RunFor(2, kFrame);

    manager.ChangeSoundsEnable(true);
    EXPECT_EQ(Preferences::Current().GetInt("IsSoundsEnabled", -1), 1);
    EXPECT_TRUE(flat->isPlaying());
    EXPECT_TRUE(spatial->isPlaying());
    EXPECT_FLOAT_EQ(flat->time(), 1);  // where it stopped
}

TEST_F(SoundsTest, SwitchingToTheCurrentStateWritesNothing) {
    SoundsManager& manager = MakeManager();
    manager.ChangeSoundsEnable(true);
    // Sounds are on by default without a key, so asking for on is no change and the store stays
    // untouched.
    EXPECT_FALSE(Preferences::Current().HasKey("IsSoundsEnabled"));
}

TEST_F(SoundsTest, FlatSoundsReuseIdleSourcesOnTheManager) {
    SoundsManager& manager = MakeManager();
    auto first = manager.PlaySound(AudioClips::Load("short"));
    auto second = manager.PlaySound(AudioClips::Load("short"));
    ASSERT_TRUE(first.IsAlive() && second.IsAlive());
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(&first->gameObject(), &manager.gameObject());
    EXPECT_FLOAT_EQ(first->spatialBlend(), 0);

    // Both half-second clips are over by now, but their sources stay in the list. The next sound
    // takes the first idle one, so the list stays at two.
    loop_.RunFor(1, kFrame);
    ASSERT_EQ(Playing(manager.Sources2D()), 0);
    auto third = manager.PlaySound(AudioClips::Load("long"));
    EXPECT_EQ(third.Get(), first.Get());
    EXPECT_EQ(manager.Sources2D().size(), 2u);

    // A looping sound holds its source until stopped, so the next one takes another.
    auto loop = manager.PlaySound(AudioClips::Load("short"), 1, nullptr, false, false);
    // One second is twice the clip length, so a source that did not loop would be idle by now.
    loop_.RunFor(1, kFrame);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_NE(manager.PlaySound(AudioClips::Load("short")).Get(), loop.Get());
}

TEST_F(SoundsTest, StoppedFlatSourceIsNotHandedOutAgain) {
    SoundsManager& manager = MakeManager();
    auto loop = manager.PlaySound(AudioClips::Load("short"), 1, nullptr, false, false);
    manager.StopSound(loop, false);
    // Destroyed only at the end of the frame: a sound started before then must not land on it.
    auto next = manager.PlaySound(AudioClips::Load("long"));
    EXPECT_NE(next.Get(), loop.Get());
    loop_.Tick(kFrame);
    EXPECT_FALSE(loop.IsAlive());
    EXPECT_TRUE(next->isPlaying());
}

TEST_F(SoundsTest, OneShotWorldSoundRemovesItsSourceAfterItsLengthInRealTime) {
    SoundsManager& manager = MakeManager();
    manager.soundMaxDistance = 12;
    auto& person = GameObject::Create("Person");
    // At a tenth of normal speed the 0.625 s run below is only 0.0625 s of game time. Removal
    // within it shows that the 0.5 s clip length is counted in real time: alive at 0.375 s, gone
    // at 0.625 s.
    loop_.SetTimeScale(0.1f);

    auto source = manager.PlaySound(AudioClips::Load("short"), 0.5f, &person);
    ASSERT_TRUE(source.IsAlive());
    EXPECT_EQ(&source->gameObject(), &person);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1);
    EXPECT_EQ(source->rolloffMode(), AudioSource::Rolloff::Custom);
    EXPECT_FLOAT_EQ(source->maxDistance(), 12);
    EXPECT_FALSE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(manager.Sources3D().size(), 1u);

    loop_.RunFor(0.375, kFrame);
    EXPECT_TRUE(source.IsAlive());
    loop_.RunFor(0.25, kFrame);
    EXPECT_FALSE(source.IsAlive());
    EXPECT_TRUE(manager.Sources3D().empty());
    // Only the audio component is removed; the object that carried it lives on.
    EXPECT_EQ(person.GetComponent<AudioSource>(), nullptr);
}

TEST_F(SoundsTest, FadedStopLowersALoopToSilenceOverOneSecondThenRemovesIt) {
    SoundsManager& manager = MakeManager();
    auto& car = GameObject::Create("Car");
    auto source = manager.PlaySound(AudioClips::Load("short"), 0.8f, &car, false, false);
    // Two seconds are four lengths of the clip, so only a looping source can still be playing.
    loop_.RunFor(2, kFrame);
    ASSERT_TRUE(source->isPlaying());

    manager.StopSound(source, true);
    loop_.RunFor(0.5, kFrame);
    ASSERT_TRUE(source.IsAlive());
    EXPECT_GT(source->volume(), 0);
    EXPECT_LT(source->volume(), 0.8f);
    // The extra frame leaves room for the step that completes the fade and removes the source.
    loop_.RunFor(0.5 + kFrame, kFrame);
    EXPECT_FALSE(source.IsAlive());
    EXPECT_TRUE(manager.Sources3D().empty());
}

TEST_F(SoundsTest, StopWithoutSourceOnlyTidiesTheWorldList) {
    SoundsManager& manager = MakeManager();
    auto& car = GameObject::Create("Car");
    manager.PlaySound(AudioClips::Load("long"), 1, &car, false, false);
    GameObject::Destroy(&car);
    loop_.Tick(kFrame);
    // Destroying the car kills its source, but the dead handle stays in the list until a later
    // call prunes it. StopSound does that even when it is given an empty handle.
    ASSERT_EQ(manager.Sources3D().size(), 1u);

    manager.StopSound({}, true);  // what a caller got back while sounds were off
    EXPECT_TRUE(manager.Sources3D().empty());
}

TEST_F(SoundsTest, LoopingEntryFadesInWhileAOneShotEntryStartsAtFullVolume) {
    SoundsManager& manager = MakeManager();
    // The volume that is reached is the entry's own times mainVolume: 0.8 * 0.5 = 0.4. The
    // one-shot has it from the start, while the looping entry climbs to it from 0 over one second.
    manager.mainVolume = 0.5f;
    auto looping = manager.PlaySound(SoundData{"long", 0.8f, true});
    auto once = manager.PlaySound(SoundData{"short", 0.8f, false});
    EXPECT_TRUE(looping->loop());
    EXPECT_FALSE(once->loop());
    EXPECT_FLOAT_EQ(once->volume(), 0.4f);
    EXPECT_FLOAT_EQ(looping->volume(), 0);

    loop_.RunFor(0.5, kFrame);
    EXPECT_GT(looping->volume(), 0);
    EXPECT_LT(looping->volume(), 0.4f);
    loop_.RunFor(0.5 + kFrame, kFrame);
    EXPECT_FLOAT_EQ(looping->volume(), 0.4f);
    EXPECT_FALSE(manager.PlaySound(SoundData{}).IsAlive());  // no clip
}

TEST_F(SoundsTest, FadeRunsItsCallbackOnlyWhenItCompletes) {
    SoundsManager& manager = MakeManager();
    int missing = 0, replaced = 0, finished = 0;
    // With no source there is nothing to fade, yet the callback runs at once, so code that waits
    // for it is not left hanging.
    manager.PlayFade({}, 0, 1, [&] { ++missing; });
    EXPECT_EQ(missing, 1);

    auto source = manager.PlaySound(AudioClips::Load("long"));
    manager.PlayFade(source, 1, 0, [&] { ++replaced; });
    loop_.RunFor(0.5, kFrame);
    // A second fade on the same source drops the first together with its callback. The volume
    // jumps to the new start value of 0.2 and does not continue from where the old fade had got
    // to.
    manager.PlayFade(source, 0.2f, 0.6f, [&] { ++finished; });
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    loop_.RunFor(1 + kFrame, kFrame);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);

    manager.PlayFade(source, 0, 1, [&] { ++finished; });
    loop_.RunFor(0.5, kFrame);
    // Destroying the manager halfway ends the fade without running its callback, so finished stays
    // at 1. Work that must happen in every case cannot rely on this callback.
    GameObject::Destroy(&manager.gameObject());
    loop_.RunFor(1, kFrame);
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundsTest, SchedulerPlaysAtItsSortedTimesAndEqualTimesAtOnce) {
    SoundsManager& manager = MakeManager();
    auto& holder = GameObject::Create("Scheduler");
    // The object stays inactive while the fields are filled, because enabling the scheduler is
    // what starts it; on an active object it would start before it had any times.
    holder.SetActive(false);
    auto& scheduler = holder.AddComponent<SoundScheduler>();
    scheduler.soundData = SoundData{"long", 1, false};
    scheduler.spawnTimes = {2, 0.5f, 2};
    holder.SetActive(true);

    // Seven frames stop at 0.4375 s and the eighth lands exactly on 0.5 s. The later pair does the
    // same around 2 s, where both equal entries start in one frame and raise the count from 1 to
    // 3.
    loop_.RunFor(0.5 - kFrame, kFrame);
    EXPECT_EQ(Playing(manager.Sources2D()), 0);
    loop_.RunFor(kFrame, kFrame);
    EXPECT_EQ(Playing(manager.Sources2D()), 1);
    loop_.RunFor(1.5 - kFrame, kFrame);
    EXPECT_EQ(Playing(manager.Sources2D()), 1);
    loop_.RunFor(kFrame, kFrame);
    EXPECT_EQ(Playing(manager.Sources2D()), 3);
    // The scheduler sorts its public list in place, so the order in which the times were entered
    // is lost.
    EXPECT_EQ(scheduler.spawnTimes, (std::vector<float>{0.5f, 2, 2}));
}

TEST_F(SoundsTest, DisabledSchedulerStopsAndReenablingStartsOver) {
    SoundsManager& manager = MakeManager();
    auto& holder = GameObject::Create("Scheduler");
    holder.SetActive(false);
    auto& scheduler = holder.AddComponent<SoundScheduler>();
    scheduler.soundData = SoundData{"long", 1, false};
    scheduler.spawnTimes = {0, 1};
    holder.SetActive(true);
    EXPECT_EQ(Playing(manager.Sources2D()), 1);  // time 0 plays at once

    loop_.RunFor(0.5, kFrame);
    // Disabling comes before the entry at 1 s, which is then never played in the two seconds that
    // follow. The sound already started goes on, since it belongs to the manager.
    scheduler.SetEnabled(false);
    loop_.RunFor(2, kFrame);
    EXPECT_EQ(Playing(manager.Sources2D()), 1);

    scheduler.SetEnabled(true);
    // The entry at time 0 plays a second time, which shows that the schedule restarts and does not
    // resume at 1 s.
    EXPECT_EQ(Playing(manager.Sources2D()), 2);
    loop_.RunFor(1, kFrame);
    EXPECT_EQ(Playing(manager.Sources2D()), 3);
}

TEST_F(SoundsTest, SchedulerWithoutManagerDoesNothing) {
    auto& holder = GameObject::Create("Scheduler");
    holder.SetActive(false);
    auto& scheduler = holder.AddComponent<SoundScheduler>();
    scheduler.soundData = SoundData{"long", 1, false};
    scheduler.spawnTimes = {0};
    holder.SetActive(true);
    SoundsManager& manager = MakeManager();  // too late for this enable
    loop_.RunFor(1, kFrame);
    // A missed entry is not kept for later: even the one due at time 0 stays unplayed once a
    // manager exists.
    EXPECT_TRUE(manager.Sources2D().empty());
}

TEST_F(SoundsTest, FaderRaisesAndLowersTheVolumeLinearly) {
    auto& object = GameObject::Create("Radio");
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(AudioClips::Load("long"));
    source.SetLoop(true);
    auto& fader = object.AddComponent<AudioFader>();
    int done = 0;

    fader.FadeIn(source, 0.8f, 1, [&] { ++done; });
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0);
    loop_.RunFor(0.5, kFrame);
    // One frame moves the volume by 0.8 * 0.0625 = 0.05, so the tolerance of 0.06 allows the fade
    // to be a frame ahead or behind.
    EXPECT_NEAR(source.volume(), 0.4f, 0.06f);
    loop_.RunFor(0.5 + kFrame, kFrame);
    EXPECT_FLOAT_EQ(source.volume(), 0.8f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fader.AudioSource().Get(), &source);

    fader.FadeOut(source, 2, [&] { ++done; });
    loop_.RunFor(1, kFrame);
    EXPECT_NEAR(source.volume(), 0.4f, 0.06f);
    loop_.RunFor(1 + kFrame, kFrame);
    EXPECT_FLOAT_EQ(source.volume(), 0);
    // A finished FadeOut also stops the source; it does not leave it playing silently.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(done, 2);

    fader.FadeOut(source, 2, [&] { ++done; });  // silent: at once
    EXPECT_EQ(done, 3);
}

TEST_F(SoundsTest, NewFadeReplacesTheRunningOne) {
    auto& object = GameObject::Create("Radio");
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(AudioClips::Load("long"));
    auto& fader = object.AddComponent<AudioFader>();
    int first = 0, second = 0;
    fader.FadeIn(source, 1, 1, [&] { ++first; });
    loop_.RunFor(0.5, kFrame);
    fader.FadeOut(source, 0.5f, [&] { ++second; });
    // One second runs past both the new half-second fade and the moment the old fade would have
    // ended, so a callback left over from the first would show up here.
    loop_.RunFor(1, kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(source.isPlaying());
}

// Unknown keys are ignored when an asset loads, so a misspelt entry would silently have no clip.
template <class Asset>
void ExpectEveryEntryNamesAClip() {
    // Resetting before and after makes Instance load afresh and leaves no loaded asset behind for
    // other tests.
    Asset::ResetForTests();
    Asset& asset = Asset::Instance();
    // ASSERT returns from this helper only, so the caller still goes on to check the other asset.
    ASSERT_TRUE(Asset::IsLoaded());
    int entries = 0;
    // The visitor is called with each entry's name and value, and the name goes into the failure
    // message to point at the bad entry.
    HwJsonVisit(asset, [&](const char* name, const SoundData& entry) {
        ++entries;
        EXPECT_FALSE(entry.clip.empty()) << name;
        EXPECT_GT(entry.volume, 0) << name;
        EXPECT_LE(entry.volume, 1) << name;
    });
    // Without this check an asset that yields no entries would pass, since the loop body would
    // never run.
    EXPECT_GT(entries, 0);
    Asset::ResetForTests();
}

TEST(SoundAssetsTest, ShippedEntriesAllNameAClip) {
    ExpectEveryEntryNamesAClip<SoundContainer>();
    ExpectEveryEntryNamesAClip<MinigameSounds>();
}

}  // namespace
}  // namespace hw::core
