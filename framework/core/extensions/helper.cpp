#include "framework/core/extensions/helper.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/exceptions.h"
#include "engine/io/file_io.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"

namespace Velorn {
namespace {

// Every piece between occurrences of `split`, empty pieces kept.
std::vector<std::string_view> SplitKeep(std::string_view value, char split) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = value.find(split, start);
        if (at == std::string_view::npos) {
            pieces.push_back(value.substr(start));
            return pieces;
        }
        pieces.push_back(value.substr(start, at - start));
        start = at + 1;
    }
}

template <class T, class Convert>
std::vector<T> SplitConvert(std::string_view value, std::string_view splitter, Convert convert) {
    std::vector<T> out;
    if (value.empty() || splitter.empty()) return out;
    for (std::string_view piece : SplitKeep(value, splitter[0]))
        out.push_back(convert(piece));
    return out;
}

std::string Trimmed(std::string_view s, std::string_view blanks = " ") {
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return std::string(s.substr(b, e - b + 1));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::vector<std::string> Helper::String2ListString(std::string_view value, std::string_view splitter) {
    return SplitConvert<std::string>(value, splitter, [](std::string_view p) { return std::string(p); });
}

std::vector<int> Helper::String2ListInt(std::string_view value, std::string_view splitter) {
    return SplitConvert<int>(value, splitter, [](std::string_view p) { return String2Int(p); });
}

std::vector<float> Helper::String2ListFloat(std::string_view value, std::string_view splitter) {
    return SplitConvert<float>(value, splitter, [](std::string_view p) { return String2Float(p); });
}

std::vector<bool> Helper::String2ListBool(std::string_view value, std::string_view splitter) {
    return SplitConvert<bool>(value, splitter, [](std::string_view p) { return String2Bool(p); });
}

engine::ObjectArray Helper::String2ObjectArray(std::string_view value, std::string_view splitter) {
    return SplitConvert<std::any>(value, splitter,
                                  [](std::string_view p) { return std::any(std::string(p)); });
}

std::vector<int> Helper::String2IntArray(std::string_view data, std::string_view split) {
    if (split.empty()) throw engine::ArgumentException("String2IntArray needs a splitter");
    std::vector<int> out;
    for (std::string_view piece : SplitKeep(data, split[0]))
        out.push_back(String2Int(piece));
    return out;
}

std::unordered_map<std::string, std::string> Helper::GetUrlParmDict(std::string_view parmStr) {
    std::unordered_map<std::string, std::string> out;
    for (std::string_view piece : SplitKeep(parmStr, '&')) {
        std::vector<std::string_view> parts = SplitKeep(piece, '=');
        if (parts.size() != 2) continue;
        // A repeated name keeps its first value: a query string may repeat a name, and failing the
        // whole parse for it would lose every other parameter.
        out.emplace(std::string(parts[0]), std::string(parts[1]));
    }
    return out;
}

engine::Vector2 Helper::String2Vector2(std::string_view pos, char split) {
    if (pos.empty()) return engine::Vector2::zero();
    std::vector<std::string_view> p = SplitKeep(pos, split);
    return {String2Float(p[0]), p.size() > 1 ? String2Float(p[1]) : 0.0f};
}

engine::Vector3 Helper::String2Vector3(std::string_view pos, char split) {
    if (pos.empty()) return engine::Vector3::zero();
    std::vector<std::string_view> p = SplitKeep(pos, split);
    return {String2Float(p[0]), p.size() > 1 ? String2Float(p[1]) : 0.0f,
            p.size() > 2 ? String2Float(p[2]) : 0.0f};
}

engine::Color Helper::String2Color(std::string_view value, char split) {
    if (value.empty()) return engine::Color::white();
    std::vector<std::string_view> p = SplitKeep(value, split);
    auto channel = [&](size_t i, float missing) {
        return i < p.size() ? static_cast<float>(String2Int(p[i])) / 255.0f : missing;
    };
    return {channel(0, 0), channel(1, 0), channel(2, 0), channel(3, 1)};
}

engine::Color Helper::String2ColorHex(std::string_view value) {
    if (value.empty()) return engine::Color::white();
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0, c = 0; i < value.size() && c < 4; i += 2, ++c) {
        std::string_view piece = value.substr(i, 2);
        int number = 0;
        for (char ch : piece) {
            int d = HexDigit(ch);
            if (d < 0) {
                Log::e(engine::FormatException("Could not find any recognizable digits in \"" +
                                               std::string(piece) + "\"."));
                return engine::Color::white();
            }
            number = number * 16 + d;
        }
        channels[c] = static_cast<float>(number) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string Helper::SafeFormat(std::string_view format, const engine::ObjectArray& args) {
    try {
        return FormatObjects(format, args);
    } catch (const std::exception& e) {
        Log::e("{0}", engine::DescribeException(e));
        return std::string(format);
    }
}

std::string Helper::SafeFormat(std::string_view format, std::string_view paramList) {
    engine::ObjectArray args;
    for (std::string_view piece : SplitKeep(paramList, ';'))
        args.emplace_back(std::string(piece));
    return SafeFormat(format, args);
}

std::string Helper::FormatAmount(int64_t count) {
    if (count == 10000) return "10K";
    if (count < 10001) return std::to_string(count);
    return std::to_string(count / 1000) + "K";
}

std::string Helper::ListInt2String(const std::vector<int>& list, char split) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out.push_back(split);
        out += std::to_string(list[i]);
    }
    return out;
}

