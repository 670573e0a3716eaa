/*
 * Plays a repeating wave of scale punches over the children. BuildCycle makes one sequence and its
 * completion builds the next, so changes to the children or settings take effect from the
 * following cycle. Destruction kills the running sequence.
 */
#include "core/utils/ScalePuncher.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"

namespace hw::core {

ScalePuncher::~ScalePuncher() {
    if (cycle_) cycle_->Kill();
}

void ScalePuncher::OnEnable() {
    BuildCycle();
}

void ScalePuncher::OnDestroy() {
    if (cycle_) cycle_->Kill();
    cycle_.reset();
}

void ScalePuncher::BuildCycle() {
    if (cycle_) cycle_->Kill();
    auto cycle = platform::TweenManager::CreateSequence();
    platform::Transform& root = transform();
    const int n = root.childCount();
    if (n == 0) {
        // Without children a bare interval still completes, so children added later are found by a
        // following cycle.
        cycle->AppendInterval(delay);
    } else {
        for (int k = 0; k < n; ++k) {
            // The last child goes first by default: with three children and reverse off, k = 0
            // picks index 2.
            platform::Transform& child = *root.GetChild(reverse ? k : n - 1 - k);
            cycle->Insert(
                interval * static_cast<float>(k + 1),
                platform::TransformTweens::PunchScale(child, {kPunch, kPunch, kPunch}, kPunchSeconds, 10, 1));
        }
        // The cycle's end: the last punch's start plus the longer of the delay and a punch.
        cycle->InsertCallback(interval * static_cast<float>(n) + std::max(delay, kPunchSeconds), [] {});
    }
    platform::WeakRef<ScalePuncher> self(this);
    cycle->SetTarget(this).SetLink(self).OnComplete([self] {
        if (ScalePuncher* puncher = self.Get()) puncher->BuildCycle();
    });
    cycle_ = cycle;
}

}  // namespace hw::core
