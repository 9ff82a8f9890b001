#!/usr/bin/env python3
"""Rewrites an ascii Fluent mesh with binary node, cell and face sections (double coordinates,
32-bit integers), for the binary reader's benchmark: fluent_to_binary.py ASCII.msh BINARY.msh"""
import re
import struct
import sys

text = open(sys.argv[1]).read()
out = open(sys.argv[2], "wb")
data = re.compile(r"\((10|12|13) \(([0-9a-fA-F ]+)\)\s*\(")
at = 0
while True:
    m = data.search(text, at)
    if not m:
        break
    out.write(text[at:m.start()].encode())
    kind, header = m.group(1), m.group(2)
    close = text.index(")", m.end())
    values = text[m.end():close].split()
    items = header.split()
    if kind == "10":
        body = struct.pack("<%dd" % len(values), *map(float, values))
    elif kind == "13":
        body = struct.pack("<%di" % len(values), *(int(v, 16) for v in values))
    else:
        body = struct.pack("<%di" % len(values), *(int(v, 16) for v in values))
    series = "3" if kind == "10" else "2"
    out.write(("(%s0%s (%s)\n(" % (series, kind, header)).encode() + body +
              (")\nEnd of Binary Section %s0%s" % (series, kind)).encode())
    at = close + 1  # the rest of the section as it was
# Declarations and cell sections without data stay as they are.
out.write(text[at:].encode())
out.close()
