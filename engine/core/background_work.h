// BackgroundWork: work running on other threads whose result later frames take up. While such work
// runs it holds a Token. The front ends on the virtual clock wait, on the real clock, for every
// token to be given back before they run the next frame, so that virtual time cannot run ahead of
// work that takes real time: a run on the virtual clock then does the same whatever the machine's
// speed. The real clock never waits. Any thread.
#pragma once

namespace engine {

class BackgroundWork {
  public:
    // Held while the work runs; giving it back (destroying or moving over it) ends the work.
    class Token {
      public:
        Token() = default;
        Token(Token&& other) noexcept : held_(other.held_) { other.held_ = false; }
        Token& operator=(Token&& other) noexcept;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        ~Token() { Release(); }
        void Release();
        bool held() const { return held_; }

      private:
        friend class BackgroundWork;
        bool held_ = false;
    };

    static Token Begin();
    static int inFlight();
    // Waits until no token is held or `limitSeconds` of real time have passed; false on the limit.
    static bool WaitIdle(double limitSeconds);
};

}  // namespace engine
