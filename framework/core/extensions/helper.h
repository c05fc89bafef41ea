// Helper: the small static functions used all over the program. The text parsers are total: a bad
// or missing input never raises, it yields the stated default (0, false, the zero vector, white, an
// empty list). Numbers are read in the invariant culture. The list parsers split on the first
// character of the splitter only and keep empty pieces.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object_array.h"
#include "engine/render/shader.h"

namespace Velorn {

class Helper {
  public:
    // Numbers and flags.
    // [blanks][sign]digits[blanks]; 0 when invalid or out of range.
    static int String2Int(std::string_view value);
    static int64_t String2Int64(std::string_view value);
    // Every number style of the invariant culture: blanks, a leading or trailing sign, parentheses,
    // the decimal point ".", "," as thousands separator, an exponent, the currency sign; 0 when invalid.
    static float String2Float(std::string_view value);
    static double String2Double(std::string_view value);
    // True for an integer above 0, else for "true" in any letter case (blanks allowed).
    static bool String2Bool(std::string_view value);
    // Strict forms of the parsers above: no value when the text is not a number of that kind.
    static std::optional<int64_t> TryParseInt64(std::string_view value);
    static std::optional<double> TryParseDouble(std::string_view value);
    static std::optional<float> TryParseFloat(std::string_view value);
    // False for the empty text and for exactly "-1", "null", "Null" or "NULL".
    static bool IsConfigStringValid(std::string_view value);
    static bool StringStartWith(std::string_view str, std::string_view value);
    static std::string StringClone(std::string_view value) { return std::string(value); }
    // Without the blanks, tabs and line breaks at both ends.
    static std::string TrimWhiteSpace(std::string_view value);

