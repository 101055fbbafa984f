#pragma once

#include <memory>

#include "core/Hook.h"
#include "core/Maybe.h"
#include "core/Module.h"
#include "core/Ref.h"

namespace rw {

// The base of Game: owns its objects and loads its modules. Nothing in it is shared with another game.
class Runtime : public Object {
public:
    using Self = Game;

    Runtime(const Runtime&) = delete;
    ~Runtime() override;

    template <class T, class... Args>
    Ref<T> Make(Args&&... arguments) {
        return Ref<T>(Adopt(new T(game, std::forward<Args>(arguments)...)));
    }

    // Runs the module of this path of every layer, in layer order, unless that has begun already. Paths ignore case.
    // A path that no layer has is an Error.
    void Load(std::string_view path);
    void Load(std::initializer_list<std::string_view> paths);
    bool HasModule(std::string_view path) const;
    // Whether the path has been loaded, so that its modules have run.
    bool WasLoaded(std::string_view path) const;

    // Writes the data of `saved`, an earlier copy of `live`, back into it. Bodies stay as they are, and so do the parts
    // and Maybe members that were absent in `saved`.
    template <class T>
    void Restore(T& live, const T& saved) {
        const Restoring restoring(*this);
        live = saved;
    }
    bool IsRestoring() const { return restoring_; }

    // Every object that is alive, oldest first, for debugging tools.
    std::vector<Ref<Object>> Objects() const;

protected:
    // A base layer that borrows (Borrowing) brings the layer it borrows from.
    Runtime(Game& game, const std::vector<Layer>& layers);

private:
    friend class detail::AnyRef;
    struct Paths;
    struct Restoring {
        explicit Restoring(Runtime& runtime) : flag(runtime.restoring_) {
            flag = true;
            ++detail::restoring;
        }
        ~Restoring() {
            flag = false;
            --detail::restoring;
        }
        bool& flag;
    };

    detail::AnyRef Adopt(Object* object);
    Object* Clone() const final;
    void Assign(const Object& other) final;

    std::unique_ptr<Paths> paths_;
    detail::Cell cells_;
    bool restoring_ = false;
};

}  // namespace rw
