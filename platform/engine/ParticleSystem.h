#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {

// A particle effect kept as state: whether it plays, how often it was started, what it emitted. Time
// runs on the scaled frame time; a non-looping system stops by itself once its duration and the
// lifetime of its last particles have passed.
class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        Color startColor = Color::White();
        float startSize = 1.0f;
        bool playOnAwake = true;  // plays when the object becomes live
    };
    struct Burst {
        float time = 0.0f;
        int count = 30;
    };
    struct EmissionModule {
        bool enabled = true;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        std::string sprite;  // asset key of the emitting sprite shape
    };
    struct EmitParams {
        Vector3 position;
        bool applyShapeToPosition = false;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    ShapeModule& shape() { return shape_; }

    // Play, Stop and Clear reach the particle systems of the children too unless told otherwise.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    void Emit(const EmitParams& params, int count);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    float time() const { return time_; }
    int playCount() const { return playCount_; }  // explicit Play calls (not play-on-awake)
    int stopCount() const { return stopCount_; }
    int clearCount() const { return clearCount_; }
    int emittedCount() const { return emittedCount_; }
    const std::vector<EmitParams>& emitHistory() const { return emits_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Begin(bool counted);

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    bool playing_ = false;
    bool paused_ = false;
    bool autoPlayed_ = false;
    float time_ = 0.0f;
    int playCount_ = 0, stopCount_ = 0, clearCount_ = 0, emittedCount_ = 0;
    std::vector<EmitParams> emits_;
};

}  // namespace hw::platform
