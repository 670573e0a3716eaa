#include "shop/offers/OfferTimeText.h"

namespace hw::shop {

std::string OfferTimeText(platform::DateTime utc) {
    std::string text = utc.SpecifyKind(platform::DateTimeKind::Utc).ToIsoString();
    // "yyyy-MM-ddTHH:mm:ss.fffffffZ": the fraction loses its trailing zeros, and its dot with the last.
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) return text;
    std::size_t end = text.size() - 1;  // the "Z"
    std::size_t last = end;
    while (last > dot + 1 && text[last - 1] == '0') --last;
    if (last == dot + 1) last = dot;
    text.erase(last, end - last);
    return text;
}

std::optional<platform::DateTime> ParseOfferTime(std::string_view text) {
    std::optional<platform::DateTime> time = platform::DateTime::ParseIso(text);
    if (!time) return std::nullopt;
    return time->SpecifyKind(platform::DateTimeKind::Utc);
}

}  // namespace hw::shop
