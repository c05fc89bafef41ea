// GuideConfigParamProcess: how the cells of the guide tables become objects. A list cell
// ("DelayCommand:2;PlayAudioCommand:click") names one class per item with its parameter list; a
// CommonParam cell gives the values that parameters refer to as "#k", texts or runtime parameters
// made by name. Every bad item is logged and skipped; loading never stops at one.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_array.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"

namespace Velorn {

class GuideConfigParamProcess {
  public:
    // The parameter array of one item: no array for an empty list. With common values, "#k" takes
    // the k-th of them (a reference past their end, or no number from 0, leaves its place empty
    // with a warning); every other element is its text.
    static std::optional<engine::ObjectArray> ProcessParam(std::string_view paramMsg,
                                                           const engine::ObjectArray* commonParams);
    // The common values of a CommonParam cell; none for an empty cell. A runtime parameter that
    // cannot be made logs `createFailed` followed by its name and leaves its slot empty.
    static std::optional<engine::ObjectArray> ProcessCommonParam(std::string_view common,
                                                                 std::string_view createFailed);

    // One item of a list cell: the class it names and its parameter list, when it has one.
    struct Item {
        std::string name;
        std::optional<std::string> param;
    };
    // The items of a list cell in order, empty ones skipped.
    static std::vector<Item> Items(std::string_view cell);

    // The objects a list cell names, made by `factory` in item order; an unregistered name logs
    // `createFailed` followed by the name. SetParam is called only for an item with a parameter
    // part (an empty one gives an empty array).
    template <class Factory>
    static auto LoadItems(std::string_view cell, const std::optional<engine::ObjectArray>& commonParams,
                          const Factory& factory, std::string_view createFailed) {
        using Product = typename decltype(factory.Create(std::string_view()))::element_type;
        std::vector<std::shared_ptr<Product>> made;
        for (const Item& item : Items(cell)) {
            std::shared_ptr<Product> object = factory.Create(item.name);
            if (!object) {
                Log::e(FailPattern(createFailed), item.name);
                continue;
            }
            if (item.param)
                object->SetParam(ProcessParam(*item.param, commonParams ? &*commonParams : nullptr)
                                     .value_or(engine::ObjectArray{}));
            made.push_back(std::move(object));
        }
        return made;
    }

  private:
    // "<text>{0}": the name goes in as an argument, never as part of the pattern.
    static std::string FailPattern(std::string_view createFailed) {
        return std::string(createFailed) + "{0}";
    }
};

}  // namespace Velorn
