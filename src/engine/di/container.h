// The dependency-injection container: bindings by type, constructor wiring, scopes and service lifecycles.
#pragma once

#include "engine/base/type_name.h"
#include "engine/di/injection_error.h"
#include "engine/di/lifecycle.h"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plumerin {

class Container;
template <class S>
class CommandToSignalBinder;

// Values handed to one instantiation, matched to parameters by exact type, each taken at most once, in order.
class OfferedValues {
public:
    template <class T>
    void Add(T& value) {
        _values.push_back({TypeId::Of<std::remove_cvref_t<T>>(), std::addressof(value), false});
    }
    void AddErased(TypeId type, void* value) { _values.push_back({type, value, false}); }
    template <class T>
    T* Take() {
        for (auto& offered : _values) {
            if (!offered.Taken && offered.Type == TypeId::Of<T>()) {
                offered.Taken = true;
                return static_cast<T*>(offered.Value);
            }
        }
        return nullptr;
    }
    void Reset() {
        for (auto& offered : _values) offered.Taken = false;
    }

private:
    struct Entry {
        TypeId Type;
        void* Value;
        bool Taken;
    };
    std::vector<Entry> _values;
};

// A parameter type that the container hands over by value: plain data, handles and signals.
// A signal or other record opts in with `using InjectedByValue = void;`.
template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
concept InjectedByValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
                          IsSharedPointer<T>::value || requires { typename T::InjectedByValue; };

// A single instance looked up on first use, for two services that each call the other: a constructor that takes
// `Lazy<T>` lets T be built later, so neither needs the other to exist first.
template <class T>
class Lazy {
public:
    using InjectedByValue = void;
    using Element = T;
    explicit Lazy(std::function<T&()> resolve) : _resolve(std::move(resolve)) {}
    T& Get() const { return _resolve(); }

private:
    std::function<T&()> _resolve;
};

template <class T>
struct IsLazy : std::false_type {};
template <class T>
struct IsLazy<Lazy<T>> : std::true_type {};

namespace detail {

// Thrown when a value parameter finds no value, so that a shorter constructor (one with defaults) may be tried.
struct MissingValue {
    std::string Text;
};

class InjectionContext;

class BindingCore {
public:
    using Provider = std::function<std::shared_ptr<void>(InjectionContext&)>;

    TypeId ImplType;
    Provider Make;
    bool Single = false;
    bool NonLazy = false;
    std::vector<TypeId> Targets;  // empty: any consumer
    std::shared_ptr<void> Instance;
    bool Building = false;
    // Lifecycle views of the instance, present when the implementation has them.
    std::function<IInitializable*(void*)> AsInitializable;
    std::function<ITickable*(void*)> AsTickable;
    std::function<ILateTickable*(void*)> AsLateTickable;
    std::function<IDisposable*(void*)> AsDisposable;

    explicit BindingCore(TypeId impl) : ImplType(impl) {}
    bool Accepts(TypeId consumer) const;
    std::shared_ptr<void> Get(InjectionContext& context);
    bool HasLifecycle() const { return AsInitializable || AsTickable || AsLateTickable || AsDisposable; }
};

struct Registration {
    std::shared_ptr<BindingCore> Core;
    void* (*Upcast)(void*);
};

class InjectionContext {
public:
    InjectionContext(Container& container, OfferedValues* offered, std::vector<std::string_view>& chain,
                     TypeId consumer)
        : Owner(container), Offered(offered), Chain(chain), Consumer(consumer) {}

    template <class T>
    T& ResolveReference();
    template <class T>
    T ResolveValue();

    std::string ChainText(std::string_view last) const;

    Container& Owner;
    OfferedValues* Offered;
    std::vector<std::string_view>& Chain;
    TypeId Consumer;
};

template <class Self>
struct AnyArgument {
    InjectionContext* Context;

    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, Self>)
    operator T&() const {
        return Context->ResolveReference<T>();
    }
    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, Self> && InjectedByValue<T>)
    operator T() {
        return Context->ResolveValue<T>();
    }
};

constexpr std::size_t MaxArity = 12;

template <class T, std::size_t... I>
constexpr bool BraceConstructible(std::index_sequence<I...>) {
    return requires(AnyArgument<T> argument) { T{((void)I, argument)...}; };
}

