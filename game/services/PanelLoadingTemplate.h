#pragma once

class GameObject;

// The loading panel that covers a scene change: a full-screen board with the pig and a
// "Loading..." line, taking every tap while it shows. Each minigame builds one under its
// canvas; the panel hides itself on its first frame.
class PanelLoadingTemplate final {
public:
    static constexpr const char* kPath = "Prefabs/UI/PanelLoading";

    static GameObject& Build(GameObject* parent);
    // Makes the template loadable under kPath.
    static void Register();
};
