"""Small harness of the pvpython filter tests: checks collect failures, captured C-level output."""
import atexit
import os
import shutil
import sys
import tempfile

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAILED: " + what, flush=True)


def near(value, expected, tol, what):
    check(abs(value - expected) <= tol, "%s: %r, expected %r (+-%g)" % (what, value, expected, tol))


class Captured:
    """Captures what the process writes to stdout and stderr (the filters write from C++)."""

    def __enter__(self):
        sys.stdout.flush()
        sys.stderr.flush()
        self.files = [tempfile.TemporaryFile(mode="w+b") for _ in range(2)]
        self.saved = [os.dup(1), os.dup(2)]
        os.dup2(self.files[0].fileno(), 1)
        os.dup2(self.files[1].fileno(), 2)
        return self

    def __exit__(self, *exc):
        sys.stdout.flush()
        sys.stderr.flush()
        os.dup2(self.saved[0], 1)
        os.dup2(self.saved[1], 2)
        texts = []
        for f in self.files:
            f.seek(0)
            texts.append(f.read().decode(errors="replace"))
            f.close()
        self.out, self.err = texts
        return False


def workdir():
    """A fresh working directory: the filters write their profile files into it."""
    d = tempfile.mkdtemp(prefix="duvane-pv-")
    os.chdir(d)
    atexit.register(shutil.rmtree, d, True)
    return d


def finish():
    if FAILURES:
        print("%d check(s) failed" % len(FAILURES), flush=True)
        sys.exit(1)
    print("all checks passed", flush=True)
    sys.exit(0)
