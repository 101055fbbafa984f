// The collect to free games' finish-act module: the bonus finishes its acts as the framework does.
#include "core/Module.h"

namespace rw {
namespace {

const Module module{"CollectionImplementations/CollectToFreeGames/BonusUtility/BonusFinishAct"};

}  // namespace
}  // namespace rw
