/* Destroys a window of another program, as a window manager or a tool may:
 *   destroy_window WINDOW_ID
 * The program that owns it keeps its display connection. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  Display* display = XOpenDisplay(NULL);
  if (!display) return 1;
  XDestroyWindow(display, (Window)strtoul(argv[1], NULL, 0));
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
