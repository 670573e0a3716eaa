/*
 * Builds dependency scopes, resolves objects from them and runs their entry points. Build gathers
 * the registrations, validates the whole graph, creates eager objects and entry points, runs the
 * build callbacks, and only then joins the parent and starts the entry points. Every object is
 * made by Obtain, which caches singletons and detects cycles at run time. Scopes form a chain: a
 * lookup climbs to the parent, a child keeps its parent alive, and a parent refers to its children
 * only weakly. Dispose takes things down in reverse.
 */
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/runtime/Container.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace detail {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw type name when demangling fails; the pointer is then null, which free
    // accepts.
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);  // NOLINT: allocated by the demangler
    return name;
}

}  // namespace detail

namespace {

using detail::Registration;

// Greater than zero while a container is being built: wiring errors then throw to the builder's caller.
thread_local int tBuilding = 0;
// The registrations being made right now, innermost last; a registration met again is a cycle.
thread_local std::vector<const Registration*> tResolving;

// A count and not a flag: a build nested in another one must leave the outer build still marked
// when it ends.
struct BuildingGuard {
    BuildingGuard() { ++tBuilding; }
    ~BuildingGuard() { --tBuilding; }
    BuildingGuard(const BuildingGuard&) = delete;
    BuildingGuard& operator=(const BuildingGuard&) = delete;
};

// Pops on an exception as well, so a failed creation leaves no entry behind that would later look
// like a cycle.
struct ResolvingGuard {
    explicit ResolvingGuard(const Registration& registration) { tResolving.push_back(&registration); }
    ~ResolvingGuard() { tResolving.pop_back(); }
    ResolvingGuard(const ResolvingGuard&) = delete;
    ResolvingGuard& operator=(const ResolvingGuard&) = delete;
};

// Returns normally after logging when no container is being built, so callers must go on to return
// an empty result themselves.
void Fail(const std::string& message) {
    if (tBuilding > 0) throw ContainerException(message);
    Log::Error(message);
}

// Starts at the first meeting with the repeated registration: with X, A, B on the path and A met
// again, the text ends in "A -> B -> A" and X is left out.
std::string CyclePath(const std::vector<const Registration*>& path, const Registration& again) {
    auto first = std::find(path.begin(), path.end(), &again);
    std::string text = "[LifetimeScope] Dependency cycle: ";
    for (auto it = first; it != path.end(); ++it) text += detail::TypeName((*it)->impl) + " -> ";
    return text + detail::TypeName(again.impl);
}

// For a path of A then B this gives ", needed by B (A -> B)". It is empty for a request made from
// outside any creation.
std::string NeededBy(const std::vector<const Registration*>& path) {
    if (path.empty()) return {};
    std::string text = ", needed by " + detail::TypeName(path.back()->impl);
    if (path.size() > 1) {
        text += " (";
        for (std::size_t i = 0; i < path.size(); ++i)
            text += (i > 0 ? " -> " : "") + detail::TypeName(path[i]->impl);
        text += ")";
    }
    return text;
}

bool IsEntryPointInterface(std::type_index type) {
    return type == typeid(IInitializable) || type == typeid(IStartable) || type == typeid(ITickable) ||
           type == typeid(ILateTickable);
}

// Call from a catch block.
void ReportFailure(const std::string& what) {
    // Rethrows the exception in flight to sort it by type; with none in flight the bare throw
    // would end the program.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("[LifetimeScope] " + what + " failed: " + e.what());
    } catch (...) {
        Log::Error("[LifetimeScope] " + what + " failed");
    }
}

// Entry points and callbacks belong to other subsystems: a failure in one is reported and the rest still run.
template <class F>
void Guarded(const std::string& what, F&& call) {
    try {
        call();
    } catch (...) {
        ReportFailure(what);
    }
}

}  // namespace

std::shared_ptr<LifetimeScope> ContainerBuilder::Build(std::shared_ptr<LifetimeScope> parent) {
    if (built_) throw ContainerException("[LifetimeScope] A ContainerBuilder builds only once");
    // Set before the work starts, so a build that failed cannot be repeated either: its
    // registrations have been moved out by then.
    built_ = true;
    return LifetimeScope::Build(*this, std::move(parent));
}

