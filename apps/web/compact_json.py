#!/usr/bin/env python3
"""Compacts the content's JSON files for the page's package, in place.

    compact_json.py FOLDER

Every *.json file under FOLDER loses its comments and the white space between
tokens; the tokens themselves (strings, numbers, names) are kept byte for byte,
so the game reads the same data from it (numbers are not re-printed, duplicate
keys are not merged). A file that is not JSON with comments stops the step with
its name and place, rather than be packed as something else.
"""

import json
import pathlib
import sys

SPACE = " \t\r\n"
# Two of these with only a gap between them would run together into another
# token ("1 2" into "12"): the gap keeps one space there.
WORD = frozenset("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.")


class CompactError(ValueError):
    def __init__(self, text, at, why):
        line = text.count("\n", 0, at) + 1
        column = at - (text.rfind("\n", 0, at) + 1) + 1
        super().__init__(f"line {line}, column {column}: {why}")


def compact(text):
    """The text without comments and white space outside strings."""
    out = []
    at, end = 0, len(text)
    gap = False  # white space or a comment since the last token character
    while at < end:
        c = text[at]
        if c in SPACE:
            gap = True
            at += 1
        elif text.startswith("//", at):
            # A line comment ends at either line break, as the game's parser has it.
            stops = [i for i in (text.find("\n", at), text.find("\r", at)) if i >= 0]
            at = min(stops) if stops else end
            gap = True
        elif text.startswith("/*", at):
            close = text.find("*/", at + 2)
            if close < 0:
                raise CompactError(text, at, "a comment that never ends")
            at = close + 2
            gap = True
        else:
            if gap and out and out[-1][-1] in WORD and c in WORD:
                out.append(" ")
            gap = False
            if c == '"':
                start = at
                at += 1
                while at < end and text[at] != '"':
                    at += 2 if text[at] == "\\" else 1
                if at >= end:
                    raise CompactError(text, start, "a string that never ends")
                at += 1
                out.append(text[start:at])
            else:
                out.append(c)
                at += 1
    return "".join(out)


def compact_file(path):
    text = path.read_bytes().decode("utf-8")
    compacted = compact(text.removeprefix("\ufeff"))
    try:
        json.loads(compacted)
    except json.JSONDecodeError as error:
        raise ValueError(f"not JSON: {error.msg} (eq_validate shows where)") from None
    path.write_bytes(compacted.encode("utf-8"))


def main(argv):
    if len(argv) != 2:
        print("usage: compact_json.py FOLDER", file=sys.stderr)
        return 2
    failed = False
    for path in sorted(pathlib.Path(argv[1]).rglob("*.json")):
        try:
            compact_file(path)
        except (ValueError, UnicodeDecodeError) as error:
            print(f"{path}: {error}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
