#!/usr/bin/env python3
"""Measures formulas with LuaLaTeX, for the typesetter's reference corpus.

Reads formulas, one a line (blank lines and lines starting with '#' are skipped), sets each in
display style with unicode-math and Latin Modern Math at 10 pt, and prints one row a formula in
the corpus's format: latex, width_em, height_em, depth_em, tab-separated. A formula LuaLaTeX
cannot set is reported on stderr and left out.

Only needed to extend tests/mathlabel/data/tex-reference.tsv (Debian: texlive-luatex); the tests
read that file and never run TeX.

    scripts/measure-tex.py formulas.txt >> tests/mathlabel/data/tex-reference.tsv
"""
import os
import re
import subprocess
import sys
import tempfile

PREAMBLE = r"""\documentclass[10pt]{article}
\usepackage{amsmath,amssymb,mathtools,xcolor}
\usepackage{unicode-math}
\setmathfont{Latin Modern Math}
\newsavebox\measured
\begin{document}
"""

def run_lualatex(formulas):
    """TeX's output for one document measuring all the formulas; None when TeX stopped."""
    body = "".join(r"\sbox\measured{$\displaystyle " + f + "$}"
                   r"\typeout{MEASURED:\the\wd\measured:\the\ht\measured:\the\dp\measured}" + "\n"
                   for f in formulas)
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "f.tex"), "w", encoding="utf-8") as out:
            out.write(PREAMBLE + body + r"\end{document}" + "\n")
        run = subprocess.run(["lualatex", "-interaction=nonstopmode", "-halt-on-error", "f.tex"],
                             cwd=folder, capture_output=True, text=True, errors="replace")
    # TeX goes on after some errors in nonstop mode: any "!" line means a formula was not set.
    if run.returncode != 0 or any(l.startswith("!") for l in run.stdout.splitlines()):
        lines = [l for l in run.stdout.splitlines() if l.startswith("!")]
        return None, lines[0] if lines else "lualatex failed"
    found = re.findall(r"MEASURED:([-0-9.]+)pt:([-0-9.]+)pt:([-0-9.]+)pt", run.stdout)
    # 10 pt type: one em is 10 pt.
    return [tuple(float(v) / 10 for v in sizes) for sizes in found], None

def measure(formulas):
    """Pairs (formula, sizes or None, error), the batch at once, one by one if TeX objects."""
    sizes, error = run_lualatex(formulas)
    if sizes is not None and len(sizes) == len(formulas):
        return [(f, s, None) for f, s in zip(formulas, sizes)]
    if len(formulas) == 1:
        return [(formulas[0], None, error)]
    half = len(formulas) // 2
    return measure(formulas[:half]) + measure(formulas[half:])

def main():
    source = open(sys.argv[1], encoding="utf-8") if len(sys.argv) > 1 else sys.stdin
    formulas = [l.rstrip("\n") for l in source]
    formulas = [f for f in formulas if f.strip() and not f.startswith("#")]
    for formula, size, error in measure(formulas):
        if size is None:
            print(f"not set: {formula}: {error}", file=sys.stderr)
            continue
        print(f"{formula}\t{size[0]:.3f}\t{size[1]:.3f}\t{size[2]:.3f}")

if __name__ == "__main__":
    main()
