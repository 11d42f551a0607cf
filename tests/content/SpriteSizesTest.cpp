#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/SvgSize.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

// Sizes are read from each picture's header instead of from a rasterised copy: for every
// picture the two must agree, or sprites would be drawn out of shape.
TEST(SpriteSizes, EveryPicturesHeaderGivesTheSizeItRasterisesAt) {
    const Engine engine;
    int checked = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Resources::ContentPath("sprites"))) {
        if (entry.path().extension() != ".svg") continue;
        const std::optional<Vector2> declared = ReadSvgSize(entry.path());
        ASSERT_TRUE(declared.has_value()) << entry.path();
        SDL_Surface* rasterised = IMG_Load(entry.path().c_str());
        ASSERT_NE(rasterised, nullptr) << entry.path();
        EXPECT_EQ(declared->x, static_cast<float>(rasterised->w)) << entry.path();
        EXPECT_EQ(declared->y, static_cast<float>(rasterised->h)) << entry.path();
        SDL_FreeSurface(rasterised);
        ++checked;
    }
    EXPECT_GT(checked, 100);
}
