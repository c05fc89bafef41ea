// QuitSignals: SIGINT, SIGTERM and SIGHUP end the program the way the `quit` command does. The
// handler only records the first such signal and wakes whoever waits for the terminal (WakeFd);
// the front ends notice it between frames and leave through the ordinary quit. Process-wide, from
// Install on.
#pragma once

namespace app {

class QuitSignals {
  public:
    // Installs the handlers (once; later calls change nothing).
    static void Install();
    // The first quit signal received, or 0. Any thread.
    static int Received();
    // Readable once a quit signal has arrived (it stays readable); -1 before Install.
    static int WakeFd();
};

}  // namespace app
