#!/usr/bin/env python3
"""Window dumps (xwd, 24-bit ZPixmap) compared pixel for pixel:
    frames.py differ A.xwd B.xwd   ->  the number of pixels that differ
                                       (all of them when the sizes differ)
    frames.py size A.xwd           ->  width height
    frames.py share RRGGBB A.xwd   ->  the percentage of pixels of that colour
    frames.py png A.xwd A.png      ->  the dump as a PNG picture, to look at
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xwd_dump import read_dump  # noqa: E402


def pixels(path):
    dump = read_dump(open(path, "rb").read(), path)
    # The colour bytes of each 32-bit pixel; the top byte does not count.
    colour = slice(0, 3) if dump.byte_order == 0 else slice(1, 4)
    rows = []
    for y in range(dump.height):
        row = dump.pixels[y * dump.bytes_per_line:y * dump.bytes_per_line + dump.width * 4]
        rows.append([row[x * 4:x * 4 + 4][colour] for x in range(dump.width)])
    return dump.width, dump.height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + b"".join(bytes(p[::-1]) for p in row) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">2I5B", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw)))
        out.write(chunk(b"IEND", b""))


def main():
    if sys.argv[1] == "png":
        write_png(sys.argv[3], *pixels(sys.argv[2]))
        return
    if sys.argv[1] == "share":
        want = bytes.fromhex(sys.argv[2])[::-1]
        width, height, rows = pixels(sys.argv[3])
        print(100 * sum(row.count(want) for row in rows) // (width * height))
        return
    if sys.argv[1] == "size":
        width, height, _ = pixels(sys.argv[2])
        print(width, height)
        return
    wa, ha, a = pixels(sys.argv[2])
    wb, hb, b = pixels(sys.argv[3])
    if (wa, ha) != (wb, hb):
        print(max(wa * ha, wb * hb))
        return
    print(sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if pa != pb))


main()
