// FloatMsg: one floating message, waiting on the panel's stack or handed to a message object. A new
// record is made for every message.
#pragma once
#include <string>

namespace Velorn {

class FloatMsg {
  public:
    FloatMsg() = default;
    explicit FloatMsg(std::string message) : m_Message(std::move(message)) {}

    const std::string& message() const { return m_Message; }
    void message(std::string value) { m_Message = std::move(value); }

  private:
    std::string m_Message;
};

}  // namespace Velorn
