// `Input`, made anew over the host's keys and mouse.
#include "common/Legacy/Input.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "host/Host.h"

namespace rw {
namespace {

// The host's input is looked up at each call, not kept from the load. As the query is a template
// argument, every query gets a function of its own, which the checks at the end of the file can
// name again to tell whether a hook still holds it.
template <auto Query, class... Args>
auto Forward(InputObject& self, Args... arguments) {
    return (Require(self.game.host.input, "the host's input").*Query)(arguments...);
}

void Load(Game& game) {
    game.Input = game.Make<InputObject>();
    InputObject& input = *game.Input;
    using host::Input;
    input.GetKey = Forward<&Input::GetKey, int>;
    input.GetBufferedKey = Forward<&Input::GetBufferedKey, int>;
    input.GetMouseButton = Forward<&Input::GetMouseButton, int>;
    input.GetBufferedMouseButton = Forward<&Input::GetBufferedMouseButton, int>;
    input.GetMouseButtonReleased = Forward<&Input::GetMouseButtonReleased, int>;
    input.GetMouseCoords = Forward<&Input::GetMouseCoords>;
}

const Module module{"Legacy/Input", Load};

}  // namespace

bool AnyBufferedKey(Game& game) {
    const auto& hook = game.Input->GetBufferedKey;
    // A layer's own answer may differ from the host's, so a "no" from the host would prove nothing
    // here; true makes the caller ask the hook itself.
    if (!hook.IsPlain(Forward<&host::Input::GetBufferedKey, int>)) return true;
    return Require(game.host.input, "the host's input").AnyBufferedKey();
}

bool MouseMayBeReleased(Game& game) {
    const auto& hook = game.Input->GetMouseButtonReleased;
    if (!hook.IsPlain(Forward<&host::Input::GetMouseButtonReleased, int>)) return true;
    return Require(game.host.input, "the host's input").AnyMouseButtonReleased();
}

}  // namespace rw
