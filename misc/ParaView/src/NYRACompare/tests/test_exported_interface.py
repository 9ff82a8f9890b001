"""The comparison plug-in reaches libDuvane through its exported interface only, as the other
plug-ins do: of the library's headers its sources include runtime/Duvane.h alone (argument: the
folder of libDuvane's subsystems). Runs with plain python3."""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PLUGIN = os.path.join(HERE, "..")
LIBRARY = sys.argv[1]
subsystems = {d for d in os.listdir(LIBRARY) if os.path.isdir(os.path.join(LIBRARY, d))}
include = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]+)"', re.M)
found = []
for folder, _dirs, files in os.walk(PLUGIN):
    for name in files:
        if not name.endswith((".cxx", ".h", ".cpp", ".hpp")) or os.path.abspath(folder) == HERE:
            continue
        path = os.path.join(folder, name)
        for sub, header in include.findall(open(path).read()):
            if sub in subsystems and (sub, header) != ("runtime", "Duvane.h"):
                found.append("%s includes %s/%s" % (os.path.relpath(path, PLUGIN), sub, header))
for line in found:
    print("FAIL:", line)
sys.exit(1 if found else 0)
