#!/usr/bin/env python3
"""Keeps the translation sources in i18n/ in step with the program's string table.

Every string number of data/StringTable.cpp gets a message in each i18n/Quillaby_*.ts, keyed
by its number (the message id) with the English text as its source, so a translator sees
what to translate in Qt Linguist:

  * a number the .ts lacks is added, its translation empty and marked unfinished;
  * a number whose English text changed gets the new source, keeps its old translation
    for reference (and the old English as <oldsource>), and is marked unfinished;
  * a number the table no longer has is marked vanished (lrelease leaves it out).

Messages are written in number order. Run it after adding or changing strings:

    python3 scripts/i18n_sync.py            # update the .ts files
    python3 scripts/i18n_sync.py --check    # only report; exit status 1 when out of step
"""
import argparse
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "data", "StringTable.cpp")
CONTEXT = "Quillaby"

# An entry's text may be split over adjacent literals ("..." "..."), which C++ joins.
LITERAL = r'"(?:[^"\\]|\\.)*"'
ENTRY = re.compile(r'\{\s*(\d+)\s*,\s*((?:' + LITERAL + r'\s*)+)\}')
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'"}


def unescape(literal):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), literal)


def read_table(path=TABLE):
    with open(path, encoding="utf-8") as f:
        return {int(n): unescape("".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals)))
                for n, literals in ENTRY.findall(f.read())}


def read_ts(path):
    """Language attribute and {number: message element} of one .ts file."""
    tree = ET.parse(path)
    root = tree.getroot()
    messages = {}
    for message in root.iter("message"):
        if message.get("id", "").isdigit():
            messages[int(message.get("id"))] = message
    return root.get("language", ""), messages


def text_of(message, tag):
    element = message.find(tag)
    return "" if element is None or element.text is None else element.text


def sync(table, messages):
    """Brings the messages in line with the table; returns the list of changes made."""
    changes = []
    for number, english in table.items():
        message = messages.get(number)
        if message is None:
            message = ET.Element("message", id=str(number))
            ET.SubElement(message, "source").text = english
            ET.SubElement(message, "translation", type="unfinished")
            messages[number] = message
            changes.append(f"{number}: added")
            continue
        source = text_of(message, "source")
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation", type="unfinished")
        if source != english:
            old = message.find("oldsource")
            if old is None:
                old = ET.Element("oldsource")
                message.insert(1, old)
            old.text = source
            message.find("source").text = english
            translation.set("type", "unfinished")
            changes.append(f"{number}: English text changed")
        elif translation.get("type") == "vanished":
            translation.set("type", "unfinished")
            changes.append(f"{number}: back in the table")
    for number, message in messages.items():
        translation = message.find("translation")
        if number not in table and translation is not None and translation.get("type") not in ("vanished", "obsolete"):
            translation.set("type", "vanished")
            changes.append(f"{number}: no longer in the table")
    return changes


def write_ts(path, language, messages):
    def element(tag, e, indent):
        if e is None:
            return ""
        attrs = "".join(f' {k}="{escape(v, {chr(34): "&quot;"})}"' for k, v in e.attrib.items())
        text = escape(e.text or "", {'"': "&quot;", "'": "&apos;"})
        return f"{indent}<{tag}{attrs}>{text}</{tag}>\n"

    lines = ['<?xml version="1.0" encoding="utf-8"?>\n', "<!DOCTYPE TS>\n",
             f'<TS version="2.1" language="{language}" sourcelanguage="en_US">\n',
             "<context>\n", f"    <name>{CONTEXT}</name>\n"]
    for number in sorted(messages):
        m = messages[number]
        lines.append(f'    <message id="{number}">\n')
        for tag in ("source", "oldsource", "comment", "extracomment", "translatorcomment", "translation"):
            lines.append(element(tag, m.find(tag), "        "))
        lines.append("    </message>\n")
    lines.append("</context>\n</TS>\n")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="report only; exit status 1 when a file is out of step")
    parser.add_argument("files", nargs="*", help="the .ts files (default: i18n/Quillaby_*.ts)")
    args = parser.parse_args()
    table = read_table()
    files = args.files or sorted(glob.glob(os.path.join(ROOT, "i18n", "Quillaby_*.ts")))
    out_of_step = False
    for path in files:
        language, messages = read_ts(path)
        changes = sync(table, messages)
        for change in changes:
            print(f"{os.path.relpath(path, ROOT)}: {change}")
        if changes:
            out_of_step = True
            if not args.check:
                write_ts(path, language, messages)
    return 1 if args.check and out_of_step else 0


if __name__ == "__main__":
    sys.exit(main())
