/*
 * Runs the life of effect instances from play to reuse. PlayEffect finds or creates the kind's
 * pool, takes an idle instance or makes a new one, places it, switches it on and starts its sound.
 * It also leaves a callback on the instance, which PoolObject runs on the frame after the instance
 * is switched off. That callback stops the sound and leads to ReturnToPool, which queues the
 * instance or marks it for destruction.
 */
#include "core/effects/EffectsManager.h"

#include <string>

#include "core/audio/SoundsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::core {

namespace {

void WarnNotFound(EffectType effectType) {
    platform::Log::Warning(platform::Format("Effect '{0}' not found!", std::string(EnumName(effectType))));
}

}  // namespace

EffectsManager::~EffectsManager() {
    // The comparison keeps a newer manager in place: if another one has awoken since, the end of
    // this one must not clear it.
    if (instance_ == this) instance_ = nullptr;
}

void EffectsManager::Awake() {
    instance_ = this;
}

void EffectsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

const EffectsContainer& EffectsManager::Catalogue() const {
    return effectsData ? *effectsData : EffectsContainer::Instance();
}

const std::string* EffectsManager::GetEffect(EffectType effectType) const {
    // A found row's key is returned as a pointer into the catalogue, so it is valid only as long
    // as that row stays where it is.
    const EffectData* row = Catalogue().GetEffectPrefab(effectType);
    if (!row) {
        WarnNotFound(effectType);
        return nullptr;
    }
    return &row->prefab;
}

int EffectsManager::IdleCount(EffectType effectType) const {
    auto it = effects_.find(static_cast<int>(effectType));
    // The size includes entries whose object has since been destroyed; TakeIdle drops those when
    // it meets them.
    return it == effects_.end() ? 0 : static_cast<int>(it->second.queue.size());
}

PoolObject* EffectsManager::TakeIdle(EffectPool& pool) {
    while (!pool.queue.empty()) {
        platform::WeakRef<PoolObject> front = pool.queue.front();
        // The entry leaves the queue before it is checked, so a dead one is not met again and the
        // loop must end.
        pool.queue.pop_front();
        // An idle instance goes only with the manager; skip one a test or a tool destroyed anyway.
        if (PoolObject* object = front.Get(); object && !object->gameObject().IsDestroyed()) return object;
    }
    return nullptr;
}

PoolObject* EffectsManager::PlayEffect(EffectType effectType, platform::Vector3 position,
                                       platform::Transform* parent, bool playSound, float scale) {
    const int id = static_cast<int>(effectType);
    auto it = effects_.find(id);
    if (it == effects_.end()) {
        const EffectData* row = Catalogue().GetEffectPrefab(effectType);
        if (!row) {
            WarnNotFound(effectType);
            return nullptr;
        }
        // The pool keeps a pointer to the row found at the first play, so the catalogue's rows
        // must not move while pools exist, and a later change of effectsData does not reach this
        // kind. A kind without a row gets no pool and warns again on the next call.
        it = effects_.emplace(id, EffectPool{row, {}}).first;
    }
    EffectPool& pool = it->second;
    platform::Transform* holder = parent ? parent : &transform();

    PoolObject* instance = TakeIdle(pool);
    if (instance) {
        instance->transform().SetParent(holder, false);
    } else {
        platform::GameObject* made =
            platform::TemplateRegistry::Global().Instantiate(pool.data->prefab, holder);
        if (!made) return nullptr;  // the registry has logged the missing template
        instance = made->GetComponent<PoolObject>();
        if (!instance) instance = &made->AddComponent<PoolObject>();
    }

    // The callback runs later, when the manager or the instance may be gone, so it holds weak
    // references to both. Without a manager it does nothing.
    platform::WeakRef<EffectsManager> self(this);
    platform::WeakRef<PoolObject> ref(instance);
    instance->OnReturnToPool = [self, ref, id] {
        if (EffectsManager* manager = self.Get()) manager->ReturnToPool(id, ref.Get());
    };

    platform::Transform& t = instance->transform();
    t.SetPosition(position);
    t.SetLocalRotation(platform::Quaternion::Identity());
    t.SetLocalScale({scale, scale, scale});
    // For a reused instance this runs PoolObject::OnEnable, which restarts the wait of an animated
    // effect. The return callback is already set by then.
    instance->gameObject().SetActive(true);

    SoundsManager* sounds = SoundsManager::Instance();
    if (playSound && sounds) {
        SoundsManager::SourceRef source = sounds->PlaySound(pool.data->sound, &instance->gameObject());
        if (source.IsAlive()) {
            const bool fade = pool.data->sound.loop;
            // The pooling callback is moved inside a new one, so on return the sound stops first
            // and the instance is pooled after it. Only a looping sound is asked to fade. If no
            // live source came back, the plain callback stays.
            instance->OnReturnToPool = [back = std::move(instance->OnReturnToPool), source, fade] {
                if (SoundsManager* manager = SoundsManager::Instance()) manager->StopSound(source, fade);
                back();
            };
        }
    }
    return instance;
}

void EffectsManager::ReturnToPool(int effectId, PoolObject* obj) {
    if (!obj) return;
    obj->gameObject().SetActive(false);
    obj->transform().SetParent(&transform(), false);
    obj->transform().SetLocalScale({1, 1, 1});
    auto it = effects_.find(effectId);
    // With poolLimit 5 an instance is queued while 0 to 3 are waiting; when 4 are, it is marked
    // instead. A limit of 1 keeps none.
    if (it != effects_.end() && static_cast<int>(it->second.queue.size()) < poolLimit - 1) {
        it->second.queue.emplace_back(obj);
    } else {
        // Only a mark is set here, because PoolObject::FinishReturn is still running on the
        // object; it destroys the object once this callback returns.
        obj->MarkAsDestroy();
    }
}

}  // namespace hw::core
