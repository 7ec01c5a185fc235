// The graphics library: drawing, images and stroked text over the 16-colour
// framebuffer of the video model. Coordinates are pixels of the current mode
// relative to the viewport's origin; the viewport never clips, but nothing is
// ever written outside the screen. Strings are code page 437 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace graphics {

// Drivers, modes and fonts.
constexpr int kVgaDriver = 9;
constexpr int kDetectFailed = -2;  // no display: the driver result of DetectGraph
constexpr int kVgaLo = 0;          // 640 x 200, 16 colours
constexpr int kVgaHi = 2;          // 640 x 480, 16 colours
constexpr int kSmallFont = 2;      // single-stroke small font
constexpr int kBoldFont = 10;      // outline bold font, filled by the title
constexpr int kHorizDir = 0;
constexpr int kUserCharSize = 0;

// Justification.
constexpr int kLeftText = 0;
constexpr int kCenterText = 1;
constexpr int kRightText = 2;
constexpr int kTopText = 2;

// Fill patterns, write modes, line styles.
constexpr int kEmptyFill = 0;
constexpr int kSolidFill = 1;
constexpr int kCopyPut = 0;
constexpr int kXorPut = 1;
constexpr int kSolidLine = 0;
constexpr int kNormWidth = 1;
constexpr int kThickWidth = 3;

// What callers may rely on. "Settings" are the library's drawing settings;
// colours are taken modulo 16 (c & 15) wherever a call stores one. Drawing
// that reaches the screen marks it as changed for the next present.

// Set-up.
// driver = kVgaDriver, mode = kVgaHi when the platform can open a display;
// otherwise driver = kDetectFailed, mode = 0.
void DetectGraph(int& driver, int& mode);
void RegisterBGIdriver();        // the built-in VGA driver; nothing read from disk
void RegisterBGIfont(int font);  // kSmallFont or kBoldFont; other numbers do nothing
// Mode kVgaLo or kVgaHi: SetGraphMode(mode), then the screen (a window) opens
// with the title given before. Any other mode does nothing. The driver and
// path are not read: the only driver is built in.
void InitGraph(int driver, int mode, const char* path);
// The window's title (code page 437, cut to 255 bytes; null means none); used
// by the next InitGraph.
void SetGraphWindowTitle(const char* cp437Title);
// Back to text mode: no screen pixels (every drawing then does nothing), the
// settings reset, the window closed.
void CloseGraph();
int GetGraphMode();  // kVgaLo, kVgaHi, or platform::kTextMode (-1) without graphics
// Mode kVgaLo or kVgaHi (other values do nothing): clears the screen to colour
// 0 and resets: full-screen viewport, position (0, 0), default palette,
// colour 15, solid fill in colour 15, text left and top in the default font
// (the small font at size 1), user size 1/1, copy write mode, solid 1-pixel
// lines. Hides the pointer.
void SetGraphMode(int mode);
// Every pixel to colour 0 and the position to (0, 0); the palette, viewport
// and other settings stay.
void ClearDevice();
void ResetGraphicsState();  // the library's power-on state (tests)

// Viewport: the origin moves to (x1, y1) and the position to that origin.
// Clipping is always off whatever `clip` says: drawing outside the rectangle
// is still done, and x2, y2 limit nothing. Only the screen's edges cut.
void SetViewPort(int x1, int y1, int x2, int y2, int clip);

// Images in the stored block layout: width - 1 and height - 1 as 16-bit
// little-endian, then the rows top to bottom, each row plane 3, 2, 1, 0 of
// b = ceil(width / 8) bytes, most significant bit leftmost.
// The block size for the rectangle, corners in either order: 6 + 4 * b * h.
size_t ImageSize(int x1, int y1, int x2, int y2);
// Top-left corner at viewport (x, y). op kXorPut XORs the block's colours
// into the screen; every other op copies. Reads no drawing setting apart from
// the viewport's origin. Draws only the whole rows the block really holds,
// whatever its header declares; a block under 4 bytes draws nothing.
void PutImage(int x, int y, std::span<const uint8_t> block, int op);
// Corners in either order. Writes the header and the pixels, at most
// buffer.size() bytes (the rest of the block is cut), pixels off the screen
// as colour 0; a later PutImage at the top-left corner restores the
// rectangle exactly. Sides over 65536 pixels are refused: nothing written.
void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer);

