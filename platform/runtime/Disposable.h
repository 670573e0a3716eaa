#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hw::platform {

class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// A handle that runs its action once, on the first Dispose(). Dropping it without Dispose() runs nothing:
// subscriptions live until they are disposed, as the game expects.
class Disposable final : public IDisposable {
  public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : onDispose_(std::move(onDispose)) {}
    Disposable(Disposable&& other) noexcept : onDispose_(std::exchange(other.onDispose_, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) onDispose_ = std::exchange(other.onDispose_, nullptr);
        return *this;
    }
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    void Dispose() override {
        if (auto action = std::exchange(onDispose_, nullptr)) action();
    }
    bool IsDisposed() const { return !onDispose_; }

    static std::shared_ptr<Disposable> Create(std::function<void()> onDispose) {
        return std::make_shared<Disposable>(std::move(onDispose));
    }

  private:
    std::function<void()> onDispose_;
};

// A group of disposables released together; adding to a disposed group disposes at once.
class CompositeDisposable final : public IDisposable {
  public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override = default;

    void Add(std::shared_ptr<IDisposable> item) {
        if (!item) return;
        if (disposed_) {
            item->Dispose();
            return;
        }
        items_.push_back(std::move(item));
    }
    void Add(Disposable&& item) { Add(std::make_shared<Disposable>(std::move(item))); }

    // Disposes every item but stays usable.
    void Clear() {
        auto items = std::move(items_);
        items_.clear();
        for (auto& item : items) item->Dispose();
    }
    void Dispose() override {
        disposed_ = true;
        Clear();
    }
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

  private:
    std::vector<std::shared_ptr<IDisposable>> items_;
    bool disposed_ = false;
};

}  // namespace hw::platform
