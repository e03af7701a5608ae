#!/usr/bin/env python3
"""Writes the fuzzer's dictionary from the sources: the names of the messages that the
client subscribes to and of the calls it makes (and those the development server
speaks), and the payload keys that the client reads. Run it again when a message or a
key is added: `fuzz/words.py > fuzz/dictionary.txt`."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
NAME = r'[A-Za-z_][A-Za-z0-9_]{0,48}'
LITERAL = re.compile(r'(?:QStringLiteral\(|QLatin1String\()?"(' + NAME + r')"')

# What names a message: the method's name follows as a literal, before the statement or
# its handler begins.
METHOD_CALL = re.compile(
    r'(name == |addEventListener|removeEventListener|\.call\(|link\(\)\.call|dispatcher\.on\(|\.on\(QStringLiteral|'
    r'\bpush\(|\bnotify\(|broadcast\(|\bmessage\(|sendMessage\(|"method")')
TEST_MESSAGE = re.compile(r'\b(?:client|server|c)\.message\(')
# What the client reads of a payload.
KEY_READ = re.compile(
    r'(?:\bfield|\bhas|\bat)\([^;]*?,\s*(?:QStringLiteral\()?"(' + NAME + r')"'
    r'|\.value\((?:QStringLiteral\(|QLatin1String\()?"(' + NAME + r')"'
    r'|\[(?:QStringLiteral\()?"(' + NAME + r')"\]'
    r'|\.contains\((?:QStringLiteral\()?"(' + NAME + r')"')


FRAME = ('method', 'params', 'id', 'result', 'error', 'code', 'message')


def sources(*folders):
    for folder in folders:
        for path in sorted((ROOT / folder).rglob('*')):
            if path.suffix in ('.cpp', '.h'):
                yield path.read_text(encoding='utf-8', errors='replace')


def main():
    methods, keys = set(), set()
    scans = [(text, METHOD_CALL) for text in sources('src', 'devserver')]
    # The tests' scripted servers send what the client hears.
    scans += [(text, TEST_MESSAGE) for text in sources('tests')]
    for text, pattern in scans:
        for match in pattern.finditer(text):
            tail = re.split(r'[;{]', text[match.end():match.end() + 200], maxsplit=1)[0]
            for name in LITERAL.findall(tail):
                if name[0].islower() and len(name) > 2 and name not in FRAME:
                    methods.add(name)
    for text in sources('src'):
        for match in KEY_READ.finditer(text):
            keys.update(group for group in match.groups() if group)
    # The frame's own members are keys too.
    keys.update(FRAME)
    out = sys.stdout
    out.write('# Made by fuzz/words.py from the sources: message and call names, then payload keys.\n')
    for name in sorted(methods):
        out.write('method_%s="%s"\n' % (name, name))
    for name in sorted(keys):
        out.write('key_%s="\\"%s\\""\n' % (name, name))
    # The frame's end and the JSON that surrounds values.
    out.write('frame_end="\\x03"\n')
    out.write('frame_head="{\\"method\\":\\""\n')
    out.write('reply_head="{\\"id\\":"\n')


if __name__ == '__main__':
    main()
