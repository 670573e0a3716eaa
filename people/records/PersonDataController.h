#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "people/records/IPersonDataController.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

namespace record_detail {

// The stored fields of a record as plain bytes, in the order they are written. Two records with the same
// bytes are written as the same text, so the bytes tell whether a record changed since it was written.
class FieldBytes {
  public:
    template <class T>
    void Add(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Add(value.size());
            bytes_.append(value);
        } else if constexpr (platform::json_detail::IsVector<T>::value) {
            Add(value.size());
            for (const auto& element : value) Add(element);
        } else if constexpr (platform::json_detail::Record<T>) {
            HwJsonVisit(value, [this](const char*, const auto& field) { Add(field); });
        } else {
            static_assert(!sizeof(T), "a field type the record bytes do not cover");
        }
    }
    std::string Take() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

template <class Record>
std::string FieldBytesOf(const Record& record) {
    FieldBytes bytes;
    bytes.Add(record);
    return bytes.Take();
}

}  // namespace record_detail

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

    void Initialize(int personId) {
        personId_ = personId;
        key_ = Key(personId);
        savedText_.reset();
    }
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
        // A record that has not changed since this controller last wrote it has the same text: it is set
        // again (the store may have lost or replaced it since) without being serialised again.
        std::string fields = record_detail::FieldBytesOf(*record);
        if (!savedText_ || fields != savedFields_) {
            savedText_ = platform::Dump(*record);
            savedFields_ = std::move(fields);
        }
        platform::Preferences::Current().SetString(key_, *savedText_);
        data_ = std::move(record);
    }

    void DeleteData() override { platform::Preferences::Current().DeleteKey(key_); }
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
    std::string key_ = Key(-1);
    std::shared_ptr<Record> data_;
    // The text last written and the field bytes it was made from.
    std::optional<std::string> savedText_;
    std::string savedFields_;
};

}  // namespace hw::people
