/*
 * Looks up, checks and adds objects in a graph whose links are ids rather than pointers. The
 * readers resolve an id through the objects map and return a pointer into it, or null when the id
 * is absent or names another kind. The Add calls draw ids from one counter, so an object must be
 * added before another can refer to it by id.
 */
#include "framework/resources/nrbf/object_graph.h"

namespace Velorn::nrbf {

const Value* ClassObject::Member(std::string_view name) const {
    if (!layout) return nullptr;
    // Names and values are matched by position, so the loop stops at the shorter list.
    for (size_t i = 0; i < layout->members.size() && i < values.size(); ++i) {
        if (layout->members[i].name == name) return &values[i];
    }
    return nullptr;
}

const ClassObject* ObjectGraph::ClassAt(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : std::get_if<ClassObject>(&it->second);
}

const ArrayObject* ObjectGraph::ArrayAt(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : std::get_if<ArrayObject>(&it->second);
}

const std::string* ObjectGraph::StringAt(int32_t id) const {
    auto it = objects.find(id);
    if (it == objects.end()) return nullptr;
    const auto* s = std::get_if<StringObject>(&it->second);
    return s ? &s->value : nullptr;
}

// A null value and a wrong one both return nullptr; only ok tells them apart, so callers must test
// it. Null is accepted, while an integer, a missing object or another class name clears ok.
const ClassObject* ObjectGraph::ReadClass(const Value& v, const std::string& className, bool& ok) const {
    ok = true;
    if (v.isNull()) return nullptr;
    const ClassObject* c =
        v.kind == Value::Kind::Reference ? ClassAt(static_cast<int32_t>(v.number)) : nullptr;
    if (!c || c->layout->className != className) {
        ok = false;
        return nullptr;
    }
    return c;
}

const ArrayObject* ObjectGraph::ReadArray(const Value& v, bool& ok) const {
    ok = true;
    if (v.isNull()) return nullptr;
    const ArrayObject* a =
        v.kind == Value::Kind::Reference ? ArrayAt(static_cast<int32_t>(v.number)) : nullptr;
    if (!a) ok = false;
    return a;
}

int32_t ObjectGraph::NextId() {
    return ++m_NextId;
}

int32_t ObjectGraph::AddLibrary(const std::string& name) {
    // An equal name gets its existing id back, so repeated calls add one entry.
    for (auto& [id, text] : libraries) {
        if (text == name) return id;
    }
    int32_t id = NextId();
    libraries[id] = name;
    return id;
}

int32_t ObjectGraph::AddString(std::string value) {
    int32_t id = NextId();
    objects.emplace(id, StringObject{std::move(value)});
    return id;
}

int32_t ObjectGraph::AddClass(ClassObject object) {
    int32_t id = NextId();
    objects.emplace(id, std::move(object));
    return id;
}

int32_t ObjectGraph::AddArray(ArrayObject array) {
    int32_t id = NextId();
    objects.emplace(id, std::move(array));
    return id;
}

}  // namespace Velorn::nrbf
