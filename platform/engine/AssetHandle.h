#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/runtime/Task.h"

namespace hw::platform {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A loaded asset of any type. Callers ask for the type they expect and get nothing when it is another.
class AssetObject {
  public:
    AssetObject() = default;

    template <class T>
    static AssetObject From(std::shared_ptr<T> asset) {
        AssetObject object;
        if (asset) {
            object.type_ = std::type_index(typeid(T));
            object.asset_ = std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset));
        }
        return object;
    }

    template <class T>
    std::shared_ptr<T> As() const {
        if (!asset_ || type_ != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(asset_);
    }
    template <class T>
    bool Is() const {
        return asset_ && type_ == std::type_index(typeid(T));
    }

    explicit operator bool() const { return asset_ != nullptr; }
    std::type_index Type() const { return type_; }  // typeid(void) when empty

  private:
    std::shared_ptr<void> asset_;
    std::type_index type_ = std::type_index(typeid(void));
};

namespace detail {
struct AssetOperation;
}

template <class T = void>
class AssetHandle;

// One reference on a key, taken by AssetService::LoadAssetAsync. Copies share the reference; Release()
// gives it back once (later calls do nothing). The handle completes in a later frame than the one that
// started it, also when the asset is already loaded.
template <>
class AssetHandle<void> {
  public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetOperation> operation)
        : operation_(std::move(operation)) {}

    // False for a default handle and after Release().
    bool IsValid() const;
    bool IsDone() const;
    AsyncOperationStatus Status() const;
    const std::string& Key() const;
    // The asset once Status() is Succeeded; empty before, on failure and after Release().
    AssetObject Result() const;
    // Completes (never throws) when the load has finished either way; at once for a default handle.
    Task<> Completion() const;
    void Release();

  protected:
    std::shared_ptr<detail::AssetOperation> operation_;
};

// The same handle with the result typed; Result() is null when the asset is of another type.
template <class T>
class AssetHandle : public AssetHandle<void> {
  public:
    AssetHandle() = default;
    explicit AssetHandle(AssetHandle<void> untyped) : AssetHandle<void>(std::move(untyped)) {}

    std::shared_ptr<T> Result() const { return AssetHandle<void>::Result().template As<T>(); }
};

}  // namespace hw::platform
