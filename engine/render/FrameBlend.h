#pragma once

#include <SDL2/SDL.h>

// Blending done straight on a frame in memory (ARGB8888, or RGB888 whose alpha byte goes
// unread), for the cases SDL's software
// renderer runs through its slowest per-pixel path: a translucent fill, and a picture copied
// at its own size, tinted, faded or as it is. The results match SDL's blending
// within two units a channel.
namespace FrameBlend {

// Fills the area (whole pixels, inside the frame) with a colour blended over it.
void Fill(SDL_Surface& frame, const SDL_Rect& area, SDL_Color color);

// Blends the picture's pixels, tinted, over the area of the frame; the picture's pixel for
// the area's top-left corner is at (sourceX, sourceY). Mirrored, the picture is read from
// there leftwards or upwards. Not blended, its pixels (every one opaque) replace the frame's.
void Copy(SDL_Surface& frame, const SDL_Rect& area, const void* picture, int picturePitch, int sourceX,
          int sourceY, SDL_Color tint, SDL_RendererFlip mirror = SDL_FLIP_NONE, bool blended = true);

}  // namespace FrameBlend
