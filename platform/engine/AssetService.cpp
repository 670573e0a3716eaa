/*
 * Loads assets by key with a reference count per key. LoadAssetAsync queues an operation and takes
 * its reference at once; Schedule then hooks the frame loop, and RunPending later settles the
 * operation and completes its awaiters. Operations on the same key share one AssetEntry, so the
 * builder runs for the first of them and the rest reuse its object. Handles, pending loads and
 * scopes all point at the same operation, whose flags ensure its reference is given back only
 * once.
 */
#include "platform/engine/AssetService.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace detail {

// The shared state of one key: present from its first load until its count drops to zero.
struct AssetEntry {
    std::string key;
    bool loading = true;
    bool dropped = false;  // failed or fully released: later holders see nothing
    AssetObject object;
    int references = 0;
};

// One LoadAssetAsync call, shared by the copies of its handle. It holds the entry strongly but the
// service weakly, so a handle may outlive the service.
struct AssetOperation {
    std::string key;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    AssetObject result;
    CompletionSource<> done;
    bool finished = false;
    bool released = false;
    bool counted = false;  // holds one reference on entry
    std::int64_t startFrame = 0;
    std::shared_ptr<AssetEntry> entry;
    std::weak_ptr<AssetServiceCore> owner;
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// Held through a shared_ptr so that handles and the frame hook can watch it weakly and notice when
// the service is gone.
struct AssetServiceCore : std::enable_shared_from_this<AssetServiceCore> {
    StringMap<AssetService::Builder> providers;
    StringMap<std::shared_ptr<AssetEntry>> entries;
    StringMap<std::vector<std::shared_ptr<AssetOperation>>> scopes;
    std::vector<std::shared_ptr<AssetOperation>> pending;

    // The Tasks hook that finishes pending loads; the hook owns the token, so the token expiring tells
    // that the hook is gone (run and removed, or its loop destroyed).
    FrameLoop* hookLoop = nullptr;
    FrameLoop::HookId hookId = 0;
    std::weak_ptr<int> hookToken;

    void DropEntry(AssetEntry& entry) {
        entry.dropped = true;
        entry.object = AssetObject();
        auto it = entries.find(entry.key);
        // Erased only if the map still holds this very entry, so a newer one under the same key is
        // left alone.
        if (it != entries.end() && it->second.get() == &entry) entries.erase(it);
    }

    void Release(AssetOperation& op) {
        // Copies of a handle and UnloadScope can all reach this operation; the flag makes the
        // second release a no-op.
        if (op.released) return;
        op.released = true;
        op.result = AssetObject();
        if (!op.counted) return;
        op.counted = false;
        AssetEntry& entry = *op.entry;
        // The last release drops the entry even while it is still loading; Settle then fails the
        // operation without running the builder. Shared pointers that callers took from Result()
        // keep the asset itself alive.
        if (--entry.references <= 0 && !entry.dropped) DropEntry(entry);
    }

    AssetObject Build(const std::string& key) {
        auto provider = providers.find(key);
        if (provider == providers.end()) {
            Log::Error("[Assets] Unknown asset key: " + key);
            return AssetObject();
        }
        AssetService::Builder builder = provider->second;  // a builder may register or load other keys
        AssetObject object;
        try {
            object = builder();
        } catch (const std::exception& e) {
            // An exception of this kind becomes an empty object, which Settle treats like any
            // other failed load.
            Log::Error("[Assets] Failed to load asset " + key + ": " + e.what());
            return AssetObject();
        }
        if (!object) Log::Error("[Assets] Failed to load asset: " + key);
        return object;
    }

