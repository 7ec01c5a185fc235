#!/usr/bin/env python3
"""Reads an X window dump (xwd, 24-bit ZPixmap) on standard input and prints
the number of pixels of the colour RRGGBB and their bounding box, over the
whole dump or within the box LEFT TOP RIGHT BOTTOM (inclusive):
    xwd -root | screen_colour.py 0000aa      ->  count left top right bottom
    xwd -root | screen_colour.py ffffff 10 20 30 40
"""
import sys

from xwd_dump import read_dump


def main():
    want = bytes.fromhex(sys.argv[1])
    dump = read_dump(sys.stdin.buffer.read())
    width, height, byte_order = dump.width, dump.height, dump.byte_order
    bytes_per_line, pixels = dump.bytes_per_line, dump.pixels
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