std::shared_ptr<LifetimeScope> LifetimeScope::Build(ContainerBuilder& builder,
                                                    std::shared_ptr<LifetimeScope> parent) {
    if (parent != nullptr && (parent->disposed_ || parent->disposing_))
        throw ContainerException("[LifetimeScope] Cannot build a child of a disposed scope");

    // Modules come first: set the builder's own registrations aside while they configure.
    auto own = std::move(builder.registrations_);
    auto ownBuildCallbacks = std::move(builder.buildCallbacks_);
    auto ownDisposeCallbacks = std::move(builder.disposeCallbacks_);
    builder.registrations_.clear();
    builder.buildCallbacks_.clear();
    builder.disposeCallbacks_.clear();
    // Goes by index and rereads the size, so a module that is added during Configure is reached
    // too.
    for (std::size_t i = 0; i < builder.modules_.size(); ++i) builder.modules_[i]->Configure(builder);
    // Appended after the modules' registrations. A single resolve takes the last binding of a
    // type, so the builder's own registration overrides a module's.
    for (auto& registration : own) builder.registrations_.push_back(std::move(registration));
    for (auto& callback : ownBuildCallbacks) builder.buildCallbacks_.push_back(std::move(callback));
    for (auto& callback : ownDisposeCallbacks) builder.disposeCallbacks_.push_back(std::move(callback));

    std::shared_ptr<LifetimeScope> scope(new LifetimeScope());
    scope->parent_ = parent;
    scope->registrations_ = std::move(builder.registrations_);
    scope->disposeCallbacks_ = std::move(builder.disposeCallbacks_);

    std::vector<Registration*> entryPoints;
    // A registration that names no service is offered under its own type, unless it is marked as
    // an entry point; then it can only be run, not resolved.
    for (auto& registration : scope->registrations_) {
        if (registration->services.empty() && !registration->entryPoint)
            registration->services.push_back({registration->impl, registration->self});
        bool entryPoint = registration->entryPoint;
        for (const auto& service : registration->services) {
            // Stores a plain pointer to the registration, so registrations_ must own it for as
            // long as services_ is used.
            scope->services_[service.type].push_back({registration.get(), service.cast});
            // Being registered under one of the lifecycle interfaces is enough to make it an entry
            // point. It is listed once, however many of them it has.
            entryPoint = entryPoint || IsEntryPointInterface(service.type);
        }
        if (entryPoint) entryPoints.push_back(registration.get());
    }

    try {
        BuildingGuard building;
        // Checks the graph before any object exists, so a missing registration or a cycle is found
        // without running constructors.
        scope->Validate();
        for (auto& registration : scope->registrations_)
            if (registration->eager) scope->Obtain(*registration);
        for (auto* registration : entryPoints) {
            auto object = scope->Obtain(*registration);
            if (object != nullptr)
                scope->entryPoints_.push_back({registration, registration->lifecycle(object.get()), object});
        }
        // Run last, when eager objects and entry points already exist. An exception from a
        // callback undoes the whole build.
        for (auto& callback : builder.buildCallbacks_) callback(*scope);
    } catch (...) {
        // Release what was made; the scope never existed for its callbacks.
        scope->disposeCallbacks_.clear();
        scope->Dispose();
        throw;
    }

    if (parent != nullptr) {
        // Children are held weakly and do not sign off when they end, so stale entries are swept
        // out whenever a new child joins.
        std::erase_if(parent->children_, [](const auto& child) { return child.expired(); });
        parent->children_.push_back(scope);
    }
    // The building guard has ended, so unless this build runs inside another, a failed resolve in
    // an entry point is logged and not thrown.
    scope->StartEntryPoints();
    return scope;
}

std::shared_ptr<LifetimeScope> LifetimeScope::CreateChild(
    const std::function<void(ContainerBuilder&)>& configure) {
    ContainerBuilder builder;
    if (configure) configure(builder);
    // Relies on this scope being held by a shared_ptr, which is how Build creates it.
    return builder.Build(shared_from_this());
}

LifetimeScope::~LifetimeScope() {
    Dispose();
}

// The nearest scope with a binding wins outright: its bindings hide all of the parent's for that
// type, for collections too. The owner is returned with them because singletons must be made
// there.
LifetimeScope::Found LifetimeScope::Find(std::type_index type) {
    for (LifetimeScope* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        auto it = scope->services_.find(type);
        if (it != scope->services_.end() && !it->second.empty()) return {&it->second, scope};
    }
    return {};
}

detail::Erased LifetimeScope::ResolveErased(std::type_index type, bool required) {
    // Tests disposed_ and not disposing_, so the dispose callbacks can still resolve.
    if (disposed_) {
        if (required)
            Fail("[LifetimeScope] Cannot resolve " + detail::TypeName(type) + ": the scope is disposed");
        return {};
    }
    Found found = Find(type);
    if (found.bindings == nullptr) {
        if (required)
            Fail("[LifetimeScope] No registration for " + detail::TypeName(type) + NeededBy(tResolving));
        return {};
    }
    const Binding& binding = found.bindings->back();
    // A singleton is made by the scope that registered it, so it is shared and takes its
    // dependencies from there. Other lifetimes are made by the asking scope, so a child's
    // overrides apply to them.
    LifetimeScope& maker = binding.registration->lifetime == Lifetime::Singleton ? *found.owner : *this;
    auto object = maker.Obtain(*binding.registration);
    return object != nullptr ? binding.cast(object) : nullptr;
}

