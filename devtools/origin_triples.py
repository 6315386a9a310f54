#!/usr/bin/env python3
"""Counts the declarations in the headers of src/ that still open with a message origin as three
parameters (a module number, a context number and the origin text) instead of one
`engineering::Origin`.

    devtools/origin_triples.py [--list] [SRC]

prints the count per module and in all; with --list also "<file>:<line> <function>" for each.
A declaration counts when it opens with `int`, `int`, `QString` and its first parameter is
unnamed or named after the module (`module`, `modulenr`, `module_nr`, ...). Exits 0.
"""
import argparse
import collections
import os
import re

OPENING = re.compile(r'\b([A-Za-z_]\w*)\s*\(\s*int(?:\s+(\w+))?\s*,\s*int(?:\s+\w+)?\s*,'
                     r'\s*(?:const\s+)?QString\s*&?\s*\w*\s*[,)]')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('src', nargs='?', default='src')
    parser.add_argument('--list', action='store_true', help='name every declaration')
    args = parser.parse_args()
    per_module = collections.Counter()
    found = []
    for root, _, files in os.walk(args.src):
        for name in sorted(files):
            if not name.endswith('.h'):
                continue
            path = os.path.join(root, name)
            with open(path, encoding='utf-8', errors='replace') as f:
                text = f.read()
            for m in OPENING.finditer(text):
                first = m.group(2)
                if first is not None and not first.startswith('module'):
                    continue
                module = os.path.relpath(path, args.src).split(os.sep)[0]
                per_module[module] += 1
                found.append((path, text.count('\n', 0, m.start()) + 1, m.group(1)))
    if args.list:
        for path, line, function in sorted(found):
            print(f'{path}:{line} {function}')
    for module, n in sorted(per_module.items()):
        print(f'{n:4} {module}')
    print(f'{sum(per_module.values())} declarations open with module, context and origin')


if __name__ == '__main__':
    main()
