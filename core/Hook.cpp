/*
 * Chains an owner's hooks by their offsets from it, and handles body assignment, empty calls and
 * probes.
 */
#include "core/Hook.h"

#include "core/Runtime.h"

namespace rw {

std::vector<AnyHook*> HookOwner::Hooks() {
    std::vector<AnyHook*> hooks;
    // The chain runs from the last hook back to the first and ends at 0; inserting at the front
    // restores construction order.
    for (int offset = lastHook_; offset != 0; offset = hooks.front()->previousHook_)
        hooks.insert(hooks.begin(), reinterpret_cast<AnyHook*>(reinterpret_cast<char*>(this) + offset));
    return hooks;
}

AnyHook::AnyHook(HookOwner* owner, const char* name) noexcept
    : name_(name),
      offset_(static_cast<int>(reinterpret_cast<char*>(this) - reinterpret_cast<char*>(owner))),
      previousHook_(std::exchange(owner->lastHook_, offset_)) {}

AnyHook::AnyHook(const AnyHook& other) noexcept = default;

AnyHook::~AnyHook() = default;

AnyHook& AnyHook::operator=(const AnyHook& other) {
    // Only the body is taken: name, offset, chain and probe stay this hook's own.
    if (!owner().runtime_.IsRestoring()) body_ = other.body_;
    return *this;
}

Object& AnyHook::OwnersGame() const {
    return owner().runtime_;
}

void AnyHook::FailEmpty(std::source_location caller) const {
    Fail("{} of {} has no body ({})", name_, NameOf(typeid(owner())), NameOf(caller));
}

// Keeps the probe found at entry, so that Leave reaches the same one even if the call changes the
// hook's probe.
AnyHook::Probing::Probing(const AnyHook& hook, std::source_location caller) : hook_(hook), probe_(hook.probe) {
    if (probe_) probe_->Enter(hook_, caller);
}

AnyHook::Probing::~Probing() {
    if (probe_) probe_->Leave(hook_);
}

}  // namespace rw