int Helper::GetCharacterCount(std::string_view str) {
    int count = 0;
    for (size_t i = 0; i < str.size();) {
        unsigned char c = static_cast<unsigned char>(str[i]);
        if (c < 0x80) {
            count += 1;
            i += 1;
        } else if (c >= 0xF0) {
            count += 4;  // outside the basic plane: two UTF-16 units
            i += 4;
        } else {
            count += 2;
            i += c >= 0xE0 ? 3 : 2;
        }
    }
    return count;
}

std::string Helper::GetFileNameFromPath(std::string_view url) {
    size_t slash = url.find_last_of("/\\");
    std::string_view element = slash == std::string_view::npos ? url : url.substr(slash + 1);
    size_t dot = element.rfind('.');
    if (dot == std::string_view::npos) return {};
    return std::string(element.substr(0, dot));
}

std::string Helper::GetDirFromPath(std::string_view url) {
    std::string path(url);
    for (char& c : path)
        if (c == '\\') c = '/';
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) throw engine::ArgumentException("GetDirFromPath: no \"/\" in " + path);
    return path.substr(0, slash);
}

std::string Helper::BackDir(std::string_view dir, int floor) {
    std::string out(dir);
    for (int i = 0; i < floor; ++i) {
        size_t slash = out.rfind('/');
        if (slash == std::string::npos) throw engine::ArgumentException("BackDir: too few levels in " + out);
        out.resize(slash);
    }
    return out;
}

std::optional<std::string> Helper::LoadDataFromFile(const std::string& path) {
    std::optional<std::string> bytes = engine::FileIo::ReadAll(path);
    if (!bytes) Log::e("Could not read file \"{0}\".", path);
    return bytes;
}

float Helper::Distance(engine::Vector3 pos1, engine::Vector3 pos2) {
    return (pos1 - pos2).magnitude();
}

