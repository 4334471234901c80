#!/usr/bin/env python3
"""Compares egd-render's boxes with TeX's, row by row of a corpus in the reference format.

    scripts/compare-tex.py build/cli/egd-render tests/mathlabel/data/tex-reference.tsv

Prints the rows that are off by more than the tolerance or not read in full, then the figures:
how many match, are off, or hold something unknown, out of all rows.
"""
import json
import subprocess
import sys

TOLERANCE = 0.03  # em
SIZE = 1000  # pixels per em, so pixels / SIZE is em

def main():
    program, corpus = sys.argv[1], sys.argv[2]
    rows = []
    with open(corpus, encoding="utf-8") as source:
        next(source)  # header
        for line in source:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 4 and not line.startswith("#"):
                rows.append((fields[0], *map(float, fields[1:])))
    batch = "".join(json.dumps({"latex": r[0], "size": SIZE}) + "\n" for r in rows)
    run = subprocess.run([program, "render", "--batch", "-"], input=batch, capture_output=True, text=True)
    match = off = unknown = 0
    for row, answer in zip(rows, run.stdout.splitlines()):
        result = json.loads(answer)
        latex, width, height, depth = row
        if result.get("unknown") or result.get("errors"):
            unknown += 1
            print(f"UNREAD {result.get('error', '')}  {latex}")
            continue
        mine = (result["width"] / SIZE, result["height"] / SIZE, result["depth"] / SIZE)
        delta = [m - t for m, t in zip(mine, (width, height, depth))]
        if all(abs(d) <= TOLERANCE for d in delta):
            match += 1
        else:
            off += 1
            print(f"OFF {delta[0]:+.3f} {delta[1]:+.3f} {delta[2]:+.3f}  {latex}")
    print(f"{match} match, {off} off, {unknown} unknown, of {len(rows)}")

if __name__ == "__main__":
    main()
