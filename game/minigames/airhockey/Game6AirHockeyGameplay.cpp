/*
 * Runs a match from the choice of table to the end panel. ChooseTable must come before FitLayout,
 * which picks among the layout holders it fills and hands areas, start points and speeds to the
 * paddles and the puck. StartMinigame then starts the delayed serve and, on request, adds the
 * automatic player. Goals arrive through UpdateScore, which starts MatchFinished once, while
 * UpdateMinigame keeps checking whether the camera must be refitted below the heads-up display.
 */
#include "game/minigames/airhockey/Game6AirHockeyGameplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Translation.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "game/minigames/airhockey/Game6AirHockeyAI.h"
#include "game/minigames/airhockey/Game6AirHockeyAudioManager.h"
#include "game/minigames/airhockey/Game6AirHockeyAutoplay.h"
#include "game/minigames/airhockey/Game6AirHockeyPlayerMovement.h"
#include "game/minigames/airhockey/Game6AirHockeyPuck.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/ui/UiBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {
constexpr int kLayoutCount = AirHockeyTable::kLayoutCount;
constexpr float kCameraZ = -10.0F;
// However far a banner pushes the heads-up display down, the table keeps this share of the
// screen.
constexpr float kLeastShareBelowHud = 0.5F;

// Gives null for a missing parent or child, so results can be passed on unchecked: MoveTo ignores
// null, and Boundary::FromHolder answers it with an empty rectangle.
Transform* ChildTransform(GameObject* parent, int index) {
    return parent != nullptr && index < parent->childCount() ? &parent->GetChild(index).transform() : nullptr;
}

void MoveTo(Component* paddle, const Transform* point) {
    if (paddle != nullptr && point != nullptr) paddle->transform().SetPosition(point->position());
}
}  // namespace

Game6AirHockeyGameplay::Game6AirHockeyGameplay() : MinigameFrame(MinigameFrameSettings::AirHockey()) {}

Game6AirHockeyGameplay::LayoutChoice Game6AirHockeyGameplay::ChooseLayout(
    float aspect, const Game6AirHockeyGameplay& sizes) {
    // The first match wins, so the limits must stay in falling order. A 3:4 screen (0.75) passes
    // this one; a 9:16 screen (0.5625) fails it and passes the next.
    if (aspect > 0.74F) return {AirHockeyTable::kLayout4by3, sizes.camSize4by3, 0.85F, true};
    if (aspect > 0.56F) return {AirHockeyTable::kLayout16by9, sizes.camSize16by9, 1.15F, false};
    if (aspect > 0.5F) return {AirHockeyTable::kLayout18by9, sizes.camSize18by9, 1.25F, false};
    return {AirHockeyTable::kLayout21by9, sizes.camSize21by9, 1.25F, false};
}

void Game6AirHockeyGameplay::SetUpMinigame() {
    ChooseTable();
    FitLayout();
}

void Game6AirHockeyGameplay::ChooseTable() {
    if (!Prefs::HasKey(PreferenceKeys::kAirHockeyBoard)) Prefs::SetInt(PreferenceKeys::kAirHockeyBoard, 0);
    board = Prefs::GetInt(PreferenceKeys::kAirHockeyBoard);
    // The value comes from stored preferences and is used as an array index below, so it must be
    // brought into 0 to 2 first.
    if (board < 0 || board > 2) {
        Log::Info(
            fmt::format("AirHockeyBoard holds {0}, which names no table; the normal table is used", board));
        board = 0;
    }
    // Stored at the start of the visit, so a match left early still moves on to the next table.
    // Table 2 leads back to (2 + 1) % 3 = 0, and a rejected value is replaced by 1.
    Prefs::SetInt(PreferenceKeys::kAirHockeyBoard, (board + 1) % 3);
    const std::array<GameObject*, 3> tables{holderNormal, holderHex, holderTriangle};
    for (int index = 0; index < 3; ++index) {
        if (tables[static_cast<std::size_t>(index)] != nullptr)
            tables[static_cast<std::size_t>(index)]->SetActive(index == board);
    }
    GameObject* table = tables[static_cast<std::size_t>(board)];
    // All the layouts must be present before any is taken, so that the fixed child indices below
    // stay in range.
    if (table == nullptr || table->childCount() < kLayoutCount) {
        Log::Error("Air hockey table " + std::to_string(board) + " not found");
        return;
    }
    // In the order of AirHockeyTable::kLayouts.
    holder4by3 = &table->GetChild(AirHockeyTable::kLayout4by3);
    holder16by9 = &table->GetChild(AirHockeyTable::kLayout16by9);
    holder18by9 = &table->GetChild(AirHockeyTable::kLayout18by9);
    holder21by9 = &table->GetChild(AirHockeyTable::kLayout21by9);
}

