#include "game/maze/HazardForecast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/maze/Bullet.h"
#include "game/maze/EnemyController.h"
#include "game/maze/MazeAutoplay.h"
#include "game/maze/Trap.h"
#include "game/mazerules/MazeRules.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {
constexpr float kFrame = 1.0F / 60.0F;
// The pig rests at its stop for the autoplay's pause before the next swipe; a little more
// keeps it from stopping just ahead of a hazard.
constexpr float kRestAtStop = static_cast<float>(MazeAutoplay::kSwipePause) + 0.3F;
// A dead end has one way out: the pig escapes there only when no hazard can follow for a while.
constexpr float kRestInDeadEnd = 2.5F;
// The level ends a frame and a tenth of a second after the pig touches the goal.
constexpr float kEndDelay = 0.2F;
// Centre distances at which the circles touch (pig 0.3, bat 0.3, projectile 0.15), with room
// for the frames the forecast does not follow exactly.
constexpr float kEnemyReach = 0.6F + 0.3F;
constexpr float kProjectileReach = 0.45F + 0.25F;
// Closer than this to its target, an enemy is on it.
constexpr float kTurnDistance = 0.001F;
// Seconds of waiting in one place after which the forecast turns bold.
constexpr double kPatience = 4.0;
constexpr float kBoldSpread = 0.5F;
// How far ahead a waiting pig looks for hazards coming its way.
constexpr float kStandingLookout = 1.0F;

using MazeRules::CellAt;
using MazeRules::PositionOf;

// Points passed at given times; before the first and after the last the piece stands still.
struct Timeline final {
    std::vector<Vector3> points;
    std::vector<float> times;

    void Add(Vector3 point, float time) {
        points.push_back(point);
        times.push_back(time);
    }
    float End() const { return times.back(); }
    Vector3 At(float time) const {
        if (time <= times.front()) return points.front();
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (time > times[i]) continue;
            const float span = times[i] - times[i - 1];
            const float part = span > 0.0F ? (time - times[i - 1]) / span : 1.0F;
            return points[i - 1] + (points[i] - points[i - 1]) * part;
        }
        return points.back();
    }
};

// A piece moving through the cells at a speed; each turn costs the frame in which it is made.
Timeline Walk(Vector3 start, const std::vector<GridCell>& cells, float speed) {
    Timeline line;
    line.Add(start, 0.0F);
    Vector3 heading;
    for (const GridCell cell : cells) {
        const Vector3 next = PositionOf(cell);
        const Vector3 step = next - line.points.back();
        const float length = step.Length();
        float time = line.End() + length / speed;
        if (line.points.size() > 1 && length > 0.0F && step / length != heading) time += kFrame;
        if (length > 0.0F) heading = step / length;
        line.Add(next, time);
    }
    return line;
}

// Swipe-free distances in cells through the corridors from one cell to every other.
std::unordered_map<int, int> Distances(const SwipeRoute& route, GridCell from) {
    std::unordered_map<int, int> distance{{route.Index(from), 0}};
    std::deque<GridCell> open{from};
    while (!open.empty()) {
        const GridCell cell = open.front();
        open.pop_front();
        for (const WallPosition side : MazeRules::kSides) {
            if (!route.IsOpen(cell, side)) continue;
            const GridCell next = MazeRules::Neighbour(cell, side);
            if (distance.emplace(route.Index(next), distance[route.Index(cell)] + 1).second)
                open.push_back(next);
        }
    }
    return distance;
}

// An enemy's travel to its next stop is known; after its thought there it may go anywhere.
class EnemyForecast final {
public:
    EnemyForecast(const SwipeRoute& route, const EnemyController& enemy)
        : speed(std::max(enemy.speed, 1e-3F)), path(Travel(route, enemy)) {
        const GridCell stop = CellAt(path.points.back());
        if (enemy.isMoving) {
            freeAt = path.End() + enemy.thinkingDelay + kFrame;
        } else {
            const double thought = Time::Now() - enemy.ThinkingSince();
            freeAt = std::max(0.0F, enemy.thinkingDelay - static_cast<float>(thought));
        }
        fromStop = Distances(route, stop);
    }

    // A bold forecast lets a wandering enemy spread at half its speed, as a random walk does
    // on average, instead of at all of it.
    bool Touches(const SwipeRoute& route, Vector3 pig, float time, bool bold) const {
        if (time <= freeAt) return Vector3::Distance(pig, path.At(time)) < kEnemyReach;
        const GridCell nearest = CellAt(pig);
        const auto found = fromStop.find(route.Index(nearest));
        if (found == fromStop.end()) return false;
        // Through the corridors the pig is no nearer than its cell less its way from there.
        const float distance =
            static_cast<float>(found->second) - Vector3::Distance(pig, PositionOf(nearest));
        return distance < (bold ? kBoldSpread : 1.0F) * speed * (time - freeAt) + kEnemyReach;
    }

private:
    Timeline Travel(const SwipeRoute& route, const EnemyController& enemy) const {
        const Vector3 here = enemy.transform().position();
        if (!enemy.isMoving) return Walk(here, {}, speed);
        const GridCell target = CellAt(enemy.targetTilePosition);
        if (enemy.isAtDestination) return Walk(here, {target}, speed);
        const WallPosition side = MazeRules::SideOf(enemy.movementDirection);
        // Standing on its target, it has just turned at a corner and sets off from there.
        if (Vector3::Distance(here, enemy.targetTilePosition) < kTurnDistance) {
            std::vector<GridCell> cells = route.Travel(target, side);
            cells.insert(cells.begin(), target);
            return Walk(here, cells, speed);
        }
        // The same corridor rule as the pig's, from the cell the enemy is leaving.
        const GridCell previous = MazeRules::Neighbour(target, MazeRules::Opposite(side));
        std::vector<GridCell> cells = route.Travel(previous, side);
        if (cells.empty() || !(cells.front() == target)) cells = {target};
        return Walk(here, cells, speed);
    }

