// GuideEnumRegistry: the enumerations whose members guide table cells may name ("Velorn.EngineEventID"
// with "OnPanelUpdate"), by their full names. Only registered enumerations can be named, so a cell
// can choose only among the events and panels the start-up allowed. GuideMgr registers the
// framework's own when it is made; the game registers its own at start (a test reset empties it).
// Main thread only.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/tables/td_const_table.h"

namespace Velorn {

class GuideEnumRegistry {
  public:
    using Members = std::vector<std::pair<std::string, int>>;

    // A full name registered again is replaced.
    static void Register(std::string fullName, Members members);
    // Every value from `first` to `last` that EnumName names becomes a member under that name.
    template <class E>
    requires std::is_enum_v<E>
    static void Register(std::string fullName, E first, E last) {
        Members members;
        for (int v = static_cast<int>(first); v <= static_cast<int>(last); ++v) {
            std::string_view name = EnumName(static_cast<E>(v));
            if (!name.empty()) members.emplace_back(std::string(name), v);
        }
        Register(std::move(fullName), std::move(members));
    }

    // The members that EnumMembers(E{}) lists (found by argument-dependent lookup).
    template <class E>
    requires std::is_enum_v<E>
    static void Register(std::string fullName) {
        Members members;
        for (const EnumMember& member : EnumMembers(E{}))
            members.emplace_back(std::string(member.name), member.value);
        Register(std::move(fullName), std::move(members));
    }

    // The member's value; ArgumentException for an enumeration that is not registered or a member
    // it lacks.
    static int ValueOf(std::string_view typeName, std::string_view memberName);
};

}  // namespace Velorn
