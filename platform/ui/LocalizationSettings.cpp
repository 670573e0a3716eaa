/*
 * Turns a table name and an entry name into text for the selected locale. Locales come from the
 * folder names under the tables root, are scanned on first need and then kept; parsed tables are
 * kept in a map under "locale/table". Every lookup ends in Find, which walks the fallback chain
 * and makes the startup selection if nothing has made it yet. Asynchronous requests run the same
 * lookup, either at once or through Defer, which gathers them into one batch per frame loop
 * callback. All of it shares the state of one instance, which Reset() returns to its unscanned,
 * unselected start.
 */
#include "platform/ui/LocalizationSettings.h"

#include <algorithm>
#include <system_error>

#include "platform/engine/ContentPaths.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

std::filesystem::path TablesRoot() {
    return ContentPaths::Resolve("localization");
}

// "en" and "UITable" give "en/UITable". A locale code is a folder name and so holds no slash,
// which means two different pairs cannot give the same key.
std::string TableKey(std::string_view localeCode, std::string_view table) {
    std::string key(localeCode);
    key += '/';
    key += table;
    return key;
}

}  // namespace

// Requests waiting for the next frame. The posted callback owns the batch, so a frame loop destroyed
// before it ran takes the batch with it and the next request starts a new one.
struct LocalizationSettings::Batch {
    std::vector<std::function<void()>> work;
};

LocalizationSettings& LocalizationSettings::Instance() {
    static LocalizationSettings instance;
    return instance;
}

// The startup selector is forgotten too, so it has to be set again before the next selection if it
// is still wanted. Pointers and references into the locale list or the tables end here. Dropping
// pending_ does not cancel waiting work: the posted callback owns its batch and still runs it.
void LocalizationSettings::Reset() {
    startupSelector_ = nullptr;
    locales_.reset();
    selected_ = Locale();
    selectionMade_ = false;
    init_.reset();
    tables_.clear();
    warned_.clear();
    pending_.reset();
}

void LocalizationSettings::SetStartupLocaleSelector(std::function<std::string()> selector) {
    startupSelector_ = std::move(selector);
}

void LocalizationSettings::ScanLocales() {
    // The list is set before the scan, so a missing folder leaves an empty list rather than none,
    // and later calls do not scan again. With the error code passed, a folder that cannot be
    // opened simply gives no entries.
    locales_.emplace();
    std::error_code ec;
    for (const auto& dir : std::filesystem::directory_iterator(TablesRoot(), ec)) {
        if (!dir.is_directory(ec)) continue;
        std::string code = dir.path().filename().string();
        if (code.empty() || code.front() == '.') continue;
        locales_->emplace_back(std::move(code));
    }
    // Directory order is unspecified. Sorting makes the last fallback in EnsureSelection, the
    // first locale, the same on every run.
    std::sort(locales_->begin(), locales_->end(),
              [](const Locale& a, const Locale& b) { return a.Code() < b.Code(); });
}

const std::vector<Locale>& LocalizationSettings::AvailableLocales() {
    if (!locales_) ScanLocales();
    return *locales_;
}

// The pointer leads into the kept list, so it holds until Reset(). The code must match exactly,
// including case.
const Locale* LocalizationSettings::GetLocale(std::string_view code) {
    for (const Locale& locale : AvailableLocales())
        if (locale.Code() == code) return &locale;
    return nullptr;
}

void LocalizationSettings::EnsureSelection() {
    if (selectionMade_) return;
    // Set before the selector is called, so a selector that asks for the selected locale gets the
    // still empty one instead of recursing. It also means that an empty result is not tried again,
    // or warned about again, until Reset().
    selectionMade_ = true;
    const Locale* pick = nullptr;
    if (startupSelector_) {
        std::string code = startupSelector_();
        if (!code.empty()) pick = GetLocale(code);
    }
    // With folders "de" and "en", a selector answering "fr" ends at "en"; with "de" and "ja" it
    // ends at "de", the first in order.
    if (!pick) pick = GetLocale(kDefaultLocaleCode);
    if (!pick && !AvailableLocales().empty()) pick = &AvailableLocales().front();
    if (pick) {
        selected_ = *pick;
    } else {
        Log::Warning("[Localization] No locales found in " + TablesRoot().string());
    }
}

const Locale& LocalizationSettings::SelectedLocale() {
    EnsureSelection();
    return selected_;
}

// Goes by the code alone, so what becomes selected is the scanned locale with that code, not the
// object passed in.
void LocalizationSettings::SetSelectedLocale(const Locale& locale) {
    SetSelectedLocale(std::string_view(locale.Code()));
}

void LocalizationSettings::SetSelectedLocale(std::string_view code) {
    // The startup choice must come first. Made later, it would overwrite the locale set here, and
    // the comparison below would be against an empty locale instead of the real starting one.
    EnsureSelection();
    const Locale* locale = GetLocale(code);
    if (!locale) {
        Log::Warning("[Localization] Unknown locale: " + std::string(code));
        return;
    }
    if (*locale == selected_) return;
    selected_ = *locale;
    Locale changed = selected_;  // a subscriber may change the selection again
    localeChanged_.OnNext(changed);
}

LocalizationOperation<Locale> LocalizationSettings::InitializationOperation() {
    if (init_) return *init_;
    EnsureSelection();
    // Stored before Defer, which runs the work at once when there is no frame loop; a call made
    // from inside that work then gets this same operation. The local copy serves the callback and
    // the caller even if Reset() clears init_. The callback reads selected_ when it runs, so a
    // change made before the next frame is what gets reported.
    init_.emplace();
    LocalizationOperation<Locale> op = *init_;
    // Tables are read when first asked for.
    Defer([this, op] { op.Complete(selected_, OperationStatus::Succeeded); });
    return op;
}