    // Settles one operation's outcome (without completing it).
    void Settle(AssetOperation& op) {
        op.finished = true;
        AssetEntry& entry = *op.entry;
        if (op.released || entry.dropped) {
            op.status = AsyncOperationStatus::Failed;
            return;
        }
        // Only the first operation to settle builds the asset. The others waiting on this entry
        // find loading false and take the stored object.
        if (entry.loading) {
            AssetObject object = Build(op.key);
            if (entry.dropped) {  // released from inside the builder
                op.status = AsyncOperationStatus::Failed;
                return;
            }
            if (!object) {
                // Nobody holds a reference on a failed key; the next load tries again.
                op.counted = false;
                // Marks the entry for the other waiting operations too: three loads of a bad key
                // in one frame run the builder once and all end as Failed.
                DropEntry(entry);
                op.status = AsyncOperationStatus::Failed;
                return;
            }
            entry.loading = false;
            entry.object = std::move(object);
        }
        op.status = AsyncOperationStatus::Succeeded;
        op.result = entry.object;
    }

    void Finish(const std::shared_ptr<AssetOperation>& op) {
        Settle(*op);
        if (op->status == AsyncOperationStatus::Failed) op->counted = false;
        CompletionSource<> done = op->done;
        done.TrySetResult();  // resumes awaiters inline; they may call back into the service
    }

    void RunPending(FrameLoop* loop) {
        // Without a loop there is no frame to wait for, and the largest value makes every pending
        // load ready.
        std::int64_t frame = loop ? loop->FrameCount() : INT64_MAX;
        std::vector<std::shared_ptr<AssetOperation>> ready;
        std::vector<std::shared_ptr<AssetOperation>> later;
        // A load started in frame 10 is ready from frame 11 on. The list is split before anything
        // finishes because Finish may resume code that adds new loads to pending.
        for (auto& op : pending) (op->startFrame < frame ? ready : later).push_back(std::move(op));
        pending = std::move(later);
        for (auto& op : ready) Finish(op);
        // Checked after finishing, since an awaiter may have queued another load that still needs
        // the hook.
        if (pending.empty() && loop && hookLoop == loop && !hookToken.expired()) {
            loop->RemoveHook(hookId);
            hookToken.reset();
            hookLoop = nullptr;
        }
    }

    void Schedule() {
        FrameLoop* loop = FrameLoop::Current();
        if (!loop) {
            RunPending(nullptr);
            return;
        }
        // The address alone is not enough: a destroyed loop's address could be reused by a new
        // one, but its token would have expired.
        if (!hookToken.expired() && hookLoop == loop) return;
        auto token = std::make_shared<int>(0);
        std::weak_ptr<AssetServiceCore> weak = weak_from_this();
        // The weak pointer keeps the hook from prolonging the service's life. The token is
        // captured strongly so that it lives just as long as the hook.
        hookId = loop->AddHook(FramePhase::Tasks, [weak, token, loop] {
            if (auto core = weak.lock()) core->RunPending(loop);
        });
        hookLoop = loop;
        hookToken = token;
    }
};

}  // namespace detail

// ---- AssetHandle ----

bool AssetHandle<void>::IsValid() const {
    return operation_ && !operation_->released;
}
bool AssetHandle<void>::IsDone() const {
    return operation_ && operation_->finished;
}
AsyncOperationStatus AssetHandle<void>::Status() const {
    return operation_ ? operation_->status : AsyncOperationStatus::None;
}
const std::string& AssetHandle<void>::Key() const {
    static const std::string kNone;
    return operation_ ? operation_->key : kNone;
}
AssetObject AssetHandle<void>::Result() const {
    return operation_ ? operation_->result : AssetObject();
}
Task<> AssetHandle<void>::Completion() const {
    if (!operation_) return CompletedTask();
    return operation_->done.GetTask();
}
void AssetHandle<void>::Release() {
    if (!operation_) return;
    // Once the service is gone there is no count left to lower, so only the operation's own state
    // is cleared.
    if (auto core = operation_->owner.lock()) {
        core->Release(*operation_);
    } else {
        operation_->released = true;
        operation_->result = AssetObject();
    }
}

// ---- AssetService ----

AssetService::AssetService() : core_(std::make_shared<detail::AssetServiceCore>()) {}

