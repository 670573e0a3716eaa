#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observer.h"
#include "platform/runtime/Subscription.h"

// Building blocks shared by the subjects, properties and operators. Everything here is main-thread only.
namespace hw::platform::detail {

// The downstream end of an operator. A callback may stop the sink (dispose, complete) while the sink is
// calling out; the observer, and whatever it captured, is released once the outermost call returns.
template <class T>
class Sink {
  public:
    explicit Sink(Observer<T> downstream) : downstream_(std::move(downstream)) {}
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    bool Stopped() const { return stopped_; }

    void Next(const T& value) {
        if (stopped_) return;
        Call call(*this);
        downstream_.OnNext(value);
    }
    void Complete() {
        if (stopped_) return;
        stopped_ = true;
        Call call(*this);
        downstream_.OnCompleted();
    }
    // Ends the stream without telling the observer (the subscriber disposed it).
    void Stop() {
        stopped_ = true;
        if (busy_ == 0) downstream_ = {};
    }

  private:
    struct Call {
        explicit Call(Sink& sink) : sink_(sink) { ++sink_.busy_; }
        ~Call() {
            if (--sink_.busy_ == 0 && sink_.stopped_) sink_.downstream_ = {};
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        Sink& sink_;
    };

    Observer<T> downstream_;
    int busy_ = 0;
    bool stopped_ = false;
};

// The subscribers of a subject or property. A notification reaches the subscribers present when it
// started and skips any that were disposed meanwhile; subscribing and disposing during a notification
// are safe (removal is deferred until the outermost notification ends).
template <class T>
class SubscriberList {
  public:
    struct Node {
        Observer<T> observer;
        bool active = true;
    };

    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    // `self` points at this list and shares ownership with whatever holds it, so the returned
    // subscription can tell when the list is gone.
    static std::pair<Subscription, std::shared_ptr<Node>> Add(const std::shared_ptr<SubscriberList>& self,
                                                              Observer<T> observer) {
        auto node = std::make_shared<Node>(Node{std::move(observer)});
        self->nodes_.push_back(node);
        std::weak_ptr<SubscriberList> list = self;
        std::weak_ptr<Node> weakNode = node;
        Subscription subscription([list, weakNode] {
            auto l = list.lock();
            auto n = weakNode.lock();
            if (l && n) l->Remove(n.get());
        });
        return {std::move(subscription), std::move(node)};
    }

    // Calls every subscriber present now; `stop()` is asked after each call and ends the pass early.
    template <class Stop>
    void Notify(const T& value, Stop&& stop) {
        Pass pass(*this);
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!nodes_[i]->active) continue;
            std::shared_ptr<Node> node = nodes_[i];  // keeps the callback alive if it disposes itself
            node->observer.OnNext(value);
            if (stop()) break;
        }
    }
    void Notify(const T& value) {
        Notify(value, [] { return false; });
    }

    // Completes and drops every subscriber.
    void CompleteAll() {
        Pass pass(*this);
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!nodes_[i]->active) continue;
            std::shared_ptr<Node> node = nodes_[i];
            node->active = false;
            dirty_ = true;
            node->observer.OnCompleted();
        }
    }

    bool HasSubscribers() const {
        return std::any_of(nodes_.begin(), nodes_.end(), [](const auto& n) { return n->active; });
    }

  private:
    struct Pass {
        explicit Pass(SubscriberList& list) : list_(list) { ++list_.depth_; }
        ~Pass() {
            --list_.depth_;
            list_.Compact();
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        SubscriberList& list_;
    };

    void Remove(const Node* node) {
        for (auto& n : nodes_) {
            if (n.get() == node) {
                n->active = false;
                dirty_ = true;
                break;
            }
        }
        Compact();
    }
    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(nodes_, [](const auto& n) { return !n->active; });
        dirty_ = false;
    }

    std::vector<std::shared_ptr<Node>> nodes_;
    int depth_ = 0;
    bool dirty_ = false;
};

// A frame-loop hook that can be removed safely even after its loop is gone: the hook carries a token,
// and the loop destroying the hook expires it.
class FrameHook {
  public:
    // wake: see FrameLoop::AddTimedHook.
    template <class Fn>
    void Start(FrameLoop& loop, FramePhase phase, Fn fn, const FrameLoop::WakeTime* wake = nullptr) {
        auto token = std::make_shared<char>();
        alive_ = token;
        loop_ = &loop;
        id_ = loop.AddTimedHook(
            phase, [token = std::move(token), fn = std::move(fn)]() mutable { fn(); }, wake);
    }
    // Never called from a destructor: the loop may be the one tearing the hook down.
    void Stop() {
        if (!alive_.expired()) loop_->RemoveHook(id_);
        alive_.reset();
    }
    FrameLoop* Loop() const { return loop_; }

  private:
    std::weak_ptr<char> alive_;
    FrameLoop* loop_ = nullptr;
    FrameLoop::HookId id_ = 0;
};

}  // namespace hw::platform::detail
