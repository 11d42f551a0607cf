/*
 * Runs one planet from its creation to its removal. A planet makes its successor from the
 * template, then decorates it or turns it into the last one with the princess; OnStart afterwards
 * sets size and spin from what was switched on. While a caged enemy is active, StartTimer runs a
 * countdown that either stops when the player jumps off or ends by freeing the enemy. The planets
 * share one countdown display, and children are found by fixed index, so their order in the
 * template matters.
 */
#include "game/minigames/planets/Game3PlanetsPlanet.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/planets/Game3PlanetsPlayer.h"
#include "game/minigames/planets/Game3PlanetsSoundManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ClassWide<GameObject*> Game3PlanetsPlanet::timer = nullptr;

namespace {
constexpr float kSmallestScale = 0.75F;
constexpr float kRiseMin = -1.0F;
constexpr float kRiseMax = 2.0F;
constexpr int kCoinsMin = 2;
constexpr int kCoinsMaxExclusive = 8;
constexpr Vector3 kRingCoinScale{0.9F, 0.9F, 1.0F};
constexpr Vector3 kLineCoinScale{0.8F, 0.8F, 1.0F};
// About 0.42, 0.51 and 0.61 of the way, so the coins sit close together around the middle of the
// gap.
constexpr float kLineCoinFractions[] = {1.0F / 2.4F, 1.0F / 1.95F, 1.0F / 1.65F};
// The cage flies off, the freed enemy grows and shows its effect.
constexpr Vector3 kCageFirstStop{1.0F, 1.0F, 0.0F};
constexpr Vector3 kCageLastStop{3.0F, -5.0F, 0.0F};
constexpr Vector3 kEnemyFreedScale{0.35F, 0.35F, 1.0F};
constexpr float kEnemyGrowDelay = 2.0F;
constexpr float kEnemyEffectDelay = 2.0F;

// Gives null for a missing parent or an index past the last child, so lookups can be chained
// without checks in between. The index must not be negative.
GameObject* ChildAt(GameObject* parent, int index) {
    return parent != nullptr && index < parent->childCount() ? &parent->GetChild(index) : nullptr;
}
}  // namespace

void Game3PlanetsPlanet::OnCreate() {
    SpriteRenderer* picture = gameObject().GetComponent<SpriteRenderer>();
    if (picture != nullptr && !planetSprites.empty()) {
        picture->sprite =
            planetSprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(planetSprites.size())))];
    }
    circle = gameObject().GetComponent<CircleCollider2D>();
    radius = circle != nullptr ? circle->radius() : 0.0F;
    enemyHolder = ChildAt(&gameObject(), kEnemyHolderIndex);
    // The picture is chosen even while the holder is inactive, so it is ready if NewPlanetStuff
    // switches the enemy on.
    if (!enemySprites.empty()) {
        randomEnemy = Random::Range(0, static_cast<int>(enemySprites.size()));
        GameObject* enemy = ChildAt(enemyHolder, 0);
        SpriteRenderer* enemyPicture = enemy != nullptr ? enemy->GetComponent<SpriteRenderer>() : nullptr;
        if (enemyPicture != nullptr)
            enemyPicture->sprite = enemySprites[static_cast<std::size_t>(randomEnemy)];
    }
    starHolder = ChildAt(&gameObject(), kStarHolderIndex);
    // The draw is 0 to 99, so 51 of 100 planets get this direction.
    if (Random::Range(0, 100) <= 50) rotateSpeed = -2.0F;
    // The first planet to get here looks the display up; later ones reuse the pointer.
    if (timer == nullptr) {
        timer = GameObject::FindWithTag("Player");
        if (timer == nullptr) Log::Error("Countdown display (tag Player) not found");
    }
}

// Depends on the enemy, princess and name that the generating planet sets after instantiating this
// one, so these choices cannot move into OnCreate.
void Game3PlanetsPlanet::OnStart() {
    const GameObject* princess = ChildAt(&gameObject(), kPrincessIndex);
    // Planets with an enemy or the princess keep their full size.
    if (!IsEnemyActive() && (princess == nullptr || !princess->activeSelf())) {
        const float factor = Random::Range(kSmallestScale, 1.0F);
        transform().SetLocalScale({factor, factor, 1.0F});
    }
    if (gameObject().name() == kLastPlanetName) rotateSpeed = 2.0F;
}

