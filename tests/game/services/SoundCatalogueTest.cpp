/*
 * Checks the tab-separated list that ties each sound file to a player, a field and, for fields
 * that are lists, an index. The first two tests parse small texts and look at the entries and the
 * log, where a line that cannot be used is reported by its number. The third creates the minigame
 * players beside the global one and checks the clips they were given. The last checks that a
 * player absent from the scene stays silent and uses up no random numbers.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/minigames/airhockey/Game6AirHockeyAudioManager.h"
#include "game/minigames/jump/SoundManagerGame4Jump.h"
#include "game/minigames/magician/Game2MagicianSoundManager.h"
#include "game/minigames/planets/Game3PlanetsSoundManager.h"
#include "game/minigames/racing/Game1RacingSoundManager.h"
#include "game/minigames/tictactoe/Game5TicTacToeSoundManager.h"
#include "game/services/SoundCatalogue.h"
#include "game/services/SoundManager.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {
constexpr std::string_view kHeading = "file\tplayer\tfield\tindex\tkind\tseconds\tdescription\n";

// Looks for the words the catalogue's messages have in common, so a complaint about any line
// counts.
bool CatalogueComplained() {
    for (const std::string& line : TestApp::LogLines()) {
        if (line.find("Sound catalogue") != std::string::npos) return true;
    }
    return false;
}
}  // namespace

TEST(SoundCatalogue, ReadsEachClipWithItsPlayerFieldAndIndex) {
    TestApp app;
    // Mixes forms that must all be accepted: a carriage return before the line end, an empty
    // index, a blank line, and a last line that stops after the index without a line end. Four
    // lines follow the heading and one is blank, which gives three entries.
    const std::string text =
        std::string(kHeading) +
        "jump/landSound.wav\tSoundManagerGame4Jump\tlandSound\t\teffect\t0.2\tthud\r\n"
        "jump/jumpSounds_2.wav\tSoundManagerGame4Jump\tjumpSounds\t2\teffect\t0.3\tboing\n"
        "\n"
        "global/x.ogg\tSoundManager\tbgMusic\t0";
    const auto entries = SoundCatalogue::Parse(text);
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].file, "jump/landSound.wav");
    EXPECT_EQ(entries[0].player, "SoundManagerGame4Jump");
    EXPECT_EQ(entries[0].field, "landSound");
    // An empty index column becomes kNoIndex, which is different from the 0 of the last entry, a
    // real position in a list.
    EXPECT_EQ(entries[0].index, SoundCatalogue::kNoIndex);
    EXPECT_EQ(entries[1].field, "jumpSounds");
    EXPECT_EQ(entries[1].index, 2);
    EXPECT_EQ(entries[2].index, 0) << "the columns after the index are not needed";
    // The blank line is skipped without a complaint.
    EXPECT_FALSE(CatalogueComplained());
}

TEST(SoundCatalogue, LeavesOutEachLineItCannotUseWithALogLine) {
    // Each line breaks one rule. The index of twenty digits is too large for a 64-bit integer, so
    // it must be refused and not wrap round to some usable position.
    const char* const bad[] = {
        "jump/a.wav\tSoundManagerGame4Jump",                   // too few columns
        "\tSoundManagerGame4Jump\tlandSound\t",                // no file
        "jump/a.wav\t\tlandSound\t",                           // no player
        "jump/a.wav\tSoundManagerGame4Jump\t\t",               // no field
        "jump/a.wav\tSoundManagerGame4Jump\tjumpSounds\t64",   // beyond the longest list
        "jump/a.wav\tSoundManagerGame4Jump\tjumpSounds\t-1",   // before the first entry
        "jump/a.wav\tSoundManagerGame4Jump\tjumpSounds\tone",  // not a number
        "jump/a.wav\tSoundManagerGame4Jump\tjumpSounds\t99999999999999999999",
        "../../etc/passwd\tSoundManagerGame4Jump\tlandSound\t",  // out of the sounds folder
        "/etc/passwd\tSoundManagerGame4Jump\tlandSound\t",
        "jump/a.wav\tSoundManagerGame4Jump\tlandSound\t \t",  // a space is no index
    };
    for (const char* line : bad) {
        // A new app for each line starts with a new log, so the message for an earlier line cannot
        // satisfy the check for this one.
        TestApp app;
        EXPECT_TRUE(SoundCatalogue::Parse(std::string(kHeading) + line).empty()) << line;
        EXPECT_TRUE(TestApp::LogContains("Sound catalogue line 2 is not a clip")) << line;
    }
}

// Every line of the shipped catalogue fills a field of its player, and every field of the
// seven players is filled by a line.
TEST(SoundCatalogue, EveryPlayerGetsEveryClipItPlaysAndNoOther) {
    TestApp app;
    // The global player exists from start-up, so only the six minigame players are created here.
    Game1RacingSoundManager::CreateWithContent();
    Game2MagicianSoundManager::CreateWithContent();
    Game3PlanetsSoundManager::CreateWithContent();
    SoundManagerGame4Jump::CreateWithContent();
    Game5TicTacToeSoundManager::CreateWithContent();
    Game6AirHockeyAudioManager::CreateWithContent();
    app.StepFrames(1);
    EXPECT_FALSE(CatalogueComplained());
    EXPECT_FALSE(TestApp::LogContains("Cannot read sound"));
    // The lists the players index by position.
    const SoundManager& global = SoundManager::Get();
    EXPECT_EQ(global.bgMusic.size(), 4U);
    EXPECT_EQ(global.landingPageSounds.size(), 4U);
    EXPECT_EQ(global.volcanoBulletSounds.size(), 3U);
    EXPECT_EQ(global.rpsSounds.size(), 3U);
    EXPECT_EQ(global.rpsSoundsAnim.size(), 3U);
    // The right size would not show an empty slot or a clip in the wrong place, so the last entry
    // is also checked by name.
    ASSERT_NE(global.bgMusic[3], nullptr);
    EXPECT_EQ(global.bgMusic[3]->name(), "bgMusic_3");
    EXPECT_EQ(SoundManagerGame4Jump::Get().jumpSounds.size(), 3U);
}

// Without a player in the scene, its operations play nothing and leave the random draws as
// they were.
TEST(SoundCatalogue, APlayerMissingFromTheSceneIsSilent) {
    // Holds the first random number drawn after the silent plays. It is compared with the first
    // draw of a second app with the same default seed, so a draw used up by a silent play would
    // make the two differ.
    float afterSilentPlays = 0.0F;
    {
        TestApp app;
        ASSERT_EQ(Game5TicTacToeSoundManager::instance, nullptr);
        // The menu music of start-up is already recorded, so the count is compared with this one
        // and not with zero.
        const std::size_t before = AudioSystem::Recorded().size();
        Game5TicTacToeSoundManager::Get().PlayPiggyWinSounds();
        Game5TicTacToeSoundManager::Get().PlayDrawSound();
        EXPECT_EQ(AudioSystem::Recorded().size(), before);
        // Get() hands back something that can be called, yet must not register a player as the
        // instance.
        EXPECT_EQ(Game5TicTacToeSoundManager::instance, nullptr);
        afterSilentPlays = Random::Value();
    }
    TestApp app;
    EXPECT_EQ(Random::Value(), afterSilentPlays);
}
