#pragma once

#include <vector>

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Component.h"

namespace hw::people {
class PersonModel;
}

namespace hw::minigames {

// The exercise game's avatar: a person model that plays the hit poses, then idles on without end, and
// its win or lose pose at the end.
class ExersiseAnimator final : public platform::Component {
  public:
    // Authored.
    people::PersonModel* personModel = nullptr;
    platform::AnimationClip _initPose, _winPose, _losePose;
    std::vector<platform::AnimationClip> _idlePoses;

    // Plays the clip from its start; when it ends an idle pose follows, and idles follow each other.
    void PlayClip(const platform::AnimationClip& clip, float fade);
    void WinAnim() { PlayFinal(_winPose); }
    void LoseAnim() { PlayFinal(_losePose); }
    void StartExercise() { PlayClip(_initPose, 0.2f); }
    // What plays now (empty before the first clip).
    std::string CurrentClip() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::ClipPlayer* Player() const;
    const platform::AnimationClip& DrawIdle() const;
    void PlayFinal(const platform::AnimationClip& clip);
};

}  // namespace hw::minigames
