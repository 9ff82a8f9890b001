# Writes Loader.gif, the HTML view's busy animation: 8 frames of 8 dots around a circle, GIF89a:
#   python3 make-loader.py Loader.gif
import math, struct, sys
W = H = 24
palette = [(255, 255, 255), (210, 214, 220), (150, 160, 175), (28, 110, 164)] + [(0, 0, 0)] * 252
def frame(k):
    px = [0] * (W * H)
    for d in range(8):
        a = 2 * math.pi * d / 8
        cx, cy = 12 + 8 * math.cos(a), 12 + 8 * math.sin(a)
        age = (k - d) % 8
        col = 3 if age == 0 else 2 if age in (1, 2) else 1
        r = 2.6 if age == 0 else 2.2
        for y in range(H):
            for x in range(W):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    px[y * W + x] = col
    return px
def lzw(px):
    codes, out, acc, nbits = [], bytearray(), 0, 0
    run = 0
    codes.append(256)
    for p in px:
        codes.append(p); run += 1
        if run == 254:
            codes.append(256); run = 0
    codes.append(257)
    for c in codes:
        acc |= c << nbits; nbits += 9
        while nbits >= 8:
            out.append(acc & 255); acc >>= 8; nbits -= 8
    if nbits:
        out.append(acc & 255)
    blocks = bytearray([8])
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks + b"\0")
g = bytearray(b"GIF89a") + struct.pack("<HHBBB", W, H, 0xF7, 0, 0)
for c in palette:
    g += bytes(c)
g += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
for k in range(8):
    g += b"\x21\xf9\x04" + struct.pack("<BHBB", 0x09, 10, 0, 0)  # restore to background, 100 ms, transparent index 0
    g += b"\x2c" + struct.pack("<HHHHB", 0, 0, W, H, 0) + lzw(frame(k))
g += b"\x3b"
open(sys.argv[1], "wb").write(g)
