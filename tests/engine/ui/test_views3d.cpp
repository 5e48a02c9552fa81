// The UI beside the 3D world: a camera shown in a UI rectangle (a minimap) and a world-space canvas
// seen through a perspective camera.
#include <gtest/gtest.h>

#include "engine/render/Render.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class Views3DTest : public ui_test::UiTest {
  protected:
    static Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 target, Color background) {
        SceneObject* go = SceneObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(Quaternion::LookRotation(target - position, Vector3::forward));
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = false;
        camera->clearFlags = ClearMode::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }

    static MeshRenderer* MakeBox(Vector3 position, Vector3 size, Color color, int layer = 0) {
        SceneObject* go = SceneObject::Create("Box");
        go->layer = layer;
        go->transform()->SetPosition(position);
        Material material;
        material.color = color;
        material.shading = Shading::Unlit;
        return go->AddComponent<MeshRenderer>(Mesh::Box(size), material);
    }

    static Framebuffer Draw() {
        Framebuffer frame;
        Renderer::RenderFrame(frame, 1.0f);
        return frame;
    }
};

TEST_F(Views3DTest, AMinimapCameraDrawsIntoItsUiRectangleOnly) {
    Camera* world = MakeCamera("Main Camera", {0, 1, -6}, {0, 1, 0}, Color::blue);
    world->sceneObject()->tag = "MainCamera";
    world->cullingMask = 1 << 0;
    MakeBox({0, 1, 0}, {1, 1, 1}, Color::white);
    // Looking down from above at a red marker on a layer of its own.
    Camera* map = MakeCamera("Minimap", {0, 20, 0}, {0, 0, 0}, Color::black);
    map->cullingMask = 1 << 9;
    map->depth = 5;
    MakeBox({0, 0, 0}, {4, 0.2f, 4}, Color::red, 9);
    Canvas* canvas = MakeCanvas();
    Image* frameImage = MakeImage("MapFrame", canvas->transform(), 240, 520, 110, 110, Color::green);
    auto* view =
        MakeRect("Map", frameImage->transform(), 5, 5, 100, 100)->sceneObject()->AddComponent<CameraView>();
    view->Show(map);
    EXPECT_TRUE(map->drawsIntoUi);
    Frames(1);

    const Framebuffer frame = Draw();
    // The map's rectangle: logical (245..345, 525..625), rows from the top 15..115.
    EXPECT_EQ(frame.At(295, 65), Color32(255, 0, 0, 255)) << "the marker at the map's centre";
    EXPECT_EQ(frame.At(250, 20), Color32(0, 0, 0, 255)) << "the map camera's background";
    EXPECT_EQ(frame.At(242, 65), Color32(0, 255, 0, 255)) << "the frame image around the map";
    // The world camera fills the rest of the screen; the map camera is not drawn there.
    EXPECT_EQ(frame.At(180, 320), Color32(255, 255, 255, 255));
    EXPECT_EQ(frame.At(20, 600), Color32(0, 0, 255, 255));

    // Given up, the camera draws onto the screen again (over the world camera, by its depth).
    view->Show(nullptr);
    EXPECT_FALSE(map->drawsIntoUi);
    EXPECT_EQ(Draw().At(20, 600), Color32(0, 0, 0, 255));
}

TEST_F(Views3DTest, AWorldSpaceCanvasShowsWhereThePerspectiveCameraSeesIt) {
    Camera* camera = MakeCamera("Main Camera", {0, 0, -10}, {0, 0, 0}, Color::black);
    camera->sceneObject()->tag = "MainCamera";
    camera->transform()->SetRotation(Quaternion::identity);
    SceneObject* go = SceneObject::CreateWith<RectTransform>("Label Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta({100, 40});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetLocalScale({0.01f, 0.01f, 0.01f});
    rt->SetPosition({2, 1, 0});
    MakeImage("Bar", rt, 0, 0, 100, 40, Color::green);
    Frames(1);

    const Framebuffer frame = Draw();
    const Vector3 centre = camera->WorldToScreenPoint({2, 1, 0});
    const int x = static_cast<int>(centre.x);
    const int y = frame.height() - 1 - static_cast<int>(centre.y);
    EXPECT_EQ(frame.At(x, y), Color32(0, 255, 0, 255));
    // One world unit wide at 10 m through 60 degrees: about 55 pixels, so 40 pixels off is past it.
    EXPECT_EQ(frame.At(x + 40, y), Color32(0, 0, 0, 255));
    EXPECT_EQ(frame.At(x + 20, y), Color32(0, 255, 0, 255));
}

TEST_F(Views3DTest, AWindowAtRestRedrawsWhenOnlyTheMinimapCameraTurns) {
    Framebuffer live;
    Renderer::SetLiveTarget(&live, 1.0f);
    Camera* world = MakeCamera("Main Camera", {0, 1, -6}, {0, 1, 0}, Color::blue);
    world->cullingMask = 0;
    Camera* map = MakeCamera("Minimap", {0, 20, 0}, {0, 0, 0}, Color::black);
    map->cullingMask = 1 << 9;
    SceneObject* marker = SceneObject::Create("Marker");
    marker->layer = 9;
    marker->transform()->SetPosition({3, 0, 0});
    marker->transform()->SetEulerAngles({90, 0, 0});
    marker->AddComponent<SpriteRenderer>(Sprite::Box({2, 2}), Color::red);
    Canvas* canvas = MakeCanvas();
    auto* view =
        MakeRect("Map", canvas->transform(), 200, 480, 150, 150)->sceneObject()->AddComponent<CameraView>();
    view->Show(map);
    Frames(3);
    const long settled = Renderer::framesDrawn();
    Frames(2);
    EXPECT_EQ(Renderer::framesDrawn(), settled);
    // Only the map camera turns: the window's frame must follow.
    map->transform()->SetRotation(Quaternion::Euler(90, 180, 0));
    Frames(1);
    EXPECT_GT(Renderer::framesDrawn(), settled);
    EXPECT_EQ(live.pixels(), Draw().pixels());
    Renderer::SetLiveTarget(nullptr, 1.0f);
}

}  // namespace
