#!/usr/bin/env python3
"""Writes a man page from a program's own --help (and, for a program with sub-commands, each
command's --help), so that the manual and the help never disagree.

usage: manpage.py PROGRAM NAME VERSION OUT
"""
import re
import subprocess
import sys

SUMMARIES = {
    "egd": "solve exponential growth and decay problems from the command line",
    "egd-app": "calculator for exponential growth and decay",
}


def run_help(program, *args):
    result = subprocess.run([program, *args, "--help"], capture_output=True, text=True,
                            timeout=60, env={"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"})
    if result.returncode != 0:
        raise SystemExit(f"manpage.py: {program} {' '.join(args)} --help failed: {result.stderr}")
    return result.stdout


def escape(line):
    line = line.replace("\\", "\\e").replace("-", "\\-")
    if line.startswith((".", "'")):
        line = "\\&" + line
    return line


def section(title, text):
    out = [f".SH {title}", ".nf"]
    out += [escape(line) for line in text.rstrip("\n").split("\n")]
    out.append(".fi")
    return out


def commands_of(usage):
    match = re.search(r"^commands:\n((?:  \S.*\n)+)", usage, re.M)
    return [line.split()[0] for line in match.group(1).splitlines()] if match else []


def main():
    program, name, version, out_path = sys.argv[1:5]
    usage = run_help(program)
    lines = [
        f'.TH {name.upper()} 1 "" "{name} {version}" "User Commands"',
        ".SH NAME",
        f"{escape(name)} \\- {SUMMARIES.get(name, '')}",
    ]
    lines += section("SYNOPSIS AND OPTIONS", usage)
    for command in commands_of(usage):
        lines += section(f"COMMAND {command.upper()}", run_help(program, command))
    lines += [".SH SEE ALSO", "egd(1), egd\\-app(1)" if name == "egd" else "egd(1)"]
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
