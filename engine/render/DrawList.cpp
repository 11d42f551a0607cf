/*
 * Records a frame's drawing commands and replays them with as little pixel work as it can. Replay
 * narrows each command to what it may touch and notes large opaque rectangles, the covers, that
 * hide what was drawn before them. It then compares the list with the previous frame's and draws
 * the whole frame, the changed rectangles or nothing. What is drawn goes around the covers,
 * through BlendInMemory where that takes the command and through SDL otherwise. Commands refer to
 * the shared vertex and index arrays by offset, so the arrays and the commands must be swapped and
 * emptied together.
 */
#include "engine/render/DrawList.h"

#include "engine/render/FrameBlend.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace {
// Only large opaque rectangles are worth testing the frame's other commands against.
constexpr double kSmallestCoverShare = 1.0 / 64.0;

// Rectangles that lie apart give a width or height of 0 and not a negative one, so AreaOf of the
// result can be tested against 0.
SDL_FRect Intersect(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

bool Contains(const SDL_FRect& outer, const SDL_FRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Exact comparison is meant here: DrawAll asks with it whether Uncovered gave the bounds back
// untouched.
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

double AreaOf(const SDL_FRect& rect) { return static_cast<double>(rect.w) * static_cast<double>(rect.h); }

bool Whole(float value) { return std::floor(value) == value; }

// The whole pixels a rectangle surely paints. The renderer rounds a rectangle off whole
// pixels on its own terms, so one more pixel is given up on each side of such a one.
SDL_FRect WholePixelsInside(const SDL_FRect& rect) {
    // One fraction costs the margin on all four sides. x 10.5 with width 20 gives 11 + 1 = 12 to
    // 30 - 1 = 29, while whole numbers, x 10 with width 20, keep 10 to 30.
    const float margin = Whole(rect.x) && Whole(rect.y) && Whole(rect.w) && Whole(rect.h) ? 0.0F : 1.0F;
    const float left = std::ceil(rect.x) + margin;
    const float top = std::ceil(rect.y) + margin;
    const float right = std::floor(rect.x + rect.w) - margin;
    const float bottom = std::floor(rect.y + rect.h) - margin;
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

SDL_FRect BoundsOf(std::span<const SDL_Vertex> vertices) {
    // Needs at least one vertex; Triangles turns an empty list away before it calls this.
    float left = vertices.front().position.x;
    float right = left;
    float top = vertices.front().position.y;
    float bottom = top;
    for (const SDL_Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    return {left, top, right - left, bottom - top};
}

// The triangles' own area as a share of their bounding box, to count the pixels they write.
double FilledShare(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const SDL_FRect& box) {
    const double boxArea = AreaOf(box);
    // A box without area would divide by zero. The share 0 also makes the drawing methods skip the
    // command.
    if (boxArea <= 0.0) return 0.0;
    auto at = [&](std::size_t i) {
        // Without indices the vertices are taken in order, three to a triangle, as
        // SDL_RenderGeometry does.
        return vertices[indices.empty() ? i : static_cast<std::size_t>(indices[i])].position;
    };
    const std::size_t corners = indices.empty() ? vertices.size() : indices.size();
    double area = 0.0;
    for (std::size_t i = 0; i + 2 < corners; i += 3) {
        const SDL_FPoint a = at(i);
        const SDL_FPoint b = at(i + 1);
        const SDL_FPoint c = at(i + 2);
        // Half the cross product of two edges is the triangle's area; fabs makes the winding
        // irrelevant.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    // Overlapping triangles can add up to more than their box, so the share stops at 1.
    return std::min(1.0, area / boxArea);
}

// The largest rectangle about the picture's centre whose pixels are all opaque, found row by
// row: each row's opaque run through the centre column, rows taken outward from the centre
// while the rectangle they allow grows. A rounded panel's middle, say; empty when the centre
// shows through.
SDL_Rect OpaqueMiddleOf(const std::uint8_t* pixels, int pitch, int width, int height) {
    const int centreX = width / 2;
    // Left 1 and right 0 mark a row whose centre is not opaque. Joined with another row, its run
    // ends before it starts, so areaWith gives 0 and the rectangle cannot grow across it.
    std::vector<int> lefts(static_cast<std::size_t>(height), 1);
    std::vector<int> rights(static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may be more than four times the width, so the row is found in
        // bytes before it is read as pixels.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
        // In ARGB8888 the alpha is the top byte of the 32-bit pixel; 0xFF alone counts as opaque.
        const auto opaque = [row](int x) { return (row[x] >> 24U) == 0xFFU; };
        if (!opaque(centreX)) continue;
        int left = centreX;
        while (left > 0 && opaque(left - 1)) --left;
        int right = centreX;
        while (right + 1 < width && opaque(right + 1)) ++right;
        lefts[static_cast<std::size_t>(y)] = left;
        rights[static_cast<std::size_t>(y)] = right;
    }
    int top = height / 2;
    int bottom = top;
    int left = lefts[static_cast<std::size_t>(top)];
    int right = rights[static_cast<std::size_t>(top)];
    // The rectangle has to start from the centre row; if that row is see-through in the middle
    // there is nothing to grow.
    if (right < left) return {};
    // The area if one more row joined: the width shrinks to the columns both have, while the
    // height grows by one.
    const auto areaWith = [&](int row, int newTop, int newBottom) {
        const int l = std::max(left, lefts[static_cast<std::size_t>(row)]);
        const int r = std::min(right, rights[static_cast<std::size_t>(row)]);
        return r < l ? 0L : static_cast<long>(r - l + 1) * (newBottom - newTop + 1);
    };
    for (;;) {
        const long now = static_cast<long>(right - left + 1) * (bottom - top + 1);
        const long up = top > 0 ? areaWith(top - 1, top - 1, bottom) : 0L;
        const long down = bottom + 1 < height ? areaWith(bottom + 1, top, bottom + 1) : 0L;
        // Growth goes on while the better neighbour keeps at least the present area. At 10 by 4, a
        // next row that allows 8 columns gives 8 * 5 = 40 and is taken; one that allows 7 gives 35
        // and ends the search. At the picture's top and bottom both areas are 0, so the loop ends
        // there at the latest.
        if (std::max(up, down) < now) break;
        const int row = up >= down ? --top : ++bottom;
        left = std::max(left, lefts[static_cast<std::size_t>(row)]);
        right = std::min(right, rights[static_cast<std::size_t>(row)]);
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// Splits a part around the rectangle a cover surely paints: the bands above and below it
// and the pieces beside it.
void SplitAround(const SDL_FRect& part, const SDL_FRect& hole, std::vector<SDL_FRect>& into) {
    // The hole must lie inside the part; Uncovered passes their intersection. The bands take the
    // full width and the side pieces just the hole's height, so no two pieces overlap and no pixel
    // is blended twice. A 100 by 100 part with a 40 by 50 hole at (20, 30) gives bands 30 and 20
    // high and sides 20 and 40 wide. A hole as large as the part gives nothing.
    const float right = part.x + part.w;
    const float bottom = part.y + part.h;
    const float holeRight = hole.x + hole.w;
    const float holeBottom = hole.y + hole.h;
    if (hole.y > part.y) into.push_back({part.x, part.y, part.w, hole.y - part.y});
    if (holeBottom < bottom) into.push_back({part.x, holeBottom, part.w, bottom - holeBottom});
    if (hole.x > part.x) into.push_back({part.x, hole.y, hole.x - part.x, hole.h});
    if (holeRight < right) into.push_back({holeRight, hole.y, right - holeRight, hole.h});
}

// These settings stay on the texture after the draw, so they are set again before each use of it.
void Tint(SDL_Texture* texture, SDL_Color tint, bool blended) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}
}  // namespace

DrawList::Command& DrawList::Add(eKind kind, SDL_FRect bounds) {
    // The returned reference holds until the next command is added, since the vector may then move
    // its elements.
    Command& command = commands.emplace_back();
    command.kind = kind;
    command.clipped = clipped;
    command.clip = clip;
    command.bounds = bounds;
    // Until Replay this is the share of the bounds that gets painted, 1 for a full rectangle;
    // Replay turns it into a number of pixels.
    command.area = 1.0;
    return command;
}

void DrawList::Clear(SDL_Color color) {
    // A clear paints the whole target, whatever the clip.
    Command& command = Add(eKind::CLEAR, {});
    command.color = color;
    command.clipped = false;
}

void DrawList::SetClip(const SDL_Rect* newClip) {
    // The old rectangle stays in place when clipping is switched off; it counts for nothing while
    // the flag is false.
    clipped = newClip != nullptr;
    if (newClip != nullptr) clip = *newClip;
}

void DrawList::Fill(const SDL_FRect& target, SDL_Color color) {
    Command& command = Add(eKind::FILL, target);
    command.target = target;
    command.color = color;
    // A fill with full alpha replaces what is below it, which lets Replay use it as a cover.
    command.blended = color.a != 255;
}

DrawList::Command& DrawList::AddCopy(eKind kind, SDL_Texture* texture, const SDL_Rect& source,
                                     const SDL_FRect& target, SDL_Color tint, bool blended,
                                     const SDL_FRect& bounds) {
    Command& command = Add(kind, bounds);
    command.texture = texture;
    // The id tells a new texture from an earlier one that had the same address. SameAsBefore
    // compares it, and OpaqueMiddle keeps its findings under it.
    command.textureId = Graphics::TextureId(texture);
    command.source = source;
    command.target = target;
    command.color = tint;
    command.blended = blended;
    return command;
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, SDL_Color tint,
                    bool blended, SDL_RendererFlip mirror) {
    AddCopy(eKind::COPY, texture, source, target, tint, blended, target).flip = mirror;
}

void DrawList::CopyTurned(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle,
                          SDL_RendererFlip flip, SDL_Color tint, bool blended, const SDL_FRect& bounds) {
    // A turned picture can reach outside its target, so the caller supplies the bounds. Bounds
    // that are too small would let a cover hide visible pixels, or leave changed ones out of the
    // redraw.
    Command& command = AddCopy(eKind::COPY_TURNED, texture, source, target, tint, blended, bounds);
    command.angle = angle;
    command.flip = flip;
}

void DrawList::Triangles(SDL_Texture* texture, SDL_Color tint, std::span<const SDL_Vertex> newVertices,
                         std::span<const int> newIndices) {
    // BoundsOf reads the first vertex, so an empty list has to stop here.
    if (newVertices.empty()) return;
    const SDL_FRect box = BoundsOf(newVertices);
    Command& command = Add(eKind::TRIANGLES, box);
    command.texture = texture;
    command.textureId = Graphics::TextureId(texture);
    command.color = tint;
    // Triangles are marked as blended whatever their colours, and so they are not used as covers.
    command.blended = true;
    command.area = FilledShare(newVertices, newIndices, box);
    // Offsets are stored, not pointers, because the arrays move as they grow. The indices are kept
    // as given, counted from the command's own first vertex.
    command.firstVertex = vertices.size();
    command.vertexCount = newVertices.size();
    command.firstIndex = indices.size();
    command.indexCount = newIndices.size();
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    indices.insert(indices.end(), newIndices.begin(), newIndices.end());
}

bool DrawList::Hidden(std::size_t index, const std::vector<std::size_t>& covers) const {
    // A cover hides what was recorded before it, so its index must be higher. One cover has to
    // contain the bounds by itself; covers that hide a command together are dealt with by the
    // splitting in Uncovered.
    const SDL_FRect& bounds = commands[index].bounds;
    return std::any_of(covers.begin(), covers.end(), [&](std::size_t cover) {
        return cover > index && Contains(commands[cover].cover, bounds);
    });
}

// Tells whether drawing through a smaller clip gives the same pixels there as drawing the whole.
// If not, splitting the command could leave visible seams.
bool DrawList::ExactWhenClipped(const Command& command) const {
    if (command.kind == eKind::CLEAR || command.kind == eKind::FILL) return true;
    const SDL_FRect& target = command.target;
    // At its own size and on whole pixels, one picture pixel lands on one target pixel, so nothing
    // is resampled and a clip cannot change the outcome.
    const bool ownSize = command.kind == eKind::COPY && Whole(target.x) && Whole(target.y) &&
                         target.w == static_cast<float>(command.source.w) &&
                         target.h == static_cast<float>(command.source.h);
    // A mirrored copy is read backwards in memory; SDL mirrors through surfaces of its own.
    return ownSize && (command.flip == SDL_FLIP_NONE || inMemory);
}

std::vector<SDL_FRect> DrawList::Uncovered(std::size_t index, const std::vector<std::size_t>& covers,
                                           const SDL_FRect& within) const {
    // Parts are split only around a cover that hides a good deal of them, and into a few.
    constexpr double kSmallestHole = 64.0 * 64.0;
    // Each part becomes a draw of its own, so beyond this number the splitting would cost more
    // calls than it is allowed to.
    constexpr std::size_t kMostParts = 12;
    const Command& command = commands[index];
    const SDL_FRect start = Intersect(command.bounds, within);
    if (AreaOf(start) <= 0.0 || Hidden(index, covers)) return {};
    std::vector<SDL_FRect> parts{start};
    // A command that cannot be cut is drawn in one piece, even where covers hide some of it; the
    // covers are drawn later and paint over it.
    if (!ExactWhenClipped(command)) return parts;
    std::vector<SDL_FRect> next;
    for (const std::size_t cover : covers) {
        if (cover <= index) continue;
        const SDL_FRect& painted = commands[cover].cover;
        next.clear();
        for (const SDL_FRect& part : parts) {
            const SDL_FRect hole = Intersect(part, painted);
            // A cover that hides less than 64 * 64 = 4096 pixels of a part leaves it whole, so a
            // 60 by 60 overlap causes no split. A part that is hidden entirely goes on to the
            // split whatever its size, and vanishes there.
            if (AreaOf(hole) < kSmallestHole && !Contains(painted, part)) {
                next.push_back(part);
            } else if (AreaOf(hole) > 0.0) {
                SplitAround(part, hole, next);
            }
        }
        // The split that made too many parts is dropped, and the parts from before this cover are
        // used. They paint more than is needed, but the cover still comes after them.
        if (next.size() > kMostParts) break;
        parts.swap(next);
        if (parts.empty()) break;
    }
    return parts;
}

SDL_FRect DrawList::OpaqueMiddle(const Command& command) {
    // Worth finding for large pictures alone, each once.
    constexpr int kSmallestSide = 128;
    constexpr std::size_t kMostKept = 1024;
    // A fade, meaning a tint alpha below 255, would make opaque pixels translucent. The copy must
    // also be exact when clipped, as the middle is mapped to the target pixel for pixel.
    if (command.kind != eKind::COPY || command.textureId == 0 || command.color.a != 255 ||
        command.source.w < kSmallestSide || command.source.h < kSmallestSide || !ExactWhenClipped(command)) {
        return {};
    }
    auto found = middles.find(command.textureId);
    if (found == middles.end()) {
        Uint32 format = 0;
        int access = 0;
        int width = 0;
        int height = 0;
        // Stays empty when the texture cannot be read. The empty result is stored as well, so such
        // a texture is not queried for each frame.
        SDL_Rect middle{};
        void* pixels = nullptr;
        int pitch = 0;
        // OpaqueMiddleOf reads ARGB8888 pixels, and SDL locks streaming textures alone. The result
        // is kept by id and SameAsBefore compares ids too, so both take the pixels behind one id
        // as unchanging.
        if (SDL_QueryTexture(command.texture, &format, &access, &width, &height) == 0 &&
            format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING &&
            SDL_LockTexture(command.texture, nullptr, &pixels, &pitch) == 0) {
            middle = OpaqueMiddleOf(static_cast<const std::uint8_t*>(pixels), pitch, width, height);
            SDL_UnlockTexture(command.texture);
        }
        // Ids are never reused, so that what is forgotten is at worst found again.
        if (middles.size() >= kMostKept) middles.clear();
        found = middles.emplace(command.textureId, middle).first;
    }
    SDL_Rect inSource{};
    // The middle was found in the whole texture, while the command may draw a piece of it; the
    // part they share is what counts.
    if (SDL_IntersectRect(&found->second, &command.source, &inSource) == SDL_FALSE) return {};
    const SDL_Rect& source = command.source;
    // A mirrored picture is measured from its far side. For a source 200 wide with a middle 100
    // wide at x 20, the middle starts 20 into the target, or 200 - 20 - 100 = 80 when mirrored.
    const float x = (command.flip & SDL_FLIP_HORIZONTAL) != 0
                        ? command.target.x + static_cast<float>(source.x + source.w - inSource.x - inSource.w)
                        : command.target.x + static_cast<float>(inSource.x - source.x);
    const float y = (command.flip & SDL_FLIP_VERTICAL) != 0
                        ? command.target.y + static_cast<float>(source.y + source.h - inSource.y - inSource.h)
                        : command.target.y + static_cast<float>(inSource.y - source.y);
    return {x, y, static_cast<float>(inSource.w), static_cast<float>(inSource.h)};
}

PixelCount DrawList::Replay(SDL_Renderer* renderer, int width, int height, SDL_Surface* frame) {
    // Set before anything else, because ExactWhenClipped, and through it the covers, depends on
    // it.
    inMemory = frame != nullptr;
    const SDL_FRect whole{0.0F, 0.0F, static_cast<float>(width), static_cast<float>(height)};
    // Each command's bounds become what it may touch on the target; large opaque ones also
    // note the rectangle they surely paint.
    std::vector<std::size_t> covers;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        Command& command = commands[i];
        SDL_FRect visible = command.kind == eKind::CLEAR ? whole : Intersect(command.bounds, whole);
        if (command.clipped) {
            visible =
                Intersect(visible, {static_cast<float>(command.clip.x), static_cast<float>(command.clip.y),
                                    static_cast<float>(command.clip.w), static_cast<float>(command.clip.h)});
        }
        // From here on the bounds are what the command can touch on the target. They stay with it
        // into the next frame, where Differences marks them as the old drawing's place.
        command.bounds = visible;
        // The share becomes a number of pixels: triangles that fill half of a visible 200 by 100
        // box count as 10000.
        command.area *= AreaOf(visible);
        const bool opaque =
            !command.blended && command.kind != eKind::COPY_TURNED && command.kind != eKind::TRIANGLES;
        // A picture with transparent edges still paints every pixel of its opaque middle.
        const SDL_FRect painted = opaque ? visible : Intersect(OpaqueMiddle(command), visible);
        // At 540 by 960 a cover needs 518400 / 64 = 8100 pixels; smaller ones would cost more in
        // tests than they save.
        if (AreaOf(painted) < kSmallestCoverShare * AreaOf(whole)) continue;
        // The cover field is filled for commands listed in covers and is read through that list
        // alone. Their indices go in ascending.
        command.cover = command.kind == eKind::CLEAR ? whole : WholePixelsInside(painted);
        covers.push_back(i);
    }
    // A comparison with the last frame is useful only while the target still holds that frame, at
    // the same size. Otherwise nothing on it can be kept.
    bool redrawWhole =
        !targetKeepsFrames || !previousValid || width != previousWidth || height != previousHeight;
    // Differences may decide for a full redraw itself; it sets the flag through the reference and
    // returns no rectangles.
    const std::vector<SDL_Rect> parts =
        redrawWhole ? std::vector<SDL_Rect>{} : Differences(width, height, redrawWhole);
    PixelCount pixels;
    changedRects.clear();
    // The flag is tested before the empty list: with it set, an empty list means draw the lot, and
    // without it, that nothing changed.
    if (redrawWhole) {
        pixels = DrawAll(renderer, frame, covers, {0, 0, width, height});
        lastChange = eChange::WHOLE;
    } else if (parts.empty()) {
        lastChange = eChange::NOTHING;
    } else {
        // AddRect has kept these rectangles apart, so a translucent command is not blended twice
        // on any pixel.
        for (const SDL_Rect& part : parts) {
            const PixelCount drawn = DrawWithin(renderer, frame, covers, part);
            pixels.copied += drawn.copied;
            pixels.blended += drawn.blended;
        }
        lastChange = eChange::PARTS;
        changedRects = parts;
    }
    // The last command's clip would otherwise stay on the renderer and cut whatever is drawn with
    // it next.
    SDL_RenderSetClipRect(renderer, nullptr);
    if (targetKeepsFrames) {
        // The three lists swap together, as the commands' offsets point into their own frame's
        // arrays. The older frame's storage comes back here and is emptied below for reuse.
        previous.swap(commands);
        previousVertices.swap(vertices);
        previousIndices.swap(indices);
        previousValid = true;
        previousWidth = width;
        previousHeight = height;
    }
    commands.clear();
    vertices.clear();
    indices.clear();
    // A clip does not carry over into the next frame's recording.
    clipped = false;
    return pixels;
}

void DrawList::SetTargetKeepsFrames(bool keeps) {
    // Setting the same value again must not throw the kept frame away, or the next replay would
    // draw everything.
    if (keeps == targetKeepsFrames) return;
    targetKeepsFrames = keeps;
    // What the target holds is no longer known, so the next replay draws the whole frame.
    previousValid = false;
    previous.clear();
}

PixelCount DrawList::DrawAll(SDL_Renderer* renderer, SDL_Surface* frame,
                             const std::vector<std::size_t>& covers, const SDL_Rect& whole) {
    PixelCount pixels;
    bool clipSet = false;
    SDL_Rect clipInUse{};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command& command = commands[i];
        // Nothing of it is visible, or its triangles have no area. DrawPart relies on this test,
        // since it divides by the area of the bounds.
        if (command.area <= 0.0) continue;
        const std::vector<SDL_FRect> parts = Uncovered(i, covers, command.bounds);
        if (parts.empty()) continue;
        // A single part equal to the bounds means no cover cut the command, so it can be drawn
        // directly under its own clip.
        if (parts.size() > 1 || !SameRect(parts.front(), command.bounds)) {
            for (const SDL_FRect& part : parts) {
                const PixelCount drawn = DrawPart(renderer, frame, command, part, command.bounds, whole);
                pixels.copied += drawn.copied;
                pixels.blended += drawn.blended;
            }
            // The parts left their own clips.
            clipSet = true;
            // An empty rectangle at -1 is meant to match no recorded clip, and with the flag
            // raised an unclipped command differs as well. Either way the next direct draw sets
            // its clip anew.
            clipInUse = {-1, -1, 0, 0};
            continue;
        }
        // The renderer's clip is changed just when it differs from the one in use; two unclipped
        // commands in a row match whatever rectangle is remembered.
        const bool sameClip =
            clipSet == command.clipped && (!clipSet || SDL_RectEquals(&clipInUse, &command.clip) == SDL_TRUE);
        if (!sameClip) {
            SDL_RenderSetClipRect(renderer, command.clipped ? &command.clip : nullptr);
            clipSet = command.clipped;
            clipInUse = command.clip;
        }
        // Run depends on the renderer's clip set above. BlendInMemory does not read it and draws
        // within the bounds, which Replay has already cut to the clip.
        if (frame == nullptr || !BlendInMemory(renderer, *frame, command)) Run(renderer, command);
        (command.blended ? pixels.blended : pixels.copied) += command.area;
    }
    return pixels;
}

// The frame drawn again within one rectangle: each command clipped to it, the clear a fill of it.
PixelCount DrawList::DrawWithin(SDL_Renderer* renderer, SDL_Surface* frame,
                                const std::vector<std::size_t>& covers, const SDL_Rect& area) {
    const SDL_FRect within{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                           static_cast<float>(area.h)};
    PixelCount pixels;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].area <= 0.0) continue;
        // The bounds within this rectangle, before covers split them. DrawPart compares a part's
        // edges with these to tell which were made by a split.
        const SDL_FRect start = Intersect(commands[i].bounds, within);
        for (const SDL_FRect& part : Uncovered(i, covers, within)) {
            const PixelCount drawn = DrawPart(renderer, frame, commands[i], part, start, area);
            pixels.copied += drawn.copied;
            pixels.blended += drawn.blended;
        }
    }
    return pixels;
}

