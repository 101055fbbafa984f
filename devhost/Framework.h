#pragma once

// The framework's entry points that the host calls. They are referenced weakly, so that the host also runs a framework that
// does not define them all yet: `if (Linked(host::MakeModules)) host::MakeModules(game, "Main");`.
#include "host/Entry.h"

namespace rw::host {
[[gnu::weak]] void MakeModules(Game& game, std::string_view stage);
[[gnu::weak]] void InitPlatform(Game& game, std::string_view stage);
[[gnu::weak]] void OnStageStart(Game& game);
[[gnu::weak]] void OnGameLaunch(Game& game);
[[gnu::weak]] void PrepStage(Game& game, std::string_view previousStage);
[[gnu::weak]] void OnBetLevelChange(Game& game, int level);
[[gnu::weak]] void NotEnoughCash(Game& game);
}  // namespace rw::host

namespace rw::dev {
template <class Function>
bool Linked(Function* function) {
    return function != nullptr;
}
}  // namespace rw::dev
