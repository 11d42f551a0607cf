/*
 * Exercises the on-disk cache of rasterised pictures, from single entries up to whole game starts.
 * A picture file is read into a source, and that source with a width and height is what pixels are
 * stored and looked up under. The tests damage entries, block or fill the disk and overrun the
 * size bound, and expect a failed store or an empty lookup each time, not a crash. The background
 * writer is then tested on top of the cache, and last the sprite library, whose pixels must be the
 * same with and without kept pictures.
 */
#include "engine/core/Engine.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureWriter.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/harness/EngineTestApp.h"
#include "tests/harness/FileText.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr int kWidth = 40;
constexpr int kHeight = 20;

// Replaces whatever the file held; binary mode keeps the bytes of a damaged entry exactly as
// given.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The left half takes the colour and the right half is green. The colours used here are equally
// long, so changing one alters the file's content but not its size.
std::string Svg(const char* colour) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)") +
           R"(<rect width="20" height="20" fill=")" + colour +
           R"("/><rect x="20" width="20" height="20" fill="#00ff00"/></svg>)";
}

// A picture of the given colour and size, as the sprite library makes them.
SDL_Surface* Picture(std::uint32_t argb, int width = kWidth, int height = kHeight) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    // A translucent corner makes the pixels uneven, so a comparison also covers alpha and
    // position. The caller owns the surface returned.
    SDL_Rect corner{0, 0, 3, 2};
    SDL_FillRect(surface, &corner, 0x80123456U);
    return surface;
}

// Compares row by row because a pitch may be wider than the pixels, and the padding after them
// need not match.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0)
            return false;
    }
    return true;
}

class PictureCacheTest : public ::testing::Test {
protected:
    // The stored picture is deliberately unlike what the SVG would draw, blue-grey instead of red
    // and green, so pixels that match it can only have come from the cache.
    void SetUp() override {
        folder = EngineTestApp::MakeTempFolder();
        svg = folder / "Pig.svg";
        WriteFile(svg, Svg("#ff0000"));
        picture = Picture(0xFF336699U);
    }
    void TearDown() override {
        SDL_FreeSurface(picture);
        std::filesystem::remove_all(folder);
    }

    // The one entry in the cache folder.
    std::filesystem::path OnlyEntry() const {
        // Gives an empty path when the folder is empty, and throws if the folder does not exist,
        // so call it after a successful Store.
        std::filesystem::path found;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "pictures"))
            found = entry.path();
        return found;
    }

    Engine engine;
    std::filesystem::path folder;
    std::filesystem::path svg;
    SDL_Surface* picture = nullptr;
};
}  // namespace

TEST_F(PictureCacheTest, APictureKeptIsReadBackUntilItsFileChanges) {
    const PictureCache cache(folder / "pictures");
    const PictureCache::Source source = PictureCache::Read(svg);
    ASSERT_TRUE(source.read);
    bool opaque = false;
    EXPECT_EQ(cache.Load(source, kWidth, kHeight, opaque), nullptr) << "nothing kept yet";
    // The test never makes the folder itself; Store has to.
    ASSERT_TRUE(cache.Store(source, kWidth, kHeight, *picture, true));
    SDL_Surface* kept = cache.Load(source, kWidth, kHeight, opaque);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(SamePixels(*kept, *picture));
    EXPECT_TRUE(opaque);
    SDL_FreeSurface(kept);
    EXPECT_EQ(cache.Load(source, kWidth + 2, kHeight + 1, opaque), nullptr) << "another size";

    WriteFile(svg, Svg("#0000ff"));
    EXPECT_EQ(cache.Load(PictureCache::Read(svg), kWidth, kHeight, opaque), nullptr)
        << "a changed picture file is rasterised afresh";
}