template <class T, std::size_t... I>
std::shared_ptr<T> MakeWith(InjectionContext& context, std::index_sequence<I...>) {
    return std::shared_ptr<T>(new T{((void)I, AnyArgument<T>{&context})...});
}

// The longest brace-constructor arity below `below` that the container can fill, or -1.
// Aggregates are built empty, with their member initialisers: braces would fill their members instead.
template <class T, int Below = static_cast<int>(MaxArity) + 1>
constexpr int ArityBelow() {
    if constexpr (std::is_aggregate_v<T>) {
        return Below > 0 ? 0 : -1;
    } else if constexpr (Below <= 0) {
        return -1;
    } else if constexpr (BraceConstructible<T>(std::make_index_sequence<Below - 1>{})) {
        return Below - 1;
    } else {
        return ArityBelow<T, Below - 1>();
    }
}

// Tries the longest constructor first; a value parameter without a value falls back to a shorter one,
// which is how a parameter with a default keeps it.
template <class T, int N = ArityBelow<T>()>
std::shared_ptr<T> Construct(InjectionContext& context) {
    static_assert(N >= 0, "The container finds no constructor of this type whose parameters it can fill");
    try {
        return MakeWith<T>(context, std::make_index_sequence<N>{});
    } catch (const MissingValue& missing) {
        if (context.Offered) context.Offered->Reset();
        if constexpr (ArityBelow<T, N>() >= 0) {
            return Construct<T, ArityBelow<T, N>()>(context);
        } else {
            throw InjectionError(missing.Text);
        }
    }
}

// The method may be a base class's, so that a base can take its own dependencies for every derived type.
template <class Object, class C, class R, class... Args>
void CallConstruct(Object& object, R (C::*method)(Args...), InjectionContext& context) {
    // A braced list is evaluated left to right, so offered values of one type arrive in their order.
    using Any = AnyArgument<std::tuple<Args...>>;
    std::tuple<Args...> arguments{static_cast<Args>(Any{&context})...};
    std::apply([&](auto&&... values) { (object.*method)(std::forward<decltype(values)>(values)...); }, arguments);
}

template <class T>
concept HasConstruct = requires { &T::Construct; };

template <class Impl>
void DescribeLifecycle(BindingCore& core) {
    if constexpr (std::derived_from<Impl, IInitializable>)
        core.AsInitializable = [](void* p) -> IInitializable* { return static_cast<Impl*>(p); };
    if constexpr (std::derived_from<Impl, ITickable>)
        core.AsTickable = [](void* p) -> ITickable* { return static_cast<Impl*>(p); };
    if constexpr (std::derived_from<Impl, ILateTickable>)
        core.AsLateTickable = [](void* p) -> ILateTickable* { return static_cast<Impl*>(p); };
    if constexpr (std::derived_from<Impl, IDisposable>)
        core.AsDisposable = [](void* p) -> IDisposable* { return static_cast<Impl*>(p); };
}

}  // namespace detail

// The fluent statement that Container::Bind starts. The binding exists from Bind on; these calls refine it.
template <class... Contracts>
class BindingBuilder {
public:
    BindingBuilder(Container& container, std::shared_ptr<detail::BindingCore> core)
        : _container(container), _core(std::move(core)) {}

    // Builds Impl through its constructor.
    template <class Impl>
    BindingBuilder& To();
    // Builds the first contract through its constructor.
    BindingBuilder& ToSelf() { return To<FirstContract>(); }
    template <class Impl>
    BindingBuilder& FromInstance(std::shared_ptr<Impl> instance);
    // `make(Container&)` returns a std::shared_ptr to the implementation.
    template <class Make>
    BindingBuilder& FromMethod(Make make);

    BindingBuilder& AsSingle() {
        _core->Single = true;
        return *this;
    }
    BindingBuilder& AsTransient() {
        _core->Single = false;
        return *this;
    }
    BindingBuilder& NonLazy() {
        _core->NonLazy = true;
        return *this;
    }
    // Only these consumers receive this binding.
    template <class... Targets>
    BindingBuilder& WhenInjectedInto() {
        (_core->Targets.push_back(TypeId::Of<Targets>()), ...);
        return *this;
    }

private:
    using FirstContract = std::tuple_element_t<0, std::tuple<Contracts...>>;
    template <class Impl>
    void Register();

    Container& _container;
    std::shared_ptr<detail::BindingCore> _core;
};

