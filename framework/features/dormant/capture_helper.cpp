/*
 * Takes a picture, encodes it as JPEG and writes it under a hashed name. Capture renders a camera
 * into a temporary target while CaptureScreenTexture reads the screen; both wait for the end of
 * the frame and read pixels through ReadPicture. CaptureAsUITransform turns two node positions
 * into a rectangle and awaits CaptureScreenTexture. EncodeJpeg and WriteFile report failure by
 * throwing, and the routines log this and still call back.
 */
#include "framework/features/dormant/capture_helper.h"

#include <stdexcept>
#include <utility>

#include "engine/core/resettable.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "engine/render/camera.h"
#include "engine/render/jpeg_encoder.h"
#include "engine/render/render_texture.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/resources/saves/data_class_handler.h"
#include "framework/resources/files/file_path.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {
namespace {

struct FolderTag {};

std::string SavePathOf(const std::string& text) {
    // The number follows the folder directly, so the folder text must end with a slash.
    return CaptureHelper::persistentDataPath4Capture() + std::to_string(DataClassFiles::NameHash(text)) +
           ".jpg";
}

// A picture of the rectangle of `source` (the screen when none), applied. Whatever render target
// is active for reading meanwhile is active again afterwards.
std::shared_ptr<engine::Texture2D> ReadPicture(const std::shared_ptr<engine::RenderTexture>& source, int x, int y,
                                               int width, int height, engine::TextureFormat format) {
    std::shared_ptr<engine::RenderTexture> active = engine::RenderTexture::active();
    // ReadPixels reads from the active target, so the source has to be made active first.
    engine::RenderTexture::active(source);
    auto texture = std::make_shared<engine::Texture2D>(width, height, format, false);
    texture->ReadPixels(engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                     static_cast<float>(height)),
                        0, 0);
    engine::RenderTexture::active(active);
    texture->Apply();
    return texture;
}

// What the camera sees, drawn into a screen-sized temporary target and read from it. A camera that
// draws into a target of its own keeps it.
std::shared_ptr<engine::Texture2D> RenderView(engine::Camera& camera) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    std::shared_ptr<engine::RenderTexture> target =
        engine::RenderTexture::GetTemporary(width, height, 24, engine::RenderTextureFormat::ARGB32);
    // The exchange sets the temporary target and remembers the camera's own one, which may be
    // null, in a single step.
    std::shared_ptr<engine::RenderTexture> own = std::exchange(camera.targetTexture, target);
    camera.Render();
    std::shared_ptr<engine::Texture2D> image =
        ReadPicture(target, 0, 0, width, height, engine::TextureFormat::RGBA32);
    // The camera gets its own target back before the temporary one is released, so it never points
    // at a released target.
    camera.targetTexture = std::move(own);
    engine::RenderTexture::ReleaseTemporary(target);
    return image;
}

std::string EncodeJpeg(const engine::Texture2D& texture) {
    std::optional<std::string> bytes = engine::JpegEncoder::Encode(texture, CaptureHelper::kJpegQuality);
    if (!bytes) throw std::runtime_error("the capture could not be encoded as JPEG");
    return std::move(*bytes);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::string error;
    if (!engine::FileIo::WriteAtomic(path, bytes, &error))
        throw std::runtime_error("the capture could not be written to " + path + ": " + error);
}

}  // namespace

engine::UICamera* CaptureHelper::uiCamera() {
    UIMgr* ui = UIMgr::TryS();
    UIRoot* root = ui ? ui->uiRoot() : nullptr;
    return root ? root->uiCamera() : nullptr;
}

std::string CaptureHelper::persistentDataPath4Capture() {
    std::string& folder = engine::Resettable<FolderTag, std::string>();
    // An empty string marks the folder as not yet looked up; a reset of the slot brings the lookup
    // back.
    if (folder.empty()) folder = FilePath::GetPersistentPath("/Capture/");
    return folder;
}

