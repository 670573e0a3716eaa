// The smaller content readers: string tables, template data files and the walkable areas of a house.
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/ui/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hw::fuzz::QuietLog();
    // Static, so the path is built once per process; each input overwrites the last one's text,
    // and the file is removed at exit.
    static hw::fuzz::ScratchFile file("template");
    const std::string_view text = hw::fuzz::AsText(data, size);

    std::vector<std::string> problems;
    if (auto table = hw::platform::StringTable::Parse(text, "fuzz", "en", &problems))
        (void)table->Find("fuzz");

    // A new registry for each input, so the lookup of "fuzz" below meets what this input
    // registered. The lookup runs just when registration succeeded.
    hw::platform::TemplateRegistry templates;
    if (templates.RegisterFromFile(
            "fuzz", [](hw::platform::GameObject&, const nlohmann::json*) {}, file.Write(text)))
        (void)templates.Find("fuzz");

    hw::platform::NavMeshData area;
    std::vector<std::string> warnings;
    (void)hw::platform::NavMeshData::FromJson(text, area, &warnings);
    return 0;
}
