#pragma once

#include "game/minigames/airhockey/Boundary.h"
#include "game/minigames/frame/MinigameFrame.h"

#include <cstdint>
#include <string>

class Game6AirHockeyAI;
class Game6AirHockeyPlayerMovement;
class Game6AirHockeyPuck;
class Text;
class Transform;

// One match of air hockey against the computer, the first to nine goals winning: the table
// of this visit (normal, hexagonal, triangular in turn), its layout for the screen's shape,
// the serve 1.5 s in, the score and the end sequence. The frame around it is MinigameFrame's.
class Game6AirHockeyGameplay final : public MinigameFrame {
public:
    static constexpr std::int32_t kGoalsToWin = 9;
    static constexpr float kServeDelaySeconds = 1.5F;
    static constexpr float kEndPanelDelaySeconds = 3.0F;
    static constexpr float kWinSecondLineSeconds = 4.5F;
    static constexpr float kLoseSecondLineSeconds = 4.0F;

    // Screen layouts by aspect ratio (width / height), tested in this order.
    struct LayoutChoice final {
        int index;
        float cameraSize;
        float scale;
        // The 4:3 layout sets the speeds; the others keep the scene's.
        bool setsSpeeds;
    };
    static constexpr float kComputerSpeed4by3 = 8.0F;
    static constexpr float kPuckLimit4by3 = 20.0F;

    Text* scoreTextPlayer = nullptr;
    Text* scoreTextEnemy = nullptr;
    std::int32_t scorePlayer = 0;
    std::int32_t scoreEnemy = 0;

    Game6AirHockeyAI* aiPlayer = nullptr;
    Game6AirHockeyPlayerMovement* player = nullptr;
    GameObject* holderNormal = nullptr;
    GameObject* holderHex = nullptr;
    GameObject* holderTriangle = nullptr;
    // The puck's object, inactive until the serve.
    GameObject* ball = nullptr;
    float camSize4by3 = 5.0F;
    float camSize16by9 = 6.43F;
    float camSize18by9 = 7.15F;
    float camSize21by9 = 8.35F;
    GameObject* holder4by3 = nullptr;
    GameObject* holder16by9 = nullptr;
    GameObject* holder18by9 = nullptr;
    GameObject* holder21by9 = nullptr;
    Transform* playerBoundaryHolder = nullptr;
    Transform* enemyBoundaryHolder = nullptr;
    Transform* puckBoundaryHolder = nullptr;
    // The table of this visit: 0 normal, 1 hexagonal, 2 triangular.
    int board = 0;
    // The layout shown: 0 4:3, 1 16:9, 2 18:9, 3 21:9.
    int layout = 0;
    // Set by the goal that ends the match, so the end runs once.
    bool matchOver = false;
    // The chosen layout's whole table, goal pockets included.
    Boundary tableArea;

    struct CameraFit final {
        float orthographicSize;
        float y;
    };
    // The view that shows the whole table, picture margin included, in the middle of the
    // screen below a heads-up display that takes `hudShare` of the screen's height from the
    // top: the layout's size, or as much more as a banner pushing the display down needs.
    static CameraFit FitBelowHud(const Boundary& table, float layoutSize, float hudShare);

    Game6AirHockeyGameplay();

    // Counts a goal by the name of the goal area the puck entered. Called only by the puck.
    void UpdateScore(const std::string& name);
    // The end sequence: paddles off, puck gone, then the end panel and its second line.
    Routine MatchFinished(bool playerWon);

    static LayoutChoice ChooseLayout(float aspect, const Game6AirHockeyGameplay& sizes);

protected:
    void SetUpMinigame() override;
    void StartMinigame() override;
    void UpdateMinigame() override;
    void OnLeavingFromPause() override;
    void PlayEndPanelComingLoseSound() override;
    std::vector<HandLesson> HowToPlayLessons() override;
    bool AwaitsPlayerInput() const override { return !matchOver; }

private:
    void ChooseTable();
    void FitLayout();
    // Follows the heads-up display, which a banner pushes down whenever it arrives.
    void FitCameraBelowHud();
    Routine ServeAfterDelay();
    Game6AirHockeyPuck* PuckOf() const;

    float layoutCameraSize = 0.0F;
    float fittedHudShare = -1.0F;
};