PixelCount DrawList::DrawPart(SDL_Renderer* renderer, SDL_Surface* frame, const Command& original,
                              const SDL_FRect& part, const SDL_FRect& start, const SDL_Rect& limit) {
    // An edge split off by a cover lies on whole pixels and clips exactly there; the others
    // keep the limit the command had.
    const int left = part.x == start.x ? limit.x : static_cast<int>(part.x);
    const int top = part.y == start.y ? limit.y : static_cast<int>(part.y);
    const int right =
        part.x + part.w == start.x + start.w ? limit.x + limit.w : static_cast<int>(part.x + part.w);
    const int bottom =
        part.y + part.h == start.y + start.h ? limit.y + limit.h : static_cast<int>(part.y + part.h);
    // Take a fill from x 10.5 to 60.5 with a limit of 0 to 540 and a cover painting from x 40. The
    // part's left edge is the fill's own, so the clip starts at 0 and leaves the rounding of 10.5
    // to the renderer; its right edge comes from the cover, so the clip ends at 40.
    SDL_Rect partClip{left, top, right - left, bottom - top};
    if (partClip.w <= 0 || partClip.h <= 0) return {};
    // The command's own clip still holds inside the part. When the two do not meet there is
    // nothing to draw.
    if (original.clipped && SDL_IntersectRect(&original.clip, &partClip, &partClip) == SDL_FALSE) return {};
    // Changes go to a copy, because the recorded command is compared with the next frame's.
    Command command = original;
    if (command.kind == eKind::CLEAR) {
        // A clear ignores the clip; a fill of the part paints the same pixels.
        command.kind = eKind::FILL;
        // A clear is recorded without a target, so the part serves as one. Blending stays off, so
        // its colour replaces what is there, alpha included.
        command.target = part;
        command.blended = false;
    }
    // Takes the part's share of the count, so the parts of one command do not count its area
    // several times.
    command.area *= AreaOf(part) / AreaOf(original.bounds);
    // BlendInMemory draws the bounds, so they must shrink to the part. Apart from a clear, the
    // target stays whole, and for Run the clip does the cutting.
    command.bounds = part;
    command.clipped = true;
    command.clip = partClip;
    SDL_RenderSetClipRect(renderer, &partClip);
    if (frame == nullptr || !BlendInMemory(renderer, *frame, command)) Run(renderer, command);
    PixelCount pixels;
    (command.blended ? pixels.blended : pixels.copied) += command.area;
    return pixels;
}