void Game6AirHockeyGameplay::FitLayout() {
    Camera* camera = Camera::Main();
    // Without a camera the assumed ratio is 0.5625, which selects the 16:9 layout.
    const LayoutChoice choice = ChooseLayout(camera != nullptr ? camera->aspect() : 9.0F / 16.0F, *this);
    layout = choice.index;
    const std::array<GameObject*, kLayoutCount> layouts{holder4by3, holder16by9, holder18by9, holder21by9};
    for (int index = 0; index < kLayoutCount; ++index) {
        if (layouts[static_cast<std::size_t>(index)] != nullptr)
            layouts[static_cast<std::size_t>(index)]->SetActive(index == layout);
    }
    GameObject* chosen = layouts[static_cast<std::size_t>(layout)];
    // Kept in a field because FitCameraBelowHud needs it again whenever the heads-up display moves
    // later.
    layoutCameraSize = choice.cameraSize;
    const Vector3 scale{choice.scale, choice.scale, 1.0F};
    if (aiPlayer != nullptr) aiPlayer->transform().SetLocalScale(scale);
    if (player != nullptr) player->transform().SetLocalScale(scale);
    if (ball != nullptr) ball->transform().SetLocalScale(scale);
    Game6AirHockeyPuck* puck = PuckOf();
    if (choice.setsSpeeds) {
        // The computer's speed bands are shares of this value, so a top speed of 8 means shadowing
        // at 0.8 to 2.4 and attacking at 3.2 to 8.
        if (aiPlayer != nullptr) aiPlayer->MaxMovementSpeed = kComputerSpeed4by3;
        if (puck != nullptr) puck->MaxSpeed = kPuckLimit4by3;
    }

    GameObject* markers = chosen != nullptr && chosen->childCount() > AirHockeyTable::kMarkersChild
                              ? &chosen->GetChild(AirHockeyTable::kMarkersChild)
                              : nullptr;
    if (markers == nullptr) {
        Log::Error("Air hockey layout markers not found");
        return;
    }
    playerBoundaryHolder = ChildTransform(markers, AirHockeyTable::kPlayerAreaChild);
    enemyBoundaryHolder = ChildTransform(markers, AirHockeyTable::kEnemyAreaChild);
    puckBoundaryHolder = ChildTransform(markers, AirHockeyTable::kPuckAreaChild);
    // Each paddle reads its holder once, in OnStart, so a holder assigned after that would have no
    // effect.
    if (player != nullptr) player->BoundaryHolder = playerBoundaryHolder;
    if (aiPlayer != nullptr) {
        // On the computer's paddle this field means its own area, hence the enemy holder and not
        // the child's.
        aiPlayer->PlayerBoundaryHolder = enemyBoundaryHolder;
        aiPlayer->PuckBoundaryHolder = puckBoundaryHolder;
    }
    // Other code takes its home position from this placement: the computer's paddle in OnStart,
    // and the automatic player through homeY in StartMinigame.
    MoveTo(player, ChildTransform(markers, AirHockeyTable::kPlayerStartChild));
    MoveTo(aiPlayer, ChildTransform(markers, AirHockeyTable::kEnemyStartChild));
    tableArea = Boundary::FromHolder(ChildTransform(markers, AirHockeyTable::kTableAreaChild));
    if (puck != nullptr) {
        // The outline depends on both the table's shape and the screen layout. The cast relies on
        // eTableShape numbering the tables as `board` does.
        puck->tableOutline = AirHockeyTable::InnerOutline(
            static_cast<eTableShape>(board), AirHockeyTable::kLayouts[static_cast<std::size_t>(layout)]);
        // The same marker line divides the halves for the computer's paddle and the automatic
        // player, so all of them agree on where the puck is.
        puck->centreLineY = Boundary::FromHolder(puckBoundaryHolder).Down;
    }
    FitCameraBelowHud();
}

