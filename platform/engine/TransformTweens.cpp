/*
 * Each factory here wraps a transform property in a getter and a setter lambda, has TweenManager
 * create and register the tween, and passes it through one helper that tags it and ties it to the
 * transform's life. Nothing is read or written during the call itself. The getter runs when the
 * tween starts, after any delay, so the start value is the one the transform has at that moment.
 * The lambdas hold a raw pointer, which is sound only because Tween checks the link before it runs
 * them.
 */
#include "platform/engine/TransformTweens.h"

#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
namespace {

// Takes and returns the concrete tween type, because SetTarget and SetLink return a plain Tween&
// and chaining on them would lose it. The link holds a WeakRef instead of the raw pointer, so it
// can still be asked once the transform is gone.
template <class T>
std::shared_ptr<T> Bind(std::shared_ptr<T> tween, Transform& t) {
    tween->SetTarget(&t).SetLink(WeakRef<Transform>(&t));
    return tween;
}

}  // namespace

// Start, end and each written value are world positions, so a parent that moves meanwhile does not
// shift the path. LocalMove works relative to the parent instead.
std::shared_ptr<Tweener<Vector3>> TransformTweens::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::To<Vector3>([p] { return p->position(); },
                                          [p](Vector3 v) { p->SetPosition(v); }, end, duration),
                t);
}

std::shared_ptr<Tweener<Vector3>> TransformTweens::LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::To<Vector3>([p] { return p->localPosition(); },
                                          [p](Vector3 v) { p->SetLocalPosition(v); }, end, duration),
                t);
}

std::shared_ptr<Tweener<float>> TransformTweens::LocalMoveX(Transform& t, float endX, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::To<float>([p] { return p->localPosition().x; },
                                        [p](float x) {
                                            // Reads the whole position again on each write so that
                                            // only x is replaced. If other code moves y from 0 to
                                            // 3 during the tween, y stays 3.
                                            Vector3 v = p->localPosition();
                                            v.x = x;
                                            p->SetLocalPosition(v);
                                        },
                                        endX, duration),
                t);
}

// The end angles become a single orientation before the tween is made, so whole turns are lost:
// 370 degrees about one axis ends as 10 does. LocalRotateZ tweens the plain number and keeps them.
std::shared_ptr<Tweener<Quaternion>> TransformTweens::Rotate(Transform& t, Vector3 endEuler, float duration) {
    Transform* p = &t;
    return Bind(
        TweenManager::To<Quaternion>([p] { return p->rotation(); }, [p](Quaternion q) { p->SetRotation(q); },
                                     Quaternion::Euler(endEuler), duration),
        t);
}

std::shared_ptr<Tweener<Quaternion>> TransformTweens::LocalRotate(Transform& t, Quaternion end,
                                                                  float duration) {
    Transform* p = &t;
    return Bind(TweenManager::To<Quaternion>([p] { return p->localRotation(); },
                                             [p](Quaternion q) { p->SetLocalRotation(q); }, end, duration),
                t);
}

std::shared_ptr<Tweener<float>> TransformTweens::LocalRotateZ(Transform& t, float endAngle, float duration) {
    Transform* p = &t;
    // x and y are read when the tween starts, alongside the start angle.
    auto xy = std::make_shared<Vector2>();
    // The getter and setter are stored as two separate function objects, so they share x and y
    // through an allocation that both own.
    return Bind(TweenManager::To<float>(
                    [p, xy] {
                        Vector3 e = p->localEulerAngles();
                        *xy = {e.x, e.y};
                        return e.z;
                    },
                    [p, xy](float z) {
                        // Uses the stored x and y instead of reading them back, since one rotation
                        // can be split into Euler angles in more than one way and the values could
                        // jump between frames.
                        p->SetLocalEulerAngles({xy->x, xy->y, z});
                    },
                    endAngle, duration),
                t);
}

std::shared_ptr<Tweener<Vector3>> TransformTweens::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return Bind(TweenManager::To<Vector3>([p] { return p->localScale(); },
                                          [p](Vector3 v) { p->SetLocalScale(v); }, end, duration),
                t);
}

// Every step writes the start scale plus an offset, so other changes to the scale during the punch
// are overwritten.
std::shared_ptr<PunchTweener> TransformTweens::PunchScale(Transform& t, Vector3 strength, float duration,
                                                          int vibrato, float elasticity) {
    Transform* p = &t;
    return Bind(TweenManager::Punch([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); },
                                    strength, duration, vibrato, elasticity),
                t);
}

}  // namespace hw::platform
