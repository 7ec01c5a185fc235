// Requests from outside to end the program: SIGINT, SIGTERM, SIGHUP and
// SIGQUIT on POSIX; a console's Ctrl+C or close, log-off and shutdown on
// Windows. The handler may run at any moment (in a signal handler, or on a
// thread of the system's), so it touches only flags and the calls below.
#pragma once

namespace host::os {

// onEnd is called at each request. When it returns the program goes on
// until it ends itself, which the request waits for where the system would
// otherwise end it at once.
void CatchEndRequests(void (*onEnd)());
// Ends the program with exit code 0 at once, running nothing more.
[[noreturn]] void EndAtOnce();

}  // namespace host::os
