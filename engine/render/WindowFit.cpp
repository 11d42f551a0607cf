/*
 * Works out window rectangles by integer arithmetic alone, without asking the window system
 * anything. The two sizing functions take the room left by margins and frame, settle a width and
 * height within it, and leave the position to Centred, which keeps the size it is given.
 */
#include "engine/render/WindowFit.h"

#include <algorithm>

namespace {
constexpr int kPortraitWidth = 9;
constexpr int kPortraitHeight = 16;

// The room inside the usable area for the window itself.
int RoomWide(const WindowArea& usable, const WindowFrame& frame) {
    return usable.width - 2 * WindowFit::kMargin - frame.left - frame.right;
}
int RoomHigh(const WindowArea& usable, const WindowFrame& frame) {
    return usable.height - 2 * WindowFit::kMargin - frame.top - frame.bottom;
}
}  // namespace

WindowArea WindowFit::FirstStart(const WindowArea& usable, const WindowFrame& frame) {
    int height = std::max(RoomHigh(usable, frame), kSmallest);
    // With 1040 units of usable height and a 40-unit title bar the room is 952 high, so the width
    // is 952 * 9 / 16 = 535, rounded down.
    int width = height * kPortraitWidth / kPortraitHeight;
    if (const int wide = RoomWide(usable, frame); width > wide) {
        width = std::max(wide, kSmallest);
        height = width * kPortraitHeight / kPortraitWidth;
    }
    return Centred(width, height, usable, frame);
}

WindowArea WindowFit::Shrunk(int width, int height, const WindowArea& usable, const WindowFrame& frame) {
    const int wide = std::max(RoomWide(usable, frame), kSmallest);
    const int high = std::max(RoomHigh(usable, frame), kSmallest);
    // Cross-multiplying ranks width / wide against height / high without rounding. A 1080 by 1920
    // window in room for 1000 by 960 is limited by height and becomes 540 by 960.
    if (width > wide || height > high) {
        // The larger of the two overshoots decides the scale; 64-bit so that no stored size
        // can overflow the product.
        if (static_cast<long long>(width) * high > static_cast<long long>(height) * wide) {
            height = static_cast<int>(static_cast<long long>(height) * wide / width);
            width = wide;
        } else {
            width = static_cast<int>(static_cast<long long>(width) * high / height);
            height = high;
        }
    }
    return Centred(std::max(width, kSmallest), std::max(height, kSmallest), usable, frame);
}

WindowArea WindowFit::Centred(int width, int height, const WindowArea& usable, const WindowFrame& frame) {
    const int framedWidth = width + frame.left + frame.right;
    const int framedHeight = height + frame.top + frame.bottom;
    // The frame's left and top are added back because the position excludes the frame. A framed
    // size larger than the area makes the halved difference negative, so it overhangs both sides
    // about equally.
    return {usable.x + (usable.width - framedWidth) / 2 + frame.left,
            usable.y + (usable.height - framedHeight) / 2 + frame.top, width, height};
}

bool WindowFit::Inside(const WindowArea& window, const WindowFrame& frame, const WindowArea& area) {
    return window.x - frame.left >= area.x && window.y - frame.top >= area.y &&
           window.x + window.width + frame.right <= area.x + area.width &&
           window.y + window.height + frame.bottom <= area.y + area.height;
}
