/*
 * Checks how a camera maps world points to screen and viewport points and back, and how the main
 * camera is chosen. The tests start an EngineTestApp, build a scene through LoadBuiltScene whose
 * callback hands out camera pointers, and then query the cameras. The expected numbers follow from
 * the camera's position, its half height and the screen's shape. The last two tests cover the
 * choice among several cameras, by tag, enabled state and depth, and a scene that has none.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

namespace {
// The view reaches halfHeight above and below the position; its width is not set here but follows
// from the aspect.
Camera& MakeCamera(const char* name, Vector3 position, float halfHeight) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = halfHeight;
    return camera;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct ScreenShape {
    int width;
    int height;
    float aspect;
};

class CameraOnScreen : public ::testing::TestWithParam<ScreenShape> {};
}  // namespace

TEST_P(CameraOnScreen, WorldAndScreenPointsRoundTrip) {
    const ScreenShape shape = GetParam();
    EngineTestApp app(EngineTestApp::kEmptyScene, 1, ScreenOfSize(shape.width, shape.height));
    Camera* camera = nullptr;
    LoadBuiltScene([&camera] { camera = &MakeCamera("Main Camera", {2.0F, 1.0F, -10.0F}, 6.5F); });
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->aspect(), shape.aspect, 1e-4F);

    // For 768 x 1024 this is 6.5 * 0.75 = 4.875, so the view spans x from -2.875 to 6.875 and y
    // from -5.5 to 7.5.
    const float halfWidth = 6.5F * shape.aspect;
    // The view's centre, its corners and a point beyond the view.
    ExpectNear(camera->WorldToScreenPoint({2.0F, 1.0F, 0.0F}),
               {static_cast<float>(shape.width) * 0.5F, static_cast<float>(shape.height) * 0.5F, 10.0F});
    // Screen points start at the bottom left. Their z is the distance in front of the camera: 0 -
    // (-10) = 10.
    ExpectNear(camera->WorldToScreenPoint({2.0F - halfWidth, 1.0F - 6.5F, 0.0F}), {0.0F, 0.0F, 10.0F});
    ExpectNear(camera->WorldToScreenPoint({2.0F + halfWidth, 1.0F + 6.5F, 0.0F}),
               {static_cast<float>(shape.width), static_cast<float>(shape.height), 10.0F});
    for (Vector3 world :
         {Vector3(0.3F, -2.7F, 0.0F), Vector3(9.0F, 12.0F, 1.5F), Vector3(-4.25F, 0.5F, -3.0F)}) {
        // The three points lie at depths 10, 11.5 and 7, so the way back must use the z that the
        // way out returned.
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
    }
    // Halfway from the centre to the right edge is 0.5 + 0.25 = 0.75 of the view.
    ExpectNear(camera->WorldToViewportPoint({2.0F + halfWidth * 0.5F, 1.0F, 0.0F}), {0.75F, 0.5F, 10.0F});
    ExpectNear(camera->ScreenToWorldPoint({0.0F, static_cast<float>(shape.height), 10.0F}),
               {2.0F - halfWidth, 7.5F, 0.0F});
    // Corner 0 is the bottom left and corner 2 the top right, both nearClipPlane in front of the
    // camera's z of -10.
    const auto corners = camera->NearPlaneCorners();
    ExpectNear(corners[0], {2.0F - halfWidth, -5.5F, -10.0F + camera->nearClipPlane});
    ExpectNear(corners[2], {2.0F + halfWidth, 7.5F, -10.0F + camera->nearClipPlane});
}

INSTANTIATE_TEST_SUITE_P(PortraitScreens, CameraOnScreen,
                         ::testing::Values(ScreenShape{768, 1024, 0.75F}, ScreenShape{540, 960, 9.0F / 16.0F},
                                           ScreenShape{540, 1080, 0.5F},
                                           ScreenShape{540, 1260, 9.0F / 21.0F}),
                         [](const ::testing::TestParamInfo<ScreenShape>& testCase) {
                             return std::to_string(testCase.param.width) + "x" +
                                    std::to_string(testCase.param.height);
                         });

TEST(Camera, ViewportRectangleSetsAspectAndConversions) {
    EngineTestApp app(EngineTestApp::kEmptyScene, 1, ScreenOfSize(600, 1000));
    Camera* camera = nullptr;
    LoadBuiltScene([&camera] {
        camera = &MakeCamera("Right Half", {0.0F, 0.0F, -10.0F}, 5.0F);
        camera->rect = {0.5F, 0.0F, 0.5F, 1.0F};
    });
    EXPECT_NEAR(camera->aspect(), 300.0F / 1000.0F, 1e-5F);
    // The right half covers pixels 300 to 600, so its centre is at 300 + 150 = 450.
    ExpectNear(camera->WorldToScreenPoint({0.0F, 0.0F, 0.0F}), {450.0F, 500.0F, 10.0F});
    ExpectNear(camera->ScreenToViewportPoint({300.0F, 1000.0F, 0.0F}), {0.0F, 1.0F, 0.0F});
    ExpectNear(camera->ViewportToScreenPoint({1.0F, 0.0F, 0.0F}), {600.0F, 0.0F, 0.0F});
    // The aspect follows the screen.
    Screen::SetSize(600, 600);
    // Now the half is 300 of 600 pixels wide and 600 high, which gives 300 / 600.
    EXPECT_NEAR(camera->aspect(), 0.5F, 1e-5F);
}

TEST(Camera, MainIsTheTaggedCameraElseTheFirst) {
    EngineTestApp app;
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    LoadBuiltScene([&] {
        first = &MakeCamera("First", {}, 5.0F);
        tagged = &MakeCamera("Tagged", {}, 5.0F);
        tagged->depth = -1.0F;
    });
    // Without a tag the camera made first wins, though the other has the lower depth.
    EXPECT_EQ(Camera::Main(), first);
    tagged->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    // A disabled camera loses its claim even while it keeps the tag.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    tagged->SetEnabled(true);
    const std::vector<Camera*> byDepth = Camera::AllByDepth();
    ASSERT_EQ(byDepth.size(), 2U);
    // Lower depths come first, so the order here is the reverse of the order of creation.
    EXPECT_EQ(byDepth[0], tagged);
    EXPECT_EQ(byDepth[1], first);
}

TEST(Camera, NoneWithoutCameras) {
    EngineTestApp app;
    LoadBuiltScene([] { GameObject::Create("Nothing"); });
    EXPECT_EQ(Camera::Main(), nullptr);
}
