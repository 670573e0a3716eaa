#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/IObjectResolver.h"

namespace hw::platform {

class FrameLoop;

// A built container. It resolves from its own registrations first, then from its parent's; a child's
// registration therefore shadows the parent's for everything the child builds. Singletons belong to the
// scope that registered them and are created on first resolution (entry points at once); transients are
// made by the scope they are resolved from. Disposing a scope disposes its children, then the disposable
// objects it created, newest first; it never touches what its parent owns.
//
// Entry points tick on the frame loop that was current when the scope was built: dispose the scope before
// that loop goes away.
class LifetimeScope final : public IObjectResolver,
                            public IDisposable,
                            public std::enable_shared_from_this<LifetimeScope> {
  public:
    ~LifetimeScope() override;
    LifetimeScope(const LifetimeScope&) = delete;
    LifetimeScope& operator=(const LifetimeScope&) = delete;

    // Builds a child of this scope from the registrations `configure` adds.
    std::shared_ptr<LifetimeScope> CreateChild(const std::function<void(ContainerBuilder&)>& configure);

    const std::shared_ptr<LifetimeScope>& Parent() const { return parent_; }
    bool IsDisposed() const { return disposed_; }

    void Dispose() override;

  protected:
    detail::Erased ResolveErased(std::type_index type, bool required) override;
    void ResolveAllErased(std::type_index type, std::vector<detail::Erased>& out) override;

  private:
    friend class ContainerBuilder;
    struct Binding {
        detail::Registration* registration;
        detail::Caster cast;
    };
    struct Found {
        const std::vector<Binding>* bindings = nullptr;
        LifetimeScope* owner = nullptr;
    };
    enum class Visit : std::uint8_t { InProgress, Done };

    LifetimeScope() = default;
    static std::shared_ptr<LifetimeScope> Build(ContainerBuilder& builder,
                                                std::shared_ptr<LifetimeScope> parent);

    Found Find(std::type_index type);
    detail::Erased Obtain(detail::Registration& registration);  // made by this scope
    void Validate();
    void ValidateRegistration(detail::Registration& registration,
                              std::unordered_map<const detail::Registration*, Visit>& visits,
                              std::vector<const detail::Registration*>& path);
    void StartEntryPoints();
    void Tick();
    void LateTick();

    std::shared_ptr<LifetimeScope> parent_;
    std::vector<std::weak_ptr<LifetimeScope>> children_;
    std::vector<std::unique_ptr<detail::Registration>> registrations_;
    std::unordered_map<std::type_index, std::vector<Binding>> services_;
    std::vector<ContainerBuilder::Callback> disposeCallbacks_;
    std::vector<std::pair<IDisposable*, detail::Erased>> owned_;  // in creation order
    // Entry points hold their object so one that ends its own scope survives until its call returns.
    struct EntryPoint {
        const detail::Registration* registration;
        detail::Lifecycle lifecycle;
        detail::Erased object;
    };
    std::vector<EntryPoint> entryPoints_;
    std::vector<EntryPoint> tickables_;
    std::vector<EntryPoint> lateTickables_;
    FrameLoop* loop_ = nullptr;
    std::uint64_t tickHook_ = 0;
    std::uint64_t lateTickHook_ = 0;
    bool disposing_ = false;
    bool disposed_ = false;
};

}  // namespace hw::platform
