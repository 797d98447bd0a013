#!/usr/bin/env python3
"""Runs clang-tidy over sources, skipping each one that was already clean with exactly the same inputs.

A source's key is the hash of the tool's version, the lint configuration, its compile command and the content of
every file the build saw it include (ninja keeps that list). Only clean results are remembered, so a warning is
reported again on every run until it is mended. The memory lives outside the build folder, like the compiler
cache, so a fresh clone on the same machine skips what an earlier checkout already linted.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys

TIDY = "clang-tidy-19"


def default_cache():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.environ.get("PLUMERIN_LINT_CACHE") or os.path.join(base, "plumerin", "lint")


def read_deps(build):
    """Maps each object file (as ninja names it) to the files it was built from, when ninja's record is valid."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            target, _, status = line.partition(": #deps")
            current = None if "(VALID)" not in status else target
            if current:
                deps[current] = []
        elif current:
            deps[current].append(line.strip())
    return deps


class Hasher:
    def __init__(self, root):
        self.root = root
        self.files = {}

    def local(self, text):
        # Keys must not depend on where the checkout lives.
        return text.replace(self.root, "<root>")

    def content(self, path):
        if path not in self.files:
            try:
                with open(path, "rb") as f:
                    self.files[path] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                self.files[path] = "missing"
        return self.files[path]


def output_of(entry):
    if "output" in entry:
        return entry["output"]
    args = entry.get("arguments") or shlex.split(entry["command"])
    return args[args.index("-o") + 1] if "-o" in args else None


def key_for(source, entry, deps, hasher, tool_key):
    objects = deps.get(output_of(entry) or "")
    if not objects:
        return None
    digest = hashlib.sha256(tool_key.encode())
    digest.update(hasher.local(entry.get("command") or " ".join(entry["arguments"])).encode())
    for path in [source] + objects:
        full = path if os.path.isabs(path) else os.path.join(entry["directory"], path)
        digest.update(hasher.local(os.path.normpath(full)).encode())
        digest.update(hasher.content(full).encode())
    return digest.hexdigest()


def lint(build, source):
    result = subprocess.run([TIDY, "-p", build, "--quiet", source], capture_output=True, text=True)
    text = result.stdout + result.stderr
    clean = result.returncode == 0 and "warning:" not in text and "error:" not in text
    return clean, text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="build folder with compile_commands.json")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--cache", default=default_cache())
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()

    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    build = os.path.realpath(args.build)
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = {os.path.realpath(e["file"]): e for e in json.load(f)}
    deps = read_deps(build)
    hasher = Hasher(root)
    version = subprocess.run([TIDY, "--version"], capture_output=True, text=True, check=True).stdout
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        tool_key = version + hashlib.sha256(f.read()).hexdigest()

    work, skipped = [], 0
    for source in (os.path.realpath(s) for s in args.sources):
        entry = commands.get(source)
        if entry is None:
            continue  # not part of this build (a tool left out by an option)
        key = key_for(source, entry, deps, hasher, tool_key)
        if key and os.path.exists(os.path.join(args.cache, key[:2], key)):
            skipped += 1
        else:
            work.append((source, key))

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = {pool.submit(lint, build, source): (source, key) for source, key in work}
        for run in concurrent.futures.as_completed(runs):
            source, key = runs[run]
            clean, text = run.result()
            if not clean:
                failed.append((source, text))
            elif key:
                folder = os.path.join(args.cache, key[:2])
                os.makedirs(folder, exist_ok=True)
                open(os.path.join(folder, key), "w").close()

    print(f"lint: {len(work)} linted, {skipped} unchanged since a clean run, {len(failed)} with findings")
    for source, text in sorted(failed):
        print(f"--- {os.path.relpath(source, root)}")
        print(text.strip())
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
