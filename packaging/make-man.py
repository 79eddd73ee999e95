#!/usr/bin/env python3
"""Writes the manual pages from manual.txt, the one source of both.

    python3 packaging/make-man.py [--out FOLDER]

writes FOLDER/NAME.SECTION.in (default: packaging/man) for every page of manual.txt.
The pages are committed; CMake puts the version number and its release date in
(@PROJECT_VERSION@, @TEMBARILOX_RELEASE_DATE@) and installs them. A test checks that the committed pages are what this script writes now.
"""

import argparse
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
# The title of each section's manual, as man-pages(7) names them.
MANUALS = {"1": "User Commands", "6": "Games"}
INLINE = re.compile(r"\\\*|\*\*(.+?)\*\*|\*(.+?)\*")


def escape(text, literal):
    """Escapes roff's specials. In literal text (commands, options, examples) every
    hyphen is a minus sign, so that it can be copied into a shell; in prose only a
    hyphen inside a word stays a hyphen."""
    text = text.replace("\\", "\\e")
    if literal:
        return text.replace("-", "\\-")
    return re.sub(r"(?<![A-Za-z])-|-(?![A-Za-z])", r"\\-", text)


def inline(text):
    out, pos = [], 0
    for m in INLINE.finditer(text):
        out.append(escape(text[pos:m.start()], False))
        if m.group(0) == "\\*":
            out.append("*")
        elif m.group(1) is not None:
            out.append("\\fB" + escape(m.group(1), True) + "\\fR")
        else:
            out.append("\\fI" + escape(m.group(2), False) + "\\fR")
        pos = m.end()
    out.append(escape(text[pos:], False))
    return line_safe("".join(out))


def line_safe(line):
    # A text line must not start with a control character.
    return "\\&" + line if line[:1] in (".", "'") else line


def parse(source):
    """Returns [(name, section, summary, body lines)]; the "*" page holds the sections
    every page ends with."""
    pages, current = [], None
    for raw in source.splitlines():
        if current is None and (raw.startswith("#") or not raw.strip()):
            continue
        m = re.match(r"^= (\S+)(?: (\d) (.+))?$", raw)
        if m:
            current = (m.group(1), m.group(2), m.group(3), [])
            pages.append(current)
            continue
        if current is None:
            sys.exit(f"manual.txt: text before the first page: {raw!r}")
        current[3].append(raw.rstrip())
    return pages


def body(lines):
    """Turns the markup of one page's sections into roff."""
    out, mode = [], None  # mode: None, "text", "item", "example"

    def close():
        nonlocal mode
        if mode == "example":
            out.extend([".fi", ".RE"])
        mode = None

    for line in lines:
        if line.startswith("== "):
            close()
            out.append(".SH " + line[3:].upper())
            mode = "section"
        elif not line:
            if mode == "example":
                close()
            elif mode in ("text", "item"):
                mode = "gap"
        elif line.startswith("- "):
            close()
            out.extend([".TP", inline(line[2:])])
            mode = "item"
        elif line.startswith("    ") and mode == "item":
            out.append(inline(line.strip()))
        elif line.startswith("    "):
            if mode != "example":
                close()
                out.extend([".PP", ".RS 4", ".nf"])
                mode = "example"
            out.append(line_safe(escape(line[4:], True)))
        else:
            if mode in ("gap", "item", "example"):
                close()
                out.append(".PP")
            elif mode == "section":
                pass
            mode = "text"
            out.append(inline(line))
    close()
    return out


def render(page, shared, others):
    name, section, summary, lines = page
    out = [
        '.\\" Written by make-man.py from manual.txt: change that file, not this one.',
        f'.TH {escape(name.upper(), True)} {section} "@TEMBARILOX_RELEASE_DATE@" '
        f'"tembarilox @PROJECT_VERSION@" "{MANUALS[section]}"',
        ".SH NAME",
        f"{escape(name, True)} \\- {escape(summary, False)}",
    ]
    out += body(lines + [""] + shared)
    out.append(".SH SEE ALSO")
    out.append(",\n".join(f".BR {escape(o[0], True)} ({o[1]})" for o in others))
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Writes the manual pages from manual.txt.")
    parser.add_argument("--out", type=pathlib.Path, default=HERE / "man")
    args = parser.parse_args()
    pages = parse((HERE / "manual.txt").read_text(encoding="utf-8"))
    shared = [line for p in pages if p[0] == "*" for line in p[3]]
    pages = [p for p in pages if p[0] != "*"]
    args.out.mkdir(parents=True, exist_ok=True)
    for page in pages:
        others = [p for p in pages if p is not page]
        target = args.out / f"{page[0]}.{page[1]}.in"
        target.write_text(render(page, shared, others), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
