#pragma once

#include <gmock/gmock.h>

#include <string>

#include "tests/features/TUMBLING/Play.h"

namespace rw::test {

// Plays the configuration's "choice" gaffe on a tablet into the choice loop: "PickIntro" has played and was not cut as the
// intro ended, and plays on.
inline void ExpectIntroSoundPlaysIntoTheChoice(const std::string& config) {
    Play play(PackConfig(config), "TABLET/VRX");
    play.Start("choice");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.session.Step();
    EXPECT_FALSE(play.Lines({"PlaySound \"PickIntro\""}).empty());
    EXPECT_THAT(play.Lines({"StopSound \"PickIntro\""}), testing::IsEmpty());
    EXPECT_TRUE(play.game().Slot->IsSoundPlaying("PickIntro"));
}

}  // namespace rw::test
