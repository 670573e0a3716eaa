/*
 * Keeps typed preference values in a table of slots in memory, in front of a backend that stores
 * them. The constructor loads the table from the backend, and reads are answered from it. Edits
 * change the slot at once and mark it dirty; Save sends the dirty slots to the backend as one
 * batch and clears the marks once the write succeeds. Sync and StartSync save first, then hand
 * over to the backend. One shared current store serves the process.
 */
#include "platform/runtime/Preferences.h"

#include <bit>

#include "platform/runtime/MemoryPreferencesBackend.h"
#include "platform/runtime/SqlitePreferencesBackend.h"

namespace hw::platform {

std::string_view ToString(PreferenceType type) {
    switch (type) {
        case PreferenceType::Int:
            return "int";
        case PreferenceType::Float:
            return "float";
        case PreferenceType::String:
            return "string";
    }
    return "";
}

// The match is exact and case-sensitive: "int" gives Int, while "Int" gives no value.
std::optional<PreferenceType> ParsePreferenceType(std::string_view name) {
    for (PreferenceType type : {PreferenceType::Int, PreferenceType::Float, PreferenceType::String})
        if (ToString(type) == name) return type;
    return std::nullopt;
}

namespace {

// Floats compare by bits so that -0 over 0 (or a NaN) still counts as a change.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    // A new kind counts as a change even when the numbers agree, such as float 1 over int 1. Equal
    // indices also keep the std::get below from throwing.
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

std::shared_ptr<Preferences>& CurrentStore() {
    static std::shared_ptr<Preferences> store;
    return store;
}

}  // namespace

// The backend must not be null. If it lists a key twice, the later entry wins.
Preferences::Preferences(std::shared_ptr<IPreferencesBackend> backend) : backend_(std::move(backend)) {
    for (PreferenceEntry& entry : backend_->ReadAll())
        slots_.insert_or_assign(std::move(entry.key), Slot{std::move(entry.value)});
}

Preferences::OpenResult Preferences::Open(const std::filesystem::path& dataFolder,
                                          const StoreOpenOptions& options) {
    SqlitePreferencesBackend::OpenResult opened = SqlitePreferencesBackend::Open(dataFolder, options);
    OpenResult result{nullptr, opened.status, std::move(opened.message)};
    if (opened.backend) result.store = std::make_shared<Preferences>(std::move(opened.backend));
    return result;
}

std::shared_ptr<Preferences> Preferences::OpenInFolder(const std::filesystem::path& dataFolder) {
    // The status and message are dropped here; a caller who needs to know why opening failed must
    // use Open.
    if (OpenResult opened = Open(dataFolder); opened.store) return opened.store;
    return CreateInMemory();
}

std::shared_ptr<Preferences> Preferences::CreateInMemory() {
    return std::make_shared<Preferences>(std::make_shared<MemoryPreferencesBackend>());
}

// The reference is good only while something owns the store, so SetCurrent can end its life. After
// SetCurrent(nullptr), the next call here creates a new, empty store.
Preferences& Preferences::Current() {
    auto& store = CurrentStore();
    if (!store) store = CreateInMemory();
    return *store;
}

void Preferences::SetCurrent(std::shared_ptr<Preferences> store) {
    CurrentStore() = std::move(store);
}

const PreferenceValue* Preferences::Find(std::string_view key) const {
    auto it = slots_.find(key);
    // A deleted key keeps its slot until the next successful Save, so finding a slot is not
    // enough.
    return it != slots_.end() && it->second.present ? &it->second.value : nullptr;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const PreferenceValue* value = Find(key);
    const auto* i = value != nullptr ? std::get_if<std::int32_t>(value) : nullptr;
    return i != nullptr ? *i : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const PreferenceValue* value = Find(key);
    const auto* f = value != nullptr ? std::get_if<float>(value) : nullptr;
    return f != nullptr ? *f : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceValue* value = Find(key);
    const auto* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return s != nullptr ? *s : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// Must run before the dirty count or deleteAll_ changes, while HasUnsavedChanges still describes
// the state before the edit.
void Preferences::NoteFirstChange() {
    if (!HasUnsavedChanges() && onUnsavedChanges_) onUnsavedChanges_();
}

void Preferences::MarkDirty(Slot& slot) {
    // Each slot is counted once between saves: three edits of one key add 1 to dirtyCount_.
    if (slot.dirty) return;
    NoteFirstChange();
    slot.dirty = true;
    ++dirtyCount_;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    auto it = slots_.find(key);
    if (it == slots_.end()) {
        it = slots_.emplace(std::string(key), Slot{std::move(value)}).first;
    } else {
        Slot& slot = it->second;
        // Without the present test, setting int 0 on a deleted key would match the placeholder
        // left by DeleteKey and the key would stay deleted.
        if (slot.present && SameValue(slot.value, value)) return;
        slot.value = std::move(value);
        slot.present = true;
    }
    MarkDirty(it->second);
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = slots_.find(key);
    if (it == slots_.end() || !it->second.present) return;
    // The slot stays as a marker so that Save can tell the backend to delete the key.
    it->second.present = false;
    it->second.value = std::int32_t{0};  // frees a long string now
    MarkDirty(it->second);
}

void Preferences::DeleteAll() {
    NoteFirstChange();
    slots_.clear();
    dirtyCount_ = 0;
    // Values set after this get new slots and go out in the same Save, after the emptying.
    deleteAll_ = true;
}

bool Preferences::Save() {
    if (!HasUnsavedChanges()) return true;
    // The changes point at keys and values inside slots_, so no slot may be erased before Write
    // returns. Example: DeleteAll, Set and DeleteKey on one key leave this list empty, yet Write
    // still runs to empty the table.
    std::vector<PreferenceChange> changes;
    changes.reserve(dirtyCount_);
    for (const auto& [key, slot] : slots_) {
        if (!slot.dirty) continue;
        // After a DeleteAll the table is emptied first, so deletions need no row of their own.
        if (slot.present || !deleteAll_) changes.push_back({key, slot.present ? &slot.value : nullptr});
    }
    // On failure all marks stay, so the next Save sends the same changes again.
    if (!backend_->Write(deleteAll_, changes)) return false;

    for (auto it = slots_.begin(); it != slots_.end();) {
        if (!it->second.present) {
            it = slots_.erase(it);
        } else {
            it->second.dirty = false;
            ++it;
        }
    }
    dirtyCount_ = 0;
    deleteAll_ = false;
    return true;
}

bool Preferences::Sync() {
    // With nothing to save, Save returns true and the backend still syncs; a failed Save skips it.
    return Save() && backend_->Sync();
}

bool Preferences::StartSync() {
    return Save() && backend_->StartSync();
}

// Includes edits not yet saved and leaves out deleted keys.
std::vector<PreferenceEntry> Preferences::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(slots_.size());
    for (const auto& [key, slot] : slots_)
        if (slot.present) entries.push_back({key, slot.value});
    return entries;
}

}  // namespace hw::platform