TEST_F(PictureCacheTest, ADamagedOrForeignEntryIsPassedOverAndReplaced) {
    const PictureCache cache(folder / "pictures");
    const PictureCache::Source source = PictureCache::Read(svg);
    ASSERT_TRUE(cache.Store(source, kWidth, kHeight, *picture, false));
    // Later stores of the same source and size must land on this same path, since each case
    // damages it again.
    const std::filesystem::path entry = OnlyEntry();
    const std::string good = ReadFileText(entry);
    const std::filesystem::path elsewhere = folder / "good-copy";
    WriteFile(elsewhere, good);
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"a pixel changed",
         [&] {
             std::string bad = good;
             // Flipping one bit leaves the length as it was, so only a check of the content can
             // notice it.
             bad[bad.size() / 2] = static_cast<char>(bad[bad.size() / 2] ^ 0x01);
             WriteFile(entry, bad);
         }},
        {"cut short", [&] { WriteFile(entry, good.substr(0, good.size() - 7)); }},
        {"only part of the header", [&] { WriteFile(entry, good.substr(0, 20)); }},
        {"empty", [&] { WriteFile(entry, ""); }},
        {"something else's file",
         [&] { WriteFile(entry, "PNG\x89 not a picture of ours " + std::string(4000, 'x')); }},
        {"longer than it says", [&] { WriteFile(entry, good + "more"); }},
        {"a link to a good entry",
         [&] {
             // The old entry has to go first, since a symlink cannot be made where a file already
             // stands.
             std::filesystem::remove(entry);
             std::filesystem::create_symlink(elsewhere, entry);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        bool opaque = false;
        // Even the link is refused, although the file it points to holds a perfectly good entry.
        EXPECT_EQ(cache.Load(source, kWidth, kHeight, opaque), nullptr);
        ASSERT_TRUE(cache.Store(source, kWidth, kHeight, *picture, false)) << "replaced";
        // Store must put a new file under the entry's name; had it opened the link and written
        // through it, the link would still be there.
        EXPECT_FALSE(std::filesystem::is_symlink(entry));
        SDL_Surface* kept = cache.Load(source, kWidth, kHeight, opaque);
        ASSERT_NE(kept, nullptr);
        EXPECT_TRUE(SamePixels(*kept, *picture));
        SDL_FreeSurface(kept);
    }
    EXPECT_EQ(ReadFileText(elsewhere), good) << "a link is never written through";
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenOrIsFullKeepsNothingAndFailsQuietly) {
    const PictureCache::Source source = PictureCache::Read(svg);
    // A file where the folder should be: nothing can be made in it.
    WriteFile(folder / "blocked", "a file, not a folder");
    // A path that runs through a plain file cannot be created by any user, whereas folder
    // permissions would not stop root.
    const PictureCache blocked(folder / "blocked" / "pictures");
    EXPECT_FALSE(blocked.Store(source, kWidth, kHeight, *picture, false));
    bool opaque = false;
    EXPECT_EQ(blocked.Load(source, kWidth, kHeight, opaque), nullptr);

    // A disk that fills up: writes beyond a file-size limit fail (SIGXFSZ ignored, as the game does).
    const PictureCache full(folder / "pictures");
    // By default this signal ends the process; ignored, it lets the write past the limit return an
    // error that Store can report.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // The pixels alone take 4 * 40 * 20 = 3200 bytes, so the write breaks off partway. Only the
    // soft limit is lowered, because a lowered hard limit could not be raised again without
    // privileges.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool stored = full.Store(source, kWidth, kHeight, *picture, false);
    // The limit holds for the whole process, test output included, so it is lifted before any
    // expectation can print, and before the signal gets its old handling back.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(stored);
    EXPECT_EQ(full.FolderBytes(), 0U) << "no part of an entry is left behind";
    EXPECT_EQ(full.Load(source, kWidth, kHeight, opaque), nullptr);
}

TEST_F(PictureCacheTest, TheFolderStaysWithinItsBoundDroppingWhatWasUsedLongestAgo) {
    // One entry is 56 + 16384 = 16440 bytes, so the cache below has room for exactly three.
    const std::size_t entryBytes = 56 + 4 * 64 * 64;
    const PictureCache cache(folder / "pictures", entryBytes * 3);
    SDL_Surface* square = Picture(0xFF00FF00U, 64, 64);
    std::vector<PictureCache::Source> sources;
    for (int i = 0; i < 8; ++i) {
        const std::filesystem::path file = folder / ("Picture" + std::to_string(i) + ".svg");
        // The trailing spaces make every file's content different, even where two share a colour,
        // so each gets an entry of its own.
        WriteFile(file,
                  Svg(i % 2 == 0 ? "#ff0000" : "#0000ff") + std::string(static_cast<std::size_t>(i), ' '));
        sources.push_back(PictureCache::Read(file));
        ASSERT_TRUE(cache.Store(sources.back(), 64, 64, *square, true));
        EXPECT_LE(cache.FolderBytes(), entryBytes * 3);
        // The first picture keeps being drawn, so it is the last to go.
        bool opaque = false;
        // Loading counts as use. When picture 3 arrives the folder is full with 0, 1 and 2, and
        // since 0 was just loaded, 1 is the one unused longest.
        SDL_FreeSurface(cache.Load(sources.front(), 64, 64, opaque));
    }
    bool opaque = false;
    SDL_Surface* first = cache.Load(sources.front(), 64, 64, opaque);
    EXPECT_NE(first, nullptr) << "the picture used most recently went";
    SDL_FreeSurface(first);
    EXPECT_EQ(cache.Load(sources[1], 64, 64, opaque), nullptr) << "one used long ago stayed";
    const PictureCache tiny(folder / "tiny", 1000);
    EXPECT_FALSE(tiny.Store(sources.front(), 64, 64, *square, true)) << "larger than the whole bound";
    EXPECT_EQ(tiny.FolderBytes(), 0U);
    SDL_FreeSurface(square);
}

