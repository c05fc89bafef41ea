// Camera: a view of the scene from its object, looking along the object's forward (Z) axis, onto a
// part of the screen or of its target texture (its viewport rect, 0 to 1 across it). It maps points between
// world, viewport (0 to 1 across its own rect) and screen (pixels) coordinates, orthographically (half the
// visible height is orthographicSize world units) or in perspective (fieldOfView is the vertical
// angle). A component; nothing is drawn. The enabled cameras are listed for main().
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/ray.h"
#include "engine/render/render_texture.h"

namespace engine {

// The extra textures a camera renders besides its picture (flags).
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0;
    // The colour behind what it shows; the screen picture leaves the backdrop to the scene.
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.02f};
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    // The part of the screen it draws into; clamped to the screen when used.
    Rect rect{0, 0, 1, 1};
    // The layers it shows: bit n for layer n (all by default).
    int cullingMask = ~0;

    bool DrawsLayer(int layer) const { return layer < 0 || layer > 31 || ((cullingMask >> layer) & 1) != 0; }

    // The viewport rect in pixels, and its size.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Where it draws instead of the screen (none: the screen).
    std::shared_ptr<RenderTexture> targetTexture;
    // Draws what it sees into its target texture now. Without one it draws nothing: the screen is
    // the picture of every screen camera and canvas together.
    void Render();

    // Width over height of the viewport (1 for an empty one), unless set; ResetAspect goes back
    // to the viewport's.
    float aspect() const;
    void aspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_.reset(); }

    // z of a viewport or screen point is the distance in front of the camera, in world units.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray through a viewport or screen point (z is ignored), starting on the near clip plane:
    // away from the camera's position in perspective, along its forward axis when orthographic.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first enabled camera (in the order they were enabled) whose object is tagged
    // "MainCamera", or nullptr.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<float> aspect_;
};

}  // namespace engine
