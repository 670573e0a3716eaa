/*
 * Picks clips from a sound's variants and keeps one holder across scene loads through the static
 * instance_.
 */
#include "minigames/coloring/data/DataHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Random.h"

namespace hw::minigames::coloring {

platform::AudioClipPtr SerializedAudioData::GetClip(int clipIndex) const {
    if (clips.empty()) return nullptr;
    // Tested before the range check, which would otherwise reject -1.
    if (clipIndex == -1)
        return clips[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(clips.size())))];
    if (clipIndex < 0 || clipIndex >= static_cast<int>(clips.size())) return nullptr;
    return clips[static_cast<std::size_t>(clipIndex)];
}

void DataHandler::Awake() {
    if (instance_ && instance_ != this) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    platform::GameObject::DontDestroyOnLoad(&gameObject());
}

void DataHandler::OnDestroy() {
    // A duplicate that goes away must not clear the pointer to the holder that stays.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace hw::minigames::coloring
