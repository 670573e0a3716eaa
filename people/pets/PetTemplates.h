#pragma once

#include <string>
#include <vector>

#include "core/audio/SoundData.h"
#include "core/model/PetType.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class TemplateRegistry;
}

namespace hw::people {

// One kind of pet as content/people/pets.json describes it.
struct PetTemplateData {
    core::PetType petType = core::PetType::None;
    float speed = 2;
    platform::Vector3 size{0.4f, 0.5f, 0.7f};  // the body a tap hits
    platform::AnimationClip idleClip;
    platform::AnimationClip walkClip;
    float chanceToSkipAudioClip = 0.5f;
    core::SoundData randomSound;
    core::SoundData soundOnClick;
};

struct PetTemplatesData {
    std::vector<PetTemplateData> pets;
};

// The pet templates: one per kind of the content file, under the key TemplateKey(kind).
class PetTemplates {
  public:
    static constexpr const char* kContentFile = "people/pets.json";

    static std::string TemplateKey(core::PetType petType);
    // The kinds of the content file in file order, each once; a kind that names no pet is left out.
    static const std::vector<PetTemplateData>& Catalogue();
    static void Register(platform::TemplateRegistry& templates);
};

}  // namespace hw::people
