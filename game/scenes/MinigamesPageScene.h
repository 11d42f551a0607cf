#pragma once

// "MinigamesPage": six minigame buttons, each named after the scene it opens, and a back
// button to the main menu.
class MinigamesPageScene final {
public:
    static void Build();
};
