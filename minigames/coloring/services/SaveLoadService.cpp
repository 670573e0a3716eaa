/*
 * Saves and restores a partly painted book as one folder per book and style. A save collects the
 * regions worth keeping, writes their masks and then the record into a ".new" folder, and swaps
 * that folder in by renames through ".old". A load reads the record, decodes and checks the masks
 * it needs, and only then touches the view. Regions and files are matched by texture name alone,
 * so saving and loading share the same lookup helpers. No state is held between calls beyond the
 * files themselves, and a null view pointer turns a call into a no-op.
 */
#include "minigames/coloring/services/SaveLoadService.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "minigames/coloring/data/IColoringBookData.h"
#include "minigames/coloring/data/IRegionData.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/tools/InternalAppSettings.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureRaster.h"
#include "platform/runtime/DataFolder.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::minigames::coloring {

namespace fs = std::filesystem;
using platform::Log;

namespace {

// The returned text becomes part of the save folder's name, so changing a string here leaves
// existing saves of that style unfound.
const char* StyleName(ColoringBookView::RegionColoringStyle style) {
    switch (style) {
        case ColoringBookView::RegionColoringStyle::None:
            return "None";
        case ColoringBookView::RegionColoringStyle::CircleFillAnimation:
            return "CircleFillAnimation";
        case ColoringBookView::RegionColoringStyle::FreeDrawing:
            return "FreeDrawing";
    }
    return "None";
}

// The name links a region to its record entry and its PNG. It is empty when the region has no data
// or no texture.
std::string TextureNameOf(const RegionDataView& region) {
    const IRegionData* data = region.RegionData();
    return data && data->Texture() ? data->Texture()->name() : std::string();
}

// The first match in view order wins, so the record can tell regions apart only where their
// texture names differ.
RegionDataView* FindRegion(const ColoringBookView& view, const std::string& textureName) {
    for (RegionDataView* region : view.Regions())
        if (TextureNameOf(*region) == textureName) return region;
    return nullptr;
}

long long ElapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
        .count();
}

bool WriteFile(const fs::path& path, const void* data, std::size_t size, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Flushing here brings a late write error, such as a full disk, into the stream state while it
    // can still be reported; the destructor would drop it.
    if (out) out.flush();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// An empty file gives an empty vector, not nullopt; it is up to the caller to reject the content.
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The record, or nullopt with the reason when the text is not one.
std::optional<SavedColoringBookData> ParseRecord(const std::string& text, std::string& error) {
    std::optional<nlohmann::ordered_json> parsed = platform::ParseJson(text, "data.json");
    if (!parsed || !parsed->is_object()) {
        error = "data.json is not a JSON object";
        return std::nullopt;
    }
    const nlohmann::ordered_json& json = *parsed;
    auto list = json.find("regionsData");
    if (list == json.end() || !list->is_array()) {
        error = "data.json has no \"regionsData\" list";
        return std::nullopt;
    }
    SavedColoringBookData record;
    for (const nlohmann::ordered_json& entry : *list) {
        // For an entry that is not an object both iterators become end(), so the test below
        // rejects it before anything is dereferenced.
        auto name = entry.is_object() ? entry.find("textureName") : entry.end();
        auto count = entry.is_object() ? entry.find("filledPixelCount") : entry.end();
        // The range is tested as long long before the narrowing to int: 2147483648 and -1 are both
        // refused, and 1.5 fails the integer test. One bad entry rejects the whole record.
        if (name == entry.end() || !name->is_string() || count == entry.end() ||
            !count->is_number_integer() || count->get<long long>() < 0 ||
            count->get<long long>() > INT32_MAX) {
            error = "data.json has an entry that is not {\"textureName\": text, \"filledPixelCount\": count}";
            return std::nullopt;
        }
        record.regionsData.push_back({name->get<std::string>(), count->get<int>()});
    }
    return record;
}

}  // namespace

std::string SaveLoadService::SaveRoot() {
    return platform::DataFolder::File(InternalAppSettings::SaveFolderPath);
}

// A book named Farm in free drawing gives "Farm-for-style-FreeDrawing" under path, so one book
// keeps a separate save for each style. A view without book data uses an empty book name.
std::string SaveLoadService::GetColoringBookToPath(const std::string& path, const ColoringBookView& view) {
    std::string book = view.ColoringBookData() ? view.ColoringBookData()->Name() : std::string();
    return (fs::path(path) / platform::Format("{0}-for-style-{1}", book, StyleName(view.ColoringStyle())))
        .string();
}

