// The processor check of start-up.
#pragma once

// Below an 80286, writes the refusal (the edition's text, code page 437) and
// a line end, and ends the program with exit code 4.
void RequireProcessor(const char* refusal);
