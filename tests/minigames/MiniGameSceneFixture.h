#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "minigames/MiniGameScene.h"
#include "minigames/shell/MinigameManager.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DataFolder.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"

namespace hw::minigames::testing {

// The mini-game scene as the game loads it, on a virtual clock, with its data folder in a fresh
// temporary folder and an in-memory store. "Game" (build index 1) is an empty scene to leave to.
class MiniGameSceneTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    MiniGameSceneTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        platform::Random::InitState(7);
        folder_ = std::filesystem::temp_directory_path() /
                  ("hw_minigames_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        platform::DataFolder::Set(folder_.string());
        people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
        platform::SceneManager::RegisterScene(1, "Game", [](platform::Scene&) {});
        platform::SceneManager::RegisterScene(3, "MiniGameScene", BuildMiniGameScene);
    }
    ~MiniGameSceneTest() override {
        platform::SceneManager::Reset();
        platform::Input::Reset();
        loop_.SetTimeScale(1);
        platform::Preferences::SetCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Enters the scene on the game stored under "MinigmaeIndex" and lets it start; `prepare` runs once the
    // scene is built, before its games start (a test's own levels).
    void Open(int game, const std::function<void()>& prepare = {}) {
        platform::Preferences::Current().SetInt("MinigmaeIndex", game);
        platform::SceneManager::LoadScene("MiniGameScene");
        loop_.RunFrames(1);
        if (prepare) prepare();
        loop_.RunFrames(2);
    }
    MinigameManager& Manager() { return *MinigameManager::Instance(); }
    template <class T>
    T& Game(bool includeInactive = false) {
        T* found = platform::FindObjectOfType<T>(includeInactive);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // A tap on a UI node by its path, as `click` does it.
    void Click(const std::string& path) {
        platform::GameObject* node = platform::GameObject::Find(path);
        ASSERT_NE(node, nullptr) << path;
        auto* button = node->GetComponent<platform::Button>();
        ASSERT_NE(button, nullptr) << path;
        platform::TapResult tapped = button->Click();
        EXPECT_TRUE(tapped.reached) << path << ": " << tapped.reason;
        loop_.RunFrames(2);
    }
    bool Shown(const std::string& path) {
        platform::GameObject* node = platform::GameObject::Find(path);
        return node && node->activeInHierarchy();
    }
    int Stored(const char* key) { return platform::Preferences::Current().GetInt(key, -1); }
    bool WinShown() { return Manager()._winScreen->activeSelf(); }
    bool LoseShown() { return Manager()._loseScreen->activeSelf(); }
    void RunFor(double seconds) { loop_.RunFor(seconds, kFrame); }

    platform::FrameLoop loop_;
    std::filesystem::path folder_;
};

}  // namespace hw::minigames::testing
