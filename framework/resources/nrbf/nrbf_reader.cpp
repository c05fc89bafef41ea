/*
 * Decodes the stream in one forward pass with a recursive parser: Run reads the header, then hands
 * each record to ReadRecord, whose class and array branches call back into it for members and
 * elements. Objects land in the graph under their ids and values hold only those ids, so a
 * reference may come before its object; CheckReferences settles them after the end record. Class
 * layouts are kept by object id so that later objects can share one. Bad input is thrown as
 * Failure where it is found, and Read turns it into a null result with a message.
 */
#include "framework/resources/nrbf/nrbf_reader.h"

#include <cstring>
#include <stdexcept>
#include <unordered_set>

namespace Velorn::nrbf {
namespace {

// The byte that opens a record. The two null-run kinds are handled in Elements alone, since they
// stand for several values; anywhere else ReadRecord refuses them.
enum Record : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySingleString = 17,
};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Parser {
  public:
    explicit Parser(std::string_view bytes) : m_Bytes(bytes) {}

    // Works once per parser, since position, ids and budget are not reset. The graph is returned
    // only after the end record, the root check and the reference check have all passed, so a
    // caller does not see a half-read graph.
    std::shared_ptr<ObjectGraph> Run() {
        auto graph = std::make_shared<ObjectGraph>();
        m_Graph = graph.get();
        if (U8() != kHeader) throw Failure("the stream does not start with a header");
        m_Graph->rootId = I32();
        I32();  // header id
        int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0) throw Failure("unsupported format version");
        while (true) {
            uint8_t type = U8();
            if (type == kMessageEnd) break;
            Value v = ReadRecord(type, 0);
            if (v.kind != Value::Kind::Reference) throw Failure("a null record outside an object");
        }
        if (!m_Graph->root()) throw Failure("the root object is missing or not a class object");
        for (auto& [id, object] : m_Graph->objects)
            CheckReferences(object);
        return graph;
    }

