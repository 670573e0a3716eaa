#include "game/GameRestart.h"

#include "game/GameScenes.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::game {

void GameRestart::RequestRestart() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    if (pending_ || !loop) return;
    pending_ = true;
    // Not from inside the caller: this object and the panel that asks both go with the old run.
    loop->PostToMainThread([] {
        pending_ = false;
        platform::Log::Info("[Game] Restarting from the store");
        StopGame();
        if (!StartGame()) platform::Log::Error("[Game] The game could not start again");
    });
}

}  // namespace hw::game