    float speed;
    Timeline path;
    float freeAt = 0.0F;
    std::unordered_map<int, int> fromStop;
};

// Where a trap's projectile will be: its flight now, then one flight per shot to come.
class ProjectileForecast final {
public:
    explicit ProjectileForecast(const Trap& trap) {
        if (trap.bullet == nullptr || trap.target == nullptr || trap.bulletSpeed <= 0.0F) return;
        speed = trap.bulletSpeed;
        const Vector3 volcano = trap.transform().position();
        target = trap.target->position();
        const GameObject& projectile = trap.bullet->gameObject();
        if (projectile.activeSelf()) AddFlight(projectile.transform().position(), 0.0F);
        for (float shot = trap.bulletDelayTimer; shot <= trap.timerToDestroy && shot < kHorizon;
             shot += std::max(trap.bulletDelay, kFrame)) {
            AddFlight(volcano, shot);
        }
    }

    bool Touches(Vector3 pig, float time) const {
        for (const Timeline& flight : flights) {
            if (time < flight.times.front() || time > flight.End()) continue;
            if (Vector3::Distance(pig, flight.At(time)) < kProjectileReach) return true;
        }
        return false;
    }

    // Far beyond any swipe's travel.
    static constexpr float kHorizon = 30.0F;

private:
    void AddFlight(Vector3 from, float start) {
        Timeline flight;
        flight.Add(from, start);
        flight.Add(target, start + Vector3::Distance(from, target) / speed);
        flights.push_back(std::move(flight));
    }

    float speed = 0.0F;
    Vector3 target;
    std::vector<Timeline> flights;
};

// Every hazard of the scene as it stands now.
class Hazards final {
public:
    Hazards(const SwipeRoute& maze, bool isBold) : route(maze), bold(isBold) {
        for (const EnemyController* enemy : GameObject::FindObjectsOfType<EnemyController>())
            enemies.emplace_back(route, *enemy);
        for (const Trap* trap : GameObject::FindObjectsOfType<Trap>()) projectiles.emplace_back(*trap);
    }

    // Whether any of them could touch the pig on its way until the given time.
    bool Meet(const Timeline& pig, float until) const {
        for (float time = 0.0F; time <= until; time += kFrame) {
            const Vector3 at = pig.At(time);
            for (const EnemyForecast& enemy : enemies) {
                if (enemy.Touches(route, at, time, bold)) return true;
            }
            for (const ProjectileForecast& projectile : projectiles) {
                if (projectile.Touches(at, time)) return true;
            }
        }
        return false;
    }

    bool MeetSwipe(GridCell from, WallPosition direction, GridCell goal, bool escaping) const {
        std::vector<GridCell> cells = route.Travel(from, direction);
        if (cells.empty()) return true;
        float rest = kRestAtStop;
        if (const auto reached = std::find(cells.begin(), cells.end(), goal); reached != cells.end()) {
            cells.erase(reached + 1, cells.end());
            rest = kEndDelay;
        } else if (escaping && route.OpenDirections(cells.back()).size() == 1) {
            rest = kRestInDeadEnd;
        }
        const Timeline pig = Walk(PositionOf(from), cells, MazeRules::kTravelSpeed);
        return Meet(pig, pig.End() + rest);
    }

    bool MeetStanding(GridCell cell) const {
        return Meet(Walk(PositionOf(cell), {}, 1.0F), kStandingLookout);
    }

private:
    const SwipeRoute& route;
    bool bold;
    std::vector<EnemyForecast> enemies;
    std::vector<ProjectileForecast> projectiles;
};
}  // namespace

std::optional<WallPosition> HazardForecast::ChooseSwipe(const SwipeRoute& route, GridCell goal, GridCell from,
                                                        WallPosition wanted, double waited) {
    const Hazards careful(route, false);
    const Hazards bold(route, true);
    if (!careful.MeetSwipe(from, wanted, goal, false)) return wanted;
    // Running from every bat that might come sends the pig to and fro; it leaves only for one
    // that is likely to, by the safest way it has.
    if (bold.MeetStanding(from)) {
        const std::vector<WallPosition> ways = route.OpenDirections(from);
        for (const Hazards* forecast : {&careful, &bold}) {
            for (const WallPosition side : ways) {
                if (side != wanted && !forecast->MeetSwipe(from, side, goal, true)) return side;
            }
            if (!forecast->MeetSwipe(from, wanted, goal, false)) return wanted;
        }
        return std::nullopt;
    }
    // Bats that may wander anywhere can keep a careful pig waiting for good; after a while it
    // only minds where they are likely to be.
    if (waited > kPatience && !bold.MeetSwipe(from, wanted, goal, false)) return wanted;
    return std::nullopt;
}
