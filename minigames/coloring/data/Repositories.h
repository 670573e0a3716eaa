#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Template.h"

namespace hw::minigames::coloring {

class ColoringBookDataBase;

// A group of books.
struct Category {
    std::vector<std::shared_ptr<ColoringBookDataBase>> coloringBooks;
    const std::vector<std::shared_ptr<ColoringBookDataBase>>& ColoringBooks() const { return coloringBooks; }
};

struct CategoriesRepository {
    std::vector<std::shared_ptr<Category>> categories;
    const std::vector<std::shared_ptr<Category>>& Categories() const { return categories; }
};

// Overlay templates the menu controllers make on demand, each with the overlay class it carries.
struct UIRepository {
    struct Entry {
        std::type_index overlay;
        platform::Template tpl;
    };
    std::vector<Entry> dynamicOverlays;

    // The first template carrying that overlay class, or none.
    const platform::Template* GetOverlay(const std::type_info& overlay) const {
        for (const Entry& entry : dynamicOverlays)
            if (entry.overlay == std::type_index(overlay)) return &entry.tpl;
        return nullptr;
    }
};

// One named sound and its variants; the same sound may start again once more than repeatThreshold of
// it has played.
struct SerializedAudioData {
    std::string id;
    float repeatThreshold = 0.2f;
    std::vector<platform::AudioClipPtr> clips;  // at least one

    // The clip at clipIndex; -1: one of them at random; none for an index out of range.
    platform::AudioClipPtr GetClip(int clipIndex) const;
};

struct AudioRepository {
    std::vector<SerializedAudioData> data;
    // Exact, case-sensitive.
    const SerializedAudioData* GetByName(const std::string& name) const {
        for (const SerializedAudioData& entry : data)
            if (entry.id == name) return &entry;
        return nullptr;
    }
};

}  // namespace hw::minigames::coloring
