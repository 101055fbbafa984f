#include <gmock/gmock.h>

#include "tests/common/Transition/IntroSound.h"

namespace rw::test {
namespace {

// "PickIntro" outlasts the intro's movie and is not cut as the intro ends: it plays on into the choice loop.
TEST(QIM226, TheIntroSoundPlaysOnIntoTheChoice) {
    ExpectIntroSoundPlaysIntoTheChoice("game-QIM226");
}

}  // namespace
}  // namespace rw::test
