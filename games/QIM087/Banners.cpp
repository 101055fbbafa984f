// The logo banner alone, in both stages.
#include "games/QIM010/LogoBanner.h"

namespace rw {
namespace {

const Module module{"Banners", ShowLogoBannerOnly};

}  // namespace
}  // namespace rw
