#include "engine/ui/KeyFocus.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {
struct FocusState {
    Selectable* focused = nullptr;
    bool shown = false;
    // Kept by play during the last frame, and so far during this one.
    std::vector<eKey> keptLastFrame;
    std::vector<eKey> keptThisFrame;
};
EngineState<FocusState> focus;

bool Contains(const std::vector<eKey>& keys, eKey key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

Rect ScreenRectOf(Selectable& control) {
    auto* frame = control.gameObject().GetComponent<RectTransform>();
    return frame != nullptr ? frame->ScreenRect() : Rect{};
}

// Where a control lies with its scroll list (if any) scrolled to the top, so that the order
// stays the same however far the list has scrolled.
Rect LaidOutRect(Selectable& control) {
    Rect rect = ScreenRectOf(control);
    ScrollRect* list = EventSystem::FirstAbove<ScrollRect>(&control.gameObject());
    if (list == nullptr || list->content == nullptr) return rect;
    RectTransform* view = list->View();
    if (view == nullptr) return rect;
    const Rect content = list->content->ScreenRect();
    const Rect shown = view->ScreenRect();
    rect.y -= (content.y + content.height) - (shown.y + shown.height);
    return rect;
}

bool OnScreen(Vector2 point) {
    return point.x >= 0.0F && point.y >= 0.0F && point.x < static_cast<float>(Screen::Width()) &&
           point.y < static_cast<float>(Screen::Height());
}

// A control the focus may land on: one a pointer could press at its centre, or one in a scroll
// list whose view a pointer reaches (it is scrolled in when focused). A centre off the screen
// (a panel still to slide in) is out of a pointer's reach, though nothing covers it there.
bool Reachable(Selectable& control) {
    if (!control.TakesPointers() || control.gameObject().GetComponent<RectTransform>() == nullptr)
        return false;
    const Vector2 centre = ScreenRectOf(control).center();
    if (OnScreen(centre) && EventSystem::ControlAt(centre) == &control) return true;
    ScrollRect* list = EventSystem::FirstAbove<ScrollRect>(&control.gameObject());
    if (list == nullptr) return false;
    RectTransform* view = list->View();
    if (view == nullptr) return false;
    const Vector2 viewCentre = view->ScreenRect().center();
    if (!OnScreen(viewCentre)) return false;
    const std::vector<GameObject*> hits = EventSystem::RaycastAll(viewCentre);
    return !hits.empty() && EventSystem::FirstAbove<ScrollRect>(hits.front()) == list;
}

// Top to bottom, then left to right; a control whose centre is within half its height of the
// line's first control shares that line.
std::vector<Selectable*> InReadingOrder() {
    struct Placed {
        Selectable* control;
        Rect rect;
    };
    std::vector<Placed> placed;
    for (Selectable* control : Selectable::Enabled()) {
        if (Reachable(*control)) placed.push_back({control, LaidOutRect(*control)});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.center().y > b.rect.center().y; });
    std::vector<Selectable*> controls;
    controls.reserve(placed.size());
    for (std::size_t start = 0; start < placed.size();) {
        const float lineY = placed[start].rect.center().y;
        std::size_t end = start + 1;
        while (end < placed.size() && lineY - placed[end].rect.center().y <=
                                          std::min(placed[start].rect.height, placed[end].rect.height) * 0.5F)
            ++end;
        std::stable_sort(
            placed.begin() + static_cast<long>(start), placed.begin() + static_cast<long>(end),
            [](const Placed& a, const Placed& b) { return a.rect.center().x < b.rect.center().x; });
        for (std::size_t i = start; i < end; ++i) controls.push_back(placed[i].control);
        start = end;
    }
    return controls;
}

