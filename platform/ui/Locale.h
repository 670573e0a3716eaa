#pragma once

#include <string>
#include <string_view>

namespace hw::platform {

// A language the game can be shown in, named by its code ("en", "ar", "pt-BR"; the folder name of its
// string tables). The native name is the language's own name for itself, from ICU ("português (Brasil)").
class Locale {
  public:
    Locale() = default;
    explicit Locale(std::string code);

    const std::string& Code() const { return code_; }
    const std::string& NativeName() const;
    bool IsEmpty() const { return code_.empty(); }

    // Locales are the same when their codes are (compared exactly, as the game compares them).
    bool operator==(const Locale& other) const { return code_ == other.code_; }

    // The ICU locale id of a code ("pt-BR" -> "pt_BR"); "" (the root locale) for an empty or bad code.
    static std::string IcuId(std::string_view code);

  private:
    std::string code_;
    mutable std::string nativeName_;
    mutable bool named_ = false;
};

}  // namespace hw::platform