// Half the view's height is `size`, so the table must fit into 2 * size * belowHud. With a padded
// table from -5 to 5, a layout size of 5 and a display share of 0.2, the size becomes 10 / 1.6 =
// 6.25 and y becomes 1.25. The view then runs from -5 to 7.5, and the display covers the top 2.5,
// exactly down to the table's edge.
Game6AirHockeyGameplay::CameraFit Game6AirHockeyGameplay::FitBelowHud(const Boundary& table, float layoutSize,
                                                                      float hudShare) {
    const float top = table.Up + AirHockeyTable::kPicturePadding;
    const float bottom = table.Down - AirHockeyTable::kPicturePadding;
    // The floor keeps the divisor away from zero and limits the zoom: a share of 0.7 would leave
    // 0.3, but 0.5 is used.
    const float belowHud = std::max(1.0F - hudShare, kLeastShareBelowHud);
    const float size = std::max(layoutSize, (top - bottom) / (2.0F * belowHud));
    // The display covers 2 * size * hudShare of the view, so raising the camera by half of that
    // centres the table in what remains.
    return {size, (top + bottom) * 0.5F + size * hudShare};
}

void Game6AirHockeyGameplay::FitCameraBelowHud() {
    Camera* camera = Camera::Main();
    // Returns before fittedHudShare is changed, so the fit is tried again on the next update. The
    // height is also a divisor below.
    if (camera == nullptr || camera->pixelHeight() <= 0.0F) return;
    float hudShare = 0.0F;
    const GameObject* hud = GameObject::FindWithTag("TopHUD");
    const GameObject* spacer = hud != nullptr && hud->childCount() > UiBuilder::kTopHudSpacerChild
                                   ? &hud->GetChild(UiBuilder::kTopHudSpacerChild)
                                   : nullptr;
    // If the display, its spacer or its bar is missing, the share stays 0 and the table gets the
    // whole screen.
    if (spacer != nullptr && spacer->childCount() > UiBuilder::kSpacerBarChild) {
        // The bar's lower edge marks where the free space begins: at y 900 on a screen 1000 high,
        // the display takes 0.1.
        if (auto* bar = spacer->GetChild(UiBuilder::kSpacerBarChild).GetComponent<RectTransform>())
            hudShare = std::clamp(1.0F - bar->ScreenRect().y / camera->pixelHeight(), 0.0F, 1.0F);
    }
    // Skips the work while the display stays put. The initial -1 lies outside the clamped range 0
    // to 1, so the first fit is always carried out.
    if (hudShare == fittedHudShare) return;
    fittedHudShare = hudShare;
    const CameraFit fit = FitBelowHud(tableArea, layoutCameraSize, hudShare);
    camera->orthographicSize = fit.orthographicSize;
    camera->transform().SetPosition({0.0F, fit.y, kCameraZ});
}

void Game6AirHockeyGameplay::UpdateMinigame() { FitCameraBelowHud(); }

Game6AirHockeyPuck* Game6AirHockeyGameplay::PuckOf() const {
    return ball != nullptr ? ball->GetComponent<Game6AirHockeyPuck>() : nullptr;
}

void Game6AirHockeyGameplay::StartMinigame() {
    // The routine waits on its own, so the setup below is done long before the puck appears.
    StartRoutine(ServeAfterDelay());
    if (!LaunchOptions::Current().autoplay || player == nullptr) return;
    // The component is added first and wired afterwards; its Update does nothing while the paddle
    // or the puck is null.
    auto& autoplay = player->gameObject().AddComponent<Game6AirHockeyAutoplay>();
    autoplay.paddle = player;
    autoplay.puck = ball != nullptr ? ball->GetComponent<Rigidbody2D>() : nullptr;
    autoplay.centreLineY = Boundary::FromHolder(puckBoundaryHolder).Down;
    // Read while the paddle still stands at its start point, which becomes the line to guard.
    autoplay.homeY = player->transform().position().y;
}

Routine Game6AirHockeyGameplay::ServeAfterDelay() {
    co_await WaitSeconds(kServeDelaySeconds);
    Game6AirHockeyAudioManager::Get().PlayStartSound();
    if (ball != nullptr) ball->SetActive(true);
}

