#pragma once

// Pixels written to the frame, by how they were written: blending reads the frame back and
// costs several times a plain copy in the software renderer.
struct PixelCount final {
    double copied = 0.0;
    double blended = 0.0;
    double Total() const { return copied + blended; }
};
