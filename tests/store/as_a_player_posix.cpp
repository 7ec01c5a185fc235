/*
 * Runs the checks without root's power to bypass file permissions, in a forked child when started
 * as root.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "scratch_directory.h"

int FailuresAsAPlayer(const std::function<int()>& failures) {
  if (geteuid() != 0) return failures();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, since after setuid the child may no longer change it.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(100);
    _exit(failures());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 101;
  return WEXITSTATUS(status);
}
