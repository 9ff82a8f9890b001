"""The binary PPM shots of the GUI scripts."""


def read(name):
    """The pixels (RGB bytes, row by row) and the width of the PPM picture in file name."""
    data = open(name, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    return data[pos + 1:], int(fields[1])