// Fills the list in registration order, from the nearest scope that has the type. Objects that
// could not be made are left out, and no registration at all simply adds nothing.
void LifetimeScope::ResolveAllErased(std::type_index type, std::vector<detail::Erased>& out) {
    if (disposed_) return;
    Found found = Find(type);
    if (found.bindings == nullptr) return;
    out.reserve(found.bindings->size());
    for (const Binding& binding : *found.bindings) {
        LifetimeScope& maker = binding.registration->lifetime == Lifetime::Singleton ? *found.owner : *this;
        if (auto object = maker.Obtain(*binding.registration)) out.push_back(binding.cast(object));
    }
}

detail::Erased LifetimeScope::Obtain(Registration& registration) {
    const bool single = registration.lifetime == Lifetime::Singleton;
    // Comes before the cycle check: a singleton already stored but still being injected is handed
    // out and not reported as a cycle.
    if (single && registration.instance != nullptr) return registration.instance;
    if (std::find(tResolving.begin(), tResolving.end(), &registration) != tResolving.end()) {
        Fail(CyclePath(tResolving, registration));
        return {};
    }
    detail::Erased object;
    {
        ResolvingGuard resolving(registration);
        object = registration.create(*this, registration);
    }
    // Nothing is cached for a failed creation, so the next request tries again.
    if (object == nullptr) return {};
    // Kept before injecting so a Construct that reaches back gets this object rather than a second one.
    if (single) registration.instance = object;
    if (registration.inject != nullptr) {
        // Marked a second time because the first guard has ended, so a transient that reaches
        // itself through injection is still caught.
        ResolvingGuard resolving(registration);
        registration.inject(*this, object.get());
    }
    if (single && registration.owned) {
        // Only owned singletons are kept for disposal. The entry is added after creation and
        // injection, so dependencies made along the way stand earlier in the list, and Dispose
        // walks it backwards.
        if (IDisposable* disposable = registration.lifecycle(object.get()).disposable)
            owned_.push_back({disposable, object});
    }
    return object;
}

void LifetimeScope::Validate() {
    std::unordered_map<const Registration*, Visit> visits;
    std::vector<const Registration*> path;
    for (auto& registration : registrations_) ValidateRegistration(*registration, visits, path);
}

// Depth-first walk over the dependencies. A registration without an entry in visits is new,
// InProgress means it lies on the current path, and Done means it needs no second look.
void LifetimeScope::ValidateRegistration(Registration& registration,
                                         std::unordered_map<const Registration*, Visit>& visits,
                                         std::vector<const Registration*>& path) {
    if (auto it = visits.find(&registration); it != visits.end()) {
        if (it->second == Visit::InProgress) throw ContainerException(CyclePath(path, registration));
        return;
    }
    visits[&registration] = Visit::InProgress;
    path.push_back(&registration);
    // Singletons of a parent were checked when the parent was built; everything else is made here.
    auto visit = [&](const Found& found, const Binding& binding) {
        if (found.owner == this || binding.registration->lifetime == Lifetime::Transient)
            ValidateRegistration(*binding.registration, visits, path);
    };
    for (const auto& dep : registration.deps) {
        if (dep.kind == detail::DepKind::Resolver) continue;
        if (!dep.name.empty()) {
            // A named parameter set on the registration supplies the value itself, so no binding
            // is needed, but its type must match exactly. A name without such a parameter falls
            // through to the lookup by type.
            if (const auto* param = registration.FindParam(dep.name)) {
                if (param->type != dep.type)
                    throw ContainerException("[LifetimeScope] Parameter \"" + std::string(dep.name) +
                                             "\" of " + detail::TypeName(registration.impl) + " is a " +
                                             detail::TypeName(param->type) + ", not a " +
                                             detail::TypeName(dep.type));
                continue;
            }
        }
        Found found = Find(dep.type);
        // A collection may be empty, so a missing registration is no error here, and every binding
        // is checked because all of them will be made.
        if (dep.kind == detail::DepKind::Collection) {
            if (found.bindings != nullptr)
                for (const Binding& binding : *found.bindings) visit(found, binding);
            continue;
        }
        if (found.bindings == nullptr) {
            std::string what = detail::TypeName(dep.type);
            if (!dep.name.empty()) what += " (parameter \"" + std::string(dep.name) + "\")";
            throw ContainerException("[LifetimeScope] No registration for " + what + NeededBy(path));
        }
        // Checks just the last binding, the one a single resolve would use.
        visit(found, found.bindings->back());
    }
    path.pop_back();
    visits[&registration] = Visit::Done;
}

