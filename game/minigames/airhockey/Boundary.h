#pragma once

class Transform;

// A paddle's allowed rectangle: Up and Down are y coordinates, Left and Right x coordinates.
struct Boundary final {
    float Up = 0.0F;
    float Down = 0.0F;
    float Left = 0.0F;
    float Right = 0.0F;

    Boundary() = default;
    Boundary(float up, float down, float left, float right) : Up(up), Down(down), Left(left), Right(right) {}

    // Reads a holder of four markers: child 0's y is Up, child 1's y Down, child 2's x Left and
    // child 3's x Right (world positions). A holder that is missing or has fewer markers gives
    // an empty rectangle at the origin.
    static Boundary FromHolder(const Transform* holder);

    // Below the lower bound gives the lower bound, else above the upper one the upper one, so
    // that a rectangle squeezed to nothing by its walls still gives one answer.
    static float Clamp(float value, float lower, float upper) {
        if (value < lower) return lower;
        return value > upper ? upper : value;
    }
};
