#pragma once

#include <any>
#include <map>
#include <type_traits>
#include <typeinfo>

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {

// One field of every cell, of SymbolCell itself or of a layer's cell extension: `CellFieldOf<&SymbolCell::show>()`.
// It is the key of that field's stack of saved values, so each field has exactly one.
struct CellField {
    std::any (*read)(SymbolCell& cell);
    // An empty value clears the field.
    void (*write)(SymbolCell& cell, const std::any& value);
};

namespace detail {

template <class Owner, class T>
Owner OwnerOf(T Owner::*);
template <class Owner, class T>
T TypeOf(T Owner::*);

template <auto Member>
auto& FieldOf(SymbolCell& cell) {
    using Owner = decltype(OwnerOf(Member));
    if constexpr (std::is_same_v<Owner, SymbolCell>)
        return cell.*Member;
    else
        return cell.Ext<Owner>().*Member;
}

[[noreturn]] void FailFieldValue(const std::type_info& wanted, const std::type_info& given);

}  // namespace detail

template <auto Member>
const CellField& CellFieldOf() {
    using T = decltype(detail::TypeOf(Member));
    static constexpr CellField field{[](SymbolCell& cell) -> std::any { return detail::FieldOf<Member>(cell); },
                                     [](SymbolCell& cell, const std::any& value) {
                                         if (!value.has_value()) {
                                             detail::FieldOf<Member>(cell) = T();
                                             return;
                                         }
                                         const T* const typed = std::any_cast<T>(&value);
                                         if (!typed) detail::FailFieldValue(typeid(T), value.type());
                                         detail::FieldOf<Member>(cell) = *typed;
                                     }};
    return field;
}

// `game.VisibleSymbolAttr`: builds and refreshes `SymbolAttr` of the stage in play from its `VisibleSymbols`, shows and
// hides cells, and saves and restores one field of all cells at a time. Every member acts on the current stage.
struct VisibleSymbolAttr : Kind<VisibleSymbolAttr> {
    using Kind::Kind;

    // Nothing when the stage has no visible symbols yet.
    HOOK(Init, void());
    // Init's step for the cells just above and below each reel, before the spinner's initialiser runs; none here.
    HOOK(InitAboveBelow, void());
    HOOK(UpdateSymbol, void(int reel, int segment));
    HOOK(UpdateAll, void());
    HOOK(Show, void(int reel, int segment));
    HOOK(Hide, void(int reel, int segment));
    HOOK(ShowAll, void());
    HOOK(HideAll, void());
    // Hides the cells whose win animation is ready and has a movie, so that the movie draws in their place.
    HOOK(HideAllAnimatedWinningSymbols, void());
    // Saves the field of every cell and sets it to `clear`; Pop restores the last saved, Clear forgets it.
    HOOK(PushAttribState, void(const CellField& field, const std::any& clear));
    HOOK(PopAttribState, void(const CellField& field));
    HOOK(ClearAttribState, void(const CellField& field));

    // Saved matrices [reel][segment] of a field, last on top.
    using Stack = List<Grid<std::any>>;
    struct StageStacks {
        std::map<const CellField*, Stack> Main, Bonus;
    };
    StageStacks AttribStack;
    // The stacks of the stage in play; null for a stage that has none.
    HOOK(StacksOfStage, std::map<const CellField*, Stack>*());
};

}  // namespace rw
