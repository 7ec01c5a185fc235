// Replaced by the text part of the library.
