/*
 * Counts the references to links that copied bodies share, and builds the link of a wrapper.
 */
#include "core/Body.h"

namespace rw::detail {

AnyBody::AnyBody(Code thunk, Code function, Link* link) noexcept : thunk(thunk), function(function), link(link) {
    if (link) ++link->references;
}

AnyBody& AnyBody::operator=(const AnyBody& other) noexcept {
    // The copy counts the new link before its destructor drops the old one, so self-assignment
    // works.
    AnyBody copy = other;
    thunk = copy.thunk;
    function = copy.function;
    std::swap(link, copy.link);
    return *this;
}

Link::Link(const AnyBody& previous) : previous(previous) {}

Link::~Link() = default;

AnyBody Wrapping(AnyBody::Code thunk, AnyBody::Code function, const AnyBody& previous) {
    return {thunk, function, new Link(previous)};
}

}  // namespace rw::detail
