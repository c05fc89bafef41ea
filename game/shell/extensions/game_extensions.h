// GameExtensions: the game's static helpers: time stamps on the local clock, the daily check, the
// scene-object shortcuts, list helpers, colours from hex text, skeleton loading and objects made by
// class name (only classes registered with the TypeRegistry exist for a name). Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/date_time.h"
#include "framework/core/extensions/custom_extensions.h"
#include "game/shell/extensions/basic_handler.h"
#include "game/shell/extensions/scene_object_shortcuts.h"

namespace Velorn {
class ResLoader;
}

namespace Halvane::Game {

class GameExtensions : public SceneObjectShortcuts {
  public:
    // The tick count of 1970-01-01 00:00 on the local clock.
    static constexpr int64_t Jan1st1970Ms = engine::DateTime::UnixEpochTicks;

    // Whole seconds (halves to even) from 1970-01-01 00:00 to now, both on the local clock.
    static std::string GetTimeStamp();
    // Milliseconds since 1970 on the local clock, truncated.
    static int64_t CurrentTimeMillis();
    // 1970-01-01 00:00 plus the stamp's milliseconds; FormatException for a stamp that is no number.
    static engine::DateTime GetTimeFromTimestamp(std::string_view timestamp);
    // Whole seconds from the stamp's moment to the local now; negative for a moment ahead.
    static int64_t GetSecFromTimestamps(std::string_view timestamp);
    static std::string GetTimeStampAfterSec(std::string_view timestamp, int sec);

    // True (and today stored under "lastsignstr--12354371") when nothing readable is stored or today
    // is at least one whole day after the stored date. Dates are whole calendar dates, stored in
    // one form whatever the device's region.
    static bool CheckIsNewDay();

    // The preference "AppsFlyerAttr", trimmed and lower-cased, is "non-organic".
    static bool IsAfNonOrganic() { return Velorn::CustomExtensions::IsAfNonOrganic(); }

    // Moves every element into a new list in random order; the input ends empty.
    template <class T>
    static std::vector<T> GetRandomList(std::vector<T>& list) {
        return Velorn::CustomExtensions::GetRandomList(list);
    }
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
        return Velorn::CustomExtensions::SubArray(data, index, length);
    }
    // "RRGGBB" (with alpha "RRGGBBAA"), no leading "#"; FormatException for text too short or not hex.
    static engine::Color HexToColor(std::string_view hex, bool alpha);
    // Plays the clip at speed 1.
    static void PlayAnim(engine::Animation* animation, const std::string& stateName) {
        Velorn::CustomExtensions::PlayAnim(animation, stateName);
    }
    // Places the UI target where the screen point (or the scene camera's world point) shows
    // through the UI camera, at local z 0.
    static void ScreenPosition2UIPosition(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                          engine::Vector3 screenPoint, engine::Transform* uiTarget) {
        Velorn::CustomExtensions::ScreenPosition2UIPosition(sceneCamera, uiCamera, screenPoint, uiTarget);
    }
    static void ScenePosition2UIPosition(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                         engine::Vector3 worldPoint, engine::Transform* uiTarget) {
        Velorn::CustomExtensions::ScenePosition2UIPosition(sceneCamera, uiCamera, worldPoint, uiTarget);
    }
    static void LoadSpinAnimSkeleton(engine::SkeletonAnimation* anim, Velorn::ResLoader* loader,
                                     const std::string& asset);

    // A new instance of the registered class of that full name as a T; nullptr for an empty name, an
    // unknown class ("Not Find Handler Class:" and the name), one that is not a T, or a failed
    // construction (logged). Never throws.
    template <class T>
    static std::shared_ptr<T> CreateHandler(const std::string& className) {
        return Velorn::CustomExtensions::CreateHandler<T>(className);
    }
    static std::shared_ptr<BasicHandler> CreateHandler(const std::string& className) {
        return CreateHandler<BasicHandler>(className);
    }
};

}  // namespace Halvane::Game