class Container {
public:
    Container() = default;
    // A scope: lookups that find nothing here go on to the parent, which must outlive this container.
    explicit Container(Container& parent) : _parent(&parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    template <class... Contracts>
    BindingBuilder<Contracts...> Bind() {
        static_assert(sizeof...(Contracts) > 0);
        auto core = std::make_shared<detail::BindingCore>(TypeId::Of<void>());
        _bindings.push_back(core);
        return BindingBuilder<Contracts...>(*this, core);
    }

    template <class T>
    T& Resolve() {
        std::vector<std::string_view> chain;
        detail::InjectionContext context(*this, nullptr, chain, TypeId::Of<void>());
        return context.ResolveReference<T>();
    }
    template <class T>
    std::shared_ptr<T> ResolveShared() {
        std::vector<std::string_view> chain;
        detail::InjectionContext context(*this, nullptr, chain, TypeId::Of<void>());
        return ResolveSharedIn<T>(context);
    }
    template <class T>
    std::shared_ptr<T> TryResolveShared() {
        std::vector<std::string_view> chain;
        detail::InjectionContext context(*this, nullptr, chain, TypeId::Of<void>());
        const auto* found = Find(TypeId::Of<T>(), context.Consumer);
        return found ? Share<T>(*found, context) : nullptr;
    }
    // Every binding of T here and in the parents, nearest scope first, each in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll();
    template <class T>
    bool HasBinding() const {
        return FindAny(TypeId::Of<T>()) != nullptr;
    }

    // A new T, built through its constructor with `offered` values taken first; not bound anywhere.
    template <class T>
    std::shared_ptr<T> Instantiate(OfferedValues offered = {}) {
        std::vector<std::string_view> chain;
        detail::InjectionContext context(*this, &offered, chain, TypeId::Of<T>());
        return Build<T>(context);
    }
    // Calls the object's `Construct` method with resolved arguments, if it has one.
    template <class T>
    void Inject(T& object, OfferedValues offered = {}) {
        if constexpr (detail::HasConstruct<T>) {
            std::vector<std::string_view> chain{TypeName<T>()};
            detail::InjectionContext context(*this, &offered, chain, TypeId::Of<T>());
            detail::CallConstruct(object, &T::Construct, context);
        }
    }

    // Starts a command sequence for signal S; defined in command_binder.h.
    template <class S>
    CommandToSignalBinder<S> BindCommandToSignal();

    // Creates the non-lazy and lifecycle singles in binding order, then initialises them.
    void Start();
    void Tick();
    void LateTick();
    // Disposes in reverse order and drops every instance; safe to call twice.
    void Dispose();
    bool IsStarted() const { return _started; }

    // Internal to the wiring; public for the templates.
    const detail::Registration* Find(TypeId contract, TypeId consumer) const;
    const detail::Registration* FindAny(TypeId contract) const;
    void AddRegistration(TypeId contract, detail::Registration registration);

    template <class T>
    std::shared_ptr<T> ResolveSharedIn(detail::InjectionContext& context);
    template <class T>
    std::shared_ptr<T> Build(detail::InjectionContext& context);

private:
    template <class T>
    static std::shared_ptr<T> Share(const detail::Registration& found, detail::InjectionContext& context) {
        auto instance = found.Core->Get(context);
        return std::shared_ptr<T>(instance, static_cast<T*>(found.Upcast(instance.get())));
    }
    template <class Visit>
    void ForEachLive(Visit visit, bool reverse);

    Container* _parent = nullptr;
    std::vector<std::shared_ptr<detail::BindingCore>> _bindings;
    std::unordered_map<TypeId, std::vector<detail::Registration>> _registrations;
    bool _started = false;
    bool _disposed = false;
};

// ---- templates ----

template <class T>
T& detail::InjectionContext::ResolveReference() {
    using Plain = std::remove_cvref_t<T>;
    if (Offered) {
        if (auto* offered = Offered->Take<Plain>()) return *offered;
    }
    if constexpr (std::same_as<Plain, Container>) {
        return Owner;
    } else {
        // A reference outlives the call only when the container keeps the object: singles, not transients.
        const auto* found = Owner.Find(TypeId::Of<Plain>(), Consumer);
        if (found && !found->Core->Single) {
            throw InjectionError(
                std::string(TypeName<Plain>()) +
                " is made anew for each use and is taken only as a std::shared_ptr: " + ChainText(TypeName<Plain>()));
        }
        return *Owner.ResolveSharedIn<Plain>(*this);
    }
}

template <class T>
T detail::InjectionContext::ResolveValue() {
    if (Offered) {
        if (auto* offered = Offered->Take<T>()) return *offered;
    }
    if constexpr (IsSharedPointer<T>::value) {
        return Owner.ResolveSharedIn<typename IsSharedPointer<T>::Element>(*this);
    } else if constexpr (IsLazy<T>::value) {
        // The container outlives everything it builds, so the lookup may run at any later time.
        Container* owner = &Owner;
        return T([owner]() -> typename T::Element& { return owner->Resolve<typename T::Element>(); });
    } else {
        if (Owner.FindAny(TypeId::Of<T>())) return *Owner.ResolveSharedIn<T>(*this);
        throw MissingValue{"No value of type " + std::string(TypeName<T>()) + " for " + ChainText(Consumer.Name())};
    }
}

template <class T>
std::shared_ptr<T> Container::ResolveSharedIn(detail::InjectionContext& context) {
    const auto* found = Find(TypeId::Of<T>(), context.Consumer);
    if (!found) throw InjectionError("No binding for " + context.ChainText(TypeName<T>()));
    return Share<T>(*found, context);
}

template <class T>
std::shared_ptr<T> Container::Build(detail::InjectionContext& context) {
    const auto name = TypeName<T>();
    for (const auto& link : context.Chain) {
        if (link == name) throw InjectionError("Circular dependency: " + context.ChainText(name));
    }
    context.Chain.push_back(name);
    const auto outerConsumer = context.Consumer;
    context.Consumer = TypeId::Of<T>();
    struct Restore {
        detail::InjectionContext& Context;
        TypeId Consumer;
        ~Restore() {
            Context.Chain.pop_back();
            Context.Consumer = Consumer;
        }
    } restore{context, outerConsumer};
    try {
        auto instance = detail::Construct<T>(context);
        if constexpr (detail::HasConstruct<T>) detail::CallConstruct(*instance, &T::Construct, context);
        return instance;
    } catch (const detail::MissingValue& missing) {
        throw InjectionError(missing.Text);
    }
}

template <class T>
std::vector<std::shared_ptr<T>> Container::ResolveAll() {
    std::vector<std::shared_ptr<T>> all;
    std::vector<std::string_view> chain;
    detail::InjectionContext context(*this, nullptr, chain, TypeId::Of<void>());
    for (Container* scope = this; scope; scope = scope->_parent) {
        if (auto it = scope->_registrations.find(TypeId::Of<T>()); it != scope->_registrations.end()) {
            for (const auto& registration : it->second) all.push_back(Share<T>(registration, context));
        }
    }
    return all;
}

template <class... Contracts>
template <class Impl>
void BindingBuilder<Contracts...>::Register() {
    static_assert((std::derived_from<Impl, Contracts> && ...), "The implementation must derive from every contract");
    _core->ImplType = TypeId::Of<Impl>();
    detail::DescribeLifecycle<Impl>(*_core);
    (_container.AddRegistration(
         TypeId::Of<Contracts>(),
         {_core, [](void* p) -> void* { return static_cast<Contracts*>(static_cast<Impl*>(p)); }}),
     ...);
}

template <class... Contracts>
template <class Impl>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::To() {
    _core->Make = [](detail::InjectionContext& context) -> std::shared_ptr<void> {
        return context.Owner.Build<Impl>(context);
    };
    Register<Impl>();
    return *this;
}

template <class... Contracts>
template <class Impl>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::FromInstance(std::shared_ptr<Impl> instance) {
    _core->Single = true;
    _core->Instance = instance;
    _core->Make = [instance](detail::InjectionContext&) -> std::shared_ptr<void> { return instance; };
    Register<Impl>();
    return *this;
}

template <class... Contracts>
template <class Make>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::FromMethod(Make make) {
    using Result = std::invoke_result_t<Make, Container&>;
    using Impl = typename IsSharedPointer<Result>::Element;
    _core->Make = [make](detail::InjectionContext& context) -> std::shared_ptr<void> { return make(context.Owner); };
    Register<Impl>();
    return *this;
}

}  // namespace plumerin
