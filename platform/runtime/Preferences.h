#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/IPreferencesBackend.h"
#include "platform/runtime/PreferenceValue.h"
#include "platform/runtime/SqlitePreferencesBackend.h"

namespace hw::platform {

// The game's saved state: typed values by key. Reads and Set* work on memory; Save writes every key
// changed or deleted since the last Save to the backend in one transaction, which outlasts a killed
// process; Sync also makes it outlast a power cut (a file sync). Unsaved changes are lost when the
// process ends. Main thread only.
class Preferences {
  public:
    // Reads every stored entry once.
    explicit Preferences(std::shared_ptr<IPreferencesBackend> backend);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    struct OpenResult {
        std::shared_ptr<Preferences> store;  // null unless status is Ready
        StoreOpenStatus status = StoreOpenStatus::Unusable;
        std::string message;  // why there is no store, naming the file
    };
    // The store in dataFolder/prefs.db (see SqlitePreferencesBackend::Open).
    static OpenResult Open(const std::filesystem::path& dataFolder, const StoreOpenOptions& options = {});
    // The same, kept in memory only (with a logged error) when the file cannot be used: for tools and
    // benchmarks, never for the player's game.
    static std::shared_ptr<Preferences> OpenInFolder(const std::filesystem::path& dataFolder);
    static std::shared_ptr<Preferences> CreateInMemory();

    // The process-wide store the game reads and writes. Until one is set, a fresh in-memory store.
    static Preferences& Current();
    // Null puts a fresh in-memory store in place.
    static void SetCurrent(std::shared_ptr<Preferences> store);

    // A key holding another type reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Replaces the key's value, and its type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the pending changes; nothing when there are none. On failure (logged) they stay pending.
    bool Save();
    // Saves, then makes every save so far outlast a power cut too: for the moments after which a device
    // may die or the process be frozen (pause, focus loss, quit). Waits for a sync StartSync began.
    // Syncs nothing when nothing was saved since the last sync. False when the save or the sync failed
    // (logged).
    bool Sync();
    // Saves, then starts the same sync without waiting for the disk, where the backend can (the end of
    // an event, after which the game plays on). A pause or quit that follows waits for it. False when
    // the save failed, or the sync could not be made (logged).
    bool StartSync();
    // The file syncs the backend has made or started since it opened.
    std::uint64_t SyncCount() const { return backend_->SyncCount(); }
    bool HasUnsavedChanges() const { return deleteAll_ || dirtyCount_ > 0; }
    // Called when the store goes from saved to holding unsaved changes: once per batch, not per Set.
    void SetUnsavedChangesListener(std::function<void()> listener) {
        onUnsavedChanges_ = std::move(listener);
    }

    // Every entry with its type, ordered by key.
    std::vector<PreferenceEntry> Entries() const;

  private:
    struct Slot {
        PreferenceValue value;
        bool present = true;  // false: deleted since the last Save, kept until then to be written
        bool dirty = false;
    };

    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void MarkDirty(Slot& slot);
    void NoteFirstChange();

    std::shared_ptr<IPreferencesBackend> backend_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::size_t dirtyCount_ = 0;
    bool deleteAll_ = false;  // the stored table is to be emptied before the pending writes
    std::function<void()> onUnsavedChanges_;
};

}  // namespace hw::platform
