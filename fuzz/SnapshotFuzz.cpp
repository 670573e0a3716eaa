// The --import snapshot reader: any text is refused with a message or read into entries, never a crash.
#include <vector>

#include "app/SnapshotImport.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hw::fuzz::QuietLog();
    std::vector<hw::platform::PreferenceEntry> entries;
    std::string error;
    if (hw::app::ParseSnapshot(hw::fuzz::AsText(data, size), "fuzz", entries, error)) {
        // What was accepted goes into a store as an import would.
        auto store = hw::platform::Preferences::CreateInMemory();
        hw::app::ApplySnapshot(entries, *store);
    }
    return 0;
}
