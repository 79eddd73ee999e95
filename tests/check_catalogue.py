#!/usr/bin/env python3
"""The English catalogue of the window, checked whole.

usage: check_catalogue.py CATALOGUE.ts LUPDATE LUPDATE_ARGUMENT...

LUPDATE with its arguments names the sources as the build's update_translations does
(a -project file); the check gives it a copy of the catalogue to bring up to date.

Fails (exit 1, each fault on its own line) when the catalogue
- has a message with other than one source and one translation (the .qm would lose
  the texts of the extra pairs),
- has a translation that is unfinished, vanished, obsolete or empty,
- holds a Japanese character in a translation (the English window would show it),
- differs from the texts lupdate finds in the sources: a text the code shows with no
  translation, or a translation of a text the code no longer has.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Kana, CJK ideographs, their punctuation and the full-width forms.
JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]")


def messages(path):
    """Yields (context, message element) for every message of the catalogue."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield name, message


def faults_of(path):
    faults = []
    keys = set()
    for context, message in messages(path):
        sources = message.findall("source")
        translations = message.findall("translation")
        where = "%s: %s" % (context, (sources[0].text or "")[:40] if sources else "?")
        if len(sources) != 1 or len(translations) != 1:
            faults.append("%s: %d sources and %d translations in one message"
                          % (where, len(sources), len(translations)))
            continue
        translation = translations[0]
        kind = translation.get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            faults.append("%s: translation %s" % (where, kind))
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            texts = [f.text or "" for f in forms]
            if len(texts) < 2:
                faults.append("%s: plural without its singular and plural forms" % where)
        else:
            texts = [translation.text or ""]
        for text in texts:
            if not text.strip():
                faults.append("%s: empty translation" % where)
            if JAPANESE.search(text):
                faults.append("%s: Japanese in the English text: %s" % (where, text[:60]))
        keys.add((context, sources[0].text, message.get("numerus") == "yes"))
    return faults, keys


def main():
    catalogue, lupdate = sys.argv[1:3]
    faults, keys = faults_of(catalogue)
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, os.path.basename(catalogue))
        shutil.copyfile(catalogue, fresh)
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none"]
                             + sys.argv[3:] + ["-ts", fresh], capture_output=True, text=True)
        if run.returncode != 0:
            faults.append("lupdate failed: " + run.stderr.strip())
        else:
            fresh_faults, fresh_keys = faults_of(fresh)
            for context, source, _ in sorted(fresh_keys - keys, key=str):
                faults.append("%s: no translation of a text in the code: %s"
                              % (context, (source or "")[:60]))
            for context, source, _ in sorted(keys - fresh_keys, key=str):
                faults.append("%s: translated text no longer in the code: %s"
                              % (context, (source or "")[:60]))
            # What lupdate left unfinished beyond the above (a changed plural, say).
            faults.extend(f for f in fresh_faults if f not in faults and "no translation" not in f)
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s) in %s" % (len(faults), catalogue))
        return 1
    print("%d texts, each with one finished English translation" % len(keys))
    return 0


if __name__ == "__main__":
    sys.exit(main())
