#include "engine/core/exceptions.h"

namespace engine {

std::string DescribeException(const std::exception& e) {
    if (auto* ours = dynamic_cast<const Exception*>(&e))
        return std::string(ours->typeName()) + ": " + e.what();
    return std::string("Exception: ") + e.what();
}

}  // namespace engine
