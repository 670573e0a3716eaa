#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/runtime/Inject.h"

namespace hw::core {

// A sprite atlas as the late-bound atlas request knows it: by its tag.
struct SpriteAtlas {
    std::string tag;
};

// Answers late-bound requests for the shared atlas with the atlas set as priority. Nothing sends such
// requests to it: the game's atlases resolve without it.
class AtlasLoader : public platform::Component {
  public:
    using Inject = platform::Deps<>;
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    ~AtlasLoader() override;

    // Set when the container injects the component.
    static AtlasLoader* Instance() { return instance_; }
    void Construct() { instance_ = this; }

    // Authored.
    std::shared_ptr<SpriteAtlas> sharedAtlas;

    void SetPriority(std::shared_ptr<SpriteAtlas> atlas) { priorityAtlas_ = std::move(atlas); }
    // Calls back only for the shared atlas's tag.
    void RequestAtlas(std::string_view tag, const AtlasCallback& callback) const;

  private:
    static inline AtlasLoader* instance_ = nullptr;
    std::shared_ptr<SpriteAtlas> priorityAtlas_;
};

}  // namespace hw::core
