#!/usr/bin/env python3
"""Checks the installed icons: the PNG has a transparent background (its
corners), and the scalable SVG holds the very pixels of the PNG of the
picture's own size, colour for colour:
    icon_check.py icon-16.png icon.svg
Prints what differs and exits 1 when they do not agree."""
import re
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        pos += 12 + size
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                sys.exit(f"{path}: not 8-bit RGBA (depth {depth}, colour type {colour})")
        elif kind == b"IDAT":
            idat += body
    raw, stride, rows, prev, i = zlib.decompress(idat), width * 4, [], bytearray(width * 4), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]
            c = prev[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, [[tuple(r[x * 4:x * 4 + 4]) for x in range(width)] for r in rows]


def main():
    width, height, png = read_png(sys.argv[1])
    problems = []
    for x, y in ((0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)):
        if png[y][x][3] != 0:
            problems.append(f"corner {x},{y} is not transparent")
    svg = open(sys.argv[2]).read()
    box = re.search(r'viewBox="0 0 (\d+) (\d+)"', svg)
    if not box or (int(box[1]), int(box[2])) != (width, height):
        problems.append(f"the SVG's view box is not {width} x {height}")
    drawn = [[None] * width for _ in range(height)]
    for x, y, w, colour in re.findall(
            r'<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"/>', svg):
        for i in range(int(w)):
            drawn[int(y)][int(x) + i] = bytes.fromhex(colour)
    for y in range(height):
        for x in range(width):
            r, g, b, a = png[y][x]
            want = bytes((r, g, b)) if a else None
            if drawn[y][x] != want:
                problems.append(f"pixel {x},{y}: PNG {want}, SVG {drawn[y][x]}")
    if sum(1 for row in png for p in row if p[3]) == 0:
        problems.append("the icon is empty")
    for p in problems[:10]:
        print(p)
    sys.exit(1 if problems else 0)


main()
