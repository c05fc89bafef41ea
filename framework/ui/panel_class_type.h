// PanelClassType: the panel class a registration expects its template to carry. The manager checks
// a bound panel's class against it and asks the class for the extra resources an open needs. Made
// once per class with Of<T>() and shared by the registrations that name it.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/object_array.h"
#include "engine/core/type_name.h"

namespace Velorn {

class AbstractPage;

struct PanelClassType {
    std::string name;
    // True when the page is of exactly this class (a derived class does not match).
    std::function<bool(const AbstractPage& page)> isClassOf;
    // The class's static PrepareDynamicResource(args), when it has one: a std::vector<std::string>
    // of names or one std::string name; any other answer adds nothing.
    std::function<std::any(const engine::ObjectArray& args)> PrepareDynamicResource;

    template <class T>
    static std::shared_ptr<const PanelClassType> Of() {
        static const std::shared_ptr<const PanelClassType> type = [] {
            auto made = std::make_shared<PanelClassType>();
            made->name = engine::ShortTypeName<T>();
            made->isClassOf = [](const AbstractPage& page) { return IsExactly<T>(page); };
            if constexpr (requires(const engine::ObjectArray& args) { T::PrepareDynamicResource(args); }) {
                made->PrepareDynamicResource = [](const engine::ObjectArray& args) {
                    return std::any(T::PrepareDynamicResource(args));
                };
            }
            return made;
        }();
        return type;
    }

  private:
    // The page's dynamic class needs AbstractPage complete, which this header only declares; as a
    // template the check is compiled where T, and with it its base, is complete.
    template <class T, class Page>
    static bool IsExactly(const Page& page) {
        return typeid(page) == typeid(T);
    }
};

using PanelClassTypePtr = std::shared_ptr<const PanelClassType>;

}  // namespace Velorn
