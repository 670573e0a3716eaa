/*
 * Turns the effect rows into factories in the template registry. Register checks each row and
 * stores a function under its key; when the registry runs it on a new root object, it adds the
 * particle system, the PoolObject and, if asked for, the talk bubble. A bad row is left out on its
 * own and the rows after it are still registered.
 */
#include "core/effects/EffectTemplates.h"

#include <cmath>

#include "core/effects/PersonTalkEffect.h"
#include "core/effects/PoolObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/Log.h"

namespace hw::core {

namespace {

// The bubble with the icon in it; the talk effect places the bubble beside the person.
void AddTalkBubble(platform::GameObject& root) {
    // The bubble is a child of the root and the icon a child of the bubble, so moving the bubble
    // carries the icon along.
    auto& talk = root.AddComponent<PersonTalkEffect>();
    talk.root = &root.transform();
    platform::GameObject& bubble = platform::GameObject::Create("Bubble", &root.transform());
    talk.bubbleSpriteRenderer = &bubble.AddComponent<platform::SpriteRenderer>();
    talk.bubbleSpriteRenderer->SetSprite("effects/talk_bubble");
    platform::GameObject& icon = platform::GameObject::Create("Icon", &bubble.transform());
    talk.iconSpriteRenderer = &icon.AddComponent<platform::SpriteRenderer>();
}

// The finiteness test also refuses NaN and infinity. Zero passes for both times and for the burst.
bool IsValid(const EffectTemplate& row) {
    auto nonNegative = [](float value) { return std::isfinite(value) && value >= 0; };
    return !row.key.empty() && nonNegative(row.lifetime) && nonNegative(row.animation) && row.burst >= 0;
}

}  // namespace

void EffectTemplates::Register(platform::TemplateRegistry& registry) const {
    for (const EffectTemplate& row : templates) {
        if (!IsValid(row)) {
            platform::Log::Warning("[EffectTemplates] Skipped an effect template with a bad value: '" +
                                   row.key + "'");
            continue;
        }
        // The row is captured by value, so the factory keeps working on its own copy if the
        // templates list changes later.
        registry.Register(row.key, [row](platform::GameObject& root, const nlohmann::json*) {
            auto& particles = root.AddComponent<platform::ParticleSystem>();
            particles.main().loop = row.loop;
            // With animation 2 and lifetime 1 the system lasts 2 seconds; with animation 0 it
            // lasts the particle lifetime, 1 second.
            particles.main().duration = row.animation > 0 ? row.animation : row.lifetime;
            particles.main().startLifetime = row.lifetime;
            particles.emission().bursts = {{0.0f, row.burst}};
            auto& pooled = root.AddComponent<PoolObject>();
            // Without an animation returnByAnimation stays empty, and PoolObject::OnEnable then
            // starts no wait.
            if (row.animation > 0)
                pooled.returnByAnimation = platform::AnimationClip{row.key, row.animation, false};
            if (row.talkBubble) AddTalkBubble(root);
        });
    }
}

}  // namespace hw::core
