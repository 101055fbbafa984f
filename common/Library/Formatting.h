#pragma once

#include <string>
#include <string_view>

#include "common/Game.h"

namespace rw {

// The message with each of its words passed through `game.TITLE_CASE`. A word is a letter followed by letters, digits, "_"
// and "'"; everything between words stays as it is.
std::string TitleCaseWords(Game& game, std::string_view text);

}  // namespace rw
