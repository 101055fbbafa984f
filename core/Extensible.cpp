#include "core/Extensible.h"

namespace rw {

Extensible::Extensible() noexcept = default;
Extensible::Extensible(Extensible&&) noexcept = default;
Extensible& Extensible::operator=(Extensible&&) noexcept = default;
Extensible::~Extensible() = default;

Extensible::Extensible(const Extensible& other) {
    for (const auto& extension : other.extensions_) Add(extension->key, extension->Clone());
}

Extensible& Extensible::operator=(const Extensible& other) {
    return *this = Extensible(other);
}

detail::AnyExtension* Extensible::Find(const void* key) const {
    for (const auto& extension : extensions_)
        if (extension->key == key) return extension.get();
    return nullptr;
}

detail::AnyExtension* Extensible::Add(const void* key, detail::AnyExtension* extension) {
    extension->key = key;
    return extensions_.emplace_back(extension).get();
}

void Extensible::Erase(const void* key) {
    std::erase_if(extensions_, [key](const auto& extension) { return extension->key == key; });
}

}  // namespace rw
