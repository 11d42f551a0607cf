#pragma once

// "MainMenu": the theme buttons, the round buttons for minigames, parents, rating and other
// apps, the landing animation and the parental gate.
class MainMenuScene final {
public:
    static void Build();
};