// The name says whose goal was entered, so the point goes to the other side. The child's face
// reacts to both cases, and a name that matches neither changes no score.
void Game6AirHockeyGameplay::UpdateScore(const std::string& name) {
    if (name == Game6AirHockeyPuck::kGoalPostPlayer) {
        ++scoreEnemy;
        if (player != nullptr) player->StartRoutine(player->ChangeFaceGoalRoutine(false));
    } else if (name == Game6AirHockeyPuck::kGoalPostEnemy) {
        ++scorePlayer;
        if (player != nullptr) player->StartRoutine(player->ChangeFaceGoalRoutine(true));
    }
    if (scoreTextPlayer != nullptr) scoreTextPlayer->text = fmt::format("{0} / 9", scorePlayer);
    if (scoreTextEnemy != nullptr) scoreTextEnemy->text = fmt::format("{0} / 9", scoreEnemy);
    // Nine or more, once: a goal after the ninth must not start a second end.
    if (!matchOver && (scorePlayer >= kGoalsToWin || scoreEnemy >= kGoalsToWin)) {
        matchOver = true;
        StartRoutine(MatchFinished(scorePlayer >= kGoalsToWin));
    }
}

Routine Game6AirHockeyGameplay::MatchFinished(bool playerWon) {
    // Disabling the child's paddle also tells the automatic player to lift its finger.
    if (player != nullptr) player->SetEnabled(false);
    if (aiPlayer != nullptr) aiPlayer->SetEnabled(false);
    // The puck is told before its object is switched off, and both happen before the first wait,
    // so it is gone during the pause ahead of the panel.
    if (Game6AirHockeyPuck* puck = PuckOf()) puck->MatchFinished();
    if (ball != nullptr) ball->SetActive(false);
    co_await WaitSeconds(kEndPanelDelaySeconds);
    if (endPanel != nullptr) endPanel->SetActive(true);
    Text* secondLine = EndCardText(MinigameFrameSettings::kSecondLineIndex);
    // No wait separates this from showing the panel, so the second line can be filled in while
    // hidden and revealed at the end.
    if (secondLine != nullptr) secondLine->gameObject().SetActive(false);
    Text* headline = Headline();
    // The child's goals are recorded whatever the outcome, so a match lost 4 to 9 is stored as
    // LOST with 4.
    RecordEnd(PlayStats::eMinigame::AIRHOCKEY,
              playerWon ? PlayStats::eOutcome::WON : PlayStats::eOutcome::LOST, scorePlayer);
    if (playerWon) {
        SoundManager::Get().PlayCameraSlideSound();
        SetStarParameter("3star");
        if (headline != nullptr) headline->text = _("You WON!");
        if (secondLine != nullptr) secondLine->text = _("Try Different Field");
        StartRoutine(ThreeStar());
        // The stars run as a separate routine, so this wait overlaps them. Counted from the last
        // goal, the second line appears after 3 + 4.5 = 7.5 seconds for a win and 3 + 4 = 7 for a
        // loss.
        co_await WaitSeconds(kWinSecondLineSeconds);
    } else {
        PlayEndPanelComingLoseSound();
        SetStarParameter("1star");
        if (headline != nullptr) headline->text = _("You Lose");
        if (secondLine != nullptr) secondLine->text = _("Try Again");
        StartRoutine(OneStar());
        co_await WaitSeconds(kLoseSecondLineSeconds);
    }
    if (secondLine != nullptr) secondLine->gameObject().SetActive(true);
}

// Leaving from the pause menu gives the puck the same call as a finished match, but no result is
// recorded here.
void Game6AirHockeyGameplay::OnLeavingFromPause() {
    if (Game6AirHockeyPuck* puck = PuckOf()) puck->MatchFinished();
}

// Overrides the frame's hook with this scene's own clip; MatchFinished uses it for a lost match
// too.
void Game6AirHockeyGameplay::PlayEndPanelComingLoseSound() {
    Game6AirHockeyAudioManager::Get().PlayEndPanelComingLoseSound();
}

std::vector<HandLesson> Game6AirHockeyGameplay::HowToPlayLessons() {
    // The child's paddle, pushed up towards the computer's goal.
    return {{eHandGesture::DRAG,
             [this]() -> std::optional<Rect> {
                 // Evaluated when the lesson asks for it, so the box follows the paddle's current
                 // place; without a paddle there is no box. The drag length below scales with the
                 // screen: 120 for a height of 1000.
                 return player != nullptr ? HowToPlayHand::WorldBoxOf(&player->gameObject()) : std::nullopt;
             },
             {0.0F, static_cast<float>(Screen::Height()) * 0.12F}}};
}
