/*
 * Lets start-up continue on an 80286 or better, otherwise refuses and exits.
 */
#include "pc/services/processor_check.h"

#include "pc/backend.h"
#include "pc/services/console_output.h"

void RequireProcessor(const char* refusal) {
  if (platform::CurrentBackend().ProcessorAtLeast80286()) return;
  WriteConsoleLine(refusal);
  EndProgram(4);
}