// The nearest control whose centre lies the arrow's way, weighing the sideways distance more,
// so that a grid moves along its rows and columns.
Selectable* Towards(const std::vector<Selectable*>& controls, Selectable& from, Vector2 way) {
    const Vector2 start = LaidOutRect(from).center();
    Selectable* best = nullptr;
    float bestScore = 0.0F;
    for (Selectable* control : controls) {
        if (control == &from) continue;
        const Vector2 delta = LaidOutRect(*control).center() - start;
        const float along = delta.x * way.x + delta.y * way.y;
        if (along <= 1.0F) continue;
        const float sideways = std::fabs(delta.x * way.y - delta.y * way.x);
        const float score = along + sideways * 2.0F;
        if (best == nullptr || score < bestScore) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

// The item of the list that holds the control, so that a row's label scrolls in with its button;
// the control itself when it is not inside the list's content.
GameObject& ListItemOf(Selectable& control, ScrollRect& list) {
    GameObject* content = list.content != nullptr ? &list.content->gameObject() : nullptr;
    for (GameObject* level = &control.gameObject(); level != nullptr; level = level->parent()) {
        if (level->parent() == content && content != nullptr) return *level;
    }
    return control.gameObject();
}

Selectable* Step(const std::vector<Selectable*>& controls, Selectable* from, int by) {
    const auto at = std::find(controls.begin(), controls.end(), from);
    if (at == controls.end()) return by > 0 ? controls.front() : controls.back();
    const auto count = static_cast<long>(controls.size());
    const long index = ((at - controls.begin()) + by + count) % count;
    return controls[static_cast<std::size_t>(index)];
}

void MoveTo(Selectable* control) {
    focus->focused = control;
    if (control == nullptr) return;
    if (Log::Tracing()) Log::Trace("focus " + control->gameObject().name());
    if (ScrollRect* list = EventSystem::FirstAbove<ScrollRect>(&control->gameObject())) {
        if (auto* frame = ListItemOf(*control, *list).GetComponent<RectTransform>())
            list->ScrollIntoView(*frame);
    }
}
}  // namespace

void KeyFocus::KeepForPlay(std::initializer_list<eKey> keys) {
    for (const eKey key : keys) {
        if (!Contains(focus->keptThisFrame, key)) focus->keptThisFrame.push_back(key);
    }
}

Selectable* KeyFocus::Focused() { return focus->shown ? focus->focused : nullptr; }

bool KeyFocus::RingShown() { return focus->shown && focus->focused != nullptr; }

void KeyFocus::Forget(const Selectable& control) {
    if (focus->focused == &control) focus->focused = nullptr;
}

void KeyFocus::ProcessInput() {
    // Play's keys of the last frame hold for this one; what it keeps now counts for the next.
    focus->keptLastFrame.swap(focus->keptThisFrame);
    focus->keptThisFrame.clear();
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (Input::GetTouch(i).phase == eTouchPhase::BEGAN) focus->shown = false;
    }
    const auto pressed = [](eKey key) {
        return Input::GetKeyDown(key) && !Contains(focus->keptLastFrame, key);
    };
    struct Move {
        eKey key;
        Vector2 way;
        int orderStep;
    };
    static constexpr std::array<Move, 6> kMoves = {{{eKey::TAB, {}, 1},
                                                    {eKey::SHIFT_TAB, {}, -1},
                                                    {eKey::UP, {0.0F, 1.0F}, -1},
                                                    {eKey::DOWN, {0.0F, -1.0F}, 1},
                                                    {eKey::LEFT, {-1.0F, 0.0F}, -1},
                                                    {eKey::RIGHT, {1.0F, 0.0F}, 1}}};
    const Move* move = nullptr;
    for (const Move& candidate : kMoves) {
        if (pressed(candidate.key)) move = &candidate;
    }
    const bool press = pressed(eKey::ENTER) || pressed(eKey::SPACE);
    if (move == nullptr && !press) return;

    const std::vector<Selectable*> controls = InReadingOrder();
    if (controls.empty()) {
        focus->focused = nullptr;
        Log::Trace("focus none");
        return;
    }
    const bool stillThere = std::find(controls.begin(), controls.end(), focus->focused) != controls.end();
    // The first key only shows where the focus is (the first control on a new screen).
    if (!focus->shown || !stillThere) {
        focus->shown = true;
        MoveTo(stillThere ? focus->focused : controls.front());
        return;
    }
    if (press) {
        Selectable* control = focus->focused;
        control->Click();
        return;
    }
    Selectable* next = nullptr;
    if (move->way.x != 0.0F || move->way.y != 0.0F) next = Towards(controls, *focus->focused, move->way);
    MoveTo(next != nullptr ? next : Step(controls, focus->focused, move->orderStep));
}

void KeyFocus::PaintRing() {
    Selectable* control = Focused();
    if (control == nullptr || !control->IsInteractable()) return;
    const Rect around = ScreenRectOf(*control);
    // A margin outside the control, and corners that keep their size on any shape.
    const float unit = static_cast<float>(std::min(Screen::Width(), Screen::Height())) / 540.0F;
    const float margin = 10.0F * unit;
    const Rect ring{around.x - margin, around.y - margin, around.width + 2.0F * margin,
                    around.height + 2.0F * margin};
    const float corner = std::min({ring.width * 0.5F, ring.height * 0.5F, 30.0F * unit});
    if (corner <= 0.0F) return;
    const SpriteTexture* picture = SpriteLibrary::Texture(kRingSprite, corner * 3.0F);
    if (picture == nullptr) return;
    const int third = picture->width / 3;
    const std::array<int, 4> fromX = {0, third, picture->width - third, picture->width};
    const std::array<int, 4> fromY = {0, third, picture->height - third, picture->height};
    const std::array<float, 4> toX = {ring.x, ring.x + corner, ring.x + ring.width - corner,
                                      ring.x + ring.width};
    // Texture rows run down from the top; the screen's up from the bottom.
    const std::array<float, 4> toY = {ring.y + ring.height, ring.y + ring.height - corner, ring.y + corner,
                                      ring.y};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;
            const TextureRegion region{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                                       fromY[row + 1] - fromY[row]};
            const Quad quad{{toX[column], toY[row + 1]},
                            {toX[column + 1] - toX[column], 0.0F},
                            {0.0F, toY[row] - toY[row + 1]}};
            if (region.width > 0 && region.height > 0 && quad.axisX.x > 0.0F && quad.axisY.y > 0.0F)
                Graphics::DrawTexture(picture->texture, region, quad, Color::White());
        }
    }
}