// The writer takes pictures off the thread that made them: what it takes is on disk once it
// is flushed or gone, and what would pass its bound is dropped at once, never waited for.
TEST_F(PictureCacheTest, TheWriterKeepsWhatItTakesAndDropsWhatPassesItsBoundWithoutWaiting) {
    std::vector<PictureCache::Source> sources;
    for (int i = 0; i < 4; ++i) {
        const std::filesystem::path file = folder / ("Picture" + std::to_string(i) + ".svg");
        WriteFile(file, Svg("#ff0000") + std::string(static_cast<std::size_t>(i), ' '));
        sources.push_back(PictureCache::Read(file));
    }
    // A different blue for each picture, 0x10 for the first up to 0x40 for the fourth, so one kept
    // under another's source would show.
    const auto colourOf = [](int i) { return 0xFF000000U | (0x10U * static_cast<std::uint32_t>(i + 1)); };
    // Looks on disk, not in the writer's queue, and compares with a freshly made picture, because
    // the one given to Keep is no longer the test's to touch.
    const auto isKept = [&](const PictureCache& cache, int i) {
        bool opaque = false;
        SDL_Surface* kept = cache.Load(sources.at(static_cast<std::size_t>(i)), kWidth, kHeight, opaque);
        SDL_Surface* expected = Picture(colourOf(i));
        const bool same = kept != nullptr && SamePixels(*kept, *expected);
        SDL_FreeSurface(kept);
        SDL_FreeSurface(expected);
        return same;
    };
    const std::size_t pictureBytes = 4U * kWidth * kHeight;
    {
        // The bound is 6400 bytes, two pictures' worth. The enclosing block matters: its end
        // destroys the writer, which must then write what it still holds.
        PictureWriter writer(PictureCache(folder / "pictures"), pictureBytes * 2);
        EXPECT_TRUE(writer.Keep(sources[0], kWidth, kHeight, Picture(colourOf(0)), nullptr, true));
        writer.Flush();
        EXPECT_TRUE(isKept(writer.Cache(), 0)) << "on disk once flushed";

        // A stalled disk: two pictures fill the queue, the third is dropped at once.
        writer.Hold(true);
        EXPECT_TRUE(writer.Keep(sources[1], kWidth, kHeight, Picture(colourOf(1)), nullptr, true));
        EXPECT_TRUE(writer.Keep(sources[2], kWidth, kHeight, Picture(colourOf(2)), nullptr, true));
        // A third picture would bring the queue to 9600 bytes. The flushed one no longer counts,
        // or the second would have been refused already.
        EXPECT_FALSE(writer.Keep(sources[3], kWidth, kHeight, Picture(colourOf(3)), nullptr, true));
        EXPECT_FALSE(isKept(writer.Cache(), 1)) << "nothing written while held";
    }
    const PictureCache cache(folder / "pictures");
    // The writer was still on hold when it was destroyed, so its end has to override the hold.
    EXPECT_TRUE(isKept(cache, 1)) << "written as the writer went";
    EXPECT_TRUE(isKept(cache, 2));
    EXPECT_FALSE(isKept(cache, 3));

    // A folder that cannot be written: the writer takes the picture and plays on.
    WriteFile(folder / "blocked", "a file, not a folder");
    PictureWriter blocked(PictureCache(folder / "blocked" / "pictures"));
    // True means only that the picture was queued; the write fails later, and Flush must still
    // return.
    EXPECT_TRUE(blocked.Keep(sources[0], kWidth, kHeight, Picture(colourOf(0)), nullptr, true));
    blocked.Flush();
    EXPECT_FALSE(isKept(blocked.Cache(), 0));
}

namespace {
// The pixels of the pig as the sprite library gives it at 100 pixels, in a fresh game.
std::string PigPixels(const std::filesystem::path& keptIn) {
    // Each call boots its own app, so a second call can find the picture only on disk. The folder
    // is set before the texture is asked for, and an empty string stands for any failure.
    EngineTestApp app;
    const Screenshot first(app.DataFolder());  // a frame drawn, so that textures can be made
    SpriteLibrary::KeepPicturesIn(keptIn);
    const SpriteTexture* pig = SpriteLibrary::Texture("Players/PigIdle", 100.0F);
    if (pig == nullptr) return {};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(pig->texture, nullptr, &pixels, &pitch) != 0) return {};
    // The bytes are copied out while the texture is locked, since the pointer is not valid after
    // unlocking.
    std::string bytes(static_cast<const char*>(pixels), static_cast<std::size_t>(pitch) * pig->height);
    SDL_UnlockTexture(pig->texture);
    return bytes;
}
}  // namespace

TEST(SpriteLibraryPictureCache, ASecondStartReadsThePictureTheFirstMadeAndABlockedFolderChangesNothing) {
    const std::filesystem::path folder = EngineTestApp::MakeTempFolder();
    const std::string made = PigPixels({});
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(PigPixels(folder / "pictures"), made) << "first start";
    // PigPixels has already shut its app down, so a picture still waiting to be written would be
    // missing here.
    EXPECT_FALSE(std::filesystem::is_empty(folder / "pictures"));
    EXPECT_EQ(PigPixels(folder / "pictures"), made) << "second start, from the cache";
    WriteFile(folder / "blocked", "a file, not a folder");
    EXPECT_EQ(PigPixels(folder / "blocked" / "pictures"), made)
        << "nothing kept, the picture drawn all the same";
    std::filesystem::remove_all(folder);
}
