#include "core/deeplinks/UrlResolver.h"

#include "core/deeplinks/DeepLinkText.h"

#include <algorithm>
#include <cctype>

namespace hw::core {

using DeepLinkText::IsBlank;
using DeepLinkText::Lower;
using DeepLinkText::Trim;

namespace {

// Returns -1 for anything but a hex digit, which Decode uses to recognise a broken escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A character that may stand in a URI as it is (RFC 3986 unreserved, reserved and "%").
bool IsUriCharacter(unsigned char c) {
    if (std::isalnum(c)) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    // Both sides are lowered before comparing, so keys differing only in case are equivalent to
    // the map.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// One pass over the text, so decoded characters are not decoded again: "a%2Bb+c" becomes "a+b c".
std::string UrlResolver::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter "A".
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Adds to the request without clearing it, so pass one whose query is still empty.
void UrlResolver::ParseQuery(std::string_view query, DeepLinkRequest& request) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        // The text is split before it is decoded, so an escaped "&" or "=" stays part of its key
        // or value.
        const std::string_view piece = Trim(query.substr(0, amp));
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (piece.empty()) continue;
        // The first "=" divides the piece: "x=1=2" has key "x" and value "1=2".
        const std::size_t eq = piece.find('=');
        if (eq == std::string_view::npos) {
            if (!request.QuerySingleValue) request.QuerySingleValue = Decode(piece);
            continue;
        }
        std::string key = Decode(piece.substr(0, eq));
        if (key.empty()) continue;
        // The last value wins: "a=1&A=2" leaves one key, spelled "a", with value "2".
        request.Query.insert_or_assign(std::move(key), Decode(piece.substr(eq + 1)));
    }
}

bool UrlResolver::TryResolve(const std::string& rawUrl, DeepLinkRequest& request, std::string& error) const {
    if (IsBlank(rawUrl)) {
        error = "Empty url";
        return false;
    }
    const std::string_view url = Trim(rawUrl);
    const auto invalid = [&error] {
        error = "Invalid absolute Uri";
        return false;
    };
    // Blanks were trimmed from the ends only; one inside the address makes it invalid and must
    // come escaped.
    if (!std::all_of(url.begin(), url.end(), [](unsigned char c) { return IsUriCharacter(c); }))
        return invalid();
    // scheme ":" — a letter, then letters, digits, "+", "-" or ".".
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return invalid();
    const std::string_view scheme = url.substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }))
        return invalid();
    std::string_view rest = url.substr(colon + 1);
    // The fragment goes first, so a "?" inside it is not taken for the start of the query.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    std::string_view host;
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t end = rest.find_first_of("/?");
        std::string_view authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        // User information ends at the last "@". It is removed before the port is sought, as it
        // may hold a ":" of its own.
        if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
            authority.remove_prefix(at + 1);
        if (const std::size_t port = authority.rfind(':'); port != std::string_view::npos) {
            const std::string_view digits = authority.substr(port + 1);
            // An empty port passes, so "host:" gives the host "host".
            if (!std::all_of(digits.begin(), digits.end(),
                             [](unsigned char c) { return std::isdigit(c) != 0; }))
                return invalid();
            authority = authority.substr(0, port);
        }
        host = authority;
    } else if (rest.empty()) {
        return invalid();
    }
    const std::size_t question = rest.find('?');
    std::string path(rest.substr(0, question));
    const std::string_view query =
        question == std::string_view::npos ? std::string_view() : rest.substr(question);
    // Keeps the rule that a path starts with "/": "game:shop" has an empty host and path "/shop".
    if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');

    // Filled apart and moved over at the end, so a failed parse leaves the caller's request
    // untouched and a reused one keeps no old keys.
    DeepLinkRequest parsed;
    parsed.RawUrl = rawUrl;
    parsed.Scheme = Lower(scheme);
    parsed.Host = Lower(host);
    parsed.Path = std::move(path);
    ParseQuery(query, parsed);
    request = std::move(parsed);
    return true;
}

}  // namespace hw::core
