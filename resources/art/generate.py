#!/usr/bin/env python3
"""Regenerate Tarnwick's embedded artwork from the SVG sources in this folder.

Icons (resources/icons/<name>.ico) are Windows icon files holding nine
images, 256 down to 16 pixels, each a classic 32-bit BGRA DIB with a 1-bit
AND mask, so that every ICO reader (Qt 5's ico plugin included) reads all
of them.  Logos (resources/images/<name>.png) are rendered at their exact
pixel size.

Each SVG is rasterised by `rsvg-convert` (Debian package librsvg2-bin); the
PNG it writes is decoded here with zlib/struct and the pixels are packed
again by this script, so the output does not depend on PNG metadata and is
byte-for-byte the same on every run.

Usage, from the repository top:  python3 resources/art/generate.py
"""

import os
import shutil
import struct
import subprocess
import sys
import zlib

ART_DIR = os.path.dirname(os.path.abspath(__file__))
RES_DIR = os.path.dirname(ART_DIR)
ICON_DIR = os.path.join(RES_DIR, "icons")
IMAGE_DIR = os.path.join(RES_DIR, "images")

ICON_NAMES = [
    "app", "diff", "add", "remove", "ok", "submit",
    "clear", "steps", "matrix", "copyclbd", "cancel", "apply",
]
ICON_SIZES = [256, 128, 96, 72, 64, 48, 32, 24, 16]
LOGOS = {
    "qt-logo": (100, 74),
}

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


# --------------------------------------------------------------------------
# Rendering

def find_renderer():
    exe = shutil.which("rsvg-convert")
    if exe is None:
        sys.exit("generate.py: rsvg-convert not found; "
                 "install it with: apt-get install -y librsvg2-bin")
    return exe


def render_svg(renderer, svg_path, width, height):
    """Rasterise an SVG to exactly width x height; returns RGBA bytes."""
    png = subprocess.run(
        [renderer, "--format=png", "--width=%d" % width,
         "--height=%d" % height, svg_path],
        check=True, stdout=subprocess.PIPE).stdout
    w, h, rgba = decode_png(png)
    if (w, h) != (width, height):
        raise ValueError("%s rendered as %dx%d, wanted %dx%d"
                         % (svg_path, w, h, width, height))
    return rgba


# --------------------------------------------------------------------------
# PNG decoding (non-interlaced; every colour type; bit depths 1 to 16)

def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    if pb <= pc:
        return b
    return c


def _unfilter(raw, height, stride, bpp):
    """Undo the per-row PNG filters; returns the rows joined together."""
    out = bytearray(height * stride)
    prev = bytearray(stride)
    pos = 0
    for y in range(height):
        ftype = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if len(line) != stride:
            raise ValueError("PNG: image data too short")
        if ftype == 0:
            pass
        elif ftype == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif ftype == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 0xFF
        elif ftype == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif ftype == 4:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                upleft = prev[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + _paeth(left, prev[i], upleft)) & 0xFF
        else:
            raise ValueError("PNG: unknown filter type %d" % ftype)
        out[y * stride:(y + 1) * stride] = line
        prev = line
    return out


