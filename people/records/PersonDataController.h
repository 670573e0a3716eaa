#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "people/records/IPersonDataController.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

// Stores one record of one person as JSON under "<type name>_id<person id>". Derived gives the type name
// that begins the key (kTypeName, the save format's name, not the C++ one) and the record that stands in
// when nothing is stored (DefaultRecord()), and may check a record as it is read (a static
// CheckStored(record, key) that mends values out of their range). Writes are left in memory; the store's
// owners flush.
template <class Derived, class Record>
class PersonDataController : public IPersonDataController {
  public:
    using RecordType = Record;

    static std::string Key(int personId) {
        return platform::Format("{0}_id{1}", Derived::kTypeName, personId);
    }

    // The person a key of this record belongs to: the id N of "<type name>_idN", from 1 up; nullopt for
    // any other key.
    static std::optional<int> PersonIdOfKey(std::string_view key) {
        const std::string prefix = std::string(Derived::kTypeName) + "_id";
        if (!key.starts_with(prefix)) return std::nullopt;
        const std::string_view digits = key.substr(prefix.size());
        int personId = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), personId);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0' ||
            personId < 1)
            return std::nullopt;
        return personId;
    }

    void Initialize(int personId) { personId_ = personId; }
    int PersonId() const { return personId_; }
    // The record last loaded or saved; null before either.
    const std::shared_ptr<Record>& Data() const { return data_; }

    // The stored record, or a fresh default when the key is absent or empty. A text that does not parse is
    // logged and treated as absent.
    std::shared_ptr<Record> LoadData() {
        data_ = std::make_shared<Record>(ReadStored(personId_).value_or(Derived::DefaultRecord()));
        return data_;
    }

    void SaveData(std::shared_ptr<Record> record) {
        if (!record) return;
        platform::Preferences::Current().SetString(Key(personId_), platform::Dump(*record));
        data_ = std::move(record);
    }

    void DeleteData() override { platform::Preferences::Current().DeleteKey(Key(personId_)); }
    void Dispose() override {}

  protected:
    // The record stored for the id; none when there is no usable text.
    static std::optional<Record> ReadStored(int personId) {
        std::string key = Key(personId);
        std::string text = platform::Preferences::Current().GetString(key);
        if (text.empty()) return std::nullopt;
        Record record;
        std::vector<std::string> warnings;
        if (!platform::TryParse(text, record, &warnings, key)) {
            platform::Log::Error(
                platform::Format("[PersonDataContainer] {0} does not hold a readable record", key));
            return std::nullopt;
        }
        // Fields of the wrong type keep their zero values; the rest of the record still counts.
        for (const std::string& warning : warnings) {
            platform::Log::Warning(platform::Format("[PersonDataContainer] {0}: {1}", key, warning));
        }
        if constexpr (requires { Derived::CheckStored(record, key); }) Derived::CheckStored(record, key);
        return record;
    }

  private:
    int personId_ = -1;
    std::shared_ptr<Record> data_;
};

}  // namespace hw::people
