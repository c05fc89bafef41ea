// CaptureHelper: screenshots for sharing: a whole camera view, a screen rectangle, or the screen
// area between two interface nodes, written as JPEG files (quality 75) into the capture folder
// under a name hashed from a prefix, so that a later capture with the same prefix replaces the
// earlier file. A share capture announces its begin and end on the event bus. Each operation is a
// routine that its caller starts on a component; it reads the screen at the end of the frame.
// Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/texture_2d.h"
#include "engine/core/routine.h"
#include "framework/core/events/run.h"

namespace engine {
class Camera;
class Transform;
class UICamera;
}  // namespace engine

namespace Velorn {

class CaptureHelper {
  public:
    static constexpr int kJpegQuality = 75;
    // The picture and the file it was saved to (none when it was not saved).
    using CaptureListener = Run<std::shared_ptr<engine::Texture2D>, std::optional<std::string>>;
    // Whether the file was written, and its path.
    using CaptureCallBack = Run<bool, std::string>;

    // The interface root's camera; null while there is no UI root.
    static engine::UICamera* uiCamera();
    // The data folder followed by "/Capture/"; the folder is made when missing. Computed once.
    static std::string persistentDataPath4Capture();
    // The capture folder, the file-name hash of camera name + frame count + application identifier,
    // ".jpg".
    static std::string GetTextureSavePath(const engine::Camera& camera);
    // The capture folder, the file-name hash of prefixName + application identifier, ".jpg".
    static std::string GetTextureSavePath(const std::string& prefixName);

    // What the camera sees (the world through it, or the canvases a user-interface camera shows)
    // as a screen-sized RGBA picture, saved when autoSave; then listener. Nothing happens without
    // a camera or a listener, or when the camera is gone by the end of the frame.
    static engine::Routine Capture(engine::Camera* camera, bool autoSave, CaptureListener listener);
    // The screen rectangle (capX, capY, width, height), from the bottom-left corner, as an RGB
    // picture saved under the prefix; then callBack. With sendEvent, OnShareCaptureEnd follows the
    // read and comes before the write.
    static engine::Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width,
                                                int height, CaptureCallBack callBack, bool sendEvent);
    // The screen area between the two nodes' positions on the UI camera, as CaptureScreenTexture;
    // with sendEvent, OnShareCaptureBegin is sent at once. Without both nodes: an error line and
    // callBack(false, "").
    static engine::Routine CaptureAsUITransform(std::string prefixName, engine::Transform* leftBottom,
                                                engine::Transform* topRight, CaptureCallBack callBack,
                                                bool sendEvent);
};

}  // namespace Velorn
