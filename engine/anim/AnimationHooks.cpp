/*
 * Passes an object's colour or picture on to the setter installed last for it; both setters sit in
 * one engine-held state, and while a setter is empty its call does nothing.
 */
#include "engine/anim/AnimationHooks.h"

#include "engine/core/Engine.h"

namespace {
struct Hooks {
    AnimationHooks::ColorSetter colorHook;
    AnimationHooks::PictureSetter pictureHook;
};
EngineState<Hooks> hooks;
}  // namespace

void AnimationHooks::SetColorSetter(ColorSetter setter) { hooks->colorHook = std::move(setter); }

void AnimationHooks::SetPictureSetter(PictureSetter setter) { hooks->pictureHook = std::move(setter); }

void AnimationHooks::ApplyColor(GameObject& object, Color color) {
    if (hooks->colorHook) hooks->colorHook(object, color);
}

void AnimationHooks::ApplyPicture(GameObject& object, const std::string& picture) {
    if (hooks->pictureHook) hooks->pictureHook(object, picture);
}
