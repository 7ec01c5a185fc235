// The signals that ask the program to end, and ending it at once.
//
// Callers may rely on:
// - After OnEndSignals(handler), SIGINT, SIGTERM, SIGHUP (the terminal went
//   away) and SIGQUIT call the handler, which runs inside the signal handler
//   and may only touch sig_atomic_t flags and async-signal-safe calls.
// - EndProcessAtOnce() ends the process with the code, flushing nothing and
//   running no exit handlers; safe inside a signal handler.
#pragma once

namespace os {

void OnEndSignals(void (*handler)());
[[noreturn]] void EndProcessAtOnce(int code);

}  // namespace os
