#!/usr/bin/env python3
"""Reads an X window dump (xwd, 24-bit ZPixmap) on standard input and prints
the number of pixels of the colour RRGGBB and their bounding box, over the
whole dump or within the box LEFT TOP RIGHT BOTTOM (inclusive):
    xwd -root | screen_colour.py 0000aa      ->  count left top right bottom
    xwd -root | screen_colour.py ffffff 10 20 30 40
"""
import struct
import sys


def main():
    want = bytes.fromhex(sys.argv[1])
    data = sys.stdin.buffer.read()
    header_size, version, _fmt, depth, width, height = struct.unpack(">6I", data[:24])
    byte_order, = struct.unpack(">I", data[28:32])
    bits_per_pixel, = struct.unpack(">I", data[44:48])
    bytes_per_line, = struct.unpack(">I", data[48:52])
    ncolors, = struct.unpack(">I", data[76:80])
    if version != 7 or depth != 24 or bits_per_pixel != 32:
        sys.exit(f"unsupported dump: version {version}, depth {depth}, {bits_per_pixel} bpp")
    pixels = data[header_size + ncolors * 12:]
    # 32-bit pixels xxRRGGBB in the dump's byte order; the top byte (alpha
    # in a compositor's window) does not count.
    key = want[::-1] if byte_order == 0 else want
    offset = 0 if byte_order == 0 else 1
    box = [int(v) for v in sys.argv[2:6]] if len(sys.argv) >= 6 else [0, 0, width - 1, height - 1]
    x0, y0 = max(box[0], 0), max(box[1], 0)
    x1, y1 = min(box[2], width - 1), min(box[3], height - 1)
    count, left, top, right, bottom = 0, width, height, -1, -1
    for y in range(y0, y1 + 1):
        row = pixels[y * bytes_per_line + x0 * 4:y * bytes_per_line + (x1 + 1) * 4]
        x = row.find(key)
        while x >= 0:
            if x % 4 == offset:
                px = x0 + x // 4
                count += 1
                left, right = min(left, px), max(right, px)
                top, bottom = min(top, y), max(bottom, y)
            x = row.find(key, x + 1)
    print(count, left, top, right, bottom)


main()
