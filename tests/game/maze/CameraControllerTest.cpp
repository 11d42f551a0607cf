/*
 * Loads small scenes with a camera controller and checks how it frames a maze on screens of
 * different shapes. The view's half height is half the row count plus a margin that grows as the
 * screen gets narrower. The parameterised test checks the whole path from screen size to camera
 * and background, while the plain tests probe the edges of the margin bands and a scene without a
 * maze.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/CameraController.h"
#include "game/mazegen/MazeHolder.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

namespace {
// One screen size in pixels with the half height expected for the ten-row maze.
struct ScreenCase {
    int width;
    int height;
    float halfHeight;
};

// A camera with its background and a maze of 10 rows and 7 columns, on a screen of the
// given size.
void BuildFittedCamera() {
    GameObject& maze = GameObject::Create("Maze");
    auto& holder = maze.AddComponent<MazeHolder>();
    holder.rows = 10;
    holder.columns = 7;
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<CameraController>();
    // The background is created as a child of the camera, under the name by which the test looks
    // it up.
    GameObject::Create("Background", &cameraObject).AddComponent<SpriteRenderer>();
}
}  // namespace

class CameraFit : public ::testing::TestWithParam<ScreenCase> {};

// With 10 rows the half height is 5 plus the margin: 450x1000 has aspect 0.45 and margin 4.5,
// giving 9.5, while 750x1000 has aspect 0.75 and margin 2, giving 7.
TEST_P(CameraFit, HalfHeightHoldsTheRowsAndTheScreensMargin) {
    LaunchOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    TestApp app("MainMenu", 1234, options);
    SceneManager::Register("FitTest", &BuildFittedCamera);
    // The theme has to be stored before the scene loads, because the background's picture is
    // chosen from it.
    Prefs::SetString("ThemeSelected", "Traps");
    SceneManager::LoadSceneNow("FitTest");
    app.StepFrames(1);
    const Camera& camera = *Camera::Main();
    EXPECT_FLOAT_EQ(camera.orthographicSize, GetParam().halfHeight);
    // Tiles are centred on whole coordinates, so the middle of 7 columns is (7 - 1) / 2 = 3 and of
    // 10 rows (10 - 1) / 2 = 4.5; the depth of -10 stays as it was.
    EXPECT_EQ(camera.transform().position(), Vector3(3.0F, 4.5F, -10.0F));
    const auto* background = GameObject::Find("Background")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(background->sprite, "UI/Traps");
    // The picture covers the whole view.
    EXPECT_GE(background->size.y, camera.orthographicSize * 2.0F - 1e-4F);
    EXPECT_GE(background->size.x, camera.orthographicSize * 2.0F * camera.aspect() - 1e-4F);
}

INSTANTIATE_TEST_SUITE_P(Aspects, CameraFit,
                         ::testing::Values(ScreenCase{450, 1000, 9.5F}, ScreenCase{560, 1000, 8.5F},
                                           ScreenCase{750, 1000, 7.0F}, ScreenCase{600, 1000, 7.0F},
                                           ScreenCase{500, 1000, 9.5F}, ScreenCase{540, 960, 8.5F}),
                         [](const ::testing::TestParamInfo<ScreenCase>& testCase) {
                             return std::to_string(testCase.param.width) + "x" +
                                    std::to_string(testCase.param.height);
                         });

TEST(CameraFitMargins, BoundariesOfTheAspectBands) {
    // Each limit is tested on both sides: exactly 0.6 belongs to the wide band, while exactly 0.5
    // already belongs to the narrowest one.
    EXPECT_EQ(CameraController::MarginFor(0.6F), 2.0F);
    EXPECT_EQ(CameraController::MarginFor(0.5999F), 3.5F);
    EXPECT_EQ(CameraController::MarginFor(0.5001F), 3.5F);
    EXPECT_EQ(CameraController::MarginFor(0.5F), 4.5F);
}

TEST(CameraFitMargins, WithoutAMazeTheCameraIsLeftAlone) {
    TestApp app("MainMenu");
    SceneManager::Register("NoMaze", [] {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>();
        cameraObject.AddComponent<CameraController>();
    });
    SceneManager::LoadSceneNow("NoMaze");
    app.StepFrames(1);
    EXPECT_TRUE(TestApp::LogContains("MazeHolder not found"));
    EXPECT_TRUE(TestApp::LogContains("Background not found"));
    // The scene sets no size, so 5 is the value the camera had before the controller ran.
    EXPECT_EQ(Camera::Main()->orthographicSize, 5.0F);
}
