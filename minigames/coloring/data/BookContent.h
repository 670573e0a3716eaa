#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "minigames/coloring/data/ImagesColoringBookData.h"
#include "minigames/coloring/data/Repositories.h"

namespace hw::minigames::coloring {

// The books as content: content/coloring/books.json lists the default books ({"books": ["sunny_house",
// ...]}), and each content/coloring/NAME.json draws its picture from shapes painted in order over a
// background (rects, ellipses, polygons, in pixels from the bottom-left). Where two shapes meet an
// outline is drawn; every area the outlines enclose becomes a region of its shape's colour, cut out
// with ExtractRegionJob and grown by a pixel with GrowRegionJob, its number shown where it is widest.
// See content/coloring/README.md.
namespace BookContent {

// A book, or null with the reason logged (a file that does not read, a name that is not a plain file
// name, a size out of 16..1024, a shape or colour of the wrong form, a picture without regions).
std::shared_ptr<ImagesColoringBookData> LoadBook(const std::filesystem::path& file);
// The books books.json lists, in its order; a book that does not load is left out. Read once for the
// process (per content folder).
std::shared_ptr<Category> LoadDefaultBooks();

}  // namespace BookContent
}  // namespace hw::minigames::coloring
