// The next-day panel in a window: night over the room with the new day's line, fading back to the room.
#include <gtest/gtest.h>

#include "tests/window/WindowedGameFixture.h"

namespace {

using engine::gfx::Image;

class NextDayDisplayTest : public WindowedGameFixture {};

TEST_F(NextDayDisplayTest, TheNightCoversTheRoomThenFadesBackToIt) {
    const Image room = Photograph("room_before_night");
    const glm::ivec4 whole{0, 0, kWidth, kHeight};
    const glm::ivec4 corner{0, kHeight - 60, 60, 60};  // bottom left, beside the joystick's place
    Object("HUDCanvas/NextDayPanel").SetActive(true);
    Run("frames 1");
    const Image night = Photograph("next_day_panel");
    EXPECT_GT(DarkPixels(night, whole, 40), kWidth * kHeight * 8 / 10) << "the night covers the room";
    const glm::vec2 line = ScreenCentreOf("HUDCanvas/NextDayPanel/Text");  // origin bottom-left
    EXPECT_GT(MeanDifference(night, room, {int(line.x) - 150, kHeight - int(line.y) - 20, 300, 40}), 20.0)
        << "the new day's line is drawn";

    Run("wait 1");
    const Image dawn = Photograph("next_day_fading");
    EXPECT_LT(MeanDifference(dawn, room, corner), MeanDifference(night, room, corner)) << "fading";
    Run("wait 1.5");
    EXPECT_FALSE(Object("HUDCanvas/NextDayPanel").activeSelf());
    EXPECT_LT(MeanDifference(Photograph("room_after_night"), room, corner), 2.0) << "the room is back";
}

}  // namespace
