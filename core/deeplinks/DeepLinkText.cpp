/*
 * Text helpers for parsing, matching and logging addresses. Trim returns a view into the caller's
 * text, so that text must outlive the result; Lower and Shorten return copies.
 */
#include "core/deeplinks/DeepLinkText.h"

#include <algorithm>
#include <cctype>

namespace hw::core::DeepLinkText {

namespace {
constexpr std::size_t kLoggedLength = 200;

bool IsSpace(char c) {
    // A negative char passed to std::isspace would be undefined behaviour, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal would otherwise read past a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Shorten(std::string_view url) {
    if (url.size() <= kLoggedLength) return std::string(url);
    // A 250-character address is logged as 203 characters.
    return std::string(url.substr(0, kLoggedLength)) + "...";
}

}  // namespace hw::core::DeepLinkText