AssetService::~AssetService() {
    // The token is tested first because hookLoop may point at a loop that no longer exists.
    if (core_->hookLoop && !core_->hookToken.expired()) core_->hookLoop->RemoveHook(core_->hookId);
    auto pending = std::move(core_->pending);
    core_.reset();  // handles outliving the service see it gone
    // Completes the loads that never ran so their awaiters are not left hanging. The outcome is
    // written first, as an awaiter may read it as soon as it resumes.
    for (auto& op : pending) {
        op->finished = true;
        op->status = AsyncOperationStatus::Failed;
        op->counted = false;
        CompletionSource<> done = op->done;
        done.TrySetResult();
    }
}

AssetService& AssetService::Default() {
    static AssetService service;
    return service;
}

void AssetService::Register(std::string key, Builder builder) {
    core_->providers.insert_or_assign(std::move(key), std::move(builder));
}

void AssetService::RegisterTextFile(std::string key, std::string relativePath) {
    auto cached = std::make_shared<std::shared_ptr<TextAsset>>();  // shared by every copy of the builder
    Register(std::move(key), [relativePath = std::move(relativePath), cached] {
        // Filled only on success, so a missing file is tried again on the next load. The text
        // stays cached after the entry is dropped, and a later load does not read the file again.
        if (!*cached) {
            auto path = ContentPaths::Resolve(relativePath);
            std::ifstream file(path, std::ios::binary);
            if (!file) {
                Log::Error("[Content] Missing file: " + path.string());
                return AssetObject();
            }
            std::ostringstream text;
            text << file.rdbuf();
            *cached = std::make_shared<TextAsset>(TextAsset{text.str()});
        }
        return AssetObject::From(*cached);
    });
}

bool AssetService::HasKey(std::string_view key) const {
    return core_->providers.find(key) != core_->providers.end();
}

AssetHandle<> AssetService::LoadAssetAsync(std::string_view key, std::string_view scope) {
    auto op = std::make_shared<detail::AssetOperation>();
    op->key = std::string(key);
    op->owner = core_;
    FrameLoop* loop = FrameLoop::Current();
    op->startFrame = loop ? loop->FrameCount() : 0;

    // Joins the key's existing entry, whether still loading or already loaded, or creates a fresh
    // one after a drop.
    auto it = core_->entries.find(key);
    if (it == core_->entries.end()) {
        auto entry = std::make_shared<detail::AssetEntry>();
        entry->key = op->key;
        it = core_->entries.emplace(op->key, std::move(entry)).first;
    }
    op->entry = it->second;
    // Counted at the request and not at completion, so ReferenceCount already includes loads that
    // are still pending.
    op->entry->references++;
    op->counted = true;

    if (!scope.empty()) {
        auto s = core_->scopes.find(scope);
        if (s == core_->scopes.end())
            s = core_->scopes.emplace(std::string(scope), decltype(s->second){}).first;
        // The scope keeps the operation alive, so its reference can be given back even if the
        // caller threw the handle away; destroying a handle releases nothing.
        s->second.push_back(op);
    }
    core_->pending.push_back(op);
    // With no current loop this settles the load before returning, so the caller receives a
    // finished handle.
    core_->Schedule();
    return AssetHandle<>(std::move(op));
}

bool AssetService::IsLoaded(std::string_view key) const {
    auto it = core_->entries.find(key);
    return it != core_->entries.end() && !it->second->loading && !it->second->dropped;
}

AssetObject AssetService::GetLoadedAsset(std::string_view key) const {
    return IsLoaded(key) ? core_->entries.find(key)->second->object : AssetObject();
}

int AssetService::ReferenceCount(std::string_view key) const {
    auto it = core_->entries.find(key);
    return it == core_->entries.end() ? 0 : it->second->references;
}

void AssetService::UnloadScope(std::string_view scope) {
    auto it = core_->scopes.find(scope);
    if (it == core_->scopes.end()) return;
    // The list is taken out and the scope erased before releasing, because dropping an asset can
    // run its destructor. With two loads of a key in the scope and one handle already released,
    // the count goes from 1 to 0 here and the asset is dropped.
    auto ops = std::move(it->second);
    core_->scopes.erase(it);
    for (auto& op : ops) core_->Release(*op);
}

}  // namespace hw::platform
