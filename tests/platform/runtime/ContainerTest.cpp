/*
 * Tests the container through small service types: a ContainerBuilder takes registrations, Build
 * checks them and gives a scope, and the scope resolves, ticks and disposes what it made. Most
 * checks on order read Journal, a list shared by the whole program into which the test types write
 * as they are made, started, ticked and disposed. Counted::made is a second shared record, used to
 * show that nothing was constructed too early. The fixture resets both before each test. The later
 * tests cover child scopes, faults found by Build, failures after it, named parameters and
 * injection into objects the container did not make.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Container.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace {

using namespace hw::platform;

// --- test services -----------------------------------------------------------------------------------------

// A journal the test types write to, so tests can check what happened in which order.
std::vector<std::string>& Journal() {
    // A local static is made on first use and lives until the program ends, so entries would leak
    // from one test into the next if SetUp did not clear them.
    static std::vector<std::string> journal;
    return journal;
}

// The name tells which scope's registration answered a request.
class IClock {
  public:
    virtual ~IClock() = default;
    virtual std::string Name() const = 0;
};
class ParentClock final : public IClock {
  public:
    std::string Name() const override { return "parent"; }
};
class ChildClock final : public IClock {
  public:
    std::string Name() const override { return "child"; }
};

// Counts constructions. The types with a missing dependency raise the same counter, so one check
// covers them all.
struct Counted {
    static inline int made = 0;
    Counted() { ++made; }
};

class IReader {
  public:
    virtual ~IReader() = default;
};
class IWriter {
  public:
    virtual ~IWriter() = default;
};
// One object behind two interfaces. C++ cannot list a class's bases at run time, so Interfaces
// names the ones that AsImplementedInterfaces binds.
class Store final : public IReader, public IWriter {
  public:
    using Interfaces = Implements<IReader, IWriter>;
};

class IHandler {
  public:
    virtual ~IHandler() = default;
    virtual std::string Id() const = 0;
};
// Each letter makes a type of its own, so several handlers can be registered side by side and the
// order of a collection can be read as a string such as "BCA".
template <char C>
class Handler final : public IHandler {
  public:
    std::string Id() const override { return std::string(1, C); }
};
using HandlerA = Handler<'A'>;
using HandlerB = Handler<'B'>;
using HandlerC = Handler<'C'>;

// Inject lists the dependencies in the order of the constructor's parameters. A vector of shared
// pointers asks for all registrations of IHandler, not for one.
class HandlerUser {
  public:
    using Inject = Deps<std::vector<std::shared_ptr<IHandler>>>;
    explicit HandlerUser(std::vector<std::shared_ptr<IHandler>> handlers) : handlers(std::move(handlers)) {}
    std::string Ids() const {
        std::string ids;
        for (const auto& handler : handlers) ids += handler->Id();
        return ids;
    }
    std::vector<std::shared_ptr<IHandler>> handlers;
};

// Keeps the clock it was given, so a test can see which scope supplied its dependencies.
class ClockUser {
  public:
    using Inject = Deps<IClock>;
    explicit ClockUser(std::shared_ptr<IClock> clock) : clock(std::move(clock)) {}
    std::shared_ptr<IClock> clock;
};

// Journals its own lifecycle under a name.
template <char C>
class Tracked : public IDisposable {
  public:
    ~Tracked() override = default;
    // The std::string has to come first: a literal plus a char would move the pointer instead of
    // joining the two.
    void Dispose() override { Journal().push_back(std::string("D") + C); }
};
using TrackedA = Tracked<'A'>;
using TrackedB = Tracked<'B'>;
class TrackedUser final : public IDisposable {
  public:
    using Inject = Deps<TrackedA, TrackedB>;
    // The parameters are not kept. They are there to force both tracked objects to be made before
    // this one, which fixes the order in which a scope must dispose them.
    TrackedUser(std::shared_ptr<TrackedA>, std::shared_ptr<TrackedB>) {}
    void Dispose() override { Journal().push_back("DUser"); }
};

// Takes part in each phase of an entry point's life and writes a word with its letter for each,
// from construction to disposal, so the journal shows how the phases of several entries
// interleave.
template <char C>
class Entry final : public IInitializable,
                    public IStartable,
                    public ITickable,
                    public ILateTickable,
                    public IDisposable {
  public:
    Entry() { Journal().push_back(std::string("new") + C); }
    void Initialize() override { Journal().push_back(std::string("init") + C); }
    void Start() override { Journal().push_back(std::string("start") + C); }
    void Tick() override { Journal().push_back(std::string("tick") + C); }
    void LateTick() override { Journal().push_back(std::string("late") + C); }
    void Dispose() override { Journal().push_back(std::string("dispose") + C); }
};

class FailingEntry final : public IInitializable {
  public:
    // The exception must stay within this entry: the container logs it and goes on with the
    // entries after it.
    void Initialize() override { throw std::runtime_error("boom"); }
};

// A service the game registers as "interfaces and itself": answering for IInitializable makes it start.
class Notifier final : public IHandler, public IInitializable {
  public:
    using Interfaces = Implements<IHandler>;
    std::string Id() const override { return "N"; }
    // Interfaces names only IHandler, yet this is expected to run, so the start-up interfaces are
    // found without being listed there.
    void Initialize() override { Journal().push_back("initNotifier"); }
};

class ContainerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Both records are static and outlive the fixture, so they still hold what the test before
        // left in them.
        Journal().clear();
        Counted::made = 0;
    }
    FrameLoop loop_;  // first member: scopes that tick must go before it
    ScopedLogCapture log_;
};

// --- lifetimes, bindings and collections -------------------------------------------------------------------

TEST_F(ContainerTest, SingletonsAreLazyAndSharedAcrossTheirServicesTransientsAreNew) {
    ContainerBuilder builder;
    builder.Register<Store>(Lifetime::Singleton).As<IReader, IWriter>().AsSelf();
    builder.Register<Counted>(Lifetime::Singleton);
    builder.Register<ParentClock>(Lifetime::Transient).As<IClock>();
    auto scope = builder.Build();

    // Build constructs no plain singleton. The first Resolve does, and the second one gets the
    // same object.
    EXPECT_EQ(Counted::made, 0);
    EXPECT_EQ(scope->Resolve<Counted>(), scope->Resolve<Counted>());
    EXPECT_EQ(Counted::made, 1);

    auto store = scope->Resolve<Store>();
    // With two bases at least one interface part sits at another address than the Store itself, so
    // the pointer is cast before it is compared.
    EXPECT_EQ(scope->Resolve<IReader>().get(), static_cast<IReader*>(store.get()));
    EXPECT_EQ(scope->Resolve<IWriter>().get(), static_cast<IWriter*>(store.get()));

    // Both results are alive during the comparison, so the second cannot merely have reused the
    // memory of the first.
    EXPECT_NE(scope->Resolve<IClock>(), scope->Resolve<IClock>());
}

TEST_F(ContainerTest, ARegistrationAnswersOnlyForWhatItIsBoundAs) {
    ContainerBuilder builder;
    builder.Register<ParentClock>(Lifetime::Singleton).As<IClock>();
    builder.Register<Store>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<Counted>(Lifetime::Singleton);  // no As...: itself
    auto scope = builder.Build();

    EXPECT_NE(scope->TryResolve<IClock>(), nullptr);
    // As<IClock> replaces the default binding to the type itself. Without AsSelf, as used for
    // Store in the test above, the concrete type cannot be asked for.
    EXPECT_EQ(scope->TryResolve<ParentClock>(), nullptr);
    EXPECT_NE(scope->TryResolve<IReader>(), nullptr);
    EXPECT_NE(scope->TryResolve<IWriter>(), nullptr);
    EXPECT_EQ(scope->TryResolve<Store>(), nullptr);
    EXPECT_NE(scope->TryResolve<Counted>(), nullptr);
    EXPECT_TRUE(log_.Entries().empty());  // TryResolve misses are not errors
}

// Registers both a handler and an entry point, so the place of a module's registrations can be
// seen in collections and in the start order.
class HandlerModule final : public IScopeModule {
  public:
    void Configure(ContainerBuilder& builder) override {
        builder.Register<HandlerB>(Lifetime::Singleton).As<IHandler>();
        builder.RegisterEntryPoint<Entry<'M'>>();
    }
};

TEST_F(ContainerTest, CollectionsFollowRegistrationOrderWithModulesFirst) {
    HandlerModule module;
    ContainerBuilder builder;
    builder.Register<HandlerC>(Lifetime::Singleton).As<IHandler>();
    builder.RegisterEntryPoint<Entry<'O'>>();
    builder.AddModule(module);  // configured before the builder's own registrations, wherever it is added
    // A transient among singletons: the collection keeps the order of registration whatever the
    // lifetimes are.
    builder.Register<HandlerA>(Lifetime::Transient).As<IHandler>();
    builder.Register<HandlerUser>(Lifetime::Singleton);
    auto scope = builder.Build();

    // C was registered before the module was added and still comes after the module's B. C and A
    // then keep their own order.
    EXPECT_EQ(scope->Resolve<HandlerUser>()->Ids(), "BCA");
    auto all = scope->Resolve<std::vector<std::shared_ptr<IHandler>>>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Id() + all[1]->Id() + all[2]->Id(), "BCA");
    EXPECT_EQ(scope->Resolve<IHandler>()->Id(), "A");  // a single resolve takes the last registration
    // A phase is finished for all entries before the next one begins, so an Initialize can count
    // on every entry having been made.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"newM", "newO", "initM", "initO", "startM", "startO"}));
}

// --- entry points, child scopes and disposal ---------------------------------------------------------------

TEST_F(ContainerTest, EntryPointsAreMadeThenInitializedThenStartedThenTickedUntilDisposed) {
    ContainerBuilder builder;
    builder.RegisterEntryPoint<Entry<'A'>>();
    // Placed between the others on purpose: the entries after it must still be initialized.
    builder.RegisterEntryPoint<FailingEntry>();
    // Registered like any service and not as an entry point, but IInitializable among its bases
    // gives it a place in the start order.
    builder.Register<Notifier>(Lifetime::Singleton).AsImplementedInterfaces();
    // AsSelf lets the build callback below ask for the entry by its own type.
    builder.RegisterEntryPoint<Entry<'B'>>().AsSelf();
    // Runs once the entries exist and before any of them is initialized, as the place of "built"
    // in the journal shows.
    builder.RegisterBuildCallback([](IObjectResolver& resolver) {
        Journal().push_back("built");
        EXPECT_NE(resolver.TryResolve<Entry<'B'>>(), nullptr);
    });
    auto scope = builder.Build();

    EXPECT_EQ(Journal(), (std::vector<std::string>{"newA", "newB", "built", "initA", "initNotifier", "initB",
                                                   "startA", "startB"}));
    EXPECT_TRUE(log_.Contains("FailingEntry.Initialize failed: boom"));
    EXPECT_NE(scope->TryResolve<IHandler>(), nullptr);  // the entry point still answers for its interfaces

    Journal().clear();
    loop_.RunFrames(2);
    // Within a frame all Tick calls come before the first LateTick.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"tickA", "tickB", "lateA", "lateB", "tickA", "tickB",
                                                   "lateA", "lateB"}));

    Journal().clear();
    scope->Dispose();
    loop_.RunFrames(1);
    // The entries go in the reverse of the order they were made in, and the frame run after
    // Dispose adds no tick.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"disposeB", "disposeA"}));
}

// Asks for one service, a collection and the resolver together, the three kinds of request for
// which parent and child could give different answers.
struct ChildOnly {
    using Inject = Deps<IClock, std::vector<std::shared_ptr<IHandler>>, IObjectResolver>;
    ChildOnly(std::shared_ptr<IClock> c, std::vector<std::shared_ptr<IHandler>> h,
              std::shared_ptr<IObjectResolver> r)
        : clock(std::move(c)), handlers(std::move(h)), resolver(std::move(r)) {}
    std::shared_ptr<IClock> clock;
    std::vector<std::shared_ptr<IHandler>> handlers;
    std::shared_ptr<IObjectResolver> resolver;
};

TEST_F(ContainerTest, AChildRegistrationShadowsTheParentForWhatTheChildBuilds) {
    ContainerBuilder parentBuilder;
    parentBuilder.Register<ParentClock>(Lifetime::Singleton).As<IClock>();
    parentBuilder.Register<ClockUser>(Lifetime::Transient);
    parentBuilder.Register<HandlerA>(Lifetime::Singleton).As<IHandler>();
    parentBuilder.Register<HandlerUser>(Lifetime::Singleton);
    auto parent = parentBuilder.Build();

    // The child binds IClock and IHandler again, so each check below shows whether the child's or
    // the parent's registration was used.
    auto child = parent->CreateChild([](ContainerBuilder& builder) {
        builder.Register<ChildClock>(Lifetime::Singleton).As<IClock>();
        builder.Register<HandlerB>(Lifetime::Singleton).As<IHandler>();
        builder.Register<ChildOnly>(Lifetime::Singleton);
    });

    auto childOnly = child->Resolve<ChildOnly>();
    EXPECT_EQ(childOnly->clock->Name(), "child");
    // The collection holds the child's handler alone; the parent's A is not added to it.
    ASSERT_EQ(childOnly->handlers.size(), 1u);
    EXPECT_EQ(childOnly->handlers[0]->Id(), "B");
    // The resolver handed over is the scope that builds the object, not its parent.
    EXPECT_EQ(childOnly->resolver.get(), child.get());
    // A parent's transient resolved in the child is built by the child; a parent's singleton stays the
    // parent's.
    EXPECT_EQ(child->Resolve<ClockUser>()->clock->Name(), "child");
    // HandlerUser is a singleton of the parent, so it sees the parent's handler A even when the
    // child asks for it first.
    EXPECT_EQ(child->Resolve<HandlerUser>()->Ids(), "A");
    EXPECT_EQ(child->Resolve<HandlerUser>(), parent->Resolve<HandlerUser>());
    EXPECT_EQ(parent->Resolve<ClockUser>()->clock->Name(), "parent");
    // Lookups go from child to parent and not the other way.
    EXPECT_EQ(parent->TryResolve<ChildOnly>(), nullptr);
}

TEST_F(ContainerTest, DisposingAScopeDisposesWhatItMadeNewestFirstAndNothingOfItsParent) {
    ContainerBuilder parentBuilder;
    parentBuilder.Register<TrackedA>(Lifetime::Singleton);
    parentBuilder.RegisterDisposeCallback([](IObjectResolver&) { Journal().push_back("parentCallback"); });
    auto parent = parentBuilder.Build();
    // Made and held by the parent before the child exists, so the child's TrackedUser uses this
    // same object and must not dispose it.
    auto parentA = parent->Resolve<TrackedA>();

    // The same type as the child's own singleton, so disposing it by mistake would show as a
    // second "DB".
    auto given = std::make_shared<TrackedB>();
    auto child = parent->CreateChild([&](ContainerBuilder& builder) {
        builder.Register<TrackedB>(Lifetime::Singleton);
        builder.Register<TrackedUser>(Lifetime::Singleton);
        builder.RegisterInstance(given).As<IDisposable>();  // given, so not the child's to dispose
        builder.RegisterDisposeCallback([](IObjectResolver& resolver) {
            Journal().push_back("childCallback");
            EXPECT_NE(resolver.TryResolve<TrackedUser>(), nullptr);  // still whole while callbacks run
        });
    });
    ASSERT_NE(child->Resolve<TrackedUser>(), nullptr);
    // Handing the given object out must not turn it into one that the child owns.
    ASSERT_NE(child->Resolve<IDisposable>(), nullptr);

    child->Dispose();
    // A second call does nothing: each word appears once in the journal.
    child->Dispose();
    // The callback comes first, then the user before the B it was built from. "DA" is missing
    // because TrackedA belongs to the parent.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"childCallback", "DUser", "DB"}));
    EXPECT_TRUE(child->IsDisposed());
    // After disposal a request gives null, even for an object that the scope had made before.
    EXPECT_EQ(child->Resolve<TrackedUser>(), nullptr);
    EXPECT_FALSE(parent->IsDisposed());
    EXPECT_EQ(parent->Resolve<TrackedA>(), parentA);

    // A parent disposes its live children first.
    Journal().clear();
    auto second = parent->CreateChild(
        [](ContainerBuilder& builder) { builder.Register<TrackedB>(Lifetime::Singleton); });
    // Singletons are lazy, so without this request the child would have nothing to dispose.
    second->Resolve<TrackedB>();
    parent->Dispose();
    // The child's object goes first, then the parent's callback, then the parent's own object.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"DB", "parentCallback", "DA"}));
    EXPECT_TRUE(second->IsDisposed());
}

// --- build errors ------------------------------------------------------------------------------------------

class IMissing {
  public:
    // No test registers this type, so each request for it has to fail.
    virtual ~IMissing() = default;
};
// Counts itself in Counted::made, so a constructor that ran in spite of the missing service would
// be noticed.
struct NeedsMissing {
    using Inject = Deps<IMissing>;
    explicit NeedsMissing(std::shared_ptr<IMissing>) { ++Counted::made; }
};
struct NeedsNeedsMissing {
    using Inject = Deps<NeedsMissing>;
    explicit NeedsNeedsMissing(std::shared_ptr<NeedsMissing>) { ++Counted::made; }
};
struct Root {};
// Named ties the parameter to a name, under which a registration can give a value of its own with
// WithParameter.
struct NeedsRoot {
    using Inject = Deps<Named<"popupRoot", Root>>;
    explicit NeedsRoot(std::shared_ptr<Root> root) : root(std::move(root)) {}
    std::shared_ptr<Root> root;
};
// Declared ahead because CycleA names it in Inject and in its constructor, where a shared pointer
// to an incomplete type is enough.
struct CycleB;
struct CycleA {
    using Inject = Deps<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
// Closes the cycle through a collection, so the check has to follow vectors as well as single
// services.
struct CycleB {
    using Inject = Deps<std::vector<std::shared_ptr<CycleA>>>;
    explicit CycleB(std::vector<std::shared_ptr<CycleA>>) {}
};

// A faulty set of registrations and a part of the text that Build must report. The lambdas below
// capture nothing, so they convert to plain function pointers.
struct BuildErrorCase {
    const char* name;
    void (*configure)(ContainerBuilder&);
    const char* message;  // expected within the error
};

class ContainerBuildErrorTest : public ContainerTest, public ::testing::WithParamInterface<BuildErrorCase> {};

TEST_P(ContainerBuildErrorTest, BuildNamesTheFaultAndMakesNothing) {
    ContainerBuilder builder;
    // Writes to the journal when constructed, so it would give away a Build that makes entry
    // points before it has checked the rest.
    builder.RegisterEntryPoint<Entry<'E'>>();
    GetParam().configure(builder);
    try {
        builder.Build();
        FAIL() << "Build succeeded";
    } catch (const ContainerException& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
    // SetUp set this to zero, and the faulty types that raise it must not have been constructed.
    EXPECT_EQ(Counted::made, 0);
    EXPECT_TRUE(Journal().empty());  // checked before anything was made
}

// Nothing is resolved in these cases; the faults come out of the registrations alone. A transient
// is checked like a singleton, although Build would not make either of them here.
INSTANTIATE_TEST_SUITE_P(
    Container, ContainerBuildErrorTest,
    ::testing::Values(
        BuildErrorCase{"Direct", [](ContainerBuilder& b) { b.Register<NeedsMissing>(Lifetime::Transient); },
                       "No registration for (anonymous namespace)::IMissing, needed by "
                       "(anonymous namespace)::NeedsMissing"},
        BuildErrorCase{"Deep",
                       [](ContainerBuilder& b) {
                           // The outer type is registered first, and the message gives the path
                           // from it down to the type whose dependency is missing.
                           b.Register<NeedsNeedsMissing>(Lifetime::Singleton);
                           b.Register<NeedsMissing>(Lifetime::Singleton);
                       },
                       "IMissing, needed by (anonymous namespace)::NeedsMissing ((anonymous "
                       "namespace)::NeedsNeedsMissing -> (anonymous namespace)::NeedsMissing)"},
        BuildErrorCase{"UnboundName", [](ContainerBuilder& b) { b.Register<NeedsRoot>(Lifetime::Singleton); },
                       "No registration for (anonymous namespace)::Root (parameter \"popupRoot\")"},
        BuildErrorCase{"NameOfWrongType",
                       [](ContainerBuilder& b) {
                           // The name is bound, but to an int where a Root is wanted, so the
                           // message names the type that was given.
                           b.Register<NeedsRoot>(Lifetime::Singleton)
                               .WithParameter("popupRoot", std::make_shared<int>(1));
                       },
                       "Parameter \"popupRoot\" of (anonymous namespace)::NeedsRoot is a int"},
        BuildErrorCase{"Cycle",
                       [](ContainerBuilder& b) {
                           // One of the two is transient and reached through a vector, yet it is
                           // still a cycle. The path ends with the type it started from.
                           b.Register<CycleA>(Lifetime::Singleton);
                           b.Register<CycleB>(Lifetime::Transient);
                       },
                       "Dependency cycle: (anonymous namespace)::CycleA -> (anonymous namespace)::CycleB -> "
                       "(anonymous namespace)::CycleA"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- children, resolve failures, parameters and components -------------------------------------------------

struct NeedsCounted {
    using Inject = Deps<Counted>;
    explicit NeedsCounted(std::shared_ptr<Counted>) {}
};

// A clock that needs a ClockUser, which needs a clock: a cycle only when the child provides this clock.
class UserClock final : public IClock {
  public:
    using Inject = Deps<ClockUser>;
    explicit UserClock(std::shared_ptr<ClockUser>) {}
    std::string Name() const override { return "user"; }
};

TEST_F(ContainerTest, ChildBuildChecksItsRegistrationsAgainstTheParentToo) {
    ContainerBuilder parentBuilder;
    parentBuilder.Register<Counted>(Lifetime::Singleton);
    parentBuilder.Register<ParentClock>(Lifetime::Singleton).As<IClock>();
    parentBuilder.Register<ClockUser>(Lifetime::Transient);
    auto parent = parentBuilder.Build();

    // Counted is registered only in the parent, which is enough for a type registered in the
    // child.
    EXPECT_NO_THROW(
        parent->CreateChild([](ContainerBuilder& b) { b.Register<NeedsCounted>(Lifetime::Singleton); }));
    EXPECT_THROW(
        parent->CreateChild([](ContainerBuilder& b) { b.Register<NeedsMissing>(Lifetime::Singleton); }),
        ContainerException);
    try {
        parent->CreateChild(
            [](ContainerBuilder& b) { b.Register<UserClock>(Lifetime::Singleton).As<IClock>(); });
        FAIL() << "Build succeeded";
    } catch (const ContainerException& e) {
        // ClockUser is a transient of the parent, so the child would build it with the child's own
        // clock, which is UserClock and needs a ClockUser again. With the parent's clock alone
        // there is no cycle.
        EXPECT_NE(std::string(e.what()).find("UserClock -> (anonymous namespace)::ClockUser -> "),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(ContainerTest, ResolveFailuresAfterTheBuildAreLoggedNotThrown) {
    struct Loop {};
    ContainerBuilder builder;
    // A factory's body is opaque to the check in Build, so this request for itself comes to light
    // only when it runs.
    builder.RegisterFactory<Loop>([](IObjectResolver& r) { return r.Resolve<Loop>(); });
    auto scope = builder.Build();

    EXPECT_EQ(scope->Resolve<IMissing>(), nullptr);
    EXPECT_TRUE(log_.ContainsExactly("[LifetimeScope] No registration for (anonymous namespace)::IMissing"));
    // The inner request finds Loop already being made and gives null instead of recursing without
    // end.
    EXPECT_EQ(scope->Resolve<Loop>(), nullptr);
    EXPECT_TRUE(log_.Contains("Dependency cycle: "));
}

// Uses the same parameter name as NeedsRoot, but its own registration binds nothing to it.
struct Plain {
    using Inject = Deps<NeedsRoot, Named<"popupRoot", Root>>;
    Plain(std::shared_ptr<NeedsRoot> n, std::shared_ptr<Root> r) : needs(std::move(n)), root(std::move(r)) {}
    std::shared_ptr<NeedsRoot> needs;
    std::shared_ptr<Root> root;
};

TEST_F(ContainerTest, NamedParameterIsBoundByNameElseResolvedByType) {
    // Passed by plain pointer and not owned by the container, so it is declared ahead of the scope
    // and outlives it.
    Root sceneRoot;
    auto containerRoot = std::make_shared<Root>();
    ContainerBuilder builder;
    builder.RegisterInstance(containerRoot);
    builder.Register<NeedsRoot>(Lifetime::Transient).WithParameter("popupRoot", &sceneRoot);
    builder.Register<Plain>(Lifetime::Transient);
    auto scope = builder.Build();

    auto plain = scope->Resolve<Plain>();
    // NeedsRoot gets the bound object although a Root is registered as well: the name goes before
    // the type.
    EXPECT_EQ(plain->needs->root.get(), &sceneRoot);
    EXPECT_EQ(plain->root, containerRoot);  // the binding belongs to NeedsRoot's registration only
}

struct View {
    using Inject = Deps<IClock, std::vector<std::shared_ptr<IHandler>>>;
    // Dependencies arrive through this method and not through a constructor, so an object that
    // already exists can be injected. The counter shows how often that happened.
    void Construct(std::shared_ptr<IClock> c, std::vector<std::shared_ptr<IHandler>> h) {
        clock = std::move(c);
        handlers = h.size();
        ++constructs;
    }
    std::shared_ptr<IClock> clock;
    std::size_t handlers = 0;
    int constructs = 0;
};

TEST_F(ContainerTest, GivenComponentsAreInjectedAtBuildAndSpawnedObjectsOnRequest) {
    // Both views live on the stack and are declared before the scope, which refers to them without
    // owning them.
    View placed;
    View provided;
    int provides = 0;
    ContainerBuilder builder;
    builder.Register<ParentClock>(Lifetime::Singleton).As<IClock>();
    builder.Register<HandlerA>(Lifetime::Singleton).As<IHandler>();
    builder.RegisterComponent(&placed);
    // InjectOnBuild makes the provider run and its object be injected during Build, without
    // waiting for a request.
    builder
        .RegisterInstanceProvider<View>([&](IObjectResolver&) {
            ++provides;
            // The empty owner makes a shared pointer that leads to the view but has no count and
            // deletes nothing, as an object on the stack requires.
            return std::shared_ptr<View>(std::shared_ptr<void>{}, &provided);
        })
        .InjectOnBuild();
    auto scope = builder.Build();

    EXPECT_EQ(placed.constructs, 1);
    EXPECT_EQ(placed.clock->Name(), "parent");
    EXPECT_EQ(provided.constructs, 1);
    EXPECT_EQ(provided.handlers, 1u);
    EXPECT_EQ(scope->Resolve<View>().get(), &provided);  // the later registration answers for View
    // The provider's result is kept: the Resolve above did not call it again.
    EXPECT_EQ(provides, 1);

    View spawned;
    // The view is not registered; the scope only fills in its dependencies, and it stays with the
    // caller.
    scope->InjectInto(spawned);
    EXPECT_EQ(spawned.constructs, 1);
    EXPECT_NE(spawned.clock, nullptr);

    scope->Dispose();
    EXPECT_EQ(placed.constructs, 1);  // given objects outlive the scope untouched
}

TEST_F(ContainerTest, BuildingFailsWithoutStartingOrDisposingCallbacks) {
    ContainerBuilder builder;
    // The same miss that a built scope answers with a log entry and null makes Build throw when it
    // happens in a build callback.
    builder.RegisterBuildCallback([](IObjectResolver& r) { r.Resolve<IMissing>(); });
    // Must not run, since the scope was never completed: its word is missing from the journal
    // below.
    builder.RegisterDisposeCallback([](IObjectResolver&) { Journal().push_back("disposeCallback"); });
    builder.RegisterEntryPoint<Entry<'X'>>();
    EXPECT_THROW(builder.Build(), ContainerException);
    // Entries made before the failing callback are disposed, never initialized.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"newX", "disposeX"}));
}

}  // namespace
