#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::platform {
class TemplateRegistry;
}

namespace hw::core {

// How one effect looks and how long it lasts. Without an animation an instance stays until its caller
// switches it off (mood bubbles, a running shower); with one it goes back by itself after that long.
struct EffectTemplate {
    std::string key;
    bool loop = false;
    float lifetime = 1.0f;    // of each particle
    int burst = 20;           // particles emitted at the start
    float animation = 0;      // seconds; 0 = no animation
    bool talkBubble = false;  // a bubble with an icon, placed beside the person who talks
};
HW_JSON_RECORD(EffectTemplate, key, loop, lifetime, burst, animation, talkBubble)

// The effect templates as content; Register makes each one instantiable by its key.
struct EffectTemplates : platform::ScriptableSingleton<EffectTemplates> {
    static constexpr const char* kAssetPath = "EffectTemplates";

    std::vector<EffectTemplate> templates;

    // Rows with an empty key or negative times are refused with a warning.
    void Register(platform::TemplateRegistry& registry) const;
};
HW_JSON_RECORD(EffectTemplates, templates)

}  // namespace hw::core
