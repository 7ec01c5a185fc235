// The graphics library: drawing, images and stroked text over the 16-colour
// framebuffer of the video model. Coordinates are pixels of the current mode
// relative to the viewport's origin; the viewport never clips, but nothing is
// ever written outside the screen. Strings are code page 437 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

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

// Set-up. DetectGraph reports kVgaDriver and kVgaHi when the platform can open
// a display, else kDetectFailed.
void DetectGraph(int& driver, int& mode);
void RegisterBGIdriver();        // the built-in VGA driver; nothing read from disk
void RegisterBGIfont(int font);  // the built-in fonts; nothing read from disk
void InitGraph(int driver, int mode, const char* path);  // opens the screen in mode
void SetGraphWindowTitle(const char* cp437Title);        // the window's title, before InitGraph
void CloseGraph();                                       // back to text mode
int GetGraphMode();
// Clears the screen and resets: full-screen viewport, position (0, 0),
// default palette, colour 15, solid fill in colour 15, text left and top in
// the default font, copy write mode, solid 1-pixel lines. Hides the pointer.
void SetGraphMode(int mode);
void ClearDevice();         // screen to colour 0, position (0, 0)
void ResetGraphicsState();  // the library's power-on state (tests)

// Viewport: moves the origin only (clipping is always off).
void SetViewPort(int x1, int y1, int x2, int y2, int clip);

// Images in the stored block layout: width - 1 and height - 1 as 16-bit
// little-endian, then the rows top to bottom, each row plane 3, 2, 1, 0 of
// ceil(width / 8) bytes, most significant bit leftmost.
size_t ImageSize(int x1, int y1, int x2, int y2);  // 6 + 4 * b * h
// Draws only what the block really holds, whatever its header declares.
void PutImage(int x, int y, std::span<const uint8_t> block, int op);
// Writes at most buffer.size() bytes.
void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer);

// Shapes.
void Bar(int x1, int y1, int x2, int y2);
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
void Line(int x1, int y1, int x2, int y2);
void PutPixel(int x, int y, int colour);
void SetLineStyle(int style, unsigned pattern, int thickness);
void SetFillStyle(int pattern, int colour);
void SetColor(int colour);
int GetColor();
void SetBkColor(int colour);
void SetPalette(int index, int dacColour);
void SetRGBPalette(int dacColour, int red, int green, int blue);
void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
int GetX();
int GetY();
void SetWriteMode(int mode);
void FloodFill(int x, int y, int border);

// Stroked text.
void SetTextStyle(int font, int direction, int size);
void SetUserCharSize(int multX, int divX, int multY, int divY);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, std::string_view text);
void OutText(std::string_view text);  // then the position moves right by TextWidth
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);
