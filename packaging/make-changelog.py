#!/usr/bin/env python3
"""Writes the package's changelog and the metadata's releases from CHANGELOG.md.

    python3 packaging/make-changelog.py [--out FOLDER]

CHANGELOG.md holds one section per release, newest first:

    ## 1.2.0 — 2026-12-17

    One paragraph that sums the release up.

    - what changed
    - what else changed

From it this writes FOLDER/changelog (default: debian/), the changelog of the Debian
package: each release signed by the project, who made it, on its date, whoever builds
the package later; the newest one with the package's Debian revision. And the
<releases> of packaging/METAINFO, each with its description. Both are committed; a
test checks that they are what this script writes now.
"""

import argparse
import datetime
import pathlib
import re
import sys
import textwrap

HERE = pathlib.Path(__file__).resolve().parent
# Who signs the releases: the project, as debian/control's Maintainer and the copyright
# file's Upstream-Contact name it.
SIGNATURE = "The Tembarilox developers <developers@tembarilox.org>"
# The Debian revision of the newest release's package: 1 for the first package of an
# upstream version. The releases before it were packaged without one.
DEBIAN_REVISION = "1"
SOURCE = HERE.parent / "CHANGELOG.md"
METAINFO = "io.github.tembarilox.Tembarilox.metainfo.xml.in"
HEADING = re.compile(r"^## (\d+\.\d+\.\d+) — (\d{4}-\d{2}-\d{2})$")


def parse(text):
    """Returns [(version, date, summary, [items])], newest first."""
    releases, current, block = [], None, None
    for raw in text.splitlines():
        line = raw.rstrip()
        m = HEADING.match(line)
        if m:
            current = (m.group(1), datetime.date.fromisoformat(m.group(2)), [], [])
            releases.append(current)
            block = "summary"
            continue
        if current is None or not line:
            continue
        if line.startswith("- "):
            current[3].append(line[2:].strip())
            block = "item"
        elif line.startswith("  ") and block == "item":
            current[3][-1] += " " + line.strip()
        elif block == "summary":
            current[2].append(line.strip())
        else:
            sys.exit(f"CHANGELOG.md: text after the list of {current[0]}: {line!r}")
    if not releases:
        sys.exit("CHANGELOG.md: no release found")
    for version, _, summary, items in releases:
        if not summary or not items:
            sys.exit(f"CHANGELOG.md: {version} needs a summary and a list")
    return [(v, d, " ".join(s), i) for v, d, s, i in releases]


def plain(text):
    """Markdown's inline marks left out."""
    return re.sub(r"[`*]", "", text)


def debian(releases):
    out = []
    for index, (version, date, summary, items) in enumerate(releases):
        if index == 0:
            version += "-" + DEBIAN_REVISION
        stamp = datetime.datetime(date.year, date.month, date.day, 12, 0, 0,
                                  tzinfo=datetime.timezone.utc)
        out.append(f"tembarilox ({version}) unstable; urgency=medium")
        out.append("")
        for entry in [summary] + items:
            out += textwrap.wrap(plain(entry), width=78, initial_indent="  * ",
                                 subsequent_indent="    ", break_on_hyphens=False)
        out.append("")
        out.append(" -- " + SIGNATURE + "  " + stamp.strftime("%a, %d %b %Y %H:%M:%S +0000"))
        out.append("")
    return "\n".join(out[:-1]) + "\n"


def xml(text):
    return plain(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def metainfo_releases(releases):
    out = ["  <releases>"]
    for version, date, summary, items in releases:
        out.append(f'    <release version="{version}" date="{date.isoformat()}">')
        out.append("      <description>")
        out.append(f"        <p>{xml(summary)}</p>")
        out.append("        <ul>")
        out += [f"          <li>{xml(item)}</li>" for item in items]
        out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    out.append("  </releases>")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=HERE.parent / "debian")
    parser.add_argument("--metainfo", type=pathlib.Path, default=HERE)
    args = parser.parse_args()
    releases = parse(SOURCE.read_text(encoding="utf-8"))
    args.out.mkdir(parents=True, exist_ok=True)
    (args.out / "changelog").write_text(debian(releases), encoding="utf-8")
    metainfo = (HERE / METAINFO).read_text(encoding="utf-8")
    metainfo, count = re.subn(r"  <releases>.*?</releases>", lambda _: metainfo_releases(releases),
                              metainfo, flags=re.S)
    if count != 1:
        sys.exit(f"{METAINFO}: no <releases> block to replace")
    args.metainfo.mkdir(parents=True, exist_ok=True)
    (args.metainfo / METAINFO).write_text(metainfo, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
