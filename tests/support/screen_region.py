#!/usr/bin/env python3
"""Reads an X window dump (xwd, 24-bit ZPixmap) on standard input and prints
a digest of the RGB pixels of one rectangle; with a file name, also writes
those pixels there (3 bytes a pixel, row by row):
    xwd -root | screen_region.py LEFT,TOP,WIDTH,HEIGHT [FILE]  ->  digest
"""
import hashlib
import struct
import sys


def main():
    left, top, width, height = (int(v) for v in sys.argv[1].split(","))
    data = sys.stdin.buffer.read()
    header_size, version, _fmt, depth, screen_width, screen_height = struct.unpack(">6I", data[:24])
    byte_order, = struct.unpack(">I", data[28:32])
    bits_per_pixel, = struct.unpack(">I", data[44:48])
    bytes_per_line, = struct.unpack(">I", data[48:52])
    ncolors, = struct.unpack(">I", data[76:80])
    # A dump taken while an X client's window shows may have 24 bits a pixel.
    if version != 7 or depth != 24 or bits_per_pixel not in (24, 32):
        sys.exit(f"unsupported dump: version {version}, depth {depth}, {bits_per_pixel} bpp")
    if left < 0 or top < 0 or left + width > screen_width or top + height > screen_height:
        sys.exit(f"{sys.argv[1]} lies outside the {screen_width} x {screen_height} screen")
    pixels = data[header_size + ncolors * 12:]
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