std::string CaptureHelper::GetTextureSavePath(const engine::Camera& camera) {
    // The frame count gives captures from different frames different hash texts, while two
    // captures of one camera within a frame share a path.
    return SavePathOf(camera.gameObject()->name() + std::to_string(engine::Time::frameCount()) +
                      engine::Application::identifier());
}

std::string CaptureHelper::GetTextureSavePath(const std::string& prefixName) {
    return SavePathOf(prefixName + engine::Application::identifier());
}

engine::Routine CaptureHelper::Capture(engine::Camera* camera, bool autoSave, CaptureListener listener) {
    // Without a listener the picture is not saved either, even when autoSave is set.
    if (!listener || !camera) co_return;
    // The camera may be destroyed during the wait, so it is held through a Ref and asked for again
    // afterwards instead of trusting the raw pointer.
    engine::Ref<engine::Camera> kept(camera);
    co_await engine::WaitForEndOfFrame{};
    engine::Camera* alive = kept.get();
    if (!alive) co_return;
    std::shared_ptr<engine::Texture2D> image = RenderView(*alive);
    std::optional<std::string> path;
    if (autoSave) {
        // A failed save is logged and goes no further, so the listener still receives the picture.
        try {
            std::string bytes = EncodeJpeg(*image);
            path = GetTextureSavePath(*alive);
            WriteFile(*path, bytes);
            Log::i("Success Save Capture to:{0}", *path);
        } catch (const std::exception& e) {
            Log::e(e);
        }
    }
    listener(image, path);
}

// The prefix is taken by value because it is used after the wait, when a caller's string could be
// gone.
engine::Routine CaptureHelper::CaptureScreenTexture(std::string prefixName, int capX, int capY, int width,
                                                    int height, CaptureCallBack callBack, bool sendEvent) {
    co_await engine::WaitForEndOfFrame{};
    std::shared_ptr<engine::Texture2D> image =
        ReadPicture(nullptr, capX, capY, width, height, engine::TextureFormat::RGB24);
    // The pixels are already held in image, so whatever handlers change on screen from here on
    // cannot affect the picture.
    if (sendEvent) EventSystem::S()->Send(EngineEventID::OnShareCaptureEnd);
    std::string path = GetTextureSavePath(prefixName);
    bool written = false;
    try {
        WriteFile(path, EncodeJpeg(*image));
        // Reached only when both encoding and writing returned normally; after an exception the
        // callback gets false together with the intended path.
        written = true;
    } catch (const std::exception& e) {
        Log::e(e);
    }
    if (callBack) callBack(written, path);
}

engine::Routine CaptureHelper::CaptureAsUITransform(std::string prefixName, engine::Transform* leftBottom,
                                                    engine::Transform* topRight, CaptureCallBack callBack,
                                                    bool sendEvent) {
    if (!leftBottom || !topRight) {
        Log::e("CaptureAsUITransform needs both corner nodes; nothing is captured.");
        // The callback is answered here too, so a caller waiting for the result is not left
        // hanging.
        if (callBack) callBack(false, std::string());
        co_return;
    }
    engine::UICamera* camera = uiCamera();
    // Both corners are projected now, before the wait for the end of the frame, so later movement
    // of the nodes does not change the rectangle.
    engine::Vector2 from = engine::RectTransformUtility::WorldToScreenPoint(camera, leftBottom->position());
    engine::Vector2 to = engine::RectTransformUtility::WorldToScreenPoint(camera, topRight->position());
    if (sendEvent) EventSystem::S()->Send(EngineEventID::OnShareCaptureBegin);
    // The size is to minus from, so leftBottom must lie left of and below topRight. The casts drop
    // fractions: corners (100.6, 50.2) and (400.9, 250.8) give x 100, y 50, width 300 and height
    // 200.
    co_await CaptureScreenTexture(std::move(prefixName), static_cast<int>(from.x), static_cast<int>(from.y),
                                  static_cast<int>(to.x - from.x), static_cast<int>(to.y - from.y),
                                  std::move(callBack), sendEvent);
}

}  // namespace Velorn
