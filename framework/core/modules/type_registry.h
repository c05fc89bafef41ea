// TypeRegistry: the classes that may be found and made by name ("Halvane.Game.GameData"). Only
// registered classes exist for a lookup, so a name read from a table or a download can choose only
// among them. The start-up's registration functions fill it (a test reset empties it); each entry
// knows how to make an instance and as which of its registered bases it may be handed out.
// Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Velorn {

class TypeRegistry {
  public:
    class TypeInfo {
      public:
        const std::string& fullName() const { return m_FullName; }
        // The name without its namespace (the text after the last ".").
        const std::string& name() const { return m_Name; }
        std::type_index type() const { return m_Type; }
        // Whether an instance may be handed out as a T (the class itself or a registered base).
        template <class T>
        bool Is() const {
            return Cast(typeid(T)) != nullptr;
        }
        // A new instance as a T; nullptr when it is not one. The class's constructor may throw.
        template <class T>
        std::shared_ptr<T> CreateAs() const {
            const Caster* cast = Cast(typeid(T));
            if (!cast) return nullptr;
            return std::static_pointer_cast<T>((*cast)(m_Create()));
        }

      private:
        friend class TypeRegistry;
        using Caster = std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>;
        TypeInfo(std::string fullName, std::type_index type)
            : m_FullName(std::move(fullName)), m_Type(type) {}
        const Caster* Cast(std::type_index target) const;

        std::string m_FullName;
        std::string m_Name;
        std::type_index m_Type;
        std::function<std::shared_ptr<void>()> m_Create;
        std::vector<std::pair<std::type_index, Caster>> m_Casts;
    };

    // Registers class T under its full name, to be handed out as T or any of Bases; `make` makes an
    // instance (default: T's public parameterless constructor). A name registered again is replaced.
    template <class T, class... Bases>
    static void Register(std::string fullName, std::function<std::shared_ptr<T>()> make = nullptr) {
        static_assert((std::is_base_of_v<Bases, T> && ...), "a registered base must be a base of the class");
        if (!make) make = [] { return std::make_shared<T>(); };
        TypeInfo info(std::move(fullName), typeid(T));
        info.m_Create = [make] { return std::static_pointer_cast<void>(make()); };
        info.m_Casts.emplace_back(typeid(T), [](const std::shared_ptr<void>& p) { return p; });
        (info.m_Casts.emplace_back(typeid(Bases),
                                   [](const std::shared_ptr<void>& p) {
                                       return std::static_pointer_cast<void>(
                                           std::static_pointer_cast<Bases>(std::static_pointer_cast<T>(p)));
                                   }),
         ...);
        Add(std::move(info));
    }

    // In registration order: the first class of that full name, else the first whose name without
    // namespace is that text; nullptr when none.
    static const TypeInfo* GetTypeByName(std::string_view typeName);
    static const TypeInfo* FindByFullName(std::string_view fullName);

  private:
    static void Add(TypeInfo info);
};

}  // namespace Velorn
