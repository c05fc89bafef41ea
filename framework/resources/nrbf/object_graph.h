// ObjectGraph: an object graph in the published binary object serialisation format (MS-NRBF), as
// far as the asset-bundle table needs it: class objects whose members are strings, 16/32/64-bit
// integers, references to other objects and nulls; strings; and single-dimension arrays of class
// objects or of strings. Objects are kept by their object id; references are ids.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Velorn::nrbf {

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7
};

enum class PrimitiveType : uint8_t { None = 0, Int16 = 7, Int32 = 8, Int64 = 9 };

// A member or array element: null, an integer, or the id of another object.
struct Value {
    enum class Kind : uint8_t { Null, Int16, Int32, Int64, Reference };
    Kind kind = Kind::Null;
    int64_t number = 0;

    static Value Null() { return {}; }
    static Value Int16(int16_t v) { return {Kind::Int16, v}; }
    static Value Int32(int32_t v) { return {Kind::Int32, v}; }
    static Value Int64(int64_t v) { return {Kind::Int64, v}; }
    static Value Ref(int32_t id) { return {Kind::Reference, id}; }
    bool isNull() const { return kind == Kind::Null; }
};

struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::String;
    PrimitiveType primitive = PrimitiveType::None;
    // For Class members: the class name ("Velorn.ABUnit[]") and its library's id.
    std::string className;
    int32_t libraryId = 0;
};

// The member layout shared by every object of one class.
struct ClassLayout {
    std::string className;
    int32_t libraryId = 0;
    std::vector<MemberInfo> members;
};

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;
    // The value of the member of that name, or nullptr.
    const Value* Member(std::string_view name) const;
};

struct ArrayObject {
    // String or Class elements.
    BinaryType elementType = BinaryType::String;
    std::string elementClass;
    int32_t libraryId = 0;
    std::vector<Value> elements;
};

struct StringObject {
    std::string value;
};

class ObjectGraph {
  public:
    using Object = std::variant<ClassObject, ArrayObject, StringObject>;

    int32_t rootId = 0;
    std::map<int32_t, std::string> libraries;
    std::unordered_map<int32_t, Object> objects;

    const ClassObject* ClassAt(int32_t id) const;
    const ArrayObject* ArrayAt(int32_t id) const;
    const std::string* StringAt(int32_t id) const;
    const ClassObject* root() const { return ClassAt(rootId); }

    // Typed reads of a value; false when the value is of another kind (a damaged file).
    const ClassObject* ReadClass(const Value& v, const std::string& className, bool& ok) const;
    const ArrayObject* ReadArray(const Value& v, bool& ok) const;

    // Building: each call answers the new object's id (ids start at 1, libraries share them).
    int32_t AddLibrary(const std::string& name);
    int32_t AddString(std::string value);
    int32_t AddClass(ClassObject object);
    int32_t AddArray(ArrayObject array);

  private:
    int32_t NextId();
    int32_t m_NextId = 0;
};

}  // namespace Velorn::nrbf
