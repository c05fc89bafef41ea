// CustomExtensions: the small helpers every subsystem may call: collections and maps, numbers and
// dates read and written in the invariant culture, time stamps, a once-a-day check on a preference
// key, device and permission queries, classes made by name (from TypeRegistry), a delayed call, a
// timing log and a sprite lookup. Parsers raise FormatException on bad text; callers that read
// untrusted text must expect it. Main thread only, except the pure helpers (collections, parsing,
// formatting, time stamps).
//
// Time stamps are decimal texts of whole milliseconds (seconds for the ...Sec forms) from
// 1970-01-01 00:00: a local stamp counts to the device's local wall-clock time, a universal stamp
// (names with Uni) to the current UTC time, which is Unix time.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "framework/core/numbers/random_helper.h"
#include "framework/core/events/run.h"
#include "framework/core/format/string_format.h"
#include "framework/core/modules/type_registry.h"

namespace engine {
class Animation;
class Animator;
class CanvasScaler;
class RenderTexture;
class Texture2D;
class Toggle;
class ToggleGroup;
class Camera;
enum class ForceMode;
}  // namespace engine

namespace Velorn {

class ResLoader;

class CustomExtensions {
  public:
    // The tick count of 1970-01-01 00:00 (ticks of 100 ns from 0001-01-01 00:00).
    static constexpr int64_t Jan1st1970Ms = engine::DateTime::UnixEpochTicks;
    // CheckIsNewDay's answers for a key never written and for a stored text that is not a date.
    static constexpr int kFirstDay = 999999;
    static constexpr int kDamagedDay = -1;

    // Collections and maps.