namespace {
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// Whole pixels holding what a command may touch, with one more on each side for the renderer's
// rounding of positions off whole pixels; empty when it touches nothing.
SDL_Rect Outward(const SDL_FRect& bounds, int width, int height) {
    if (bounds.w <= 0.0F || bounds.h <= 0.0F) return {};
    // Cut off at the surface's edges. Bounds from x 10.5 to 30.5 give 10 - 1 = 9 to 31 + 1 = 32.
    const int left = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
    const int bottom = std::min(height, static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

// Sharing an edge is enough, so neighbours are joined into one rectangle too.
bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// A few rectangles apart from one another: those that meet are joined, and past a handful
// they become one.
void AddRect(std::vector<SDL_Rect>& rects, SDL_Rect rect) {
    constexpr std::size_t kMostRects = 8;
    if (rect.w <= 0 || rect.h <= 0) return;
    for (auto other = rects.begin(); other != rects.end();) {
        if (Touch(*other, rect)) {
            rect = Union(*other, rect);
            rects.erase(other);
            // The grown rectangle may now meet one that was already passed, so the search starts
            // again. The erase has made the iterator invalid in any case.
            other = rects.begin();
        } else {
            ++other;
        }
    }
    rects.push_back(rect);
    // Each rectangle means another pass over the commands. The ninth turns them into one box
    // around them all, which may take in unchanged pixels.
    if (rects.size() > kMostRects) {
        SDL_Rect all = rects.front();
        for (const SDL_Rect& each : rects) all = Union(all, each);
        rects.assign(1, all);
    }
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

bool DrawList::SameAsBefore(const Command& now, const Command& before) const {
    // These fields hold for each kind of command and are cheap to compare, so most differences are
    // found before the vertices are looked at.
    if (now.kind != before.kind || now.textureId != before.textureId || !SameColor(now.color, before.color) ||
        now.blended != before.blended || now.clipped != before.clipped ||
        (now.clipped && !SameRect(now.clip, before.clip))) {
        return false;
    }
    // A texture Graphics did not make has no id that would tell a new one at its address.
    if (now.texture != nullptr && (now.textureId == 0 || now.texture != before.texture)) return false;
    switch (now.kind) {
        case eKind::CLEAR:
            return true;
        case eKind::FILL:
            return SameRect(now.target, before.target);
        case eKind::COPY:
        case eKind::COPY_TURNED:
            return SameRect(now.source, before.source) && SameRect(now.target, before.target) &&
                   now.angle == before.angle && now.flip == before.flip;
        case eKind::TRIANGLES:
            // The counts must agree before the loops, which read both frames' arrays up to the
            // same count.
            if (now.vertexCount != before.vertexCount || now.indexCount != before.indexCount) return false;
            for (std::size_t i = 0; i < now.vertexCount; ++i) {
                // Each command reads from its own first vertex: the same triangles may sit
                // elsewhere in the array when something before them changed.
                if (!SameVertex(vertices[now.firstVertex + i], previousVertices[before.firstVertex + i]))
                    return false;
            }
            for (std::size_t i = 0; i < now.indexCount; ++i) {
                if (indices[now.firstIndex + i] != previousIndices[before.firstIndex + i]) return false;
            }
            return true;
    }
    return false;
}

std::vector<SDL_Rect> DrawList::Differences(int width, int height, bool& whole) const {
    std::vector<SDL_Rect> rects;
    // Both frames' commands carry bounds that Replay has narrowed, so what was off the target
    // marks nothing.
    const auto mark = [&](const Command& command) { AddRect(rects, Outward(command.bounds, width, height)); };
    const std::size_t count = commands.size();
    const std::size_t before = previous.size();
    std::size_t same = 0;
    while (same < count && same < before && SameAsBefore(commands[same], previous[same])) ++same;
    // The equal tail is counted within what the equal head left, so no command is in both. From A
    // B C D to A B X C D the head is 2 and the tail 2, and X alone is marked.
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < count - same && sameAtEnd < before - same &&
           SameAsBefore(commands[count - 1 - sameAtEnd], previous[before - 1 - sameAtEnd])) {
        ++sameAtEnd;
    }
    // With equal counts the commands are paired by position, and unchanged pairs in between are
    // passed over. A changed one marks its new place and its old one, where what lay beneath has
    // to be drawn again.
    if (count == before) {
        for (std::size_t i = same; i < count - sameAtEnd; ++i) {
            if (SameAsBefore(commands[i], previous[i])) continue;
            mark(commands[i]);
            mark(previous[i]);
        }
    } else {
        // With unequal counts the pairing is lost, so everything between head and tail is marked
        // in both frames.
        for (std::size_t i = same; i < count - sameAtEnd; ++i) mark(commands[i]);
        for (std::size_t i = same; i < before - sameAtEnd; ++i) mark(previous[i]);
    }
    // Clipped to a part, a picture scaled, turned or in triangles may not match its whole
    // drawing pixel for pixel: one that reaches into a part is drawn whole there.
    for (bool grew = !rects.empty(); grew;) {
        // A rectangle that grew may now cut into a picture checked earlier, so the pass repeats
        // until none does. It ends, because the rectangles only grow and cannot leave the target.
        grew = false;
        for (const Command& command : commands) {
            const bool exact =
                command.kind == eKind::CLEAR || command.kind == eKind::FILL ||
                (command.kind == eKind::COPY && command.target.w == static_cast<float>(command.source.w) &&
                 command.target.h == static_cast<float>(command.source.h));
            if (exact) continue;
            const SDL_Rect reach = Outward(command.bounds, width, height);
            if (reach.w <= 0) continue;
            // A picture wholly inside a rectangle is drawn whole already, and one outside is not
            // drawn; it is the cut ones that need the rectangle to grow.
            const bool partly = std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& rect) {
                return SDL_HasIntersection(&rect, &reach) == SDL_TRUE && !Contains(rect, reach);
            });
            if (!partly) continue;
            AddRect(rects, reach);
            grew = true;
        }
    }
    double area = 0.0;
    // The rectangles lie apart, so their sum is the changed area. At 540 by 960, more than 259200
    // pixels means a full redraw.
    for (const SDL_Rect& rect : rects) area += static_cast<double>(rect.w) * rect.h;
    // Mostly changed: drawn whole, which needs no clipping.
    whole = area > 0.5 * static_cast<double>(width) * height;
    return whole ? std::vector<SDL_Rect>{} : rects;
}

namespace {
SDL_Rect ToPixels(const SDL_FRect& rect) {
    // The edges are rounded, not the size, so rectangles sharing an edge neither overlap nor leave
    // a gap. x 10.4 with width 10.2 becomes 10 to 21, and a neighbour starting at 20.6 starts at
    // 21.
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left,
            static_cast<int>(std::lround(rect.y + rect.h)) - top};
}
}  // namespace

