/*
 * Keeps idle floating texts in a queue and lends them out, oldest first. An instance is in the
 * queue only while idle: SpawnFloatingText takes it out, and the callback given to Show switches
 * it off and puts it back.
 */
#include "ui/views/FloatingTextPooler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"

namespace hw::ui {

void FloatingTextPooler::Start() {
    for (int i = 0; i < initialPoolSize; ++i) {
        FloatingText* instance = CreateInstance();
        // The template gave no usable instance, so further tries are pointless.
        if (!instance) return;
        instance->gameObject().SetActive(false);
        poolQueue_.emplace_back(instance);
    }
}

FloatingText* FloatingTextPooler::CreateInstance() {
    platform::GameObject* object =
        platform::Instantiate(floatingTextTemplate, container ? container : &transform());
    if (!object) return nullptr;
    auto* text = object->GetComponent<FloatingText>();
    if (!text) text = object->GetComponentInChildren<FloatingText>(true);
    return text;
}

void FloatingTextPooler::SpawnFloatingText(platform::Vector3 spawnPosition, const std::string& message,
                                           const std::string& sprite) {
    FloatingText* instance = nullptr;
    // Instances go with the scene; one destroyed from outside is skipped.
    while (!poolQueue_.empty() && !instance) {
        instance = poolQueue_.front().Get();
        poolQueue_.pop_front();
    }
    if (!instance) instance = CreateInstance();
    if (!instance) return;
    // The position must be set before Show, which measures the rise from it.
    instance->transform().SetPosition(spawnPosition);
    instance->gameObject().SetActive(true);
    // The pooler may be destroyed while a text is still floating; the text is then only switched
    // off.
    platform::WeakRef<FloatingTextPooler> self(this);
    instance->Show(message, sprite, [self](FloatingText& text) {
        text.gameObject().SetActive(false);
        if (FloatingTextPooler* pooler = self.Get()) pooler->poolQueue_.emplace_back(&text);
    });
}

}  // namespace hw::ui