    // Key present: its value is replaced and the answer is true; else the entry is added (false).
    template <class Map, class K, class V>
    static bool AddAndCover(Map& map, const K& key, const V& value) {
        if (auto it = map.find(key); it != map.end()) {
            it->second = value;
            return true;
        }
        map.emplace(key, value);
        return false;
    }
    // False (list unchanged) when the value is in the list already; else appended.
    template <class T>
    static bool AddNoRepeat(std::vector<T>& list, const T& value) {
        if (std::find(list.begin(), list.end(), value) != list.end()) return false;
        list.push_back(value);
        return true;
    }
    // Appends, in order, each value the list (as it grows) does not hold; true when none was skipped.
    template <class T>
    static bool AddRangeNoRepeat(std::vector<T>& list, const std::vector<T>& valueList) {
        bool all = true;
        for (const T& value : valueList)
            all = AddNoRepeat(list, value) && all;
        return all;
    }
    // Removes every occurrence of every value of valueList.
    template <class T>
    static void RemoveListRange(std::vector<T>& list, const std::vector<T>& valueList) {
        for (const T& value : valueList)
            std::erase(list, value);
    }
    // The value under the key, or the value type's default when absent.
    template <class Map>
    static typename Map::mapped_type GetValue(const Map& map, const typename Map::key_type& key) {
        auto it = map.find(key);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }
    template <class Map>
    static typename Map::mapped_type TryGetValue(const Map& map, const typename Map::key_type& key) {
        return GetValue(map, key);
    }
    // The key of the last entry, in the map's own order, whose value equals `value`; the key type's
    // default when none does.
    template <class Map>
    static typename Map::key_type GetKey(const Map& map, const typename Map::mapped_type& value) {
        typename Map::key_type key{};
        for (const auto& [k, v] : map) {
            if (v == value) key = k;
        }
        return key;
    }
    // A new list in random order drawn with RandomHelper; the input list ends empty.
    template <class T>
    static std::vector<T> GetRandomList(std::vector<T>& inputList) {
        std::vector<T> result;
        result.reserve(inputList.size());
        while (!inputList.empty()) {
            int32_t at = RandomHelper::Range(0, static_cast<int32_t>(inputList.size()));
            T value = inputList[static_cast<size_t>(at)];
            inputList.erase(std::find(inputList.begin(), inputList.end(), value));
            result.push_back(std::move(value));
        }
        return result;
    }
    // Shuffles in place with a generator of its own, seeded afresh.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        std::mt19937 generator(std::random_device{}());
        for (size_t n = list.size(); n > 1; --n) {
            size_t i = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
            std::swap(list[i], list[n - 1]);
        }
    }
    // `length` elements from `index`; ArgumentException for a range outside the array.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& array, int index, int length) {
        if (index < 0 || length < 0 ||
            static_cast<size_t>(index) + static_cast<size_t>(length) > array.size())
            throw engine::ArgumentException("Destination array was not long enough.");
        return std::vector<T>(array.begin() + index, array.begin() + index + length);
    }
    // "List ToString:" followed by each element's text, without a separator.
    template <class T>
    static std::string ToStr(const std::vector<T>& list) {
        std::string text = "List ToString:";
        for (const T& value : list)
            text += Format("{0}", value);
        return text;
    }

    // Text and numbers, in the invariant culture (every number style: signs, parentheses,
    // thousands separators, exponent, blanks, the currency sign). FormatException on bad text.
    static float Parse2Float(std::string_view text);
    static double Parse2Double(std::string_view text);
    // ISO dates ("2026-06-15", "2026-06-15T10:30:00.5", a trailing "Z" for universal time) and
    // the invariant forms "06/15/2026" and "06/15/2026 10:30:00" (also with AM or PM).
    static engine::DateTime Parse2DateTime(std::string_view text);
    // "MM/dd/yyyy HH:mm:ss".
    static std::string ToStringEx(engine::DateTime value);
    static std::string ToStringEx(double value);
    static std::string ToStringEx(float value);
    // The member of E whose name (EnumName) is exactly the text, or a decimal number taken as the
    // value itself; `members` lists E's members. ArgumentException for any other text.
    template <class E>
    static E GetStringEnum(std::string_view text, std::initializer_list<E> members) {
        for (E member : members) {
            if (EnumName(member) == text) return member;
        }
        if (auto number = ParseEnumNumber(text)) return static_cast<E>(*number);
        throw engine::ArgumentException(Format("Requested value '{0}' was not found.", text));
    }
    // The leading run of `item` removed; an item that is not one character long removes nothing.
    static std::string TrimHeadChar(std::string_view str, std::string_view item);

    // Time.
    static int64_t CurrentTimeMillis();
    static int64_t CurrentTimeMillis(int64_t ticks);
    static std::string GetTimeStamp();
    static std::string GetTimeStampSec();
    static std::string GetTimeStampUni();
    static std::string GetTimeStampUniSec();
    // 1970-01-01 00:00 plus the stamp's milliseconds (no time-zone kind); FormatException when the
    // text is not a 64-bit integer, ArgumentOutOfRangeException when the moment is not between the
    // years 1 and 9999 (as for the stamp forms below).
    static engine::DateTime GetTimeFromTimestamp(std::string_view stamp);
    // Whole seconds from the stamp's moment to the local time now (a local stamp in the past gives a
    // positive number), and from now to the stamp's moment.
    static int64_t GetSecFromTimestamps(std::string_view stamp);
    static int64_t GetSecToTimestamps(std::string_view stamp);
    static std::string GetTimeStampAfterSec(std::string_view stamp, int sec);
    // Milliseconds from 1970-01-01 00:00 to the moment, with their fraction.
    static std::string GetTimeStamp(engine::DateTime value);
    // Once a day per preference key: kFirstDay (and today stored) for a key never written,
    // kDamagedDay (and today stored) for a stored text that is not a date, otherwise the whole days
    // since the stored date, today being stored when that is at least one. Dates are stored as
    // "yyyy-MM-dd", whatever the device's region; a stored date in the future counts as today (0).
    static int CheckIsNewDay(const std::string& dayKey);

    // Preferences and device.
    // Vibrates unless the preference "BuzzState" (default 1) is 0 or less.
    static void DoBuzz(int64_t milliseconds);
    // The preference "AppsFlyerAttr", trimmed and lower-cased, is "non-organic".
    static bool IsAfNonOrganic();
    static bool GetInternetState();
    // The first IPv4 address of this host's own name; engine::Exception when it has none.
    static std::string GetLocalIPv4();
    static std::string GetSDKChannel() { return "googleplay"; }
    static bool IsPermissionGranted(const std::string& permission);
    // One request when the permission is not granted yet; each callback gets the permission's name.
    static void RequestPermission(const std::string& permission, const Run<std::string>& onGranted,
                                  const Run<std::string>& onDenied,
                                  const Run<std::string>& onDeniedAndDontAskAgain);
    // One request for all of them, granted or not.
    static void RequestPermissions(const std::vector<std::string>& permissions,
                                   const Run<std::string>& onGranted, const Run<std::string>& onDenied,
                                   const Run<std::string>& onDeniedAndDontAskAgain);
    static void RequestSensitivePermissions();

    // Classes by name: only those of TypeRegistry.
    static const TypeRegistry::TypeInfo* GetTypeByName(std::string_view typeName) {
        return TypeRegistry::GetTypeByName(typeName);
    }
    // A new instance of the class of that full name, as a T; nullptr (with an error line when the
    // class is unknown or its construction failed) otherwise.
    template <class T>
    static std::shared_ptr<T> CreateHandler(const std::string& className) {
        if (className.empty()) return nullptr;
        const TypeRegistry::TypeInfo* type = TypeRegistry::FindByFullName(className);
        if (!type) {
            LogError("Not Find Handler Class:" + className);
            return nullptr;
        }
        try {
            return type->CreateAs<T>();
        } catch (const std::exception& e) {
            LogError(e);
            return nullptr;
        }
    }

    // Routines and timing.
    // Calls `call` (when set) after `delay` seconds of real time, or in the next frame for a delay of
    // 0 or less; the routine runs on `host` and ends with it.
    static engine::RoutineHandle CallWithDelay(engine::Component* host, const Run<>& call, float delay);
    // Runs `run` and writes its wall time to the engine's log.
    static void ProcessFuncRunTime(const std::string& tag, const std::function<void()>& run);

    // The remote key-value service.
    struct RemoteConfRequest {
        std::string url;
        std::string method = "GET";
        double timeoutSeconds = 15;
        std::optional<std::map<std::string, std::string>> headers;
        std::string contentType = "application/json";
        int retries = 3;
        float retrySecondsDelay = 5;
        // The server's certificate is checked the standard way (the URL fetch always checks it).
        bool validateCertificate = true;
    };
    // baseUrl + "/v1/kv/<appName>/<channelId>/<key>", each of the three percent-encoded.
    static RemoteConfRequest GetRequestHelper_GetRemoteConf(
        const std::string& appName, const std::string& key, const std::string& channelId,
        const std::string& baseUrl, const std::optional<std::map<std::string, std::string>>& headers);
    // Sends the request (failed requests are tried again as it says) and returns at once. A reply
    // of status 200 whose record succeeded with a value calls `responseCallback` with it, on the
    // main thread, once; every failure is written to the engine's error log and ends the fetch.
    static void FetchRemoteConfParams(const std::string& appName, const std::string& key,
                                      const Run<std::string>& responseCallback, const std::string& channelId,
                                      const std::string& baseUrl,
                                      const std::optional<std::map<std::string, std::string>>& headers);

    // Scene objects. Each helper is a thin sequence of engine calls; none checks its arguments.
    // Transforms.
    // Local position and angles zero, local scale scaleRate on each axis (`local` changes nothing).
    static void ResetTrans(engine::Transform* trans, float scaleRate = 1, bool local = true);
    static void SetLocalPos(engine::GameObject* go, engine::Vector3 pos);
    static void SetPos(engine::GameObject* go, engine::Vector3 pos);
    static void SetAngle(engine::GameObject* go, engine::Vector3 angle);
    // One component of the world position (SetX...) or of the local position (SetLocalX...).
    static void SetX(engine::Transform* trans, float x);
    static void SetY(engine::Transform* trans, float y);
    static void SetZ(engine::Transform* trans, float z);
    static void SetLocalX(engine::Transform* trans, float x);
    static void SetLocalY(engine::Transform* trans, float y);
    static void SetLocalZ(engine::Transform* trans, float z);
    // Turns about the vertical only, to face the target's x and z.
    static void LookAtXZ(engine::Transform* trans, engine::Vector3 target);
    static void ResetTrs(engine::GameObject* go);
    static void ResetLocalAngle(engine::GameObject* go);
    static void ResetLocalPos(engine::GameObject* go);
    static std::vector<engine::Transform*> GetChildTrsList(engine::Transform* trans);
    // pos1 turned `angle` degrees about the vertical axis through pos2 (pos1's height kept).
    static engine::Vector3 RotatePosAroundPos(engine::Vector3 pos1, engine::Vector3 pos2, float angle);

    // Hierarchy: the object first, then its children, then their children, each level in child
    // order (inactive objects included).
    static void IterateSceneObject(engine::GameObject* go,
                                   const std::function<void(engine::GameObject*)>& handler);
    static void SetAllLayer(engine::GameObject* go, int layer);
    template <class T>
    static T* AddMissingComponent(engine::GameObject* go) {
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    // The T of the object FindFunc finds, or nullptr.
    template <class T>
    static T* FindWithSubString(engine::Transform* trans, std::string_view name, bool fullMatch,
                                bool ignoreCase) {
        engine::Transform* found = FindFunc(trans, name, fullMatch, ignoreCase);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // The name (or path of names) below `trans`, else the first find below each child in turn;
    // always by exact name: fullMatch and ignoreCase change nothing.
    static engine::Transform* FindFunc(engine::Transform* trans, std::string_view name, bool fullMatch,
                                       bool ignoreCase);
    // The group's first active toggle, or nullptr.
    static engine::Toggle* GetActive(const engine::ToggleGroup* group);

    // Physics, on the bodies and colliders of the object and its active descendants.
    // A body whose object is tagged "StayKinematic" is always made kinematic.
    static void SetRigidBodiesKinematic(engine::GameObject* go, bool state);
    static void SetColliderEnable(engine::GameObject* go, bool state);
    static void AddRigidBodiesForce(engine::GameObject* go, engine::Vector3 force, engine::ForceMode mode);
    static void SetRigidBodiesDrag(engine::GameObject* go, float drag);
    static void SetRigidBodiesAngularDrag(engine::GameObject* go, float angularDrag);

    // Positions between a scene camera and a user-interface camera. Those taking a target place it
    // at the point and then set its local z to 0.
    static void ScreenPosition2UIPosition(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                          engine::Vector3 screenPos, engine::Transform* target);
    static void ScenePosition2UIPosition(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                         engine::Vector3 scenePos, engine::Transform* target);
    static engine::Vector3 UIPosToScenePos(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                           engine::Vector3 uiPos);
    static engine::Vector3 UIScreenToWorldPoint(const engine::Camera* sceneCamera,
                                                const engine::Camera* uiCamera, engine::Vector3 uiPos,
                                                engine::Vector3 scenePos);
    static engine::Vector3 ScenePosToUIPos(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                           engine::Vector3 scenePos);

    // Screen.
    static float Pixel2DP(float pixel);
    static float DP2Pixel(float dp);
    // The screen orientation, and the reference resolution of the panel manager's root canvas
    // scaler (750 x 1334 portrait, 1334 x 750 landscape).
    static void SetGameOrientatio(bool isPortrait, engine::CanvasScaler* rootCanvasScaler);

    // Animations: the animator or legacy player shows the moment `normalizedTime` of the state.
    static void SampleAnim(engine::Animator* animator, const std::string& stateName, float normalizedTime,
                           int layer);
    static void SampleAnim(engine::Animation* animation, const std::string& stateName, float normalizedTime);
    static void PlayAnim(engine::Animation* animation, const std::string& stateName);

    // Colours, textures and meshes.
    // "RRGGBB" or, with alpha, "RRGGBBAA" (no "#"); FormatException for bad digits,
    // ArgumentOutOfRangeException for a text too short.
    static engine::Color HexToColor(std::string_view hex, bool alpha);
    // A size x size ARGB32 texture without mipmaps read from the render texture, which stays the
    // active one.
    static std::shared_ptr<engine::Texture2D> toTexture2D(const std::shared_ptr<engine::RenderTexture>& rTex,
                                                          int size);
    // The bounds' size of the object's own renderer; zero without one.
    static engine::Vector3 GetMeshSize(engine::GameObject* go);
    // The mean of the bounds' centres of the renderers of the object and its active descendants.
    static engine::Vector3 GetMeshCenter(engine::GameObject* go);

    // Resources: `spriteName` as a sprite resource, else that sprite in the atlas `assetName`.
    static std::shared_ptr<engine::Sprite> FindSprite(ResLoader* loader, const std::string& assetName,
                                                      const std::string& spriteName);

  private:
    static std::optional<int64_t> ParseEnumNumber(std::string_view text);
    static void LogError(const std::string& message);
    static void LogError(const std::exception& e);
};

}  // namespace Velorn
