#pragma once

// "LevelSelect": the 30 level buttons of each theme on a winding path in a scrolling list,
// the theme's background and the home button.
class LevelSelectScene final {
public:
    static void Build();
};
