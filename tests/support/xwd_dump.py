"""An X window dump (xwd, 24-bit ZPixmap), read once for the scripts that
look at the screen: its size, its layout and its pixel bytes."""
import struct
import sys
from typing import NamedTuple


class Dump(NamedTuple):
    width: int
    height: int
    byte_order: int  # 0: least significant byte first
    bits_per_pixel: int
    bytes_per_line: int
    pixels: bytes


def read_dump(data, name="dump", pixel_sizes=(32,)):
    """The dump's fields, or the script ends naming what it cannot read."""
    if len(data) < 100:
        sys.exit(f"{name}: not a window dump ({len(data)} bytes)")
    header_size, version, _fmt, depth, width, height = struct.unpack(">6I", data[:24])
    byte_order, = struct.unpack(">I", data[28:32])
    bits_per_pixel, = struct.unpack(">I", data[44:48])
    bytes_per_line, = struct.unpack(">I", data[48:52])
    ncolors, = struct.unpack(">I", data[76:80])
    if version != 7 or depth != 24 or bits_per_pixel not in pixel_sizes:
        sys.exit(f"{name}: unsupported dump: version {version}, depth {depth}, {bits_per_pixel} bpp")
    pixels = data[header_size + ncolors * 12:]
    if len(pixels) < bytes_per_line * height:
        sys.exit(f"{name}: the dump ends before its last row")
    return Dump(width, height, byte_order, bits_per_pixel, bytes_per_line, pixels)
