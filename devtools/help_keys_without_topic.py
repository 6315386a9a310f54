#!/usr/bin/env python3
"""Lists the help keys the program refers to that have no topic yet in a help file.

Referred keys are the helpKey properties of the window descriptions (src/**/*.ui), the keys
the sources put into the help reference (infoHelp = "...", help_key = "...", set_help_key),
the keys the windows' help tables (src/**/ui/*_help.tsv) give their controls, and the topics of
the see-also lists of the field help references those windows and sources use.
Topics are the '@' lines of data/Help/help_<n>.dat (Windows-1252), compared without regard to
case as the help viewer does.

  devtools/help_keys_without_topic.py [repository folder]
Prints, per language file, the keys without a topic, and exits 0.
"""
import pathlib
import re
import sys

LANGUAGES = ((0, 'Dutch'), (1, 'English'), (2, 'German'))

_ui_key = re.compile(r'name="helpKey"[^>]*>\s*<string[^>]*>([^<]+)</string>')
_code_reference = re.compile(r'fill_help_reference\w*\(\s*QStringLiteral\("([^"]+)"\)')
# A literal that more text is added to ("prefix." + name) is no key of its own.
_code_key = re.compile(r'(?:infoHelp\s*=|help_key\s*=|set_help_key\([^,]+,)\s*QStringLiteral\("([^"]+)"\)(?!\s*\+)')


def reference_rows(root):
    """The rows of the field help reference table, split into cells."""
    table = root / 'src' / 'services' / 'help_references.tsv'
    if not table.exists():
        return []
    return [line.split('\t') for line in table.read_text(encoding='utf-8').splitlines()]


def _reference_key_resolver(root):
    """A function giving the help key a field help reference puts into infoHelp: its own key,
    else that of the reference it starts from."""
    references = {}
    for cells in reference_rows(root):
        if cells[0] == 'ref' and len(cells) > 1:
            references[cells[1]] = (cells[2] if len(cells) > 2 else '', cells[4] if len(cells) > 4 else '')

    def resolve(name, depth=0):
        key, base = references[name]
        if key or not base or base not in references or depth > 20:
            return key
        return resolve(base, depth + 1)

    return references, resolve


def _see_also_keys(root, references):
    """A function giving the topic keys of the see-also slots a reference fills, its base's
    included (in any language and for any argument)."""
    slots = {}
    for cells in reference_rows(root):
        if cells[0] == 'slot' and len(cells) > 3 and cells[3]:
            slots.setdefault(cells[1], []).append(cells[3])

    def see_also(name, depth=0):
        keys = list(slots.get(name, []))
        base = references.get(name, ('', ''))[1]
        if base and base in references and depth < 20:
            keys += see_also(base, depth + 1)
        return keys

    return see_also


def referred_keys(root):
    """Every help key a built window refers to, with the first file that refers to it."""
    referred = {}
    references, resolve = _reference_key_resolver(root)
    # The references the windows use, with where: their see-also topics are referred too, as
    # the viewer opens them from its see-also list.
    used = {}
    for path in sorted(root.glob('src/**/*.ui')):
        for key in _ui_key.findall(path.read_text(encoding='utf-8')):
            # A helpKey may name a field help reference (F1 then fills that reference), whose
            # key is the one looked up in the help file.
            if key in references:
                used.setdefault(key, str(path.relative_to(root)))
                key = resolve(key)
            if key:
                referred.setdefault(key, str(path.relative_to(root)))
    for path in sorted(list(root.glob('src/**/*.cpp')) + list(root.glob('src/**/*.h'))):
        for name in _code_reference.findall(path.read_text(encoding='utf-8', errors='replace')):
            if name in references:
                used.setdefault(name, str(path.relative_to(root)))
    for path in sorted(list(root.glob('src/**/*.cpp')) + list(root.glob('src/**/*.h'))):
        for key in _code_key.findall(path.read_text(encoding='utf-8', errors='replace')):
            referred.setdefault(key, str(path.relative_to(root)))

    # The keys a window's help table gives its controls: those of the references it names (from
    # src/services/help_references.tsv) and the keys it sets itself.
    for path in sorted(root.glob('src/**/ui/*_help.tsv')):
        for line in path.read_text(encoding='utf-8').splitlines():
            cells = line.split('\t')
            if line.startswith('#') or len(cells) < 3:
                continue
            key = cells[2] or (resolve(cells[1]) if cells[1] in references else '')
            if key:
                referred.setdefault(key, str(path.relative_to(root)))
            if cells[1] in references:
                used.setdefault(cells[1], str(path.relative_to(root)))
    see_also = _see_also_keys(root, references)
    for name, where in sorted(used.items()):
        for key in see_also(name):
            referred.setdefault(key, '%s (see also of %s)' % (where, name))
    return referred


def reference_table_keys(root):
    """The keys the reference table names (references' own keys, topics and see-also slots)."""
    keys = set()
    for cells in reference_rows(root):
        if cells[0] == 'ref' and len(cells) > 2 and cells[2]:
            keys.add(cells[2])
        elif cells[0] == 'topic' and len(cells) > 1:
            keys.add(cells[1])
        elif cells[0] == 'slot' and len(cells) > 3 and cells[3]:
            keys.add(cells[3])
    return keys


def topic_keys(root, number):
    """The upper-cased topic keys of help_<number>.dat, as the viewer finds them."""
    help_file = root / 'data' / 'Help' / ('help_%d.dat' % number)
    lines = help_file.read_bytes().decode('cp1252').splitlines() if help_file.exists() else []
    # The last line of a file never opens a topic.
    return {line[1:].upper() for line in lines[:-1] if len(line) > 2 and line.startswith('@')}


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    referred = referred_keys(root)
    for number, name in LANGUAGES:
        topics = topic_keys(root, number)
        missing = sorted(key for key in referred if key.upper() not in topics)
        print('help_%d.dat (%s): %d of %d referred keys without a topic' % (number, name, len(missing), len(referred)))
        for key in missing:
            print('  %-60s %s' % (key, referred[key]))


if __name__ == '__main__':
    main()
