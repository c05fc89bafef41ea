/*
 * Turns a graph into bytes by walking it breadth first from the root. Run writes the header and
 * drains a queue of ids through WriteObject; Reference either writes a string in place or writes
 * its id and queues the target. The sets of queued, written and library ids keep shared or cyclic
 * objects from being written twice. Objects the root does not lead to are left out. The record
 * numbers and field order mirror those the reader expects.
 */
#include "framework/resources/nrbf/nrbf_writer.h"

#include <cstring>
#include <deque>
#include <stdexcept>
#include <unordered_set>

namespace Velorn::nrbf {
namespace {

class Emitter {
  public:
    explicit Emitter(const ObjectGraph& graph) : m_Graph(graph) {}

    std::string Run() {
        if (!m_Graph.root()) throw std::invalid_argument("the graph has no root class object");
        U8(0);
        I32(m_Graph.rootId);
        I32(-1);
        I32(1);
        I32(0);
        m_Queue.push_back(m_Graph.rootId);
        // The root counts as queued from the start, so an object pointing back at it does not
        // queue it again.
        m_Queued.insert(m_Graph.rootId);
        while (!m_Queue.empty()) {
            int32_t id = m_Queue.front();
            m_Queue.pop_front();
            WriteObject(id);
        }
        U8(11);
        return std::move(m_Out);
    }

  private:
    void U8(uint8_t v) { m_Out.push_back(static_cast<char>(v)); }
    template <class T>
    void Fixed(T v) {
        // Copies the bytes in machine order, which matches the little-endian format only on a
        // little-endian host.
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        m_Out.append(bytes, sizeof(T));
    }
    void I32(int32_t v) { Fixed(v); }
    void String(const std::string& s) {
        uint32_t length = static_cast<uint32_t>(s.size());
        // Low seven bits go first, with the high bit set while more remain: 300 becomes AC 02. The
        // loop body runs at least once, so an empty string still gets its zero length byte.
        do {
            uint8_t b = length & 0x7F;
            length >>= 7;
            U8(length ? (b | 0x80) : b);
        } while (length);
        m_Out += s;
    }

    void Library(int32_t id) {
        if (!m_Libraries.insert(id).second) return;
        auto it = m_Graph.libraries.find(id);
        if (it == m_Graph.libraries.end()) throw std::invalid_argument("a class names a missing library");
        U8(12);
        I32(id);
        String(it->second);
    }

    void WriteObject(int32_t id) {
        auto it = m_Graph.objects.find(id);
        if (it == m_Graph.objects.end()) throw std::invalid_argument("a reference to a missing object");
        // A string used more than once reaches the queue after it was written inline; this test
        // drops it there.
        if (m_Written.count(id)) return;
        m_Written.insert(id);
        if (auto* c = std::get_if<ClassObject>(&it->second))
            WriteClass(id, *c);
        else if (auto* a = std::get_if<ArrayObject>(&it->second))
            WriteArray(id, *a);
        else {
            U8(6);
            I32(id);
            String(std::get<StringObject>(it->second).value);
        }
    }

    // Layouts are matched by address, not by class name, so objects share one only if they hold
    // the same ClassLayout pointer. The object's layout must be set.
    void WriteClass(int32_t id, const ClassObject& c) {
        const ClassLayout& layout = *c.layout;
        if (layout.members.size() != c.values.size()) throw std::invalid_argument("member count mismatch");
        auto known = m_LayoutIds.find(c.layout.get());
        if (known != m_LayoutIds.end()) {
            U8(1);
            I32(id);
            I32(known->second);
        } else {
            // A library record cannot sit inside a class record, so the class's own library and
            // those of its members are written before the record opens.
            Library(layout.libraryId);
            for (auto& m : layout.members) {
                if (m.type == BinaryType::Class) Library(m.libraryId);
            }
            m_LayoutIds.emplace(c.layout.get(), id);
            U8(5);
            I32(id);
            String(layout.className);
            I32(static_cast<int32_t>(layout.members.size()));
            for (auto& m : layout.members)
                String(m.name);
            // Type bytes form one block and their extra data a second, in member order; merging
            // the loops would break the layout the reader parses.
            for (auto& m : layout.members)
                U8(static_cast<uint8_t>(m.type));
            for (auto& m : layout.members) {
                if (m.type == BinaryType::Primitive) U8(static_cast<uint8_t>(m.primitive));
                if (m.type == BinaryType::Class) {
                    String(m.className);
                    I32(m.libraryId);
                }
            }
            I32(layout.libraryId);
        }
        for (size_t i = 0; i < c.values.size(); ++i) {
            const MemberInfo& m = layout.members[i];
            const Value& v = c.values[i];
            if (m.type == BinaryType::Primitive)
                Primitive(m.primitive, v);
            else
                Reference(v);
        }
    }

