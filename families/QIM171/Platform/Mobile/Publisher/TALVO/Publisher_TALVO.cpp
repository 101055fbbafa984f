// TALVO editions write the pick's values in the publisher's concise money text.
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

constexpr int ConciseLength = 4;

std::string Concise(Game& game, const Amount& value) {
    return game.SOCIAL_CONCISE_FORMAT(value, ConciseLength, true, true, false);
}

void Load(Game& game) {
    game.Ext<FamilyTexts>().DoFormatting = Concise;
}

const Module module{"Platform/Mobile/Publisher/TALVO/Publisher_TALVO", Load};

}  // namespace
}  // namespace rw::QIM171
