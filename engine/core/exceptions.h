// The exception types the code base raises where a failure "throws"; guarded callers catch
// std::exception and log it, so every type here carries a readable message.
#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // The short name a log line shows before the message, as "NullReferenceException: ...".
    virtual const char* typeName() const noexcept { return "Exception"; }
};

#define WENDRIX_EXCEPTION(Name, Base, DefaultMessage)                                 \
    class Name : public Base {                                                        \
      public:                                                                         \
        explicit Name(const std::string& message = DefaultMessage) : Base(message) {} \
        const char* typeName() const noexcept override { return #Name; }              \
    }

WENDRIX_EXCEPTION(NullReferenceException, Exception, "Object reference not set to an instance of an object");
WENDRIX_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.");
WENDRIX_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.");
WENDRIX_EXCEPTION(InvalidOperationException, Exception,
                  "Operation is not valid due to the current state of the object.");
WENDRIX_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.");
WENDRIX_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.");
WENDRIX_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                  "Specified argument was out of the range of valid values.");
WENDRIX_EXCEPTION(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.");
WENDRIX_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.");
WENDRIX_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.");
WENDRIX_EXCEPTION(OverflowException, Exception, "Arithmetic operation resulted in an overflow.");
WENDRIX_EXCEPTION(DivideByZeroException, Exception, "Attempted to divide by zero.");
WENDRIX_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.");
WENDRIX_EXCEPTION(IOException, Exception, "I/O error occurred.");
WENDRIX_EXCEPTION(FileNotFoundException, IOException, "Unable to find the specified file.");
WENDRIX_EXCEPTION(TimeoutException, Exception, "The operation has timed out.");

#undef WENDRIX_EXCEPTION

// "TypeName: message" for any exception, the form a log line of an exception takes.
std::string DescribeException(const std::exception& e);
// The same for anything thrown, also a value not derived from std::exception (named by its type).
std::string DescribeException(const std::exception_ptr& thrown);

}  // namespace engine
