#pragma once

#include "engine/core/Behaviour.h"

class GameObject;

// Asks before the game ends from the main menu's back key or the window's close button, in
// pictures a child can read: the open door leaves, the green play button stays. A kiosk never
// gets here, and the end signals quit without asking.
class QuitPanel final : public Behaviour {
public:
    // Quits at once when the grown-up turned asking off or no screen can show the question;
    // otherwise shows the panel over the current screen (once, however often it is asked).
    static void Ask();
    // The panel open on this screen, or null.
    static QuitPanel* Shown();

    void Leave();
    void Stay();

private:
    static QuitPanel& Build(GameObject& canvas);
};
