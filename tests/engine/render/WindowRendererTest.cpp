/*
 * Checks two static questions of WindowRenderer that need no window: whether an OpenGL renderer
 * string names a software rasteriser, and whether a device folder shows a graphics card. The
 * folder is passed in, so temporary folders stand in for the real one.
 */
#include "engine/render/WindowRenderer.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

TEST(WindowRenderer, TellsOpenGlThatRasterisesOnTheProcessorFromAGraphicsCard) {
    struct Case {
        std::string_view glRenderer;
        bool software;
    };
    // The AMD row contains "LLVM" and is still a card, so those letters alone must not decide; an
    // empty string counts as no software rasteriser.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowRenderer::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
    }
}

TEST(WindowRenderer, FindsAGraphicsCardByItsDeviceFiles) {
    const std::filesystem::path devices = EngineTestApp::MakeTempFolder();
    EXPECT_FALSE(WindowRenderer::HasGraphicsDevice(devices));
    std::filesystem::create_directory(devices / "dri");
    EXPECT_FALSE(WindowRenderer::HasGraphicsDevice(devices)) << "an empty dri folder holds no card";
    // The unnamed stream closes at the end of the statement, so the empty file exists before the
    // check below.
    std::ofstream(devices / "dri" / "renderD128") << "";
    EXPECT_TRUE(WindowRenderer::HasGraphicsDevice(devices));

    const std::filesystem::path nvidia = EngineTestApp::MakeTempFolder();
    std::ofstream(nvidia / "nvidiactl") << "";
    EXPECT_TRUE(WindowRenderer::HasGraphicsDevice(nvidia));
    std::filesystem::remove_all(devices);
    std::filesystem::remove_all(nvidia);
}
