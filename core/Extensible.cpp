/*
 * Gives a record deep copies of another's extensions, each cloned and owned under its key.
 */
#include "core/Extensible.h"

namespace rw {

Extensible::Extensible() noexcept = default;
Extensible::Extensible(Extensible&&) noexcept = default;
Extensible& Extensible::operator=(Extensible&&) noexcept = default;
Extensible::~Extensible() = default;

Extensible::Extensible(const Extensible& other) {
    for (const Slot& slot : other.extensions_) Add(slot.key, slot.extension->Clone());
}

Extensible& Extensible::operator=(const Extensible& other) {
    // Cloning into a temporary first means that a copy that throws leaves this record as it was.
    return *this = Extensible(other);
}

// Takes ownership without looking for a duplicate key, so Ext searches first.
detail::AnyExtension* Extensible::Add(const void* key, detail::AnyExtension* extension) {
    return extensions_.emplace_back(key, std::unique_ptr<detail::AnyExtension>(extension)).extension.get();
}

void Extensible::Erase(const void* key) {
    std::erase_if(extensions_, [key](const Slot& slot) { return slot.key == key; });
}

}  // namespace rw
