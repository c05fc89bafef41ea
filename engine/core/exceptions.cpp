/*
 * Turns an exception into "Type: message" text, rethrowing a stored exception_ptr to learn what it
 * holds.
 */
#include "engine/core/exceptions.h"

#include <cxxabi.h>

#include "engine/core/type_name.h"

namespace engine {

std::string DescribeException(const std::exception& e) {
    // Types outside the engine's hierarchy, such as std::bad_alloc, get the general name
    // Exception.
    if (auto* ours = dynamic_cast<const Exception*>(&e))
        return std::string(ours->typeName()) + ": " + e.what();
    return std::string("Exception: ") + e.what();
}

std::string DescribeException(const std::exception_ptr& thrown) {
    if (!thrown) return "Exception: none";
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return DescribeException(e);
    } catch (...) {
        // A thrown int ends up here; its type can be asked for only while this handler is active.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return "UnknownException: a value of type " + (type ? FullTypeName(*type) : std::string("unknown")) +
               " was thrown";
    }
}

}  // namespace engine
