// The quick JSON reader against the general parser: whatever the reader accepts, the general parser
// accepts as the same document; the reader may decline valid text, never accept invalid text.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/JsonReader.h"

namespace {

// The same value kinds all the way down (1 read as unsigned is not 1 read as signed).
bool SameKinds(const hw::platform::Json& a, const hw::platform::Json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !SameKinds(x.value(), y.value())) return false;
    } else if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameKinds(a[i], b[i])) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = hw::fuzz::AsText(data, size);
    std::optional<hw::platform::Json> quick =
        hw::platform::JsonReader<hw::platform::Json>::Read(text, hw::platform::kMaxJsonDepth);
    if (!quick) return 0;
    hw::platform::Json general =
        hw::platform::Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (general.is_discarded() || hw::platform::DumpJson(general) != hw::platform::DumpJson(*quick) ||
        !SameKinds(general, *quick))
        std::abort();
    return 0;
}
