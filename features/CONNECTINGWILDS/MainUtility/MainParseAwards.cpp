// The award parsing may name the transformation, which needs no preparation.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void HandleCWTransform(ParseAwards&, ParseAwards::Awards&) {}

void Load(Game& game) {
    game.MainUtility->parseAwards->Handle["CWTransform"] = HandleCWTransform;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