// A table that was looked for and not found also counts as loaded, because its empty result is in
// the map and asking again reads nothing.
bool LocalizationSettings::IsLoaded(const std::string& localeCode, std::string_view table) const {
    return tables_.find(TableKey(localeCode, table)) != tables_.end();
}

// Both outcomes are stored, so a missing file is looked for once and not on every lookup. The
// returned pointer stays good while other tables are added, since map nodes do not move; Reset()
// ends it.
const StringTable* LocalizationSettings::GetTable(const std::string& localeCode, std::string_view table) {
    std::string key = TableKey(localeCode, table);
    auto it = tables_.find(key);
    if (it == tables_.end()) {
        std::string file(table);
        file += ".json";
        it = tables_.emplace(std::move(key), StringTable::Load(TablesRoot() / localeCode / file, localeCode))
                 .first;
    }
    return it->second ? &*it->second : nullptr;
}

// With "en" present, a selected "fr" gives {"fr", "en"} and a selected "en" gives just {"en"}, so
// no table is searched twice. Without any locale the chain is empty and lookups fall through to
// the entry key.
std::vector<std::string> LocalizationSettings::FallbackChain() {
    std::vector<std::string> chain;
    const Locale& selected = SelectedLocale();
    if (!selected.IsEmpty()) chain.push_back(selected.Code());
    if (selected.Code() != kDefaultLocaleCode && GetLocale(kDefaultLocaleCode))
        chain.emplace_back(kDefaultLocaleCode);
    return chain;
}

void LocalizationSettings::WarnOnce(std::string message) {
    if (warned_.insert(message).second) Log::Warning(message);
}

// tableFound turns true as soon as one locale in the chain has the table, even if the entry is
// missing from it. It picks the warning here and decides between success and failure in the
// asynchronous call.
LocalizationSettings::Lookup LocalizationSettings::Find(std::string_view table, std::string_view entry,
                                                        const std::vector<SmartValue>& arguments) {
    Lookup result;
    if (table.empty() || entry.empty()) return result;
    for (const std::string& code : FallbackChain()) {
        const StringTable* strings = GetTable(code, table);
        if (!strings) continue;
        result.tableFound = true;
        const std::string* text = strings->Find(entry);
        // An empty text counts as not translated yet.
        if (!text || text->empty()) continue;
        // Without arguments the text skips the formatter, so a placeholder such as "{0}" stays in
        // it as written.
        result.text = arguments.empty() ? *text : formatter_.Format(*text, arguments);
        return result;
    }
    if (!result.tableFound) {
        WarnOnce("[Localization] Missing string table \"" + std::string(table) + "\"");
    } else {
        WarnOnce("[Localization] Missing entry \"" + std::string(entry) + "\" in string table \"" +
                 std::string(table) + "\"");
    }
    result.text = std::string(entry);
    return result;
}

std::string LocalizationSettings::GetLocalizedString(std::string_view table, std::string_view entry,
                                                     const std::vector<SmartValue>& arguments) {
    return Find(table, entry, arguments).text;
}

LocalizationOperation<std::string> LocalizationSettings::GetLocalizedStringAsync(
    std::string table, std::string entry, std::vector<SmartValue> arguments) {
    auto run = [this](const std::string& t, const std::string& e, const std::vector<SmartValue>& args,
                      const LocalizationOperation<std::string>& op) {
        Lookup found = Find(t, e, args);
        // An empty reference leaves tableFound false because Find returns before searching, so it
        // is tested separately and succeeds with an empty text.
        if (found.tableFound || t.empty() || e.empty()) {
            op.Complete(std::move(found.text), OperationStatus::Succeeded);
        } else {
            op.Complete(std::move(found.text), OperationStatus::Failed, "No string table \"" + t + "\"");
        }
    };
    LocalizationOperation<std::string> op;
    // Once the settings are ready a lookup reads its table at once.
    bool loaded = init_ && init_->IsDone();
    if (!loaded) {
        loaded = true;
        // Until initialization is done, each table of the chain must have been tried already. With
        // the chain {"fr", "en"} and only "fr/UITable" in the map, the request waits.
        for (const std::string& code : FallbackChain()) loaded = loaded && IsLoaded(code, table);
    }
    if (loaded || table.empty() || entry.empty()) {
        run(table, entry, arguments, op);
        return op;
    }
    // The names and arguments are kept as given at the call, but the locale is not: the lookup
    // uses the one selected when it runs.
    Defer([run, op, table = std::move(table), entry = std::move(entry), arguments = std::move(arguments)] {
        run(table, entry, arguments, op);
    });
    return op;
}

// The first request posts a callback; those that follow before it runs join its batch and finish
// in the order they were made.
void LocalizationSettings::Defer(std::function<void()> work) {
    FrameLoop* loop = FrameLoop::Current();
    if (!loop) {
        work();
        return;
    }
    std::shared_ptr<Batch> batch = pending_.lock();
    if (!batch) {
        batch = std::make_shared<Batch>();
        pending_ = batch;
        loop->PostToMainThread([this, batch] {
            // Cleared before the items run, so a request made by one of them posts a new callback.
            // Joining this batch, whose list has just been taken out, it would never run. The
            // comparison spares a newer batch that started after Reset().
            if (pending_.lock() == batch) pending_.reset();
            auto work = std::move(batch->work);
            for (auto& item : work) item();
        });
    }
    batch->work.push_back(std::move(work));
}

}  // namespace hw::platform
