// Replaced by the drawing part of the library.