void LifetimeScope::StartEntryPoints() {
    // By index, copying each entry: an entry point may dispose its own scope, which empties the list.
    for (std::size_t i = 0; i < entryPoints_.size(); ++i) {
        EntryPoint entry = entryPoints_[i];
        if (IInitializable* initializable = entry.lifecycle.initializable)
            Guarded(detail::TypeName(entry.registration->impl) + ".Initialize",
                    [initializable] { initializable->Initialize(); });
    }
    // A separate loop, so that every Initialize has run before the first Start.
    for (std::size_t i = 0; i < entryPoints_.size(); ++i) {
        EntryPoint entry = entryPoints_[i];
        if (IStartable* startable = entry.lifecycle.startable)
            Guarded(detail::TypeName(entry.registration->impl) + ".Start",
                    [startable] { startable->Start(); });
    }
    // An entry point may have disposed this scope above; adding hooks now would leave them in the
    // loop with nobody to remove them.
    if (disposed_ || disposing_) return;
    for (const auto& entry : entryPoints_) {
        if (entry.lifecycle.tickable != nullptr) tickables_.push_back(entry);
        if (entry.lifecycle.lateTickable != nullptr) lateTickables_.push_back(entry);
    }
    if (tickables_.empty() && lateTickables_.empty()) return;
    loop_ = FrameLoop::Current();
    if (loop_ == nullptr) {
        Log::Warning("[LifetimeScope] No frame loop: tickable entry points will not tick");
        return;
    }
    // The hook captures a plain this, so Dispose has to remove it before the scope goes away.
    if (!tickables_.empty()) tickHook_ = loop_->AddHook(FramePhase::Update, [this] { Tick(); });
    if (!lateTickables_.empty())
        lateTickHook_ = loop_->AddHook(FramePhase::LateUpdate, [this] { LateTick(); });
}

void LifetimeScope::Tick() {
    auto self = shared_from_this();  // a Tick may end this scope
    for (std::size_t i = 0; i < tickables_.size(); ++i) {
        // Copied because a Tick that disposes the scope clears the list; the copy still holds the
        // object until its call returns.
        EntryPoint entry = tickables_[i];
        // Written out and not passed to Guarded, whose name argument would be built on every
        // frame; here the type name is made only after a failure.
        try {
            entry.lifecycle.tickable->Tick();
        } catch (...) {
            ReportFailure(detail::TypeName(entry.registration->impl) + ".Tick");
        }
    }
}

void LifetimeScope::LateTick() {
    auto self = shared_from_this();
    for (std::size_t i = 0; i < lateTickables_.size(); ++i) {
        EntryPoint entry = lateTickables_[i];
        try {
            entry.lifecycle.lateTickable->LateTick();
        } catch (...) {
            ReportFailure(detail::TypeName(entry.registration->impl) + ".LateTick");
        }
    }
}

// Ends the children first, then ticking, then runs the callbacks, disposes the owned objects and
// finally lets go of all instances. The two flags make a repeated or nested call return at once.
void LifetimeScope::Dispose() {
    if (disposing_ || disposed_) return;
    disposing_ = true;
    // Moved to a local before the walk, so nothing done by a child's Dispose can change the list
    // being walked. Newest children end first.
    auto children = std::move(children_);
    children_.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto child = it->lock()) child->Dispose();
    if (loop_ != nullptr) {
        if (tickHook_ != 0) loop_->RemoveHook(tickHook_);
        if (lateTickHook_ != 0) loop_->RemoveHook(lateTickHook_);
        loop_ = nullptr;
    }
    tickables_.clear();
    lateTickables_.clear();
    // Callbacks may still resolve: nothing has been disposed yet.
    auto callbacks = std::move(disposeCallbacks_);
    disposeCallbacks_.clear();
    for (auto& callback : callbacks) Guarded("Dispose callback", [&] { callback(*this); });
    // Set before the first owned object is disposed, so from here on a resolve cannot hand out an
    // object that has been shut down.
    disposed_ = true;
    auto owned = std::move(owned_);
    owned_.clear();
    // Newest first, so an object is disposed before the dependencies that were made for it.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        // The registry of a disposable is not at hand; its dynamic type names it well enough.
        IDisposable* disposable = it->first;
        Guarded(detail::TypeName(typeid(*disposable)) + ".Dispose", [disposable] { disposable->Dispose(); });
    }
    // References are dropped only after every Dispose has run, so an owned object can still use
    // another one while it shuts down. Release then goes newest first as well.
    entryPoints_.clear();
    while (!owned.empty()) owned.pop_back();
    for (auto it = registrations_.rbegin(); it != registrations_.rend(); ++it) (*it)->instance.reset();
}

}  // namespace hw::platform
