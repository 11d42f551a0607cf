/*
 * Holds one process-wide colour setter and one picture setter, and forwards a value only when its
 * setter is installed.
 */
#include "engine/anim/AnimationHooks.h"

namespace {
AnimationHooks::ColorSetter& ColorHook() {
    static AnimationHooks::ColorSetter hook;
    return hook;
}

AnimationHooks::PictureSetter& PictureHook() {
    static AnimationHooks::PictureSetter hook;
    return hook;
}
}  // namespace

void AnimationHooks::SetColorSetter(ColorSetter setter) { ColorHook() = std::move(setter); }

void AnimationHooks::SetPictureSetter(PictureSetter setter) { PictureHook() = std::move(setter); }

void AnimationHooks::ApplyColor(GameObject& object, Color color) {
    // Calling an empty std::function throws std::bad_function_call, so the check is what makes an
    // uninstalled setter a no-op.
    if (ColorHook()) ColorHook()(object, color);
}

void AnimationHooks::ApplyPicture(GameObject& object, const std::string& picture) {
    if (PictureHook()) PictureHook()(object, picture);
}