float Helper::Distance2D(engine::Vector3 pos1, engine::Vector3 pos2) {
    float dx = pos1.x - pos2.x, dz = pos1.z - pos2.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Helper::IsDistanceLonger(engine::Vector3 pos1, engine::Vector3 pos2, float distance) {
    return (pos1 - pos2).sqrMagnitude() > distance * distance;
}

engine::Vector3 Helper::IgnoreHeight(engine::Vector3 pos) {
    return {pos.x, 0, pos.z};
}

float Helper::AngleFit(float angle) {
    angle = std::fmod(angle, 360.0f);
    if (angle < -180.0f) angle += 360.0f;
    if (angle >= 180.0f) angle -= 360.0f;
    return angle;
}

float Helper::AngleFit2(float angle) {
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360.0f;
    return angle;
}

engine::Vector3 Helper::EulerFit(engine::Vector3 euler) {
    return {AngleFit(euler.x), AngleFit(euler.y), AngleFit(euler.z)};
}

engine::Vector3 Helper::GetSmoothEulerDest(engine::Vector3 begin, engine::Vector3 dest) {
    return begin + EulerFit(dest - begin);
}

std::vector<std::string> Helper::NewStringList(const std::vector<std::string>& args, int start) {
    if (start < 0 || static_cast<size_t>(start) >= args.size()) return {};
    return std::vector<std::string>(args.begin() + start, args.end());
}

engine::ObjectArray Helper::NewArgList(const engine::ObjectArray& args, int start) {
    if (start < 0 || static_cast<size_t>(start) >= args.size()) return {};
    return engine::ObjectArray(args.begin() + start, args.end());
}

int Helper::QueryIntArgs(const engine::ObjectArray& args, int index) {
    if (index < 0) throw engine::IndexOutOfRangeException();
    if (static_cast<size_t>(index) >= args.size() || !args[index].has_value()) return 0;
    if (const int* v = engine::ArgAs<int>(args, index)) return *v;
    if (const std::string* s = engine::ArgAs<std::string>(args, index)) return String2Int(*s);
    if (const char* const* s = engine::ArgAs<const char*>(args, index)) return *s ? String2Int(*s) : 0;
    return 0;
}

bool Helper::QueryBoolArgs(const engine::ObjectArray& args, int index) {
    if (index < 0) throw engine::IndexOutOfRangeException();
    const bool* v = engine::ArgAs<bool>(args, index);
    return v ? *v : false;
}

float Helper::QueryFloatArgs(const engine::ObjectArray& args, int index) {
    if (index < 0) throw engine::IndexOutOfRangeException();
    const float* v = engine::ArgAs<float>(args, index);
    return v ? *v : 0.0f;
}

std::string Helper::GetFuncName(std::string_view func) {
    size_t bracket = func.find_first_of("()");
    std::string_view head = bracket == std::string_view::npos ? func : func.substr(0, bracket);
    std::string out;
    for (char c : head)
        if (c != ' ') out.push_back(c);
    return out;
}

std::vector<std::string> Helper::GetFuncParams(std::string_view func) {
    size_t open = func.find('(');
    if (open == std::string_view::npos) return {};
    size_t close = func.find(')', open + 1);
    std::string_view inner =
        func.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    std::string cleaned;
    for (char c : inner)
        if (c != '(') cleaned.push_back(c);
    if (cleaned.empty()) return {};
    std::vector<std::string> out;
    for (std::string_view piece : SplitKeep(cleaned, ','))
        out.push_back(Trimmed(piece));
    return out;
}

std::string Helper::GetClassName(std::string_view name) {
    size_t mark = name.find("_#");
    if (mark == std::string_view::npos) return {};
    std::string out(name.substr(0, mark));
    size_t dot = name.find('.');
    if (dot != std::string_view::npos) out += name.substr(dot);
    return out;
}

std::string Helper::TrimWhiteSpace(std::string_view value) {
    return Trimmed(value, " \t\r\n\v\f");
}

int64_t Helper::GetCurrentTimeSecond() {
    return engine::WallClock::UtcNow().Ticks() / engine::TimeSpan::TicksPerSecond;
}

}  // namespace Velorn

namespace Velorn {
namespace {

// "ns::Type::Method(int)" -> "Type::Method"; template arguments and parameters are dropped.
std::string TypeAndMethod(const std::string& demangled) {
    std::string plain;
    int depth = 0;
    bool inTag = false;
    for (char c : demangled) {
        // ABI tags such as "[abi:cxx11]" are not part of the name.
        if (depth == 0 && c == '[') inTag = true;
        if (inTag) {
            if (c == ']') inTag = false;
            continue;
        }
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0) {
            if (c == '(') break;
            plain.push_back(c);
        }
    }
    size_t last = plain.rfind("::");
    if (last == std::string::npos) return "::" + plain;
    std::string method = plain.substr(last + 2);
    std::string owner = plain.substr(0, last);
    size_t ownerStart = owner.rfind("::");
    if (ownerStart != std::string::npos) owner = owner.substr(ownerStart + 2);
    return owner + "::" + method;
}

}  // namespace

__attribute__((noinline)) std::vector<Helper::StackFrame> Helper::GetStackFrames() {
    void* frames[64];
    int count = backtrace(frames, 64);
    // Frames up to this function's own (the stack walker's, a sanitizer's) are not the caller's.
    int first = 0;
    for (int i = 0; i < count; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_saddr == reinterpret_cast<void*>(&Helper::GetStackFrames)) {
            first = i + 1;
            break;
        }
    }
    std::vector<StackFrame> stack;
    for (int i = first; i < count; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info) || !info.dli_sname) break;
        int status = 0;
        char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        stack.push_back(
            {info.dli_fname ? info.dli_fname : "", status == 0 && demangled ? demangled : info.dli_sname});
        std::free(demangled);
    }
    return stack;
}

std::string Helper::GetStackTraceModelName() {
    std::vector<StackFrame> stack = GetStackFrames();
    std::string text;
    // The first frame is this function's own.
    for (size_t i = 1; i < stack.size(); ++i)
        text = TypeAndMethod(stack[i].functionName) + "()->" + text;
    while (!text.empty() && (text.back() == '-' || text.back() == '>'))
        text.pop_back();
    return text;
}

}  // namespace Velorn