void SaveLoadService::SaveColoringBook(const ColoringBookView* view, bool clearBeforeSave) {
    if (!view) return;
    auto started = std::chrono::steady_clock::now();
    SavedColoringBookData record;
    // The comparison is strict: with the threshold of 10, a region with 10 filled pixels is left
    // out and one with 11 is kept.
    for (RegionDataView* region : view->Regions())
        if (region->FilledPixelsCount > InternalAppSettings::MinFilledPixelsInRegionToSave)
            record.regionsData.push_back({TextureNameOf(*region), region->FilledPixelsCount});
    if (record.regionsData.empty()) {
        Log::Info("No regions data to save on given ColoringBookView");
        return;
    }
    std::error_code ec;
    const fs::path root = SaveRoot();
    fs::create_directories(root, ec);
    const fs::path folder = GetColoringBookToPath(root.string(), *view);
    // Everything goes into a folder of its own first; the old save stays until the new one is whole.
    const fs::path fresh = folder.string() + ".new";
    // A save that was cut short may have left files here, and they would otherwise end up in the
    // new one.
    fs::remove_all(fresh, ec);
    std::string error;
    // create_directories returns false when the folder already exists, so the second test decides
    // whether it is usable.
    bool ok = fs::create_directories(fresh, ec) || fs::is_directory(fresh);
    if (!ok) error = "cannot create " + fresh.string();
    // The old files go in first so that the masks and the record written below replace their
    // namesakes.
    if (ok && !clearBeforeSave && fs::is_directory(folder))
        fs::copy(folder, fresh, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    for (const SavedRegionData& entry : record.regionsData) {
        if (!ok) break;
        RegionDataView* region = FindRegion(*view, entry.textureName);
        // A finished region needs only its count in the record, since loading refills it without a
        // PNG.
        if (!region || region->Colored() || !region->MaskTexture()) continue;
        platform::Texture2D copy("ReadBack", region->MaskTexture()->width(), region->MaskTexture()->height(),
                                 platform::TextureFormat::R8);
        platform::TextureRaster::Blit(*region->MaskTexture(), copy);
        std::vector<std::uint8_t> png = platform::ImageConversion::EncodeToPNG(copy);
        if (png.empty()) {
            error = "cannot encode the mask of " + entry.textureName;
            ok = false;
            break;
        }
        ok = WriteFile(fresh / (entry.textureName + ".png"), png.data(), png.size(), error);
    }
    if (ok) {
        nlohmann::ordered_json json;
        json["regionsData"] = nlohmann::ordered_json::array();
        for (const SavedRegionData& entry : record.regionsData)
            json["regionsData"].push_back(
                {{"textureName", entry.textureName}, {"filledPixelCount", entry.filledPixelCount}});
        std::string text = json.dump();
        ok = WriteFile(fresh / "data.json", text.data(), text.size(), error);
    }
    if (ok) {
        // The swap is two renames: the folder to ".old", then ".new" to the folder. An earlier
        // ".old" is removed first because a directory cannot be renamed onto one that has files in
        // it. If the first rename fails, ec keeps the second from running.
        const fs::path old = folder.string() + ".old";
        fs::remove_all(old, ec);
        if (fs::exists(folder)) fs::rename(folder, old, ec);
        if (!ec) fs::rename(fresh, folder, ec);
        if (ec) {
            error = "cannot put " + fresh.string() + " in place: " + ec.message();
            ok = false;
            // With the second rename failed the book has no folder under its own name, so the
            // previous save is moved back.
            if (!fs::exists(folder) && fs::exists(old)) fs::rename(old, folder, ec);
        } else {
            // Only now is the previous save deleted; until here a load could still recover it from
            // ".old".
            fs::remove_all(old, ec);
        }
    }
    if (!ok) {
        fs::remove_all(fresh, ec);
        Log::Error("[SaveLoadService] The painting was not saved (" + error + "); the last save is kept.");
        return;
    }
    Log::Info(platform::Format("Saved coloring book progress {0} to {1} in {2}ms",
                               view->ColoringBookData() ? view->ColoringBookData()->Name() : std::string(),
                               folder.string(), ElapsedMs(started)));
}

void SaveLoadService::LoadColoringBookFromSavedData(ColoringBookView* view) {
    if (!view) return;
    auto started = std::chrono::steady_clock::now();
    const fs::path root = SaveRoot();
    const fs::path folder = GetColoringBookToPath(root.string(), *view);
    std::error_code ec;
    // A save stopped between moving the old folder aside and putting the new one in place.
    const fs::path old = folder.string() + ".old";
    if (!fs::is_directory(folder, ec) && fs::is_directory(old, ec)) fs::rename(old, folder, ec);
    if (!fs::is_directory(root, ec) || !fs::is_directory(folder, ec)) return;
    // Only logs; each caller has to return by itself, before the apply loop is reached.
    auto damaged = [&](const std::string& why) {
        Log::Error("[SaveLoadService] The saved painting in " + folder.string() + " is damaged (" + why +
                   "); the painting starts blank.");
    };
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(folder / "data.json");
    if (!bytes) {
        damaged("data.json cannot be read");
        return;
    }
    std::string error;
    std::optional<SavedColoringBookData> record =
        ParseRecord(std::string(bytes->begin(), bytes->end()), error);
    if (!record) {
        damaged(error);
        return;
    }
    // Every part is read and checked before any region changes, so a damaged save changes nothing.
    struct Step {
        RegionDataView* region;
        int count;
        // Null when the region is full, has no mask texture or has no PNG in the folder.
        std::unique_ptr<platform::Texture2D> mask;
    };
    std::vector<Step> steps;
    for (const SavedRegionData& entry : record->regionsData) {
        RegionDataView* region = FindRegion(*view, entry.textureName);
        if (!region) {
            Log::Warning("Issue with save file, failed to find region " + entry.textureName +
                         ", is this region was removed after save file was created?");
            continue;
        }
        Step step{region, entry.filledPixelCount, nullptr};
        const fs::path file = folder / (entry.textureName + ".png");
        // Full means the count reaches the region's maximum: with a maximum of 500, 620 is capped
        // to 500 and is full, while 499 is not. A PNG carried over from an earlier save is then
        // ignored.
        bool full = std::min(entry.filledPixelCount, region->MaxPixelCount) >= region->MaxPixelCount;
        if (!full && fs::exists(file, ec) && region->MaskTexture()) {
            std::optional<std::vector<std::uint8_t>> png = ReadFile(file);
            auto mask =
                std::make_unique<platform::Texture2D>(entry.textureName, 1, 1, platform::TextureFormat::R8);
            if (!png || !platform::ImageConversion::LoadImage(*mask, *png, error)) {
                damaged(file.filename().string() + ": " + (png ? error : std::string("cannot be read")));
                return;
            }
            if (mask->width() != region->MaskTexture()->width() ||
                mask->height() != region->MaskTexture()->height()) {
                damaged(platform::Format("{0} is {1}x{2}, not the region's {3}x{4}", file.filename().string(),
                                         mask->width(), mask->height(), region->MaskTexture()->width(),
                                         region->MaskTexture()->height()));
                return;
            }
            step.mask = std::move(mask);
        }
        steps.push_back(std::move(step));
    }
    for (Step& step : steps) {
        // The count goes in before Colored() is asked, so the answer can follow from the loaded
        // value.
        step.region->UpdateFilledPixels(step.count);
        if (step.region->Colored()) {
            step.region->SetMaskColor(platform::Color::White());
            step.region->UpdateRegionTexture();
        } else if (step.mask) {
            // The first pass sets a mask only where MaskTexture() is not null, and this
            // dereference depends on that.
            platform::TextureRaster::Blit(*step.mask, *step.region->MaskTexture());
            step.region->UpdateRegionTexture();
        }
    }
    Log::Info(platform::Format("Loaded coloring book progress {0} to {1} in {2}ms",
                               view->ColoringBookData() ? view->ColoringBookData()->Name() : std::string(),
                               folder.string(), ElapsedMs(started)));
}

// Deletes the save for the view's current style only; the same book saved in another style stays.
void SaveLoadService::ClearSavedColoringBook(const ColoringBookView* view) {
    if (!view) return;
    std::error_code ec;
    const fs::path root = SaveRoot();
    fs::create_directories(root, ec);
    const fs::path folder = GetColoringBookToPath(root.string(), *view);
    if (fs::exists(folder, ec)) fs::remove_all(folder, ec);
}

}  // namespace hw::minigames::coloring