    // The member's declared type sets the width, not the value's own kind, because a reader takes
    // as many bytes as the layout says.
    void Primitive(PrimitiveType p, const Value& v) {
        switch (p) {
            case PrimitiveType::Int16:
                Fixed(static_cast<int16_t>(v.number));
                break;
            case PrimitiveType::Int32:
                Fixed(static_cast<int32_t>(v.number));
                break;
            case PrimitiveType::Int64:
                Fixed(static_cast<int64_t>(v.number));
                break;
            default:
                throw std::invalid_argument("unsupported primitive type");
        }
    }

    // A member or element that is an object: a string the first time inline, anything else by
    // reference, written later in the order first referenced.
    void Reference(const Value& v) {
        if (v.isNull()) {
            U8(10);
            return;
        }
        if (v.kind != Value::Kind::Reference)
            throw std::invalid_argument("an integer where an object belongs");
        int32_t id = static_cast<int32_t>(v.number);
        // Only the first use of a string is inline. Later uses fall through to a reference record,
        // so the text appears once.
        if (m_Graph.StringAt(id) && !m_Written.count(id)) {
            WriteObject(id);
            return;
        }
        if (!m_Graph.objects.count(id)) throw std::invalid_argument("a reference to a missing object");
        U8(9);
        I32(id);
        // The insert succeeds just once per id, which keeps the queue finite for cycles.
        if (m_Queued.insert(id).second) m_Queue.push_back(id);
    }

    void WriteArray(int32_t id, const ArrayObject& a) {
        if (a.elementType == BinaryType::String) {
            U8(17);
            I32(id);
            I32(static_cast<int32_t>(a.elements.size()));
        } else {
            Library(a.libraryId);
            U8(7);
            I32(id);
            U8(0);
            I32(1);
            I32(static_cast<int32_t>(a.elements.size()));
            U8(static_cast<uint8_t>(BinaryType::Class));
            String(a.elementClass);
            I32(a.libraryId);
        }
        // Consecutive nulls are packed into the shortest record: one null is a single byte, 2 to
        // 255 take a one-byte count, more take a four-byte count. For a, null, null, null, b the
        // output is a, then 0D 03, then b. Each pass advances i by at least one.
        for (size_t i = 0; i < a.elements.size();) {
            size_t run = 0;
            while (i + run < a.elements.size() && a.elements[i + run].isNull())
                ++run;
            if (run == 0) {
                Reference(a.elements[i]);
                ++i;
                continue;
            }
            if (run == 1) {
                U8(10);
            } else if (run < 256) {
                U8(13);
                U8(static_cast<uint8_t>(run));
            } else {
                U8(14);
                I32(static_cast<int32_t>(run));
            }
            i += run;
        }
    }

    const ObjectGraph& m_Graph;
    std::string m_Out;
    std::deque<int32_t> m_Queue;
    std::unordered_set<int32_t> m_Queued, m_Written, m_Libraries;
    // Raw pointers work as keys because the graph, held by reference, keeps its layouts alive
    // during the write.
    std::unordered_map<const ClassLayout*, int32_t> m_LayoutIds;
};

}  // namespace

std::string NrbfWriter::Write(const ObjectGraph& graph) {
    return Emitter(graph).Run();
}

}  // namespace Velorn::nrbf
