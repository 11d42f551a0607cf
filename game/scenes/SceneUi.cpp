/*
 * Creates the objects that the scene builders assemble into screens. The helpers are layered: a
 * button is a picture with a Button added, while pictures and labels are panels with one more
 * component. They return references, so a caller can adjust the alignment, colour or pivot
 * afterwards.
 */
#include "game/scenes/SceneUi.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

const Color SceneUi::kInk = Color::FromBytes(59, 42, 32);
const Color SceneUi::kCream = Color::FromBytes(255, 249, 230);
// An alpha of 170 out of 255 is about two thirds opaque, so the screen behind stays visible.
const Color SceneUi::kDim = Color::FromBytes(20, 12, 8, 170);

GameObject& SceneUi::AddCamera(Color background) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0.0F, 0.0F, -10.0F});
    object.AddComponent<Camera>().backgroundColor = background;
    return object;
}

GameObject& SceneUi::AddCanvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    // Ads finds the canvas by this tag when it converts a banner's pixel height to canvas units.
    canvas.SetTag("Canvas");
    canvas.AddComponent<Canvas>();
    return canvas;
}

RectTransform& SceneUi::AddPanel(const std::string& name, GameObject& parent, Vector2 anchor,
                                 Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& frame = object.AddComponent<RectTransform>();
    // Equal anchors pin the frame to one point, which makes sizeDelta its full size. With anchor
    // {0, 1}, position {125, -125} and size 170, a back button's centre lies 125 units in from the
    // top left corner and its edges 125 - 85 = 40 units in.
    frame.anchorMin = anchor;
    frame.anchorMax = anchor;
    frame.sizeDelta = size;
    frame.SetAnchoredPosition(position);
    return frame;
}

RectTransform& SceneUi::AddFullScreen(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& frame = object.AddComponent<RectTransform>();
    frame.StretchToParent();
    frame.SetAnchoredPosition({});
    return frame;
}

Image& SceneUi::AddPicture(const std::string& name, GameObject& parent, const std::string& sprite,
                           Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& frame = AddPanel(name, parent, anchor, position, size);
    auto& image = frame.gameObject().AddComponent<Image>();
    image.sprite = sprite;
    // The sprite keeps its proportions inside the given size instead of being stretched to fill
    // it.
    image.preserveAspect = true;
    return image;
}

Button& SceneUi::AddButton(const std::string& name, GameObject& parent, const std::string& sprite,
                           Vector2 anchor, Vector2 position, Vector2 size) {
    Image& image = AddPicture(name, parent, sprite, anchor, position, size);
    // The button shares the picture's object, so its Image can be reached through the returned
    // Button.
    return image.gameObject().AddComponent<Button>();
}

Text& SceneUi::AddLabel(const std::string& name, GameObject& parent, const std::string& text, int fontSize,
                        Color color, Vector2 position, Vector2 size) {
    // Labels take no anchor parameter: their position counts from the parent's centre.
    RectTransform& frame = AddPanel(name, parent, kCentre, position, size);
    auto& label = frame.gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}
