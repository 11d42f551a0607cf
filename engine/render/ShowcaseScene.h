#pragma once

// A scene with one of every drawable the engine has (sprites plain, tinted and mirrored,
// a trail, particles, and on the canvas a text, a half-filled bar, a button and a scroll
// list), for looking at the drawing and for the screenshot tests. Registered as
// "EngineShowcase".
class ShowcaseScene final {
public:
    static void Build();
};
