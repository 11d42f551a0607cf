/*
 * Makes interface objects as a GameObject with a RectTransform, then adds whatever draws on it or
 * reacts to taps. The functions stack: AddPicture and AddLabel start from AddPanel, AddButton from
 * AddPicture, and AddTopHud from AddFullScreen, so a change to AddPanel reaches pictures, buttons
 * and labels. No state is kept here between calls; what is returned is a reference to the new
 * object or component, for the caller to adjust further.
 */
#include "game/ui/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

GameObject& UiBuilder::AddCamera(Color background) {
    GameObject& object = GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0.0F, 0.0F, -10.0F});
    object.AddComponent<Camera>().backgroundColor = background;
    return object;
}

GameObject& UiBuilder::AddCanvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.SetTag("Canvas");
    canvas.AddComponent<Canvas>();
    return canvas;
}

RectTransform& UiBuilder::AddPanel(const std::string& name, GameObject& parent, Vector2 anchor,
                                   Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& frame = object.AddComponent<RectTransform>();
    // With both anchors on one point the frame doesn't stretch with its parent, and sizeDelta is
    // its plain size: 200 × 100 stays 200 × 100 in a parent of whatever size.
    frame.anchorMin = anchor;
    frame.anchorMax = anchor;
    frame.sizeDelta = size;
    frame.SetAnchoredPosition(position);
    return frame;
}

RectTransform& UiBuilder::AddFullScreen(const std::string& name, GameObject& parent) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& frame = object.AddComponent<RectTransform>();
    frame.StretchToParent();
    frame.SetAnchoredPosition({});
    return frame;
}

Image& UiBuilder::AddCover(const std::string& name, GameObject* parent, Color color) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<RectTransform>().StretchToParent();
    auto& cover = object.AddComponent<Image>();
    cover.color = color;
    cover.raycastTarget = true;
    return cover;
}

GameObject& UiBuilder::AddTopHud(GameObject& canvas, float barHeight) {
    GameObject& hud = AddFullScreen("TopHUD", canvas).gameObject();
    hud.SetTag("TopHUD");
    // Created first under the new hud, which makes it the child that kTopHudSpacerChild finds at
    // index 0.
    auto& spacer = GameObject::Create("bannerSpacer", &hud).AddComponent<RectTransform>();
    spacer.anchorMin = {0.0F, 1.0F};
    spacer.anchorMax = {1.0F, 1.0F};
    // Pinned by its top edge, the spacer grows downwards. At height 0 the bar touches the top of
    // the canvas; at height 150 a bar 120 units tall covers the strip from 150 to 270 below the
    // top.
    spacer.pivot = {0.5F, 1.0F};
    spacer.sizeDelta = {0.0F, 0.0F};
    spacer.SetAnchoredPosition({});
    auto& bar = GameObject::Create("hudBar", &spacer.gameObject()).AddComponent<RectTransform>();
    bar.anchorMin = {0.0F, 0.0F};
    bar.anchorMax = {1.0F, 0.0F};
    bar.pivot = {0.5F, 1.0F};
    bar.sizeDelta = {0.0F, barHeight};
    bar.SetAnchoredPosition({});
    return bar.gameObject();
}

Image& UiBuilder::AddPicture(const std::string& name, GameObject& parent, const std::string& sprite,
                             Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform& frame = AddPanel(name, parent, anchor, position, size);
    auto& image = frame.gameObject().AddComponent<Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Button& UiBuilder::AddButton(const std::string& name, GameObject& parent, const std::string& sprite,
                             Vector2 anchor, Vector2 position, Vector2 size) {
    Image& image = AddPicture(name, parent, sprite, anchor, position, size);
    // AddPicture has just turned this off; left so, taps would pass through the button.
    image.raycastTarget = true;
    return image.gameObject().AddComponent<Button>();
}

Text& UiBuilder::AddLabel(const std::string& name, GameObject& parent, const std::string& text, int fontSize,
                          Color color, Vector2 position, Vector2 size) {
    // The anchor is fixed, so position is an offset from the middle of the parent.
    RectTransform& frame = AddPanel(name, parent, kCentre, position, size);
    auto& label = frame.gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}
