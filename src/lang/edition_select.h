// Test binaries hold all five editions; this picks the one that Text() and
// Profile() answer for. Shipped executables carry one edition and have no
// such choice.
#pragma once

// code: "en" (the default), "es", "de", "fr" or "ca". Any other code stops
// the test program, so a mistyped edition never runs as English.
void SelectEditionForTests(const char* code);
