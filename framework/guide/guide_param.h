// GuideParam: how the guide's commands and triggers read the elements of their parameter arrays
// (texts from the cell, or runtime parameters from the common values).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object_array.h"
#include "framework/guide/i_ui_node_finder.h"

namespace Velorn {

class GuideParam {
  public:
    // The element's text; empty for a missing element or one that is no text.
    static std::string Text(const engine::ObjectArray& pv, size_t index);
    // The element as a node finder; none for anything else.
    static std::shared_ptr<IUINodeFinder> Finder(const engine::ObjectArray& pv, size_t index);
    // An integer above 0, else "true" in any letter case.
    static bool LenientBool(const engine::ObjectArray& pv, size_t index);
    // "true" or "false" in any letter case; FormatException for other text.
    static bool StrictBool(const engine::ObjectArray& pv, size_t index);
    // "x|y|z"; missing components are 0.
    static engine::Vector3 Vector(const engine::ObjectArray& pv, size_t index);
    // Any number style of the invariant culture; 0, with an error line naming the text, for no number.
    static float Float(const engine::ObjectArray& pv, size_t index);
    // The value of the member named by the element at memberIndex in the enumeration named by the
    // element at typeIndex (a registered one); ArgumentException otherwise.
    static int EnumMember(const engine::ObjectArray& pv, size_t typeIndex, size_t memberIndex);
    // [enumeration full name, member name]: the member's value, or -1 after logging why there is none.
    static int EnumMemberOrNone(const engine::ObjectArray& pv);

    // What the pointing-hand commands read first: [finder, needClose (lenient), offset (vector)],
    // then `rest` reads the elements after them. An empty array only warns. A failing conversion
    // is logged with its exception; what was read before it stays.
    static void ReadHand(const engine::ObjectArray& pv, std::shared_ptr<IUINodeFinder>& finder,
                         bool& needClose, engine::Vector3& offset, const std::function<void()>& rest);
};

}  // namespace Velorn
