#pragma once

#include "engine/render/PixelCount.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

// A frame's drawing, recorded in target pixels (top-left origin) and replayed onto the
// renderer at the end of the frame without what a later opaque rectangle hides: the clear
// under a full-screen background, a backdrop under a full-screen page, the part of a faded
// backdrop under a panel's opaque middle. Each command keeps the texture's tint, blending
// and the clip it was recorded with.
class DrawList final {
public:
    void Clear(SDL_Color color);
    void SetClip(const SDL_Rect* clip);
    void Fill(const SDL_FRect& target, SDL_Color color);
    // An upright copy, perhaps mirrored; opaque when the texture covers every pixel and is
    // not blended. With the frame in memory, a mirrored copy at its own size is drawn there.
    void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, SDL_Color tint,
              bool blended, SDL_RendererFlip mirror = SDL_FLIP_NONE);
    // A copy turned about the target's centre or mirrored; bounds hold what it may touch.
    void CopyTurned(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target, double angle,
                    SDL_RendererFlip flip, SDL_Color tint, bool blended, const SDL_FRect& bounds);
    // Blended triangles; the texture may be null, its tint applies to textured ones.
    void Triangles(SDL_Texture* texture, SDL_Color tint, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices);

    // Draws everything still visible, in order, and forgets the frame. With the frame in
    // memory, translucent fills and tinted or faded pictures at their own size are blended
    // there directly. On a target that keeps the last frame, only what differs from the last
    // frame's drawing is drawn again (see LastChange).
    PixelCount Replay(SDL_Renderer* renderer, int width, int height, SDL_Surface* frame = nullptr);
    bool Empty() const { return commands.empty(); }

    // What the last Replay changed on the target.
    enum class eChange { NOTHING, PARTS, WHOLE };
    eChange LastChange() const { return lastChange; }
    // With PARTS, the rectangles drawn again (whole pixels, apart from one another).
    const std::vector<SDL_Rect>& ChangedRects() const { return changedRects; }
    // Whether the target holds the last frame between replays, so that a frame can be drawn
    // over it in part; off by default, when every replay draws the whole frame.
    void SetTargetKeepsFrames(bool keeps);
    // The target lost the last frame (a window uncovered or resized): the next replay draws it whole.
    void ForgetLastFrame() { previousValid = false; }

private:
    enum class eKind { CLEAR, FILL, COPY, COPY_TURNED, TRIANGLES };
    struct Command {
        eKind kind = eKind::CLEAR;
        SDL_Texture* texture = nullptr;
        // The texture's id from Graphics, which a new texture at an old address does not share.
        std::uint64_t textureId = 0;
        SDL_Color color{};
        bool blended = false;
        bool clipped = false;
        SDL_Rect clip{};
        SDL_Rect source{};
        SDL_FRect target{};
        double angle = 0.0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        // The target pixels it may touch, clipped; for triangles, their own area too.
        SDL_FRect bounds{};
        // For an opaque command, the whole pixels it surely paints.
        SDL_FRect cover{};
        double area = 0.0;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    Command& Add(eKind kind, SDL_FRect bounds);
    Command& AddCopy(eKind kind, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                     SDL_Color tint, bool blended, const SDL_FRect& bounds);
    bool Hidden(std::size_t index, const std::vector<std::size_t>& covers) const;
    // Whether a command drawn within a rectangle paints exactly its own pixels there.
    bool ExactWhenClipped(const Command& command) const;
    // The parts of the command within `within` that no later cover hides, apart from one
    // another; empty when it is hidden there.
    std::vector<SDL_FRect> Uncovered(std::size_t index, const std::vector<std::size_t>& covers,
                                     const SDL_FRect& within) const;
    // Draws the command within one part of it; `limit` bounds the clip where the part's edge
    // is the command's own or the area's, so that what it paints there is unchanged.
    PixelCount DrawPart(SDL_Renderer* renderer, SDL_Surface* frame, const Command& original,
                        const SDL_FRect& part, const SDL_FRect& start, const SDL_Rect& limit);
    // The target pixels every one of which a picture copied at its own size surely paints
    // (its opaque middle), or an empty rectangle.
    SDL_FRect OpaqueMiddle(const Command& command);
    void Run(SDL_Renderer* renderer, const Command& command);
    bool BlendInMemory(SDL_Renderer* renderer, SDL_Surface& frame, const Command& command);
    // Whether the command draws exactly as the last frame's did.
    bool SameAsBefore(const Command& now, const Command& before) const;
    // The rectangles that differ from the last frame, or none when the whole must be drawn.
    std::vector<SDL_Rect> Differences(int width, int height, bool& whole) const;
    PixelCount DrawAll(SDL_Renderer* renderer, SDL_Surface* frame, const std::vector<std::size_t>& covers,
                       const SDL_Rect& whole);
    PixelCount DrawWithin(SDL_Renderer* renderer, SDL_Surface* frame, const std::vector<std::size_t>& covers,
                          const SDL_Rect& area);

    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool clipped = false;
    SDL_Rect clip{};

    bool targetKeepsFrames = false;
    // The last frame's drawing, as replayed.
    std::vector<Command> previous;
    std::vector<SDL_Vertex> previousVertices;
    std::vector<int> previousIndices;
    bool previousValid = false;
    int previousWidth = 0;
    int previousHeight = 0;
    eChange lastChange = eChange::WHOLE;
    std::vector<SDL_Rect> changedRects;
    // Drawn into a frame in memory in this replay.
    bool inMemory = false;
    // Each large picture's opaque middle in its own pixels, by texture id (a texture's pixels
    // never change once made).
    std::unordered_map<std::uint64_t, SDL_Rect> middles;
};
