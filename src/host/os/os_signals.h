// The signals that ask the program to end, and ending it at once.
//
// Callers may rely on:
// - After OnEndSignals(handler), SIGINT, SIGTERM, SIGHUP (the terminal went
//   away) and SIGQUIT call the handler, which runs inside the signal handler
//   and may only touch sig_atomic_t flags and async-signal-safe calls.
// - After IgnoreClosedPipes(), a write to a pipe whose reader has gone (a
//   start-up message to a closed pager, say) fails like any other write
//   instead of killing the program, which still ends with its own exit code.
// - EndProcessAtOnce() ends the process with the code, flushing nothing and
//   running no exit handlers; safe inside a signal handler.
#pragma once

namespace os {

void OnEndSignals(void (*handler)());
void IgnoreClosedPipes();
[[noreturn]] void EndProcessAtOnce(int code);

}  // namespace os
