/*
 * Walks the sorted times in a coroutine that waits out the gap between neighbours; disabling drops
 * it, along with the sounds still due.
 */
#include "core/audio/SoundScheduler.h"

#include <algorithm>

#include "core/audio/SoundsManager.h"

namespace hw::core {

void SoundScheduler::OnEnable() {
    manager_ = SoundsManager::Instance();
    if (!manager_.IsAlive() || !soundData.Clip() || spawnTimes.empty()) return;
    // Unsorted times would play late: with 3 before 1, both would sound at 3 s.
    std::sort(spawnTimes.begin(), spawnTimes.end());
    routine_ = Routine();  // drops a routine still running
    routine_.Start();
}

void SoundScheduler::OnDisable() {
    routine_ = platform::Task<>();
}

platform::Task<> SoundScheduler::Routine() {
    float last = 0;
    for (std::size_t i = 0; i < spawnTimes.size(); ++i) {
        float time = spawnTimes[i];
        // Times 1, 1 and 3 give waits of 1, none and 2 seconds.
        if (time - last > 0) {
            co_await platform::Delay(time - last);
            last = time;
        }
        if (SoundsManager* manager = manager_.Get()) manager->PlaySound(soundData);
    }
}

}  // namespace hw::core
