// Small value types of the engine: vectors, rotation, colour and rectangles.
#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, a subnormal. It is far too small to serve as a general tolerance;
// Approximately uses it as a floor near 0.
inline constexpr float Epsilon = 1.401298e-45f;
// The lower bound is applied last, so it wins when the bounds are crossed: Clamp(5, 10, 0) gives
// 10.
inline float Clamp(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline int Clamp(int v, int lo, int hi) {
    return std::max(lo, std::min(hi, v));
}
// Holds t within 0..1, so the result stays between the ends: Lerp(10, 20, 1.5) gives 20, where
// LerpUnclamped gives 25.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends give 0 instead of a division by 0. The ends may run downwards: InverseLerp(20, 10,
// 15) is -5 / -10 = 0.5.
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match (0.0005 <
// 0.001) while 0 and 0.0000001 do not. The floor is needed because the comparison is strict:
// without it, 0 would not match 0.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// Rounds half to even, as the engine's rounding of floats does.
inline int RoundToInt(float v) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4. The value must fit an int, as the cast is undefined beyond its range; the same goes
    // for the two functions below.
    return static_cast<int>(std::nearbyint(v));
}
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
// floor rounds downwards, so negative values wrap into the range too: Repeat(-1, 5) = -1 + 5 = 4,
// where fmod would give -1. The clamp catches rounding at the ends. The length must not be 0,
// since t is divided by it.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Rises from 0 to length and falls back over a period of twice the length: PingPong(7, 5) = 5 - |7
// - 5| = 3.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Zero counts as positive, so the result is 1 or -1 and can be used as a factor without cancelling
// the value.
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
// A critically damped spring from `current` towards `target` over one step of `dt`, reaching it
// in about `smoothTime`; `velocity` carries the speed from step to step. It never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    // A vector no longer than 0.00001 gives exactly zero instead of a direction made of rounding
    // noise or a division by 0. Callers that need a direction must check for that.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares the components exactly, without tolerance; computed values that differ by rounding
    // are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Both conversions are implicit: a Vector2 gains z = 0, and a Vector3 passed where a Vector2
    // is expected loses its z without a warning.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // LookRotation tests the result against Vector3() to detect a direction it cannot use, so
    // short vectors must give exact zeros here.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(right, up) is forward, and Cross(up, right)
    // is its negative. LookRotation builds its axes on this, taking up x forward as right.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // With t outside 0..1 this goes on along the line past a or b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Exact comparison, as LookRotation's checks for a zero vector expect.
    constexpr bool operator==(const Vector3&) const = default;
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

struct Quaternion {
    // The default w of 1 makes a fresh quaternion the identity; all four at 0 would be no
    // rotation. Brace initialisers here and in math.cpp depend on the order x, y, z, w.
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation by z, then x, then y degrees (the engine's Euler order).
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that turns the Z axis to `forward` and the Y axis as near to `upwards` as it
    // can; identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    Vector3 eulerAngles() const;
    // a * b turns by b first and then by a, so swapping the operands changes the result. Euler
    // relies on this to apply z, x and y in that order.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // The conjugate, which is the inverse for unit length alone; nothing is normalised here. For
    // (0, 0, 0, 2) the product with this result has w = 4, not 1.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Compares components, not rotations: q and its negation turn vectors alike but are unequal.
    constexpr bool operator==(const Quaternion&) const = default;
};

struct Color {
    // A default colour is opaque black, not transparent; clear() is the one with alpha 0.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Alpha is blended like the other channels, and t is held within 0..1.
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Channel by channel, as a tint or a material's colour acts on what it draws.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// 32-bit colour with byte channels.
struct Color32 {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    // Channels rounded to the nearest byte (clamped to 0..1 first), and back.
    static Color32 From(Color c) {
        // Clamping first keeps the cast within a byte. lround takes halves away from zero: 0.5
        // becomes 127.5 and then 128, which ToColor turns into about 0.502.
        auto byte = [](float v) {
            return static_cast<unsigned char>(std::lround(Mathf::Clamp01(v) * 255.0f));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    // Dividing by 255 maps 255 to exactly 1, and From rounds the result back to the same byte.
    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
    constexpr bool operator==(const Color32&) const = default;
};

struct Rect {
    // x and y are the minimum corner. Nothing here normalises a negative width or height; such a
    // rectangle has xMax below xMin and contains no point.
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 position() const { return {x, y}; }
    // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the
    // border between two adjoining rectangles is in one of them: (0, 0, 10, 10) holds x = 0 but
    // not x = 10.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // The comparisons are strict, so rectangles that merely touch do not overlap: spans 0..10 and
    // 10..20 fail on 10 < 10. A rectangle of zero width strictly inside another does count as
    // overlapping.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Integer vectors compute with 32-bit wrap-around, as the engine's integers do; a division by 0
// gives 0 components.
namespace IntMath {
// Signed overflow is undefined in C++, so the sum is taken as unsigned, which wraps: the largest
// int plus 1 gives the smallest.
constexpr int Add(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int Subtract(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
constexpr int Multiply(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
// Zero is tested first, then -1, the other divisor for which a / b can be undefined. Other
// quotients are cut towards 0: -7 / 2 is -3.
constexpr int Divide(int a, int b) {
    if (b == 0) return 0;
    return b == -1 ? Subtract(0, a) : a / b;  // the smallest int divided by -1 wraps to itself
}
}  // namespace IntMath

// A component of an integer vector chosen by index for writing; an index the vector does not have
// reads 0 and ignores what is written to it.
class IntComponent {
  public:
    // Holds a pointer into the vector and does not own it, so the component must not outlive that
    // vector. A null target stands for an index the vector lacks.
    constexpr explicit IntComponent(int* target) : target_(target) {}
    constexpr operator int() const { return target_ ? *target_ : 0; }
    // Writes an int through the pointer: on a Vector2Int v, v[1] = 3 sets y, and v[7] = 3 has no
    // effect.
    constexpr IntComponent& operator=(int value) {
        if (target_) *target_ = value;
        return *this;
    }

  private:
    int* target_;
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    static constexpr Vector2Int zero() { return {0, 0}; }
    void Set(int x_, int y_) {
        x = x_;
        y = y_;
    }
    // 0: x, 1: y; any other index reads 0.
    constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : 0; }
    // Chosen for a vector that is not const; a const one gives a plain int. Keeping the result
    // with auto keeps a link to the vector, so it shows later changes; name the type int to take
    // the value.
    constexpr IntComponent operator[](int index) {
        return IntComponent(index == 0 ? &x : index == 1 ? &y : nullptr);
    }
    constexpr Vector2Int operator+(Vector2Int o) const {
        return {IntMath::Add(x, o.x), IntMath::Add(y, o.y)};
    }
    constexpr Vector2Int operator-(Vector2Int o) const {
        return {IntMath::Subtract(x, o.x), IntMath::Subtract(y, o.y)};
    }
    // Subtracting from zero goes through IntMath, so negating the smallest int wraps to itself
    // instead of being undefined.
    constexpr Vector2Int operator-() const { return Vector2Int() - *this; }
    constexpr Vector2Int operator*(int s) const { return {IntMath::Multiply(x, s), IntMath::Multiply(y, s)}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }
    // Each component is cut towards 0, so (-7, 7) / 2 is (-3, 3). A zero divisor gives (0, 0), so
    // callers that must tell the two apart have to check it themselves.
    constexpr Vector2Int operator/(int s) const { return {IntMath::Divide(x, s), IntMath::Divide(y, s)}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    void Set(int x_, int y_, int z_) {
        x = x_;
        y = y_;
        z = z_;
    }
    // 0: x, 1: y, 2: z; any other index reads 0.
    constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : 0; }
    // Follows the same lifetime rule as in Vector2Int: the result points into this vector, so use
    // it while the vector is alive and in place.
    constexpr IntComponent operator[](int index) {
        return IntComponent(index == 0 ? &x : index == 1 ? &y : index == 2 ? &z : nullptr);
    }
    constexpr Vector3Int operator+(Vector3Int o) const {
        return {IntMath::Add(x, o.x), IntMath::Add(y, o.y), IntMath::Add(z, o.z)};
    }
    constexpr Vector3Int operator-(Vector3Int o) const {
        return {IntMath::Subtract(x, o.x), IntMath::Subtract(y, o.y), IntMath::Subtract(z, o.z)};
    }
    constexpr Vector3Int operator-() const { return Vector3Int() - *this; }
    // A product beyond 32 bits keeps its low 32 bits: 65536 * 65536 gives 0.
    constexpr Vector3Int operator*(int s) const {
        return {IntMath::Multiply(x, s), IntMath::Multiply(y, s), IntMath::Multiply(z, s)};
    }
    friend constexpr Vector3Int operator*(int s, Vector3Int v) { return v * s; }
    // Cuts towards 0 on both sides of it, so cells found by dividing coordinates are uneven around
    // the origin: with a divisor of 4, both -3 and 3 land in cell 0.
    constexpr Vector3Int operator/(int s) const {
        return {IntMath::Divide(x, s), IntMath::Divide(y, s), IntMath::Divide(z, s)};
    }
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace engine
