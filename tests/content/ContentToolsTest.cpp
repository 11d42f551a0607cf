/*
 * Runs the content checkers as shell commands and passes when they exit with zero. The directory
 * macros are string literals that the compiler joins to the text around them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The content checkers are scripts of their own; the tests run them on the shipped files.
namespace {
// Output is thrown away, so the result is the exit status alone; that is why the failure messages
// name the script to run by hand.
int RunQuietly(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }
}  // namespace

TEST(ContentTools, EverySpriteUsesOnlyWhatTheRasteriserDraws) {
    EXPECT_EQ(
        RunQuietly("python3 " SNOUT_TESTS_DIR "/../tools/svgcheck/svgcheck.py " SNOUT_CONTENT_DIR "/sprites"),
        0)
        << "run tools/svgcheck/svgcheck.py to see which file fails";
}

TEST(ContentTools, TheSpriteCheckerRejectsWhatItMust) {
    EXPECT_EQ(RunQuietly("python3 -m unittest discover -s " SNOUT_TESTS_DIR "/../tools/svgcheck"), 0);
}

TEST(ContentTools, EverySoundPeaksBelowFullScaleAndIsNotSilence) {
    // A machine without sox skips this test instead of failing it.
    if (RunQuietly("command -v sox") != 0) GTEST_SKIP() << "sox is not installed";
    EXPECT_EQ(
        RunQuietly("bash " SNOUT_TESTS_DIR "/../tools/sounds/check_sounds.sh " SNOUT_CONTENT_DIR "/sounds"),
        0)
        << "run tools/sounds/check_sounds.sh -v to see which clip fails";
}
