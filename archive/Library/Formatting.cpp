// The older money texts are the framework's, without the compact credits format, and with a concise monetary amount taken
// to whole cents before it is split into units and cents.
#include "common/Game.h"

namespace rw {
namespace {

// Units and cents come from the same rounded count, so that 99999.6 cents reads "1000.00" and not "999.00".
std::string SocialConciseFormat(Previous<&Game::SOCIAL_CONCISE_FORMAT> previous, Game& game, const Amount& number, int maxLength,
                                bool addCommas, bool isMonetary, bool lengthIncludesSymbols) {
    const std::optional<Money>& value = number.ToMoney();
    if (!isMonetary || !value) return previous(game, number, maxLength, addCommas, isMonetary, lengthIncludesSymbols);
    const Money cents = value->Abs().Round();
    const std::string text = previous(game, cents, maxLength, addCommas, isMonetary, lengthIncludesSymbols);
    return *value < 0 ? "-" + text : text;
}

void Load(Game& game) {
    game.GL_CREDITS_FORMAT.Clear();
    game.SOCIAL_CONCISE_FORMAT.Wrap(SocialConciseFormat);
}

const Module module{"Library/Formatting", Load};

}  // namespace
}  // namespace rw
