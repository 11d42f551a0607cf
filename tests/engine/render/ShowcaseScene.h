#pragma once

// A scene with one of every drawable the engine has (sprites plain, tinted and mirrored,
// a trail, particles, and on the canvas a text, a half-filled bar, a button and a scroll
// list), for the screenshot tests.
class ShowcaseScene final {
public:
    static void Build();
    // Registers the scene as "EngineShowcase" in the running app and opens it at once.
    static void Open();
};