// SDL's software renderer blends a translucent fill, or a picture with a tint or a fade,
// pixel by pixel through its generic path, several times slower than this; even a plain
// picture with transparent parts is blended a pixel at a time there.
bool DrawList::BlendInMemory(SDL_Renderer* renderer, SDL_Surface& frame, const Command& command) {
    // A window's surface has the same layout without alpha, which blending leaves unread there.
    const bool frameLayout =
        frame.format->format == SDL_PIXELFORMAT_ARGB8888 || frame.format->format == SDL_PIXELFORMAT_RGB888;
    const bool mirrored = command.kind == eKind::COPY && command.flip != SDL_FLIP_NONE;
    // False hands the command back to the caller, which then uses Run. True means it is dealt
    // with, even when there turned out to be no pixel to draw. An opaque copy is taken here when
    // it is mirrored.
    if ((!command.blended && !mirrored) || !frameLayout) return false;
    if (command.kind == eKind::FILL) {
        const SDL_Rect area = ToPixels(command.bounds);
        if (area.w <= 0 || area.h <= 0) return true;
        // SDL queues its drawing. What was asked for earlier must reach the surface before the
        // pixels are written directly, or it would land on top.
        SDL_RenderFlush(renderer);
        FrameBlend::Fill(frame, area, command.color);
        return true;
    }
    const SDL_FRect& target = command.target;
    const bool ownSize = Whole(target.x) && Whole(target.y) &&
                         target.w == static_cast<float>(command.source.w) &&
                         target.h == static_cast<float>(command.source.h);
    // Scaled or turned pictures and triangles need SDL's sampling and go back to it.
    if (command.kind != eKind::COPY || !ownSize) return false;
    Uint32 format = 0;
    int access = 0;
    // The pixels are read as ARGB8888, and a texture that is not streaming cannot be locked.
    if (SDL_QueryTexture(command.texture, &format, &access, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) {
        return false;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(command.texture, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderFlush(renderer);
    const SDL_Rect area = ToPixels(command.bounds);
    if (area.w > 0 && area.h > 0) {
        // The picture's pixel under the area's top-left corner; mirrored, counted from its far side.
        const int intoX = area.x - static_cast<int>(target.x);
        const int intoY = area.y - static_cast<int>(target.y);
        // With a source 200 wide starting at 0 and an area 30 pixels into the target, the first
        // pixel read is 30, or 200 - 1 - 30 = 169 when mirrored.
        const int sourceX = (command.flip & SDL_FLIP_HORIZONTAL) != 0
                                ? command.source.x + command.source.w - 1 - intoX
                                : command.source.x + intoX;
        const int sourceY = (command.flip & SDL_FLIP_VERTICAL) != 0
                                ? command.source.y + command.source.h - 1 - intoY
                                : command.source.y + intoY;
        FrameBlend::Copy(frame, area, pixels, pitch, sourceX, sourceY, command.color, command.flip,
                         command.blended);
    }
    // Once the lock has succeeded each path comes through here, an empty area's too; a return in
    // between would leave the texture locked.
    SDL_UnlockTexture(command.texture);
    return true;
}

void DrawList::Run(SDL_Renderer* renderer, const Command& command) {
    switch (command.kind) {
        case eKind::CLEAR:
            SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b,
                                   command.color.a);
            SDL_RenderClear(renderer);
            return;
        case eKind::FILL:
            // Blend mode and colour are the renderer's state and remain from the command before,
            // so both are set for each fill.
            SDL_SetRenderDrawBlendMode(renderer, command.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b,
                                   command.color.a);
            SDL_RenderFillRectF(renderer, &command.target);
            return;
        case eKind::COPY:
            Tint(command.texture, command.color, command.blended);
            // SDL_RenderCopyF cannot mirror, so a mirrored copy uses the turning call with an
            // angle of 0.
            if (command.flip != SDL_FLIP_NONE) {
                SDL_RenderCopyExF(renderer, command.texture, &command.source, &command.target, 0.0, nullptr,
                                  command.flip);
                return;
            }
            SDL_RenderCopyF(renderer, command.texture, &command.source, &command.target);
            return;
        case eKind::COPY_TURNED:
            Tint(command.texture, command.color, command.blended);
            // The angle is in degrees, clockwise, and the null centre makes the picture turn about
            // the middle of its target.
            SDL_RenderCopyExF(renderer, command.texture, &command.source, &command.target, command.angle,
                              nullptr, command.flip);
            return;
        case eKind::TRIANGLES:
            // Textured triangles blend by the texture's mode and plain ones by the renderer's draw
            // mode, so both are set.
            if (command.texture != nullptr) Tint(command.texture, command.color, true);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // Reads this frame's arrays, so it must run before Replay swaps them away. The pointer
            // starts at the command's first vertex, from which its indices count; without indices
            // SDL takes the vertices in order.
            SDL_RenderGeometry(renderer, command.texture, vertices.data() + command.firstVertex,
                               static_cast<int>(command.vertexCount),
                               command.indexCount == 0 ? nullptr : indices.data() + command.firstIndex,
                               static_cast<int>(command.indexCount));
            return;
    }
}