def _samples(row, width, channels, depth):
    """Unpack one unfiltered row into a list of integer samples."""
    count = width * channels
    if depth == 8:
        return list(row[:count])
    if depth == 16:
        return list(struct.unpack(">%dH" % count, bytes(row[:count * 2])))
    per_byte = 8 // depth
    mask = (1 << depth) - 1
    values = []
    for i in range(count):
        byte = row[i // per_byte]
        shift = 8 - depth * (i % per_byte + 1)
        values.append((byte >> shift) & mask)
    return values


def decode_png(data):
    """Decode a PNG file; returns (width, height, RGBA bytes, 8 bits each)."""
    if data[:8] != PNG_SIGNATURE:
        raise ValueError("not a PNG file")
    pos = 8
    ihdr = None
    palette = b""
    trns = b""
    idat = []
    while pos < len(data):
        length, ctype = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(ctype + body) & 0xFFFFFFFF != crc:
            raise ValueError("PNG: bad CRC in %r chunk" % ctype)
        pos += 12 + length
        if ctype == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif ctype == b"PLTE":
            palette = body
        elif ctype == b"tRNS":
            trns = body
        elif ctype == b"IDAT":
            idat.append(body)
        elif ctype == b"IEND":
            break
    if ihdr is None:
        raise ValueError("PNG: no IHDR chunk")
    width, height, depth, colour, _comp, _filt, interlace = ihdr
    if interlace != 0:
        raise ValueError("PNG: interlaced images are not supported")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    bits = channels * depth
    stride = (width * bits + 7) // 8
    bpp = max(1, bits // 8)
    rows = _unfilter(zlib.decompress(b"".join(idat)), height, stride, bpp)

    maxval = (1 << depth) - 1
    key = None
    if trns and colour == 0:
        key = struct.unpack(">H", trns[:2])
    elif trns and colour == 2:
        key = struct.unpack(">HHH", trns[:6])

    def scale(v):
        return (v * 255 + maxval // 2) // maxval

    out = bytearray(width * height * 4)
    o = 0
    for y in range(height):
        s = _samples(rows[y * stride:(y + 1) * stride], width, channels, depth)
        for x in range(width):
            px = s[x * channels:(x + 1) * channels]
            if colour == 6:
                r, g, b, a = (scale(v) for v in px)
            elif colour == 2:
                r, g, b = (scale(v) for v in px)
                a = 0 if key is not None and tuple(px) == key else 255
            elif colour == 4:
                r = g = b = scale(px[0])
                a = scale(px[1])
            elif colour == 0:
                r = g = b = scale(px[0])
                a = 0 if key is not None and (px[0],) == key else 255
            else:  # palette
                i = px[0]
                r, g, b = palette[3 * i:3 * i + 3]
                a = trns[i] if i < len(trns) else 255
            out[o:o + 4] = bytes((r, g, b, a))
            o += 4
    return width, height, bytes(out)


# --------------------------------------------------------------------------
# PNG encoding (RGBA, 8 bits; fixed choices so the bytes are reproducible)

def _chunk(ctype, body):
    return (struct.pack(">I", len(body)) + ctype + body
            + struct.pack(">I", zlib.crc32(ctype + body) & 0xFFFFFFFF))


def encode_png(width, height, rgba):
    stride = width * 4
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        line = rgba[y * stride:(y + 1) * stride]
        # Pick the filter (none, sub or up) with the smallest sum of
        # residuals, the usual heuristic; ties go to the lower type.
        best = None
        for ftype in (0, 1, 2):
            if ftype == 0:
                cand = bytes(line)
            elif ftype == 1:
                cand = bytes(line[i] if i < 4 else (line[i] - line[i - 4]) & 0xFF
                             for i in range(stride))
            else:
                cand = bytes((line[i] - prev[i]) & 0xFF for i in range(stride))
            cost = sum(v if v < 128 else 256 - v for v in cand)
            if best is None or cost < best[0]:
                best = (cost, ftype, cand)
        raw.append(best[1])
        raw += best[2]
        prev = line
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (PNG_SIGNATURE + _chunk(b"IHDR", ihdr)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))


# --------------------------------------------------------------------------
# ICO packing

def dib_entry(size, rgba):
    """One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, AND mask."""
    xor = bytearray()
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        row = rgba[y * size * 4:(y + 1) * size * 4]
        bits = bytearray(mask_stride)
        for x in range(size):
            r, g, b, a = row[4 * x:4 * x + 4]
            if a == 0:
                xor += b"\0\0\0\0"
                bits[x >> 3] |= 0x80 >> (x & 7)
            else:
                xor += bytes((b, g, r, a))
        mask += bits
    header = struct.pack("<IiiHHIIiiII",
                         40,            # biSize
                         size,          # biWidth
                         size * 2,      # biHeight: colour rows + mask rows
                         1,             # biPlanes
                         32,            # biBitCount
                         0,             # biCompression = BI_RGB
                         len(xor) + len(mask),
                         0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def pack_ico(images):
    """images: list of (size, rgba) pairs; returns the .ico file bytes."""
    count = len(images)
    out = bytearray(struct.pack("<HHH", 0, 1, count))
    entries = [dib_entry(size, rgba) for size, rgba in images]
    offset = 6 + 16 * count
    for (size, _), blob in zip(images, entries):
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32,
                           len(blob), offset)
        offset += len(blob)
    for blob in entries:
        out += blob
    return bytes(out)


# --------------------------------------------------------------------------

def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(data)
    return True


def main():
    renderer = find_renderer()
    os.makedirs(ICON_DIR, exist_ok=True)
    os.makedirs(IMAGE_DIR, exist_ok=True)

    for name in ICON_NAMES:
        svg = os.path.join(ART_DIR, name + ".svg")
        images = [(s, render_svg(renderer, svg, s, s)) for s in ICON_SIZES]
        path = os.path.join(ICON_DIR, name + ".ico")
        changed = write_if_changed(path, pack_ico(images))
        print("%-40s %s" % (os.path.relpath(path, RES_DIR),
                            "written" if changed else "unchanged"))

    for name, (w, h) in LOGOS.items():
        svg = os.path.join(ART_DIR, name + ".svg")
        png = encode_png(w, h, render_svg(renderer, svg, w, h))
        path = os.path.join(IMAGE_DIR, name + ".png")
        changed = write_if_changed(path, png)
        print("%-40s %s" % (os.path.relpath(path, RES_DIR),
                            "written" if changed else "unchanged"))


if __name__ == "__main__":
    main()
