/*
 * Defines the root module of platform BARE, which adds no behaviour.
 */
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

const Module bareRoot{"tests/archive-bare", "Platform/BARE/Platform_BARE", nullptr};

}  // namespace
}  // namespace rw::test
