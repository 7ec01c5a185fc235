#!/usr/bin/env python3
"""Reads an X window dump (xwd, 24-bit ZPixmap) on standard input and prints
a digest of the RGB pixels of one rectangle; with a file name, also writes
those pixels there (3 bytes a pixel, row by row):
    xwd -root | screen_region.py LEFT,TOP,WIDTH,HEIGHT [FILE]  ->  digest
"""
import hashlib
import sys

from xwd_dump import read_dump


def main():
    left, top, width, height = (int(v) for v in sys.argv[1].split(","))
    # A dump taken while an X client's window shows may have 24 bits a pixel.
    dump = read_dump(sys.stdin.buffer.read(), pixel_sizes=(24, 32))
    screen_width, screen_height, byte_order = dump.width, dump.height, dump.byte_order
    bits_per_pixel, bytes_per_line, pixels = dump.bits_per_pixel, dump.bytes_per_line, dump.pixels
    if left < 0 or top < 0 or left + width > screen_width or top + height > screen_height:
        sys.exit(f"{sys.argv[1]} lies outside the {screen_width} x {screen_height} screen")
    out = bytearray()
    for y in range(top, top + height):
        size = bits_per_pixel // 8
        row = pixels[y * bytes_per_line + left * size:y * bytes_per_line + (left + width) * size]
        for x in range(0, len(row), size):
            px = row[x:x + size]
            # [xx]RRGGBB in the dump's byte order; the top byte does not count.
            out += px[2::-1] if byte_order == 0 else px[size - 3:]
    if len(sys.argv) > 2:
        with open(sys.argv[2], "wb") as f:
            f.write(out)
    print(hashlib.sha1(out).hexdigest())


main()
