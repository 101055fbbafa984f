// The game QIM193: the retrigger pop-ups with their sound, and the platform's app background on phones and tablets.
#include <gmock/gmock.h>

#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Retriggers at 20, 40, 60 and 80 free games show the pop-up, the one at 100 the limit; each plays the sound, which no
// transition's end stops.
TEST(QIM193, RetriggersShowThePopUpBelowNinetyAndTheLimitFromThereEachWithItsSound) {
    Play play(PackConfig("game-QIM193"));
    play.Round("retrigger-limit", 60000);
    const std::vector<std::string> sounds = play.Lines({"PlaySound \"RetriggerSound\""});
    ASSERT_THAT(sounds, SizeIs(5));
    const int limit = play.FrameOf("movie \"FreeGamesLimit\"");
    ASSERT_GT(limit, 0);
    EXPECT_GT(limit, play.FrameOf("movie \"RetriggerPopup\""));
    EXPECT_GT(limit, std::stoi(sounds[3]));
    EXPECT_LE(limit, std::stoi(sounds[4]) + 1);
    EXPECT_THAT(play.Lines({"StopSound \"RetriggerSound\""}), IsEmpty());
}

// The family's background would loop its glass movie on the tablet.
TEST(QIM193, PhonesAndTabletsDrawThePlatformsBackgroundInPlaceOfTheFamilys) {
    for (const std::string_view platform : {"TABLET/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("game-QIM193"), platform);
        for (int frame = 0; frame < 300; ++frame) play.session.Step();
        EXPECT_THAT(play.Lines({"movie \"Glass_Background\""}), IsEmpty()) << platform;
    }
}

}  // namespace
}  // namespace rw::test
