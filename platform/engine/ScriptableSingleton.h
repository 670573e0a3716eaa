#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Log.h"

namespace hw::platform {

namespace settings_detail {
template <class T>
concept HasAssetPath = requires {
    T::kAssetPath;
};

// "hw::core::AreaSettings" for a type.
std::string TypeName(const std::type_info& type);
}  // namespace settings_detail

// A settings asset that loads itself on first use from content/settings/NAME.json, NAME being the type's
// resource name (declared on the type, or inherited from a base):
//
//     struct AreaSettings : ScriptableSingleton<AreaSettings> {
//         static constexpr const char* kAssetPath = "AreaSettings";
//         float buyDelay = 0.5f;
//         void Initialize();  // optional, public: runs once after each successful load
//     };
//     HW_JSON_RECORD(AreaSettings, buyDelay)
//
//     float delay = AreaSettings::Instance().buyDelay;
//
// Only a successful load is cached. A missing or malformed file is logged and Instance() gives an asset
// with the code defaults; the next Instance() tries the file again.
template <class T>
class ScriptableSingleton {
  public:
    static T& Instance() {
        if (instance_) return *instance_;
        std::shared_ptr<T> loaded = SettingsLoader::Load<T>(ResourceName());
        if (loaded) {
            instance_ = std::move(loaded);
            return *instance_;
        }
        return Fallback();
    }

    // True once the file has been loaded (or a test instance set).
    static bool IsLoaded() { return instance_ != nullptr; }

    // The resource name, or "" (with the error logged) for a type that declares none.
    static std::string ResourceName() {
        if constexpr (settings_detail::HasAssetPath<T>) {
            return std::string(T::kAssetPath);
        } else {
            Log::Error(settings_detail::TypeName(typeid(T)) + " does not have AssetPathAttribute.");
            return std::string();
        }
    }

    // Tests: serve this asset instead of the file (Initialize is not run), or forget it so the next
    // Instance() loads again.
    static void SetInstanceForTests(std::shared_ptr<T> asset) { instance_ = std::move(asset); }
    static void ResetForTests() { instance_.reset(); }

  protected:
    ScriptableSingleton() = default;

  private:
    // One object for the lifetime of the process, so references taken from a failed read stay valid.
    static T& Fallback() {
        if (fallback_) {
            *fallback_ = T();
        } else {
            fallback_ = std::make_unique<T>();
        }
        SettingsLoader::RunInitialize(*fallback_);
        return *fallback_;
    }

    static inline std::shared_ptr<T> instance_;
    static inline std::unique_ptr<T> fallback_;
};

}  // namespace hw::platform
