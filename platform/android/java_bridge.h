// JavaBridge: how the program reaches the Java side of the Android application: static methods by
// class and method name with typed arguments, new objects, methods of those objects, and the
// current activity. A class the application does not have gives a null handle; an exception raised
// on the Java side reaches the caller as a JavaException. There is no Java side in this build: the
// bridge is served by its scriptable fake (java_bridge_fake.h). Any thread.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A Java object (or class) the bridge holds for the program; the default is Java's null.
class JavaObject {
  public:
    JavaObject() = default;
    bool IsNull() const { return m_Id == 0; }
    explicit operator bool() const { return m_Id != 0; }
    int64_t id() const { return m_Id; }
    const std::string& className() const { return m_ClassName; }
    bool operator==(const JavaObject& other) const { return m_Id == other.m_Id; }

  private:
    friend class JavaBridge;
    friend class JavaBridgeFake;
    JavaObject(int64_t id, std::string className) : m_Id(id), m_ClassName(std::move(className)) {}
    int64_t m_Id = 0;
    std::string m_ClassName;
};

// A text argument that is a key or an id: the Java side gets the text, no record or log shows it.
struct JavaSecretText {
    std::string text;
    bool operator==(const JavaSecretText&) const = default;
};

// A Java byte array.
struct JavaBytes {
    std::vector<uint8_t> bytes;
    bool operator==(const JavaBytes&) const = default;
};

// One argument or result: null, a Java primitive (boolean, int, long, float, double), a text, an
// object, a secret text, or a byte array.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaObject,
                               JavaSecretText, JavaBytes>;
using JavaArgs = std::vector<JavaValue>;
// What a proxy answers when the Java side calls one of its interface's methods.
using JavaProxyHandler = std::function<JavaValue(const std::string& method, const JavaArgs& args)>;

// An exception the Java side raised, with the Java class of that exception.
class JavaException : public std::runtime_error {
  public:
    JavaException(std::string javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message), m_JavaClass(std::move(javaClass)) {}
    const std::string& javaClass() const { return m_JavaClass; }

  private:
    std::string m_JavaClass;
};

class JavaBridge {
  public:
    // The class, or a null handle when the application has no such class.
    static JavaObject FindClass(const std::string& className);
    // JavaException ("java.lang.ClassNotFoundException") when the class is missing.
    static JavaValue CallStatic(const std::string& className, const std::string& method,
                                const JavaArgs& args = {});
    // A new object; a null handle when the class is missing.
    static JavaObject NewObject(const std::string& className, const JavaArgs& args = {});
    // engine::NullReferenceException on a null target.
    static JavaValue Call(const JavaObject& target, const std::string& method, const JavaArgs& args = {});
    // The activity the application runs in.
    static JavaObject CurrentActivity();
    // A program object that implements the Java interface: the Java side calls it through the
    // handler (on whatever thread the Java side calls from). It lives until the next reset.
    static JavaObject NewProxy(const std::string& interfaceName, JavaProxyHandler handler);

    // A result read as the type the caller expects; engine::InvalidCastException otherwise. A null
    // result reads as a null object and as an empty text.
    static bool AsBool(const JavaValue& value);
    static int32_t AsInt(const JavaValue& value);
    static std::string AsString(const JavaValue& value);
    static JavaObject AsObject(const JavaValue& value);
    static std::vector<uint8_t> AsBytes(const JavaValue& value);
    // The value as the fake's call text shows it: "a" (quoted), 3, 3L, 1.5f, 1.5, true, null, #7,
    // "***" for a secret text, and byte[N] for a byte array.
    static std::string Text(const JavaValue& value);
};

}  // namespace platform
