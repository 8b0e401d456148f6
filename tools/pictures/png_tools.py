"""Small PNG helpers on the Python standard library: header reading, decoding
of 8-bit RGBA pictures and lossless recompression.

Only what the picture tools need: the generator recompresses what
rsvg-convert writes, the checker reads sizes and looks for blank pictures,
the contact sheet embeds the files as they are.
"""

import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_chunks(data):
    """Yields (type, payload) for every chunk of a PNG file's bytes."""
    if data[:8] != PNG_SIGNATURE:
        raise ValueError("not a PNG file")
    pos = 8
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def read_header(path):
    """Width, height, bit depth and colour type from the IHDR chunk."""
    with open(path, "rb") as f:
        head = f.read(33)
    if head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        raise ValueError(f"{path}: no PNG header")
    width, height, depth, colour = struct.unpack(">IIBB", head[16:26])
    return width, height, depth, colour


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows = []
    prev = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                upleft = prev[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + _paeth(left, up, upleft)) & 0xFF
        rows.append(line)
        prev = line
    return rows


def decode_rgba(path):
    """(width, height, rows) of an 8-bit RGBA, non-interlaced PNG; each row
    is a bytearray of width * 4 bytes."""
    with open(path, "rb") as f:
        data = f.read()
    header = None
    idat = bytearray()
    for kind, payload in read_chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", payload)
        elif kind == b"IDAT":
            idat += payload
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        raise ValueError(f"{path}: expected 8-bit RGBA without interlacing")
    return width, height, _unfilter(zlib.decompress(bytes(idat)), width, height, 4)


def _chunk(kind, payload):
    crc = zlib.crc32(kind + payload) & 0xFFFFFFFF
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", crc)


def recompress(path):
    """Rewrites a PNG with its image data deflated at the highest level and
    only the chunks a viewer needs (IHDR, PLTE, tRNS, IDAT, IEND).  The
    pixels stay exactly the same."""
    with open(path, "rb") as f:
        data = f.read()
    kept = []
    idat = bytearray()
    for kind, payload in read_chunks(data):
        if kind == b"IDAT":
            idat += payload
        elif kind in (b"IHDR", b"PLTE", b"tRNS"):
            kept.append(_chunk(kind, payload))
    packed = zlib.compress(zlib.decompress(bytes(idat)), 9)
    out = PNG_SIGNATURE + b"".join(kept) + _chunk(b"IDAT", packed) + _chunk(b"IEND", b"")
    if len(out) < len(data):
        with open(path, "wb") as f:
            f.write(out)
