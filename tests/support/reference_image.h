// Compares a screen picture with a committed reference image. When a change is meant to change
// the picture, look at the picture the failing run writes and, when it is right, run the test once
// with WENDRIX_UPDATE_REFERENCE=1 to take it as the new reference.
#pragma once
#include <string>

#include "engine/render/rgba_image.h"

namespace testing_support {

// Per channel, for every pixel: what a different build's rounding may move.
constexpr int kReferenceTolerance = 8;

// Fails the test when a pixel differs from the reference at `referencePath` by more than
// `tolerance` in a channel, writing the picture drawn as <build dir>/<name>.actual.png. With
// WENDRIX_UPDATE_REFERENCE=1 it writes the reference instead and skips the test.
void ExpectMatchesReference(const engine::RgbaImage& picture, const std::string& referencePath,
                            const std::string& name, int tolerance = kReferenceTolerance);

}  // namespace testing_support
