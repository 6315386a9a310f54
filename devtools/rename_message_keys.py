#!/usr/bin/env python3
"""Renames message keys after a map: in the message tables (src/<area>/messages.tsv) and in every
source, test and benchmark file that names them.

    devtools/rename_message_keys.py [--map FILE] [--root DIR] [--dry-run]

The map (default devtools/message_key_renames.tsv) holds one rename a line, `old<TAB>new`;
lines starting with '#' and empty lines are skipped. A key is replaced only as a whole key (not
inside a longer one: renaming `zuded.a.1` leaves `zuded.a.10` alone). Nothing is written when a
rename cannot be made safely, and the reasons are listed:
  - the old key is in no table (a second run after the rename reports nothing and writes nothing:
    an old key that is gone while its new key is there counts as done);
  - the new key is in a table already, or two renames give one new key;
  - the new key leaves its area (its first part must stay the table's name);
  - the code builds keys of the old key's family at run time (a literal "area.file.%1" or one
    ending in "."), which a rename of one member would break.
"""
import argparse
import os
import re
import sys

TEXT_SUFFIXES = ('.cpp', '.h', '.py', '.tsv', '.cmake', '.txt')


def read_map(path):
    renames, problems = [], []
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line.strip() or line.startswith('#'):
            continue
        cells = line.split('\t')
        if len(cells) != 2 or not all(cells):
            problems.append('%s:%d: not "old<TAB>new"' % (path, number))
            continue
        renames.append((cells[0], cells[1]))
    return renames, problems


def table_keys(root):
    keys = {}
    src = os.path.join(root, 'src')
    for area in sorted(os.listdir(src)):
        table = os.path.join(src, area, 'messages.tsv')
        if os.path.isfile(table):
            for line in open(table, encoding='utf-8'):
                if line.startswith('#') or line.startswith('key\t') or not line.strip():
                    continue
                keys[line.split('\t', 1)[0]] = table
    return keys


def source_files(root):
    for top in ('src', 'tests', 'bench'):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(TEXT_SUFFIXES):
                    yield os.path.join(folder, name)


def built_families(families, texts):
    """The path of a file that builds keys of each family at run time ("family.%1" or a
    literal ending in "."), scanning every file once for all families."""
    found = {}
    if not families:
        return found
    names = {}
    for family in families:
        # Some helpers put the area in front themselves ("value." + number in engineering).
        for name in {family, family.split('.', 1)[-1]}:
            names.setdefault(name, set()).add(family)
    alternatives = '|'.join(re.escape(n) for n in sorted(names, key=len, reverse=True))
    built = re.compile(r'"(' + alternatives + r')\.(?:%\d+)?"')
    for path, text in texts.items():
        for match in built.finditer(text):
            for family in names[match.group(1)]:
                found.setdefault(family, path)
    return found


def check(renames, keys, texts):
    problems = []
    pending = []
    new_keys = {}
    families = {old.rsplit('.', 1)[0] for old, _ in renames if old in keys}
    builders = built_families(families, texts)
    for old, new in renames:
        if old not in keys:
            if new not in keys:
                problems.append('%s: in no table' % old)
            continue   # done by an earlier run
        if new in keys:
            problems.append('%s: the new key %s is in a table already' % (old, new))
        if new in new_keys:
            problems.append('%s and %s: both renamed to %s' % (new_keys[new], old, new))
        new_keys[new] = old
        if old.split('.')[0] != new.split('.')[0]:
            problems.append('%s: the new key %s leaves its area' % (old, new))
        family = old.rsplit('.', 1)[0]
        if family in builders:
            problems.append('%s: %s builds keys of %s.* at run time' % (old, builders[family], family))
        pending.append((old, new))
    return pending, problems


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--map', default=os.path.join(here, 'message_key_renames.tsv'))
    parser.add_argument('--root', default=os.path.dirname(here))
    parser.add_argument('--dry-run', action='store_true')
    args = parser.parse_args(argv[1:])

    renames, problems = read_map(args.map)
    texts = {path: open(path, encoding='utf-8').read() for path in source_files(args.root)}
    pending, found = check(renames, table_keys(args.root), texts)
    problems += found
    if problems:
        print('\n'.join(problems), file=sys.stderr)
        print('nothing renamed', file=sys.stderr)
        return 1
    # One pass over each file for all keys; the longest key first, so that a key never stops
    # inside a longer one (the guards refuse a partial match anyway).
    new_of = dict(pending)
    pattern = re.compile(r'(?<![\w.])(' + '|'.join(re.escape(old) for old in sorted(new_of, key=len, reverse=True)) +
                         r')(?![\w.])') if new_of else None
    changed = 0
    for path, text in texts.items():
        new_text = pattern.sub(lambda m: new_of[m.group(1)], text) if pattern else text
        if new_text != text:
            changed += 1
            if not args.dry_run:
                open(path, 'w', encoding='utf-8').write(new_text)
            print(os.path.relpath(path, args.root))
    print('%d keys renamed in %d files' % (len(pending), changed))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
