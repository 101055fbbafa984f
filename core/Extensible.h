#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace rw {

class HookOwner;

namespace detail {

template <class T>
inline constexpr char ExtensionKey = 0;

struct AnyExtension {
    virtual ~AnyExtension() = default;
    virtual AnyExtension* Clone() const = 0;
    virtual void Assign(const AnyExtension& other) = 0;
    virtual HookOwner* Hooks() = 0;
};

template <class T>
struct StoredExtension final : AnyExtension {
    AnyExtension* Clone() const override { return new StoredExtension(*this); }
    void Assign(const AnyExtension& other) override { value = static_cast<const StoredExtension&>(other).value; }
    HookOwner* Hooks() override {
        if constexpr (std::is_convertible_v<T*, HookOwner*>) return &value;
        return nullptr;
    }
    T value = T();
};

}  // namespace detail

// A record to which later layers can add members: any copyable struct, made on first use and copied with the record.
// A reference to an extension lasts until the record is assigned to or destroyed.
class Extensible {
public:
    Extensible() noexcept;
    Extensible(const Extensible& other);
    Extensible(Extensible&& other) noexcept;
    Extensible& operator=(const Extensible& other);
    Extensible& operator=(Extensible&& other) noexcept;
    ~Extensible();

    template <class T>
    T& Ext() {
        T* const existing = FindExt<T>();
        return existing ? *existing : *ValueOf<T>(Add(&detail::ExtensionKey<T>, new detail::StoredExtension<T>));
    }

    // Null when nobody has made the extension.
    template <class T>
    T* FindExt() {
        return ValueOf<T>(Find(&detail::ExtensionKey<T>));
    }
    template <class T>
    const T* FindExt() const {
        return ValueOf<T>(Find(&detail::ExtensionKey<T>));
    }

    template <class T>
    void EraseExt() {
        Erase(&detail::ExtensionKey<T>);
    }

private:
    friend class Object;

    template <class T>
    static T* ValueOf(detail::AnyExtension* extension) {
        return extension ? &static_cast<detail::StoredExtension<T>*>(extension)->value : nullptr;
    }
    // Layers ask for extensions many times a frame: the keys stand beside the pointers, so that a search reads no extension.
    struct Slot {
        const void* key;
        std::unique_ptr<detail::AnyExtension> extension;
    };

    detail::AnyExtension* Find(const void* key) const {
        for (const Slot& slot : extensions_)
            if (slot.key == key) return slot.extension.get();
        return nullptr;
    }
    detail::AnyExtension* Add(const void* key, detail::AnyExtension* extension);
    void Erase(const void* key);

    std::vector<Slot> extensions_;
};

}  // namespace rw
