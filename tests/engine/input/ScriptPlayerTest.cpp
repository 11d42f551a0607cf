/*
 * Feeds timed text scripts through Parse and SetCommands, then steps the app and watches what
 * reaches Input: touches for taps and swipes, key presses for keys. Parse gives a result that
 * tests false on a bad script and puts the reason in the error string. The parsed list has to be
 * handed to SetCommands, and its commands then come due as frames advance. One test calls Input
 * directly, without a script, to fix how a press and release made together are spread over frames.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptPlayer.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ScriptPlayer, ParsesEveryCommandOfTheFormat) {
    std::string error;
    const auto commands = ScriptPlayer::Parse(
        "# a journey\n"
        "1.0  tap 0.5 0.62   # press and release\n"
        "\n"
        "2.0  tap @buttonEasy\n"
        "3.5  swipe up\n"
        "3.5  swipe 0.5 0.5 0.5 0.3\n"
        "4.0  key escape\n"
        "4.5  key space\n"
        "9.0  screenshot shot.png\n",
        error);
    ASSERT_TRUE(commands) << error;
    // Nine script lines give seven commands: the comment line and the blank one yield none, and
    // the comment after the first tap is dropped.
    ASSERT_EQ(commands->size(), 7U);
    EXPECT_EQ((*commands)[0].kind, ScriptPlayer::Command::eKind::TAP_POINT);
    EXPECT_FLOAT_EQ((*commands)[0].from.y, 0.62F);
    // The @ marks a target given by name and is not part of the stored text.
    EXPECT_EQ((*commands)[1].text, "buttonEasy");
    EXPECT_EQ((*commands)[2].text, "up");
    // The four numbers are from x, from y, to x and to y. Both swipes at 3.5 are kept, so equal
    // times are allowed.
    EXPECT_FLOAT_EQ((*commands)[3].to.y, 0.3F);
    EXPECT_EQ((*commands)[4].key, eKey::ESCAPE);
    EXPECT_EQ((*commands)[5].key, eKey::SPACE);
    EXPECT_EQ((*commands)[6].text, "shot.png");
}

TEST(ScriptPlayer, MalformedLinesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.0 tap\n", "line 1"},
        {"1.0 tap 0.5\n", "line 1"},
        {"\n1.0 tap 1.5 0.5\n", "line 2"},
        {"1.0 jump\n", "line 1"},
        {"soon tap 0.5 0.5\n", "line 1"},
        {"1.0 key home\n", "line 1"},
        {"1.0 swipe sideways\n", "line 1"},
        {"1.0 tap 0.5 0.5 extra\n", "line 1"},
        {"-1 key x\n", "line 1"},
    };
    for (const auto& [script, where] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptPlayer::Parse(script, error)) << script;
        EXPECT_NE(error.find(where), std::string::npos) << script << " -> " << error;
    }
}

TEST(ScriptPlayer, SwipeUpMovesThePointerUpTheScreen) {
    EngineTestApp app;
    std::string error;
    ScriptPlayer::SetCommands(*ScriptPlayer::Parse("0.1 swipe up\n", error));
    Vector2 start;
    Vector2 end;
    bool began = false;
    bool ended = false;
    for (int frame = 0; frame < 30; ++frame) {
        app.StepFrames(1);
        if (Input::TouchCount() == 0) continue;
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == eTouchPhase::BEGAN) {
            began = true;
            start = touch.position;
        }
        if (touch.phase == eTouchPhase::ENDED) {
            ended = true;
            end = touch.position;
        }
    }
    ASSERT_TRUE(began && ended);
    EXPECT_NEAR(end.y - start.y, 200.0F, 0.5F) << "screen positions grow upwards";
    EXPECT_NEAR(end.x, start.x, 0.5F);
}

TEST(Input, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
    EngineTestApp app;
    // Both events arrive before any frame runs. The release has to wait for the second frame, or
    // code that polls once per frame would never see BEGAN.
    Input::PointerDown(0, {10, 10});
    Input::PointerUp(0, {10, 10});
    app.StepFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, eTouchPhase::BEGAN);
    app.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, eTouchPhase::ENDED);
    app.StepFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(ScriptPlayer, NumberKeysReachTheInputAsTheirDigits) {
    EngineTestApp app;
    std::string error;
    const auto commands = ScriptPlayer::Parse("0.1 key 1\n0.2 key 2\n0.3 key 3\n0.4 key 4\n", error);
    ASSERT_TRUE(commands) << error;
    ScriptPlayer::SetCommands(*commands);
    std::vector<eKey> pressed;
    // Forty frames at 60 a second run past the last key at 0.4 s. Each digit must be down in just
    // one frame, or it would be listed twice.
    for (int frame = 0; frame < 40; ++frame) {
        app.StepFrames(1);
        for (const eKey key : {eKey::DIGIT1, eKey::DIGIT2, eKey::DIGIT3, eKey::DIGIT4}) {
            if (Input::GetKeyDown(key)) pressed.push_back(key);
        }
    }
    EXPECT_EQ(pressed, (std::vector<eKey>{eKey::DIGIT1, eKey::DIGIT2, eKey::DIGIT3, eKey::DIGIT4}));
}

TEST(ScriptPlayer, AVeryLongScriptPlaysEveryLineAtItsTime) {
    EngineTestApp app;
    // Two hundred thousand taps over 25 seconds, a few in every frame.
    constexpr int kLines = 200000;
    constexpr double kSeconds = 25.0;
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        // Lines lie 25 / 200000 = 0.000125 s apart, so a frame of 1/60 s covers about 133 of them,
        // taps and keys in turn.
        text += std::to_string(kSeconds * line / kLines) + (line % 2 == 0 ? " tap 0.25 0.5\n" : " key x\n");
    }
    std::string error;
    const auto commands = ScriptPlayer::Parse(text, error);
    ASSERT_TRUE(commands) << error;
    ScriptPlayer::SetCommands(*commands);
    app.StepSeconds(kSeconds / 2);
    EXPECT_FALSE(ScriptPlayer::IsFinished()) << "the second half waits for its time";
    int framesWithTouch = 0;
    // 13 s of frames for the 12.5 s that remain, so the last line, just before 25 s, is surely
    // reached.
    for (int frame = 0; frame < 60 * 13; ++frame) {
        app.StepFrames(1);
        if (Input::TouchCount() > 0) ++framesWithTouch;
    }
    EXPECT_TRUE(ScriptPlayer::IsFinished());
    // About 750 frames still have lines to play; asking for 720 leaves some slack at the ends.
    EXPECT_GE(framesWithTouch, 60 * 12) << "every frame of the second half had its taps";
}
