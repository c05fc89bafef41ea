/*
 * Prints test text to standard output: the banners go through WriteLine, which fills in the
 * placeholders and ends the line, while Write puts out its text unchanged and adds no line end.
 */
#include "framework/core/dormant/collections/base_test_unit.h"

#include <iostream>

#include "framework/core/format/string_format.h"

namespace Velorn {

void BaseTestUnit::WriteBegin(std::string_view title) {
    WriteLine("*********** {0} Begin **********", {std::string(title)});
}

void BaseTestUnit::WriteEnd(std::string_view title) {
    WriteLine("*********** {0} End **********", {std::string(title)});
}

void BaseTestUnit::Write(std::string_view msg) {
    std::cout << msg;
}

void BaseTestUnit::WriteLine(std::string_view msg, const engine::ObjectArray& args) {
    std::cout << FormatObjects(msg, args) << '\n';
}

}  // namespace Velorn
