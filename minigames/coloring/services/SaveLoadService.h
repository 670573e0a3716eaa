#pragma once

#include <string>
#include <vector>

namespace hw::minigames::coloring {

class ColoringBookView;

// One region of a saved painting: its texture's name and how many of its pixels were filled.
struct SavedRegionData {
    std::string textureName;
    int filledPixelCount = 0;
    const std::string& TextureName() const { return textureName; }
    int FilledPixelCount() const { return filledPixelCount; }
};

// The record in "data.json": the regions with more than 10 filled pixels, in the view's order.
struct SavedColoringBookData {
    std::vector<coloring::SavedRegionData> regionsData;
    const std::vector<coloring::SavedRegionData>& Regions() const { return regionsData; }
};

// Unfinished paintings in files: "SavedGames/{book}-for-style-{style}/" in the data folder holds
// "data.json" ({"regionsData":[{"textureName","filledPixelCount"}]}, compact UTF-8) and the paint mask of
// each region that is not full ("{texture}.png", 8-bit grey). A save is written whole into a new folder
// and only then takes the old one's place, so a failed save leaves the last painting as it was.
namespace SaveLoadService {

// With clearBeforeSave the new folder holds only this save; without, it keeps the old folder's other
// files. A painting with nothing worth saving writes and deletes nothing.
void SaveColoringBook(const ColoringBookView* view, bool clearBeforeSave);
// A missing save changes nothing; a damaged one (a record that does not parse, a count below 0, a mask
// that does not read or is not its region's size) is logged and the painting stays blank.
void LoadColoringBookFromSavedData(ColoringBookView* view);
void ClearSavedColoringBook(const ColoringBookView* view);
// path joined with the book's folder name.
std::string GetColoringBookToPath(const std::string& path, const ColoringBookView& view);
// "SavedGames" in the data folder.
std::string SaveRoot();

}  // namespace SaveLoadService
}  // namespace hw::minigames::coloring