// Shapes. Lines and outlines use the colour, the write mode and the line
// thickness; bars, pixels and fills always copy.
// Filled in the fill colour (colour 0 for kEmptyFill, every other pattern
// solid), corners in either order and included, no outline.
void Bar(int x1, int y1, int x2, int y2);
// Bar, then the outline centred on the rectangle's edges, as thick as the
// lines, in the colour and write mode; each outline pixel set once. A depth
// above 0 adds the right face (and with `top` the top face) as lines receding
// up and right by `depth`.
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
// Both ends included, each pixel once (XOR twice restores the screen). Three
// pixels thick widens across the line: vertically for lines at most 45
// degrees from the horizontal, horizontally for the others. The position
// does not move.
void Line(int x1, int y1, int x2, int y2);
void PutPixel(int x, int y, int colour);  // copies, whatever the write mode
// Thickness kNormWidth or kThickWidth; any other thickness ignores the whole
// call. Every style and pattern draws solid.
void SetLineStyle(int style, unsigned pattern, int thickness);
// Pattern kEmptyFill fills with colour 0; any other pattern fills solid in
// `colour`. Read by Bar, Bar3D and FloodFill.
void SetFillStyle(int pattern, int colour);
void SetColor(int colour);  // lines, outlines and text
int GetColor();             // 0-15
// Colour 0 shows what palette entry `colour` (0-15) shows now; other values
// do nothing.
void SetBkColor(int colour);
// Palette entry `index` (0-15; others do nothing) shows DAC colour
// dacColour & 63.
void SetPalette(int index, int dacColour);
// DAC colour 0-255 (others do nothing) gets the 6-bit intensities red & 63,
// green & 63, blue & 63.
void SetRGBPalette(int dacColour, int red, int green, int blue);
// The position, viewport-relative; only MoveTo, MoveRel, OutText, SetViewPort,
// ClearDevice and the mode calls change it.
void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
int GetX();
int GetY();
// kXorPut: lines, outlines and text XOR their colour into the screen; any
// other value copies.
void SetWriteMode(int mode);
// From viewport (x, y), the 4-connected region of pixels that are not of
// colour border & 15 is filled in the fill colour. A seed off the screen or
// on the border fills nothing.
void FloodFill(int x, int y, int border);

// Stroked text, horizontal only. Text is drawn in the colour and write mode,
// each pixel once (XOR text drawn twice leaves the screen as it was).
// Font kBoldFont selects the bold font, every other number the small font.
// Size 1-10 draws at size/4 of the font's natural size (a negative size as
// 1, above 10 as 10); kUserCharSize (0) at the factors of SetUserCharSize.
// The direction is not read.
void SetTextStyle(int font, int direction, int size);
// Width scaled by multX/divX, height by multY/divY at kUserCharSize. A zero
// or negative factor ignores the whole call.
void SetUserCharSize(int multX, int divX, int multY, int divY);
// horizontal kLeftText, kCenterText (the text starts width / 2 left of x,
// rounded down) or kRightText (ends at x); vertical kTopText (the text's top
// line at y), 1 (centred) or 0 (bottom at y). A value out of range ignores
// the whole call.
void SetTextJustify(int horizontal, int vertical);
// At viewport (x, y) by the justification; the position does not move.
void OutTextXY(int x, int y, std::string_view text);
// At the position, by the justification; then the position moves right by
// TextWidth(text).
void OutText(std::string_view text);
// The sum of the characters' widths in the current style, in pixels: a text
// drawn in pieces ends where it ends drawn whole.
int TextWidth(std::string_view text);
// From the text's top line to its baseline in the current style, the same
// for every text.
int TextHeight(std::string_view text);

}  // namespace graphics
