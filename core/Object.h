#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/Extensible.h"

namespace rw {

class AnyHook;
class Game;
class Object;
class Runtime;

namespace detail {

// What handles share. It outlives its object, so a handle kept beyond its game is empty rather than dangling.
struct Cell {
    Object* object = nullptr;
    int references = 0;
    Cell* previous = this;
    Cell* next = this;
};

// The untyped inside of Ref.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Object& object);
    AnyRef(const AnyRef& other) noexcept : cell_(other.cell_) {
        if (cell_) ++cell_->references;
    }
    AnyRef(AnyRef&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~AnyRef() {
        if (cell_) Release();
    }

    Object* object() const { return cell_ ? cell_->object : nullptr; }
    AnyRef Copy() const;
    AnyRef Extend(std::string_view id) const;
    // Aliases `other`; while a backup is being restored, takes its data instead.
    void Follow(const AnyRef& other);

private:
    void Release() noexcept;
    Cell* cell_ = nullptr;
};

[[noreturn]] void FailEmpty(const std::type_info& kind);
[[noreturn]] void FailKind(const Object& object, const std::type_info& wanted);

}  // namespace detail

// Anything with HOOK members: an object, or an extension of one.
class HookOwner {
public:
    std::vector<AnyHook*> Hooks();

protected:
    HookOwner() = default;
    HookOwner(const HookOwner& other) : lastHook_(other.lastHook_) {}
    HookOwner& operator=(const HookOwner&) { return *this; }

private:
    friend class AnyHook;
    friend class Object;
    Object* object_ = nullptr;
    int lastHook_ = 0;
};

// The base of an extension that has hooks. Their bodies receive the extended object: `struct Marks : Extension<WinCycle>`.
template <class Owner>
struct Extension : HookOwner {
    using Self = Owner;
};

// A part of a game that layers can alter, copy and extend. Derive through Kind, and make one with `game.Make<T>()`.
class Object : public HookOwner, private Extensible {
public:
    template <std::same_as<Game> Whole>
    explicit Object(Whole& whole) : Object(whole, whole) {}
    virtual ~Object();

    Game& game;

    template <class T>
    T& Ext() {
        T& extension = Extensible::Ext<T>();
        if constexpr (std::is_base_of_v<HookOwner, T>) extension.object_ = this;
        return extension;
    }
    using Extensible::EraseExt;
    using Extensible::FindExt;

    template <class T>
    T* TryAs() {
        return typeid(*this) == typeid(T) ? static_cast<T*>(this) : dynamic_cast<T*>(this);
    }
    // An Error when the object is of another kind.
    template <class T>
    T& As() {
        T* const object = TryAs<T>();
        if (!object) detail::FailKind(*this, typeid(T));
        return *object;
    }

    // Its own hooks and those of its extensions, for debugging tools.
    std::vector<AnyHook*> Hooks();

protected:
    Object(Game& game, Runtime& runtime);
    Object(const Object& other);
    // Takes the other's extensions and keeps those that it lacks. Identity and ancestry stay.
    Object& operator=(const Object& other);

    Object& ParentObject(std::string_view id) const;

private:
    friend class AnyHook;
    friend class Runtime;
    friend class detail::AnyRef;

    virtual Object* Clone() const = 0;
    virtual void Assign(const Object& other) = 0;
    void Adopt(detail::AnyExtension& extension);

    Runtime& runtime_;
    detail::Cell* cell_ = nullptr;
    detail::AnyRef parent_;
    std::string id_;
};

// Makes a struct a kind of object: `struct Bell : Kind<Bell, State> { using Kind::Kind; ... };`
template <class Derived, class Base = Object>
class Kind : public Base {
public:
    using Self = Derived;
    using Base::Base;

    // The object that this one was extended from; with an id, the one that the layer of that id extended.
    Derived& Parent(std::string_view id = {}) const { return static_cast<Derived&>(this->ParentObject(id)); }

private:
    Object* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
    void Assign(const Object& other) override { static_cast<Derived&>(*this) = static_cast<const Derived&>(other); }
};

}  // namespace rw