  private:
    void Need(size_t n) const {
        // Subtracting keeps the test valid for a huge n, where m_Pos + n could wrap. It relies on
        // m_Pos never passing the size, which holds because reads advance only after this check.
        if (m_Bytes.size() - m_Pos < n) throw Failure("the stream ends early");
    }
    uint8_t U8() {
        Need(1);
        return static_cast<uint8_t>(m_Bytes[m_Pos++]);
    }
    template <class T>
    T Fixed() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, m_Bytes.data() + m_Pos,
                    sizeof(T));  // the format is little-endian, as is this machine
        m_Pos += sizeof(T);
        return v;
    }
    int32_t I32() { return Fixed<int32_t>(); }
    size_t Remaining() const { return m_Bytes.size() - m_Pos; }

    // The length comes in groups of seven bits, lowest first, with the high bit set while more
    // follow. Bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. Five bytes are the most a length
    // may take, hence the limit on shift.
    std::string String() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw Failure("bad string length");
            uint8_t b = U8();
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > 0x7FFFFFFF) throw Failure("bad string length");
        // Checked before the copy, because substr would quietly return a shorter string at the end
        // of the input.
        Need(length);
        std::string s(m_Bytes.substr(m_Pos, length));
        m_Pos += length;
        return s;
    }

    int32_t NewId() {
        int32_t id = I32();
        if (id <= 0) throw Failure("bad object id");
        // The id is claimed before the object's body is read, so an object nested inside cannot
        // take the same one. Without this the later emplace into the graph would silently keep the
        // first object and drop the second.
        if (!m_Ids.insert(id).second) throw Failure("an object id is used twice");
        if (m_Ids.size() > NrbfReader::kMaxElements) throw Failure("too many objects");
        return id;
    }

    // Charges an array's declared length against one total for the whole stream, before anything
    // is allocated. Input size alone is no limit here, as a five-byte null run can stand for a
    // million elements. m_Elements never exceeds the maximum, so the subtraction cannot wrap.
    void Budget(size_t elements) {
        if (elements > NrbfReader::kMaxElements - m_Elements) throw Failure("too many array elements");
        m_Elements += elements;
    }

    // Reads what follows the type byte for one member: a primitive code, a class name with its
    // library id, or nothing for strings and string arrays. The info comes in with its name
    // already set and goes back completed.
    MemberInfo ReadTypeInfo(BinaryType type, MemberInfo info) {
        info.type = type;
        switch (type) {
            case BinaryType::Primitive: {
                auto p = static_cast<PrimitiveType>(U8());
                if (p != PrimitiveType::Int16 && p != PrimitiveType::Int32 && p != PrimitiveType::Int64)
                    throw Failure("unsupported primitive type");
                info.primitive = p;
                break;
            }
            case BinaryType::Class:
                info.className = String();
                info.libraryId = I32();
                break;
            case BinaryType::String:
            case BinaryType::StringArray:
                break;
            default:
                throw Failure("unsupported member type");
        }
        return info;
    }

    Value Primitive(PrimitiveType p) {
        switch (p) {
            case PrimitiveType::Int16:
                return Value::Int16(Fixed<int16_t>());
            case PrimitiveType::Int32:
                return Value::Int32(Fixed<int32_t>());
            // Int64 is the only type left here, because ReadTypeInfo lets no others into a layout.
            default:
                return Value::Int64(Fixed<int64_t>());
        }
    }

    // Reads the values in layout order: primitives are bare bytes without a record header,
    // anything else is a full record one level deeper. The layout is then filed under this
    // object's id too, so a later class-with-id record may name any finished object of the class,
    // not just the one that carried the layout.
    Value ReadClassBody(int32_t id, std::shared_ptr<const ClassLayout> layout, int depth) {
        ClassObject object;
        object.layout = layout;
        object.values.reserve(layout->members.size());
        for (const MemberInfo& m : layout->members) {
            if (m.type == BinaryType::Primitive) {
                object.values.push_back(Primitive(m.primitive));
            } else {
                Value v = ReadRecord(U8(), depth + 1);
                object.values.push_back(v);
            }
        }
        m_Graph->objects.emplace(id, std::move(object));
        m_Layouts.emplace(id, layout);
        return Value::Ref(id);
    }

    Value ClassWithMembersAndTypes(int depth) {
        int32_t id = NewId();
        auto layout = std::make_shared<ClassLayout>();
        layout->className = String();
        int32_t count = I32();
        // Each member needs at least one byte for its name, so a count above the bytes left cannot
        // be true and is refused before the resize.
        if (count < 0 || static_cast<size_t>(count) > Remaining() || count > 4096)
            throw Failure("bad member count");
        layout->members.resize(static_cast<size_t>(count));
        for (auto& m : layout->members)
            m.name = String();
        // The format stores the parts in blocks: all names, then all type bytes, then the extra
        // type data. The type bytes must therefore be read to the end before the first
        // ReadTypeInfo call. For an Int32 and a string member the blocks after the names are 00
        // 01, then 08.
        std::vector<BinaryType> types;
        for (int32_t i = 0; i < count; ++i)
            types.push_back(static_cast<BinaryType>(U8()));
        for (int32_t i = 0; i < count; ++i)
            layout->members[i] = ReadTypeInfo(types[i], layout->members[i]);
        layout->libraryId = I32();
        return ReadClassBody(id, layout, depth);
    }

    Value ClassWithId(int depth) {
        int32_t id = NewId();
        int32_t metadata = I32();
        auto it = m_Layouts.find(metadata);
        if (it == m_Layouts.end()) throw Failure("a class refers to an unknown class layout");
        return ReadClassBody(id, it->second, depth);
    }

    // The elements of an array of `length`, each a record (nulls may come in runs).
    std::vector<Value> Elements(int32_t length, int depth) {
        if (length < 0) throw Failure("bad array length");
        Budget(static_cast<size_t>(length));
        std::vector<Value> elements;
        // An element outside a null run takes at least one byte, so the reserve is capped by the
        // bytes left: a claimed length of 1000000 with 20 bytes to go reserves 20. Null runs may
        // still grow the vector past that.
        elements.reserve(static_cast<size_t>(length) < Remaining() ? static_cast<size_t>(length)
                                                                   : Remaining());
        while (elements.size() < static_cast<size_t>(length)) {
            uint8_t type = U8();
            size_t nulls = 0;
            if (type == kObjectNullMultiple256)
                nulls = U8();
            else if (type == kObjectNullMultiple) {
                int32_t n = I32();
                if (n < 0) throw Failure("bad null count");
                nulls = static_cast<size_t>(n);
            }
            if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
                // The vector never exceeds length, so this difference cannot wrap. With length 5
                // and 3 elements read, a run of 2 is accepted and a run of 3 fails.
                if (nulls > static_cast<size_t>(length) - elements.size())
                    throw Failure("nulls past the array's end");
                elements.insert(elements.end(), nulls, Value::Null());
                continue;
            }
            elements.push_back(ReadRecord(type, depth + 1));
        }
        return elements;
    }

    Value BinaryArray(int depth) {
        int32_t id = NewId();
        uint8_t arrayType = U8();
        int32_t rank = I32();
        if (arrayType != 0 || rank != 1) throw Failure("only single-dimension arrays are supported");
        int32_t length = I32();
        ArrayObject array;
        auto element = static_cast<BinaryType>(U8());
        // Class elements carry a class name and library id after the type byte; string elements
        // carry nothing, so the first element record follows directly.
        if (element == BinaryType::Class) {
            array.elementClass = String();
            array.libraryId = I32();
        } else if (element != BinaryType::String) {
            throw Failure("unsupported array element type");
        }
        array.elementType = element;
        array.elements = Elements(length, depth);
        m_Graph->objects.emplace(id, std::move(array));
        return Value::Ref(id);
    }

    Value ArraySingleString(int depth) {
        int32_t id = NewId();
        int32_t length = I32();
        ArrayObject array;
        array.elementType = BinaryType::String;
        array.elements = Elements(length, depth);
        m_Graph->objects.emplace(id, std::move(array));
        return Value::Ref(id);
    }

    // The caller has already consumed the type byte. Depth 0 is a top-level record and each member
    // or element adds one; a depth equal to kMaxDepth still passes. The limit bounds the native
    // stack, as every nested object costs several calls.
    Value ReadRecord(uint8_t type, int depth) {
        if (depth > NrbfReader::kMaxDepth) throw Failure("objects nested too deeply");
        // Library records may stand before any object and yield no value, so they are stored and
        // skipped until the record that does.
        while (type == kBinaryLibrary) {
            int32_t id = I32();
            std::string name = String();
            if (m_Graph->libraries.count(id)) throw Failure("a library id is used twice");
            m_Graph->libraries.emplace(id, std::move(name));
            type = U8();
        }
        switch (type) {
            case kClassWithMembersAndTypes:
                return ClassWithMembersAndTypes(depth);
            case kClassWithId:
                return ClassWithId(depth);
            case kBinaryObjectString: {
                int32_t id = NewId();
                m_Graph->objects.emplace(id, StringObject{String()});
                return Value::Ref(id);
            }
            case kBinaryArray:
                return BinaryArray(depth);
            case kArraySingleString:
                return ArraySingleString(depth);
            case kMemberReference: {
                int32_t id = I32();
                if (id <= 0) throw Failure("bad reference");
                // The target may not have been read yet, so only the sign is tested here and
                // existence is left to CheckReferences.
                return Value::Ref(id);
            }
            case kObjectNull:
                return Value::Null();
            default:
                throw Failure("unsupported record type " + std::to_string(type));
        }
    }

    // Must run after the last record, when forward references have their objects. Strings hold no
    // references and need no check.
    void CheckReferences(const ObjectGraph::Object& object) const {
        auto check = [this](const std::vector<Value>& values) {
            for (const Value& v : values) {
                if (v.kind == Value::Kind::Reference &&
                    !m_Graph->objects.count(static_cast<int32_t>(v.number)))
                    throw Failure("a reference to a missing object");
            }
        };
        if (auto* c = std::get_if<ClassObject>(&object)) check(c->values);
        if (auto* a = std::get_if<ArrayObject>(&object)) check(a->elements);
    }

    std::string_view m_Bytes;
    size_t m_Pos = 0;
    ObjectGraph* m_Graph = nullptr;
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> m_Layouts;
    size_t m_Elements = 0;
    std::unordered_set<int32_t> m_Ids;
};

}  // namespace

// The input is needed only during the call, since names and strings are copied into the graph. An
// error text is written only on failure; on success the caller's string is left as it was.
std::shared_ptr<ObjectGraph> NrbfReader::Read(std::string_view bytes, std::string* error) {
    try {
        if (bytes.size() > kMaxInput) throw Failure("the stream is too large");
        return Parser(bytes).Run();
    } catch (const Failure& f) {
        if (error) *error = f.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory";
    }
    return nullptr;
}

}  // namespace Velorn::nrbf
