/*
 * Implements the shared handles to game objects and the copying of the objects behind them.
 * Handles to one object share a Cell that counts them and links the object into its runtime's
 * ring; the last handle to go unlinks and frees both. Copies come from the virtual Clone and must
 * pass through Runtime::Adopt before a handle can refer to them. Extend also records the original
 * as parent, which builds the chain that ParentObject walks.
 */
#include "core/Object.h"

#include "core/Runtime.h"

namespace rw {
namespace detail {

AnyRef::AnyRef(const Object& object) : cell_(object.cell_) {
    if (!cell_) rw::Fail("there can be no handle to this {}: it was not made by its game", NameOf(typeid(object)));
    ++cell_->references;
}

void AnyRef::Release() noexcept {
    if (--cell_->references > 0) return;
    // A cell whose game has ended is linked to itself and holds a null object, so only the cell
    // itself is then freed.
    cell_->previous->next = cell_->next;
    cell_->next->previous = cell_->previous;
    delete cell_->object;
    delete cell_;
}

AnyRef AnyRef::Copy() const {
    return object() ? object()->runtime_.Adopt(object()->Clone()) : AnyRef();
}

AnyRef AnyRef::Extend(std::string_view id) const {
    AnyRef copy = Copy();
    copy.object()->parent_ = *this;
    copy.object()->id_ = id;
    return copy;
}

void AnyRef::Follow(const AnyRef& other) {
    Object* const live = object();
    const Object* const saved = other.object();
    const Object* const either = live ? live : saved;
    // Outside a restore the slot aliases. During one, an empty slot gets its own copy, so the
    // backup stays separate; a filled slot takes data only from the same dynamic type, because
    // Kind::Assign casts unchecked.
    if (!either || !either->runtime_.IsRestoring())
        *this = other;
    else if (!live)
        *this = other.Copy();
    else if (saved && typeid(*live) == typeid(*saved))
        live->Assign(*saved);
}

void FailEmpty(const std::type_info& kind) {
    rw::Fail("the game has no {}: the module that makes it has not been loaded", NameOf(kind));
}

void FailKind(const Object& object, const std::type_info& wanted) {
    rw::Fail("a {} is used as a {}", NameOf(typeid(object)), NameOf(wanted));
}

}  // namespace detail

Object::Object(Game& game, Runtime& runtime) : game(game), runtime_(runtime) {
    object_ = this;
}

Object::Object(const Object& other)
    : HookOwner(other), Extensible(other), game(other.game), runtime_(other.runtime_), parent_(other.parent_), id_(other.id_) {
    // HookOwner's copy constructor leaves object_ null, so the copy and its extensions are pointed
    // at the new object here. cell_ stays null until Adopt.
    object_ = this;
    for (const Slot& slot : extensions_) Adopt(*slot.extension);
}

Object::~Object() = default;

Object& Object::operator=(const Object& other) {
    for (const Slot& slot : other.extensions_) {
        if (detail::AnyExtension* own = Find(slot.key))
            own->Assign(*slot.extension);
        else
            Adopt(*Add(slot.key, slot.extension->Clone()));
    }
    return *this;
}

void Object::Adopt(detail::AnyExtension& extension) {
    if (HookOwner* owner = extension.Hooks()) owner->object_ = this;
}

Object& Object::ParentObject(std::string_view id) const {
    // The id belongs to the copy, but the result is what it was copied from. If B extends A as "x"
    // and C extends B as "y", asking C for "x" gives A.
    for (const Object* copy = this; copy->parent_.object(); copy = copy->parent_.object())
        if (id.empty() || copy->id_ == id) return *copy->parent_.object();
    Fail("this {} was not extended{}{}", NameOf(typeid(*this)), id.empty() ? "" : " by ", id);
}

std::vector<AnyHook*> Object::Hooks() {
    std::vector<AnyHook*> hooks = HookOwner::Hooks();
    for (const Slot& slot : extensions_)
        if (HookOwner* owner = slot.extension->Hooks())
            for (AnyHook* hook : owner->Hooks()) hooks.push_back(hook);
    return hooks;
}

}  // namespace rw
