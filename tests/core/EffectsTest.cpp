/*
 * Checks pooled effects from the moment they are played until they are reused, along with their
 * sounds, the place of the talk bubble and the shipped catalogue. The fixture registers two
 * templates and fills a container that maps kinds to them; the manager makes instances from these
 * and keeps finished ones idle under its own transform. Effects come back only as the frame loop
 * advances, so a test plays, runs the loop and then looks at active state, idle count and
 * children. Templates, clips and preferences are global, so the teardown clears them for the next
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/audio/SoundsManager.h"
#include "core/effects/EffectTemplates.h"
#include "core/effects/EffectsContainer.h"
#include "core/effects/EffectsManager.h"
#include "core/effects/PersonTalkEffect.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::core {
namespace {

using platform::GameObject;
using platform::Preferences;

constexpr const char* kBurst = "EffectsTest/Burst";    // goes back by itself after 1 s
constexpr const char* kBubble = "EffectsTest/Bubble";  // stays until switched off

class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::AudioClips::Reset();
        platform::AudioClips::SetLength("loop", 4);
        platform::AudioClips::SetLength("once", 3);
        EffectTemplates templates;
        // The 1.0 gives the burst its one-second animation; the 0 leaves the bubble without one,
        // so nothing brings it back by itself.
        templates.templates = {{kBurst, false, 1, 10, 1.0f}, {kBubble, true, 1, 1, 0}};
        // The container rows below refer to templates by name only, so the names must be
        // registered before the first effect is played.
        templates.Register(platform::TemplateRegistry::Global());
        // Each row joins a kind, a template name and a sound; the sound's last flag makes the clip
        // loop.
        container_.effectsData = {{EffectType::Smoke, kBurst, {"once", 1, false}},
                                  {EffectType::PersonHappy, kBubble, {"loop", 1, true}}};
        sounds_ = &GameObject::Create("Sounds").AddComponent<SoundsManager>();
        sounds_->Setup();
        manager_ = &GameObject::Create("Effects").AddComponent<EffectsManager>();
        // Points the manager at the fixture's two rows. The shipped-content test leaves this unset
        // and gets the shipped rows.
        manager_->effectsData = &container_;
    }
    void TearDown() override {
        // Removes just the two names this fixture added to the global registry.
        platform::TemplateRegistry::Global().Unregister(kBurst);
        platform::TemplateRegistry::Global().Unregister(kBubble);
        platform::AudioClips::Reset();
        Preferences::SetCurrent(nullptr);
    }

    // Plays without a parent at a fixed position; the result is null for a kind that has no row.
    PoolObject* Play(EffectType type) { return manager_->PlayEffect(type, {1, 2, 3}); }
    // An effect's sound sits on the effect's own object, so null means that the effect is silent.
    static const platform::AudioSource* SoundOn(const PoolObject& effect) {
        return effect.gameObject().GetComponent<platform::AudioSource>();
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    EffectsContainer container_;
    // Borrowed pointers: both components belong to the game objects created in SetUp.
    SoundsManager* sounds_ = nullptr;
    EffectsManager* manager_ = nullptr;
};

TEST_F(EffectsTest, TwoPlayedTogetherMakeTwoAndTheNextTwoReuseThem) {
    // A limit of 3 leaves room for exactly the two idle instances this test wants back.
    manager_->poolLimit = 3;
    auto& parent = GameObject::Create("Person");
    // The parent and the double scale are set so that the checks after the return can show both
    // undone.
    PoolObject* a = manager_->PlayEffect(EffectType::Smoke, {1, 2, 3}, &parent.transform(), true, 2.0f);
    PoolObject* b = Play(EffectType::Smoke);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().parent(), &parent.transform());
    EXPECT_EQ(a->transform().position(), (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(a->transform().localScale(), (platform::Vector3{2, 2, 2}));
    EXPECT_TRUE(a->gameObject().activeSelf());

    loop_.RunFor(1.25);  // both animations have played and the return step has run
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->transform().parent(), &manager_->transform());
    EXPECT_EQ(a->transform().localScale(), (platform::Vector3{1, 1, 1}));
    EXPECT_EQ(manager_->IdleCount(EffectType::Smoke), 2);

    // The oldest idle instance comes first.
    EXPECT_EQ(Play(EffectType::Smoke), a);
    EXPECT_EQ(Play(EffectType::Smoke), b);
    EXPECT_EQ(manager_->IdleCount(EffectType::Smoke), 0);
    EXPECT_EQ(manager_->transform().childCount(), 2);  // no third instance was made
}

// The pool keeps at most poolLimit - 1 idle instances; the rest are destroyed when they come back.
struct LimitCase {
    int poolLimit;
    int played;
    int kept;
};

class EffectPoolLimitTest : public EffectsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(EffectPoolLimitTest, SurplusInstancesAreDestroyedOnReturn) {
    manager_->poolLimit = GetParam().poolLimit;
    // Weak references: a destroyed instance's address may come back for a new one.
    std::vector<platform::WeakRef<PoolObject>> made;
    for (int i = 0; i < GetParam().played; ++i) made.emplace_back(Play(EffectType::Smoke));
    // Each case plays at least two, so the first and the last must differ: an instance still in
    // use is not handed out again.
    EXPECT_EQ(std::set<PoolObject*>({made.front().Get(), made.back().Get()}).size(), 2u);
    loop_.RunFor(1.25);
    EXPECT_EQ(manager_->IdleCount(EffectType::Smoke), GetParam().kept);
    EXPECT_EQ(manager_->transform().childCount(), GetParam().kept);
    // Kept instances are used up before new ones are made. With a limit of 3 and 4 played, 2 are
    // kept, so plays 0 and 1 reuse them while plays 2 and 3 get new ones. A reference to a
    // destroyed instance gives null and so matches no new instance.
    for (int i = 0; i < GetParam().played; ++i) {
        PoolObject* played = Play(EffectType::Smoke);
        const bool reused =
            std::any_of(made.begin(), made.end(), [played](const auto& ref) { return ref.Get() == played; });
        EXPECT_EQ(reused, i < GetParam().kept) << i;
    }
}

// The number kept is the smaller of played and poolLimit - 1: a limit of 5 with 2 played keeps 2,
// and a limit of 3 with 4 played also keeps 2.
INSTANTIATE_TEST_SUITE_P(Limits, EffectPoolLimitTest,
                         ::testing::Values(LimitCase{1, 2, 0}, LimitCase{2, 2, 1}, LimitCase{3, 2, 2},
                                           LimitCase{5, 2, 2}, LimitCase{3, 4, 2}));

TEST_F(EffectsTest, AnEffectWithoutAnAnimationStaysUntilItIsSwitchedOff) {
    PoolObject* bubble = Play(EffectType::PersonHappy);
    ASSERT_NE(bubble, nullptr);
    loop_.RunFor(10);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    // The call only starts the return; the frames that follow let it finish before the idle
    // instances are counted.
    bubble->ReturnToPool();
    loop_.RunFrames(2);
    EXPECT_EQ(manager_->IdleCount(EffectType::PersonHappy), 1);

    // A set duration sends it back without an animation.
    ASSERT_EQ(Play(EffectType::PersonHappy), bubble);
    // After 0.4 s the duration of 0.5 s has not run out; another 0.25 s makes 0.65 s, which is
    // past it.
    bubble->SetDuration(0.5f);
    loop_.RunFor(0.4);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    loop_.RunFor(0.25);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
}

TEST_F(EffectsTest, TheEffectsSoundPlaysOnItAndEndsWithIt) {
    PoolObject* bubble = Play(EffectType::PersonHappy);
    ASSERT_NE(bubble, nullptr);
    const platform::AudioSource* sound = SoundOn(*bubble);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->clip()->name, "loop");
    EXPECT_EQ(sound->spatialBlend(), 1.0f);
    bubble->ReturnToPool();
    loop_.RunFor(1.25);  // a looping sound fades out over a second before it goes
    EXPECT_EQ(SoundOn(*bubble), nullptr);

    // Without playSound, or with the sounds switched off, the effect plays silent.
    PoolObject* silent = manager_->PlayEffect(EffectType::Smoke, {}, nullptr, false);
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(SoundOn(*silent), nullptr);
    // Smoke has a sound in its row, so the switch alone keeps this play silent. The empty 3D list
    // at the end also shows that the bubble's source is no longer held there.
    sounds_->ChangeSoundsEnable(false);
    EXPECT_NE(Play(EffectType::Smoke), nullptr);
    EXPECT_TRUE(sounds_->Sources3D().empty());
}

TEST_F(EffectsTest, AKindWithoutARowWarnsAndPlaysNothing) {
    // Fire is a real kind, but the fixture has rows only for Smoke and PersonHappy. The miss must
    // leave no half-made object under the manager.
    EXPECT_EQ(Play(EffectType::Fire), nullptr);
    EXPECT_TRUE(log_.ContainsExactly("Effect 'Fire' not found!"));
    EXPECT_EQ(manager_->transform().childCount(), 0);
}

// The talk bubble under a camera turned 45 degrees: on the side of the screen the person faces, 0.4 to the
// right or 0.5 to the left and 1 along the view, mirrored on the left.
struct TalkCase {
    const char* name;
    float personYaw;  // degrees; the camera looks along 45
    // Expected position in the effect's own space, so it depends on the person's turn as well as
    // on the camera.
    platform::Vector3 bubble;
    bool mirrored;
};

class TalkBubbleTest : public ::testing::TestWithParam<TalkCase> {};

TEST_P(TalkBubbleTest, SitsOnTheSideThePersonFaces) {
    constexpr const char* kTalk = "EffectsTest/Talk";
    EffectTemplates templates;
    templates.templates = {{kTalk, true, 1, 1, 0, true}};
    templates.Register(platform::TemplateRegistry::Global());
    platform::Camera& camera = GameObject::Create("Camera").AddComponent<platform::Camera>();
    // The bubble is placed by the main camera's view, so a camera must carry that tag before Init.
    camera.SetTaggedMain(true);
    // The camera also looks down by 45 degrees. That tilt must not reach the offset: the checks
    // want a height of 0 and a full 1 along the view.
    camera.transform().SetRotation(platform::Quaternion::Euler(45, 45, 0));
    GameObject* effect = platform::TemplateRegistry::Global().Instantiate(kTalk, nullptr);
    ASSERT_NE(effect, nullptr);
    // No frames run in this test, so the turn has to be in place before Init, which positions the
    // bubble at once.
    effect->transform().SetRotation(platform::Quaternion::Euler(0, GetParam().personYaw, 0));
    auto* talk = effect->GetComponent<PersonTalkEffect>();
    ASSERT_NE(talk, nullptr);
    talk->Init("TalkIcons/Bed");
    EXPECT_EQ(talk->iconSpriteRenderer->sprite(), "TalkIcons/Bed");
    const platform::Vector3 at = talk->bubbleSpriteRenderer->transform().localPosition();
    EXPECT_NEAR(at.x, GetParam().bubble.x, 1e-4f);
    EXPECT_NEAR(at.y, 0, 1e-4f);
    EXPECT_NEAR(at.z, GetParam().bubble.z, 1e-4f);
    EXPECT_EQ(talk->bubbleSpriteRenderer->flipX(), GetParam().mirrored);
    // Destroyed at once, since no loop runs here to carry out a later removal and a camera left
    // behind would still be tagged main in the next case.
    GameObject::DestroyImmediate(effect);
    GameObject::DestroyImmediate(&camera.gameObject());
    platform::TemplateRegistry::Global().Unregister(kTalk);
}

// At a yaw of 135 the person's forward is the camera's right and the person's right points back
// against the view. So 0.4 to the right becomes z = 0.4, and 1 along the view becomes x = -1. At
// -45 forward is the camera's left and right runs along the view, which gives z = 0.5 and x = 1.
INSTANTIATE_TEST_SUITE_P(Sides, TalkBubbleTest,
                         ::testing::Values(TalkCase{"FacingTheCamerasRight", 135, {-1, 0, 0.4f}, false},
                                           TalkCase{"FacingTheCamerasLeft", -45, {1, 0, 0.5f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped catalogue: every kind has a row whose template exists.
TEST(EffectsContentTest, EveryKindPlaysFromTheShippedContent) {
    platform::FrameLoop loop;
    platform::ScopedLogCapture log;
    // Both singletons are reset so that rows or templates changed earlier in the process do not
    // stand in for the shipped ones.
    EffectsContainer::ResetForTests();
    EffectTemplates::ResetForTests();
    EffectTemplates::Instance().Register(platform::TemplateRegistry::Global());
    auto& manager = GameObject::Create("Effects").AddComponent<EffectsManager>();
    int kinds = 0;
// Expands once for each entry of the kind list. None is neither played nor counted, #name puts the
// kind into the failure message, and value is there because the list passes two arguments.
#define HW_PLAY_KIND(name, value)                                                              \
    if (EffectType::name != EffectType::None) {                                                \
        ++kinds;                                                                               \
        EXPECT_NE(manager.PlayEffect(EffectType::name, {}, nullptr, false), nullptr) << #name; \
    }
    // The total is compared with a fixed 61, so the number has to change together with the list of
    // kinds.
    HW_EFFECT_TYPES(HW_PLAY_KIND)
#undef HW_PLAY_KIND
    EXPECT_EQ(kinds, 61);
    // A kind without a row logs a warning, as the Fire test shows, so the log must hold neither
    // warnings nor errors after every kind has been played.
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Warning), 0);
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace hw::core
