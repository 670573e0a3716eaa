#pragma once

#include <memory>

#include "minigames/coloring/data/Repositories.h"
#include "platform/engine/Component.h"

namespace hw::minigames::coloring {

// The one place the coloring book reaches its books, overlay templates and sounds through. The first
// holder placed in a scene stays for the rest of the process; a later one destroys itself.
class DataHandler final : public platform::Component {
  public:
    static DataHandler* Instance() { return instance_; }

    // Authored.
    std::shared_ptr<UIRepository> uiRepository = std::make_shared<UIRepository>();
    std::shared_ptr<AudioRepository> audioRepository = std::make_shared<AudioRepository>();
    std::shared_ptr<Category> coloringBooks = std::make_shared<Category>();

    const UIRepository& UIRepositoryOf() const { return *uiRepository; }
    const AudioRepository& AudioRepositoryOf() const { return *audioRepository; }
    // The books the book menu offers.
    const Category& DefaultColoringBooks() const { return *coloringBooks; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline DataHandler* instance_ = nullptr;
};

}  // namespace hw::minigames::coloring
