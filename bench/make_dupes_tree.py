#!/usr/bin/env python3
"""make_dupes_tree.py DIR [--files N] [--seed S] [--tree | --real]: writes a corpus for bench/compare_dupes.sh
into DIR.

At least N (default 2,000) dense files of 1 to 32 MiB (most of them small) in nested folders: files whose
size no other file has, families of true copies, families of files of one size that share their first and
last MiB and differ inside (some within the middle MiB, some elsewhere), and hard links to some copies.

With --tree: a tree like a home's documents instead, N files (default 40,000) of 256 bytes to 256 KiB (most
of them small, so many share a size by chance) in three levels of folders, a tenth of them copies of
others; run compare_dupes.sh on it with MIN_BYTES=1.

With --real: a real tree instead, a copy of every regular file of /usr/share and /usr/lib (symbolic links
kept as links, anything else left out) in DIR/share and DIR/lib, then a copy in DIR/copies of one file in 40
and a hard link in DIR/links of one in 200, chosen at random; run compare_dupes.sh on it with MIN_BYTES=1.
"""
import os
import random
import shutil
import stat
import sys

MIB = 1048576


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    root = args[0]
    tree = "--tree" in args
    files = int(args[args.index("--files") + 1]) if "--files" in args else 40000 if tree else 2000
    rng = random.Random(int(args[args.index("--seed") + 1]) if "--seed" in args else 7)
    if tree:
        return make_tree(root, files, rng)
    if "--real" in args:
        return make_real(root, rng)
    pool = os.urandom(48 * MIB)
    used_sizes = set()
    count = 0

    def size():
        r = rng.random()
        low, high = (1, 2) if r < 0.7 else (2, 6) if r < 0.95 else (6, 32)
        while True:
            s = rng.randrange(low * MIB, high * MIB)
            if s not in used_sizes:
                used_sizes.add(s)
                return s

    def content(s):
        # A slice of the pool from a random place, repeated as needed: different files differ everywhere.
        start = rng.randrange(0, len(pool) - MIB)
        data = bytearray()
        while len(data) < s:
            data += pool[start:start + min(s - len(data), len(pool) - start)]
            start = 0
        return data

    def write(data):
        nonlocal count
        folder = os.path.join(root, "d%02d" % rng.randrange(40), "e%d" % rng.randrange(5))
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "f%06d.bin" % count)
        with open(path, "wb") as f:
            f.write(data)
        count += 1
        return path

    while count < files:
        kind = rng.random()
        s = size()
        data = content(s)
        if kind < 0.3:
            write(data)
        elif kind < 0.75:
            first = write(data)
            for _ in range(rng.randrange(1, 4)):
                if rng.random() < 0.2:
                    folder = os.path.join(root, "links")
                    os.makedirs(folder, exist_ok=True)
                    os.link(first, os.path.join(folder, "l%06d.bin" % count))
                    count += 1
                else:
                    write(data)
        else:
            for _ in range(rng.randrange(2, 4)):
                inside = bytearray(data)
                if s > 2 * MIB + 1:
                    at = (s // 2 if rng.random() < 0.5 else rng.randrange(MIB, s - MIB))
                else:
                    at = rng.randrange(s)
                inside[at] ^= 0xFF
                write(inside)
    print("%d files in %s" % (count, root))


def make_tree(root, files, rng):
    pool = os.urandom(4 * MIB)
    written = []
    for count in range(files):
        folder = os.path.join(root, "a%02d" % rng.randrange(20), "b%02d" % rng.randrange(20))
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "f%06d.dat" % count)
        if written and rng.random() < 0.1:
            with open(rng.choice(written), "rb") as f:
                data = f.read()
        else:
            size = int(256 * 1024 ** rng.random())  # 256 bytes to 256 KiB, spread evenly on a log scale
            start = rng.randrange(0, len(pool) - size)
            data = pool[start:start + size]
        with open(path, "wb") as f:
            f.write(data)
        written.append(path)
    print("%d files in %s" % (files, root))


def make_real(root, rng):
    copied = []
    for source, name in (("/usr/share", "share"), ("/usr/lib", "lib")):
        for folder, dirs, names in os.walk(source):
            target = os.path.join(root, name, os.path.relpath(folder, source))
            os.makedirs(target, exist_ok=True)
            for entry in names + [d for d in dirs if os.path.islink(os.path.join(folder, d))]:
                path, into = os.path.join(folder, entry), os.path.join(target, entry)
                try:
                    st = os.lstat(path)
                    if stat.S_ISLNK(st.st_mode):
                        os.symlink(os.readlink(path), into)
                    elif stat.S_ISREG(st.st_mode):
                        shutil.copyfile(path, into)
                        copied.append(into)
                except OSError:
                    pass
    extra = 0
    for path in copied:
        r = rng.random()
        if r < 0.025:
            folder = os.path.join(root, "copies", "c%02d" % rng.randrange(50))
            os.makedirs(folder, exist_ok=True)
            shutil.copyfile(path, os.path.join(folder, "%06d-%s" % (extra, os.path.basename(path))))
            extra += 1
        elif r < 0.03:
            folder = os.path.join(root, "links")
            os.makedirs(folder, exist_ok=True)
            os.link(path, os.path.join(folder, "%06d-%s" % (extra, os.path.basename(path))))
            extra += 1
    print("%d files and %d copies or links in %s" % (len(copied), extra, root))


if __name__ == "__main__":
    main()
