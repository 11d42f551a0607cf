#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"

class GameObject;
class PausableGame;

// Asks before the game ends from the main menu's back key or the window's close button, in
// pictures a child can read: the open door leaves, the green play button stays. A kiosk never
// gets here, and the end signals quit without asking. Over a maze or a minigame at play the
// game pauses under the question and plays on at "stay"; while it shows, the back key means
// "stay" and the screen beneath sees no key but those that move the focus between the answers.
class QuitPanel final : public Behaviour {
public:
    // Quits at once when the grown-up turned asking off or no screen can show the question;
    // otherwise shows the panel over the current screen (once, however often it is asked).
    static void Ask();
    // The panel open on this screen, or null.
    static QuitPanel* Shown();

    void Leave();
    void Stay();

    void OnDestroy() override;

private:
    static QuitPanel& Build(GameObject& canvas);
    void TakeKeys();

    // The game this panel paused, resumed at "stay"; it lives on the panel's own screen.
    PausableGame* pausedGame = nullptr;
    Input::KeyCatcherId keyCatcher = 0;
    bool answered = false;
};