// The sign of the speed: -2 gives -1 and 2 gives 1. The speed must not be zero.
float Game3PlanetsPlanet::RotateDir() const { return rotateSpeed / std::fabs(rotateSpeed); }

bool Game3PlanetsPlanet::IsEnemyActive() const { return enemyHolder != nullptr && enemyHolder->activeSelf(); }

// Stays true after the time has run out, until the routine has also played the enemy's effect.
bool Game3PlanetsPlanet::IsCountingDown() const { return RoutineScheduler::IsRunning(cageRoutine); }

float Game3PlanetsPlanet::SurfaceRadius() const {
    const Vector3 scale = transform().lossyScale();
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

// Measured from this planet's position, with -1 to 2 units added to the height so the path is
// uneven.
GameObject* Game3PlanetsPlanet::MakePlanetAhead() {
    if (!planetTemplate) {
        Log::Error("Planet template not set");
        return nullptr;
    }
    const float rise = Random::Range(kRiseMin, kRiseMax);
    const Vector3 position =
        transform().position() + Vector3(distanceBetweenPlanets.x, distanceBetweenPlanets.y + rise, 0.0F);
    return &GameObject::Instantiate(planetTemplate, position, {});
}

// The ring of coins and the decoration belong to the new planet, while the line of coins is laid
// by this one, which knows both ends. Null means nothing usable was made.
Game3PlanetsPlanet* Game3PlanetsPlanet::GenerateNewPlanet() {
    GameObject* made = MakePlanetAhead();
    auto* next = made != nullptr ? made->GetComponent<Game3PlanetsPlanet>() : nullptr;
    if (next == nullptr) return nullptr;
    next->NewPlanetStuff();
    GenerateCoinsAlongLine(made->transform().position());
    return next;
}

Game3PlanetsPlanet* Game3PlanetsPlanet::GenerateLastPlanet() {
    GameObject* made = MakePlanetAhead();
    auto* last = made != nullptr ? made->GetComponent<Game3PlanetsPlanet>() : nullptr;
    if (last == nullptr) return nullptr;
    if (GameObject* princess = ChildAt(made, kPrincessIndex)) princess->SetActive(true);
    // OnStart recognises the last planet by this name and gives it a fixed spin. It gets no coins,
    // decoration or enemy.
    made->SetName(std::string(kLastPlanetName));
    return last;
}

void Game3PlanetsPlanet::NewPlanetStuff() {
    GenerateCoins();
    // One draw decides between the two decorations: 0 to 33 shows the first, 34 to 63 the second,
    // and 64 to 99 neither. The enemy has a draw of its own and can appear with either.
    const int decoration = Random::Range(0, 100);
    if (decoration <= 33) {
        if (GameObject* first = ChildAt(&gameObject(), kFirstDecorationIndex)) first->SetActive(true);
    } else if (decoration <= 63) {
        if (GameObject* second = ChildAt(&gameObject(), kSecondDecorationIndex)) second->SetActive(true);
    }
    if (Random::Range(0, 100) <= 25 && enemyHolder != nullptr) enemyHolder->SetActive(true);
}

// Leaves 51 of 100 planets without a ring; the others get 2 to 7 coins. The first stands straight
// above the centre and the rest follow clockwise: four coins stand at the top, right, bottom and
// left.
void Game3PlanetsPlanet::GenerateCoins() {
    if (Random::Range(0, 100) <= 50 || !starTemplate || starHolder == nullptr) return;
    const int count = Random::Range(kCoinsMin, kCoinsMaxExclusive);
    const Vector3 centre = transform().position();
    const float reach = radius + kCoinHeight;
    for (int i = 0; i < count; ++i) {
        const float theta =
            2.0F * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        const Vector3 at{centre.x + std::sin(theta) * reach, centre.y + std::cos(theta) * reach, centre.z};
        // The holder is a child of the planet, so the ring turns and shrinks along with it.
        GameObject& coin = GameObject::Instantiate(starTemplate, at, {}, starHolder);
        coin.transform().SetLocalScale(kRingCoinScale);
    }
}

void Game3PlanetsPlanet::GenerateCoinsAlongLine(Vector3 targetPos) {
    const Vector3 from = transform().position();
    if (Vector3::Distance(from, targetPos) <= kCoinLineDistance || !starTemplate) return;
    for (const float fraction : kLineCoinFractions) {
        // Made without a parent, so these coins neither turn with this planet nor vanish when it
        // is destroyed.
        GameObject& coin =
            GameObject::Instantiate(starTemplate, Vector3::Lerp(from, targetPos, fraction), {});
        coin.transform().SetLocalScale(kLineCoinScale);
    }
}

// The collider goes at once, so the planet can no longer be hit, while the picture stays until the
// delay is over.
void Game3PlanetsPlanet::DisableCollider() {
    if (circle != nullptr) circle->SetEnabled(false);
    StartRoutine(DestroyPlanet());
}

Routine Game3PlanetsPlanet::DestroyPlanet() {
    co_await WaitSeconds(kDestroyDelaySeconds);
    GameObject::Destroy(gameObject());
}

void Game3PlanetsPlanet::StartTimer() {
    if (!IsEnemyActive()) return;
    // Two countdowns at once would both write to the shared display.
    if (IsCountingDown()) StopRoutine(cageRoutine);
    cageRoutine = StartRoutine(SetupTimer());
}

// The sound is stopped even without a countdown. Stopping the routine also cancels an enemy effect
// that is still waiting to play.
void Game3PlanetsPlanet::PlayerJumpedOff() {
    Game3PlanetsSoundManager::Get().StopTimerSound();
    if (IsCountingDown()) StopRoutine(cageRoutine);
}

// The display shows the share of time left: with a cageTimer of 4 and 1 second left the fill is
// 0.25. Without a display the countdown still runs, just unseen.
Routine Game3PlanetsPlanet::SetupTimer() {
    Game3PlanetsSoundManager::Get().PlayTimerSound();
    SpriteRenderer* fill = nullptr;
    if (timer != nullptr) {
        timer->SetActive(true);
        const Vector3 centre = transform().position();
        // Moves the display over this planet but keeps its own depth.
        timer->transform().SetPosition({centre.x, centre.y, timer->transform().position().z});
        fill = timer->GetComponent<SpriteRenderer>();
        if (fill != nullptr) fill->fillAmount = 1.0F;
    }
    float left = cageTimer;
    while (left > 0.0F) {
        if (fill != nullptr) fill->fillAmount = left / cageTimer;
        co_await NextFrame();
        left -= Time::DeltaTime();
    }
    if (fill != nullptr) fill->fillAmount = 0.0F;
    // The player is expected as a child of the planet at this index. If none is found there, the
    // routine ends and the cage stays shut.
    GameObject* standing = ChildAt(&gameObject(), kPlayerIndex);
    auto* player = standing != nullptr ? standing->GetComponent<Game3PlanetsPlayer>() : nullptr;
    if (player == nullptr) co_return;
    Game3PlanetsSoundManager::Get().StopTimerSound();
    player->TimerExpired();
    Game3PlanetsSoundManager::Get().PlayEnemyCageSound();
    FreeEnemy();
    // As long as the enemy's growth is delayed in FreeEnemy, so the effect comes as the growing
    // begins; change both delays together.
    co_await WaitSeconds(kEnemyEffectDelay);
    Game3PlanetsSoundManager::Get().PlayEnemyEffectSound();
    if (GameObject* effect = ChildAt(enemyHolder, 2)) {
        if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
    }
}

// Expects the enemy as child 0 of the holder and the cage as child 1. The cage takes 0.5 seconds
// to its first stop, rests 0.5 and flies off for 2, while the enemy grows from 2.0 to 2.5 seconds.
void Game3PlanetsPlanet::FreeEnemy() {
    if (GameObject* cage = ChildAt(enemyHolder, 1)) {
        Transform& cageTransform = cage->transform();
        Tween::LocalMove(cageTransform, kCageFirstStop, 0.5F)
            .SetEase(eEase::OUT_BOUNCE)
            .OnComplete([&cageTransform] {
                // Started when the first move completes, because both tweens write the same local
                // position.
                Tween::LocalMove(cageTransform, kCageLastStop, 2.0F).SetEase(eEase::OUT_QUART).SetDelay(0.5F);
            });
        Tween::PunchScale(cageTransform, {0.5F, 0.5F, 1.0F}, 1.0F, 1, 0.0F);
        Tween::ShakeRotation(cageTransform, 0.5F, 90.0F, 10, 90.0F, true);
    }
    if (GameObject* enemy = ChildAt(enemyHolder, 0)) {
        Tween::Scale(enemy->transform(), kEnemyFreedScale, 0.5F).SetDelay(kEnemyGrowDelay).OnStart([] {
            Game3PlanetsSoundManager::Get().PlayEnemyBigSound();
        });
    }
}