    // Lists (an empty value or splitter gives an empty result).
    static std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter);
    static std::vector<int> String2ListInt(std::string_view value, std::string_view splitter);
    static std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter);
    static std::vector<bool> String2ListBool(std::string_view value, std::string_view splitter);
    static engine::ObjectArray String2ObjectArray(std::string_view value, std::string_view splitter);
    // Throws ArgumentException without a splitter; an empty text is one piece (0).
    static std::vector<int> String2IntArray(std::string_view data, std::string_view split);
    // "a=1&b=2" as name -> value; pieces that are not exactly "name=value" are skipped, and a name
    // given twice keeps its first value.
    static std::unordered_map<std::string, std::string> GetUrlParmDict(std::string_view parmStr);

    // Vectors and colours.
    static engine::Vector2 String2Vector2(std::string_view pos, char split = ',');
    static engine::Vector3 String2Vector3(std::string_view pos, char split = ',');
    static engine::Color String2Color(std::string_view value, char split);
    // "RRGGBBAA" pairs of hexadecimal digits; a bad pair logs an error and answers white.
    static engine::Color String2ColorHex(std::string_view value);

    // Formatting. The composite formatter never fails on a malformed or short pattern; the error
    // path guards against anything else going wrong and answers the pattern unchanged.
    static std::string SafeFormat(std::string_view format, const engine::ObjectArray& args);
    static std::string SafeFormat(std::string_view format, std::string_view paramList);
    static std::string FormatAmount(int64_t count);
    static std::string ListInt2String(const std::vector<int>& list, char split);
    // Display length: 1 per character below code 128, 2 per other UTF-16 unit.
    static int GetCharacterCount(std::string_view str);

    // Paths and files.
    static std::string GetFileNameFromPath(std::string_view url);
    // Throws ArgumentException when url has no "/".
    static std::string GetDirFromPath(std::string_view url);
    // Throws ArgumentException when dir has fewer than floor slashes.
    static std::string BackDir(std::string_view dir, int floor);
    static std::optional<std::string> LoadDataFromFile(const std::string& path);

    // Scene hierarchy and transforms; nothing happens when a needed object is missing.
    template <class T>
    static T* AddComponent(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    template <class T>
    static T* FindChildComponent(engine::Transform* parent, std::string_view childName) {
        if (!parent || childName.empty()) return nullptr;
        engine::Transform* child = parent->Find(childName);
        return child ? child->GetComponent<T>() : nullptr;
    }
    static engine::Transform* FindChildRecursively(engine::Transform* parent, std::string_view name);
    static std::vector<engine::Transform*> FindChildrenRecursively(engine::Transform* parent,
                                                                   std::string_view name);
    template <class T>
    static std::vector<T*> FindChildrenRecursively(engine::Transform* parent, std::string_view name) {
        std::vector<T*> out;
        for (engine::Transform* t : FindChildrenRecursively(parent, name)) {
            if (T* c = t->GetComponent<T>()) out.push_back(c);
        }
        return out;
    }
    static bool IsMyChild(const engine::Transform* parent, const engine::Transform* child);
    static void SetParent(engine::GameObject* go, engine::GameObject* parent);
    static void SetParent(engine::Transform* objTrans, engine::Transform* parent, bool resetPosition);
    static void SetParent(engine::GameObject* go, engine::Transform* parent);
    static void ResetTransform(engine::Transform* objTrans);
    static void SetLocalPosition(engine::Transform* tran, float x, float y, float z);
    static void SetLocalPosition(engine::Transform* tran, engine::Vector3 pos);
    static void DestroyChildren(engine::GameObject* parent);
    static void SetLayerRecursively(engine::Transform* parent, int layer);
    static void PassLayer(engine::GameObject* templateObject, engine::GameObject* go);
    static void SwitchLayerRecursively(engine::Transform* parent, int newLayer, int originalLayer);
    // Gives every renderer material of the subtree (particle effects excepted) the shader.
    static void SetShaderRecursively(engine::Transform* parent,
                                     const std::shared_ptr<engine::Shader>& shader);
    // Enables or disables every active collider of the object and its children.
    static void SetCollider(engine::GameObject* go, bool hasColider);

    // Angles and distances.
    static float Distance(engine::Vector3 pos1, engine::Vector3 pos2);
    static float Distance2D(engine::Vector3 pos1, engine::Vector3 pos2);
    static bool IsDistanceLonger(engine::Vector3 pos1, engine::Vector3 pos2, float distance);
    static engine::Vector3 IgnoreHeight(engine::Vector3 pos);
    static float AngleFit(float angle);
    static float AngleFit2(float angle);
    static engine::Vector3 EulerFit(engine::Vector3 euler);
    static engine::Vector3 GetSmoothEulerDest(engine::Vector3 begin, engine::Vector3 dest);
    static float Angle2Radian(float angle) { return angle * 3.1415927f / 180.0f; }
    static float Radian2Angle(float radian) { return radian * 180.0f / 3.1415927f; }

    // Argument arrays and call texts.
    static std::vector<std::string> NewStringList(const std::vector<std::string>& args, int start);
    static engine::ObjectArray NewArgList(const engine::ObjectArray& args, int start);
    template <class T>
    static std::vector<T> MergerArray(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> out(first);
        out.insert(out.end(), second.begin(), second.end());
        return out;
    }
    // A negative index throws IndexOutOfRangeException.
    static int QueryIntArgs(const engine::ObjectArray& args, int index);
    static bool QueryBoolArgs(const engine::ObjectArray& args, int index);
    static float QueryFloatArgs(const engine::ObjectArray& args, int index);
    static std::string GetFuncName(std::string_view func);
    static std::vector<std::string> GetFuncParams(std::string_view func);
    static std::string GetClassName(std::string_view name);
    // UTC seconds since the start of the year 1 (not Unix time).
    static int64_t GetCurrentTimeSecond();
    // The call path of the caller, outermost first: "Type::Method()->Type::Method()"; frames whose
    // names the program does not export end the path.
    static std::string GetStackTraceModelName();
    struct StackFrame {
        // The module (program or library) the code lies in, and the demangled function.
        std::string fileName;
        std::string functionName;
        // 0: this build does not know line numbers.
        int line = 0;
    };
    // The stack of the function that calls this, its own frame first, up to the first frame whose
    // name the program does not export.
    static std::vector<StackFrame> GetStackFrames();
};

}  // namespace Velorn
