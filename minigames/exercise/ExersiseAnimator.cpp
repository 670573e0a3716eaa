/*
 * Plays the avatar's clips through the clip player that Awake has the person model create.
 * PlayClip hangs the next idle on the end of each clip it starts, so the chain renews itself,
 * while PlayFinal lets one idle follow and stops there. Without a person model or a player, the
 * play calls return at once.
 */
#include "minigames/exercise/ExersiseAnimator.h"

#include <algorithm>

#include "people/clothes/PersonClothController.h"
#include "people/person/PersonModel.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Random.h"

namespace hw::minigames {

using platform::AnimationClip;

void ExersiseAnimator::Awake() {
    if (!personModel) return;
    personModel->CreateAnimationPlayer();
    if (people::PersonClothController* cloth = personModel->ClothController()) cloth->Initialize();
}

void ExersiseAnimator::OnDestroy() {
    platform::TweenManager::KillAll(this);
}

platform::ClipPlayer* ExersiseAnimator::Player() const {
    return personModel ? personModel->AnimationPlayer() : nullptr;
}

std::string ExersiseAnimator::CurrentClip() const {
    platform::ClipPlayer* player = Player();
    return player && player->CurrentState() ? player->CurrentState()->clip().name : std::string();
}

const AnimationClip& ExersiseAnimator::DrawIdle() const {
    static const AnimationClip none;
    if (_idlePoses.empty()) return none;
    // Five poses give last = 3 and a draw from indices 0 to 3; a single pose gives max(0, -1) = 0,
    // so index 0 is drawn.
    int last = std::max(0, static_cast<int>(_idlePoses.size()) - 2);
    return _idlePoses[static_cast<std::size_t>(platform::Random::Range(0, last + 1))];
}

void ExersiseAnimator::PlayClip(const AnimationClip& clip, float fade) {
    platform::ClipPlayer* player = Player();
    if (!player) return;
    player->Stop();  // from its start
    platform::ClipState& state = player->Play(clip, fade);
    // An idle is recognised by its clip name. The flag picks the fade into the next idle: 0.8 from
    // idle to idle, 0.3 out of any other clip.
    bool idle = std::any_of(_idlePoses.begin(), _idlePoses.end(),
                            [&](const AnimationClip& c) { return c.name == clip.name; });
    state.SetOnEnd([this, idle] { PlayClip(DrawIdle(), idle ? 0.8f : 0.3f); });
}

void ExersiseAnimator::PlayFinal(const AnimationClip& clip) {
    platform::ClipPlayer* player = Player();
    if (!player) return;
    player->Stop();
    platform::ClipState& state = player->Play(clip, 0.2f);
    state.SetOnEnd([this] {
        platform::ClipPlayer* p = Player();
        if (!p) return;
        p->Stop();
        p->Play(DrawIdle(), 0.2f);  // one idle, without a chain
    });
}

}  // namespace hw::minigames
