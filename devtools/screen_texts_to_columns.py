#!/usr/bin/env python3
"""Builds the screen-text, list-text and hint tables in columns from tables kept per language.

Reads (when present)
  src/texts/tables/<nl|en|de>/<table>.tsv       control <TAB> property <TAB> value [<TAB> value...]
  src/texts/tables/<nl|en|de>/shared.tsv        name <TAB> text
  src/texts/lists/<nl|en|de>/<table>.tsv        control <TAB> item position <TAB> text
  src/zuded/ui/hints/<nl|en|de|fr|es|it>/<group>.tsv   key <TAB> text
and writes one table per window, list set and hint group beside those folders
(src/texts/tables/<table>.tsv, src/texts/lists/<table>.tsv, src/zuded/ui/hints/<group>.tsv):
key, kind, one column per language (layout in src/texts/text_columns.h), and the two resource
lists (src/texts/screen_texts.qrc, src/zuded/ui/hints.qrc).

Every language keeps its rows, and the order of any two of them that could show differently in
another order (see `commute`): rows that the languages share become one row, a row that only
some languages have (or must have elsewhere in the order) holds "\\-" in the others. Before
writing, the new tables are read back and compared with the old ones, language by language; any
difference stops the script and nothing is written.

  screen_texts_to_columns.py [--root DIR] [--remove-old]

--remove-old deletes the per-language folders after a conversion that checked out. Running
again with the folders back gives the same files; without them there is nothing to convert.
"""
import argparse
import os
import re
import shutil
import sys

SCREEN_LANGUAGES = ['nl', 'en', 'de']
HINT_LANGUAGES = ['nl', 'en', 'de', 'fr', 'es', 'it']
ABSENT = '\\-'


class ConversionError(Exception):
    pass


# --- the per-language tables -------------------------------------------------------------

def data_lines(text):
    """(line number, line) of the data lines, and the comments each data line follows."""
    lines, pending = [], []
    for number, line in enumerate(text.split('\n'), 1):
        if line.endswith('\r'):
            line = line[:-1]
        if not line:
            continue
        if line.startswith('#'):
            pending.append(line)
            continue
        lines.append((number, line, pending))
        pending = []
    return lines, pending


def unescape_screen(cell):
    out, i = [], 0
    while i < len(cell):
        if cell[i] == '\\' and i + 1 < len(cell) and cell[i + 1] in 'r\\':
            out.append('\r' if cell[i + 1] == 'r' else '\\')
            i += 2
            continue
        out.append(cell[i])
        i += 1
    return ''.join(out)


def read_file(path):
    with open(path, encoding='utf-8', newline='') as f:
        return f.read()


def old_screen_rows(path):
    """Rows (key, values, comments) of a window or list table, as the program read them."""
    rows = []
    lines, trailing = data_lines(read_file(path))
    for number, line, comments in lines:
        cells = line.split('\t')
        if len(cells) < 3 or not cells[1].strip() or cells[1] != cells[1].strip():
            raise ConversionError('%s line %d: a row needs control, property and value' % (path, number))
        if '.' in cells[0] or '.' in cells[1]:
            raise ConversionError('%s line %d: a control or property with a dot' % (path, number))
        rows.append(((cells[0], cells[1]), [unescape_screen(c) for c in cells[2:]], comments))
    return rows, trailing


def old_shared_rows(path):
    rows = []
    lines, trailing = data_lines(read_file(path))
    for number, line, comments in lines:
        tab = line.find('\t')
        if tab <= 0:
            raise ConversionError('%s line %d: no name and text' % (path, number))
        if '.' in line[:tab]:
            raise ConversionError('%s line %d: a name with a dot' % (path, number))
        rows.append(((line[:tab],), [unescape_screen(line[tab + 1:])], comments))
    return rows, trailing


def old_hint_rows(path):
    """Rows of a hint table: one per key, the last text of a key counts, as in a lookup."""
    texts, order, comments_of = {}, [], {}
    lines, trailing = data_lines(read_file(path))
    for number, line, comments in lines:
        cells = line.split('\t')
        if len(cells) < 2 or not cells[0]:
            raise ConversionError('%s line %d: no key and text' % (path, number))
        key = cells[0]
        if key not in texts:
            order.append(key)
            comments_of[key] = comments
        else:
            comments_of[key] = comments_of[key] + comments
        texts[key] = cells[1].replace('\\r', '\r')
    return [((key,), [texts[key]], comments_of[key]) for key in order], trailing


# --- merging the languages ---------------------------------------------------------------

# Rows of a language may be run in another order where that cannot change what a window shows:
# two rows that set the caption or hint of two different controls, neither a copy of another
# control. Every other pair (the same control, a list, a position, a copy) keeps its order. The
# window itself is named by an empty control or by its own name; names are compared without case.
FREE_PROPERTIES = ('Caption', 'Hint')


def copies(values):
    return any(v.startswith('$copy:') for v in values)


def commute(a, b, windows=()):
    (key_a, values_a), (key_b, values_b) = a, b
    if len(key_a) != 2 or len(key_b) != 2:
        return False
    control_a, control_b = key_a[0].lower(), key_b[0].lower()
    if not windows and '' in (control_a, control_b):
        return False   # a table no run names: its window's own name is not known
    same = control_a == control_b or {control_a, control_b} <= ({''} | {w.lower() for w in windows})
    return (not same and key_a[1] in FREE_PROPERTIES and key_b[1] in FREE_PROPERTIES
            and not copies(values_a) and not copies(values_b))


def keep_order_merge(languages, rows_of, widest_first, windows):
    """One order for all languages in which each language's rows that do not commute keep their
    order. Rows are matched by key and occurrence; where the languages' orders of a matched row
    conflict, the row is written once for the languages that can have it at that point and again
    further down for the others: the first row in place that some language can have, or with
    `widest_first` the row that the most languages can have."""
    nodes, node_of = {}, {}
    for language in languages:
        seen = {}
        for index, (key, values, comments) in enumerate(rows_of[language]):
            seen[key] = seen.get(key, 0) + 1
            node = (key, seen[key])
            nodes.setdefault(node, {'key': key, 'cells': {}, 'comments': []})
            nodes[node]['cells'][language] = values
            nodes[node]['comments'] += comments
            node_of[(language, index)] = node
    followers = {}                                     # (node, language) -> nodes after it
    pending = {node: {language: 0 for language in nodes[node]['cells']} for node in nodes}
    for language in languages:
        rows = rows_of[language]
        for i in range(len(rows)):
            for j in range(i + 1, len(rows)):
                if not commute(rows[i][:2], rows[j][:2], windows):
                    a, b = node_of[(language, i)], node_of[(language, j)]
                    followers.setdefault((a, language), []).append(b)
                    pending[b][language] += 1
    # The place of a row: its place in the first language, or just after the row of the first
    # language that precedes it in its own language.
    first = languages[0]
    place = {}
    for index in range(len(rows_of[first])):
        place[node_of[(first, index)]] = (index, 0, 0)
    for rank, language in enumerate(languages[1:], 1):
        anchor = -1
        for index in range(len(rows_of[language])):
            node = node_of[(language, index)]
            if node in place and place[node][1] == 0:
                anchor = place[node][0]
            elif node not in place:
                place[node] = (anchor, rank, index)
    order, left = [], sorted(nodes, key=lambda node: place[node])

    def emit(node, ready):
        cells = nodes[node]['cells']
        order.append({'key': nodes[node]['key'], 'cells': {l: cells.pop(l) for l in ready},
                      'comments': nodes[node]['comments']})
        nodes[node]['comments'] = []
        for language in ready:
            for follower in followers.get((node, language), []):
                pending[follower][language] -= 1
        if not cells:
            left.remove(node)

    while left:
        whole = [node for node in left if all(pending[node][l] == 0 for l in nodes[node]['cells'])]
        if whole:
            emit(whole[0], list(nodes[whole[0]]['cells']))
            continue
        best = None
        for node in left:
            ready = [l for l in nodes[node]['cells'] if pending[node][l] == 0]
            if ready and (best is None or (widest_first and len(ready) > len(best[1]))):
                best = (node, ready)
                if not widest_first:
                    break
        emit(*best)
    return order


def fewest_rows_merge(languages, rows_of, windows):
    """Of the two ways to part conflicting rows, the one that gives the shorter table."""
    by_place = keep_order_merge(languages, rows_of, False, windows)
    widest = keep_order_merge(languages, rows_of, True, windows)
    return widest if len(widest) < len(by_place) else by_place


def same_run(old, back, windows):
    """Whether `back` runs `old`'s rows (key, values) in an order that shows the same."""
    position, seen = {}, {}
    for index, (key, values) in enumerate(back):
        seen[key] = seen.get(key, 0) + 1
        position[(key, seen[key])] = (index, values)
    if len(back) != len(old):
        return False
    seen, placed = {}, []
    for key, values in old:
        seen[key] = seen.get(key, 0) + 1
        found = position.get((key, seen[key]))
        if found is None or found[1] != values:
            return False
        placed.append(found[0])
    return all(placed[i] < placed[j] for i in range(len(old)) for j in range(i + 1, len(old))
               if not commute(old[i], old[j], windows))


def escape(value):
    return value.replace('\\', '\\\\').replace('\r', '\\r').replace('\n', '\\n').replace('\t', '\\t')


def cell(values):
    return ABSENT if values is None else '\\|'.join(escape(v) for v in values)


def fresh_comment(line):
    """A comment of an old table without what it said of the old layout."""
    line = re.sub(r' Key, tab, text; .*$', '', line)
    line = re.sub(r': control <TAB> item position <TAB> text\.', '.', line)
    if re.match(r'# key, tab, text;', line):
        return None
    return line


def table_text(header_comment, kind, languages, merged, trailing):
    out = [header_comment, '\t'.join(['key', 'kind'] + languages)]
    seen_comments, count = set(), {}
    for row in merged:
        for comment in row['comments']:
            comment = fresh_comment(comment)
            if comment is not None and comment not in seen_comments:
                seen_comments.add(comment)
                out.append(comment)
        base = '.'.join(row['key']) if isinstance(row['key'], tuple) else row['key']
        count[base] = count.get(base, 0) + 1
        key = base if count[base] == 1 else '%s.%d' % (base, count[base])
        out.append('\t'.join([key, kind] + [cell(row['cells'].get(language)) for language in languages]))
    for comment in trailing:
        comment = fresh_comment(comment)
        if comment is not None and comment not in seen_comments:
            seen_comments.add(comment)
            out.append(comment)
    return '\n'.join(out) + '\n'


# --- reading the new tables back (the check) --------------------------------------------

def unescape_cell(text):
    values, current, i = [], [], 0
    while i < len(text):
        c = text[i]
        if c != '\\':
            current.append(c)
            i += 1
            continue
        nxt = text[i + 1]
        if nxt == '|':
            values.append(''.join(current))
            current = []
        else:
            current.append({'\\': '\\', 'r': '\r', 'n': '\n', 't': '\t'}[nxt])
        i += 2
    values.append(''.join(current))
    return values


def read_back(text, languages):
    rows = {language: [] for language in languages}
    header = None
    for line in text.split('\n'):
        if not line or line.startswith('#'):
            continue
        cells = line.split('\t')
        if header is None:
            header = cells
            continue
        for index, language in enumerate(header[2:]):
            if cells[2 + index] != ABSENT:
                rows[language].append((cells[0], unescape_cell(cells[2 + index])))
    return rows


# --- the whole tree ----------------------------------------------------------------------

def language_files(folder, languages):
    """name -> {language: path} of the per-language tables below `folder`."""
    tables = {}
    for language in languages:
        directory = os.path.join(folder, language)
        if not os.path.isdir(directory):
            continue
        for name in sorted(os.listdir(directory)):
            if name.endswith('.tsv'):
                tables.setdefault(name[:-4], {})[language] = os.path.join(directory, name)
    return tables


HEADERS = {
    'screen': '# Screen texts of one window: key (control.property, .2 for its second row), kind, one column '
              'per language; see texts/text_columns.h and texts/screen_text_table.h.',
    'shared': '# The shared button texts and the loading titles: key, kind, one column per language; '
              'see texts/text_columns.h.',
    'list': '# List wordings: key (control.item position), kind, one column per language; see '
            'texts/text_columns.h and texts/screen_text_table.h.',
    'hint': '# Result hints: key, kind, one column per language; see texts/text_columns.h and '
            'zuded/ui/hint_table.h.',
}


def merge_hints(merged, language, rows):
    """A hint is looked up by its key, so each key is one row whatever the order."""
    index = {row['key']: row for row in merged}
    for key, values, comments in rows:
        if key not in index:
            index[key] = {'key': key, 'cells': {}, 'comments': []}
            merged.append(index[key])
        index[key]['cells'][language] = values
        index[key]['comments'] += comments
    return merged


KEY_PARTS = {'screen': 2, 'shared': 1, 'list': 2}


def convert_set(folder, languages, kind, reader, windows_of=None):
    """{path: text} of the new tables of one folder, each checked against its old tables."""
    out = {}
    for name, paths in sorted(language_files(folder, languages).items()):
        table_kind = 'shared' if (kind == 'screen' and name == 'shared') else kind
        read = old_shared_rows if table_kind == 'shared' else reader
        # Screen and list tables have the three screen languages; a hint table the languages up
        # to the last that has one.
        last = max(languages.index(language) for language in paths)
        columns = languages[:max(3, last + 1)]
        merged, trailing, old = [], [], {}
        for language in columns:
            rows, tail = read(paths[language]) if language in paths else ([], [])
            old[language] = rows
            if kind == 'hint':
                merged = merge_hints(merged, language, rows)
            trailing += [c for c in tail if c not in trailing]
        if kind != 'hint':
            merged = fewest_rows_merge(columns, old, (windows_of or {}).get(name, ()))
        text = table_text(HEADERS[table_kind], 'screen' if table_kind == 'shared' else kind, columns, merged,
                          trailing)
        back = read_back(text, columns)
        for language in columns:
            want = [(key, values) for key, values, _ in old[language]]
            parts = KEY_PARTS.get(table_kind)
            got = [(tuple(key.split('.')[:parts]) if parts else (key,), values) for key, values in back[language]]
            same = sorted(want) == sorted(got) if kind == 'hint' else same_run(want, got, (windows_of or {}).get(name, ()))
            if not same:
                raise ConversionError('%s/%s: the %s rows do not read back the same' % (folder, name, language))
        out[os.path.join(folder, name + '.tsv')] = text
    return out


def run_windows(tables):
    """table -> the windows the run table applies it to."""
    windows = {}
    path = os.path.join(tables, 'run.tsv')
    if os.path.exists(path):
        for number, line, _ in data_lines(read_file(path))[0]:
            cells = line.split('\t')
            if cells[0] == 'block' and len(cells) == 3:
                windows.setdefault(cells[2], set()).add(cells[1])
    return {table: tuple(sorted(names)) for table, names in windows.items()}


def qrc_text(prefix, files):
    lines = ['<RCC>', '  <qresource prefix="%s">' % prefix]
    lines += ['    <file>%s</file>' % f for f in files]
    lines += ['  </qresource>', '</RCC>']
    return '\n'.join(lines) + '\n'


def tables_in(folder, base):
    return sorted(os.path.relpath(os.path.join(folder, name), base)
                  for name in os.listdir(folder) if name.endswith('.tsv'))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    parser.add_argument('--remove-old', action='store_true')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    texts = os.path.join(root, 'src', 'texts')
    tables = os.path.join(texts, 'tables')
    lists = os.path.join(texts, 'lists')
    hints = os.path.join(root, 'src', 'zuded', 'ui', 'hints')

    try:
        files = {}
        files.update(convert_set(tables, SCREEN_LANGUAGES, 'screen', old_screen_rows, run_windows(tables)))
        files.update(convert_set(lists, SCREEN_LANGUAGES, 'list', old_screen_rows))
        files.update(convert_set(hints, HINT_LANGUAGES, 'hint', old_hint_rows))
    except ConversionError as error:
        print('nothing written: %s' % error, file=sys.stderr)
        return 1
    if not files:
        print('no per-language tables to convert')
        return 0
    for path, text in sorted(files.items()):
        with open(path, 'w', encoding='utf-8', newline='') as f:
            f.write(text)
    if args.remove_old:
        for folder, languages in ((tables, SCREEN_LANGUAGES), (lists, SCREEN_LANGUAGES), (hints, HINT_LANGUAGES)):
            for language in languages:
                if os.path.isdir(os.path.join(folder, language)):
                    shutil.rmtree(os.path.join(folder, language))

    # The resource lists name what is there now: the tables, the run order, the lists.
    screen_files = ['tables/run.tsv'] + [f for f in tables_in(tables, texts) if f != 'tables/run.tsv']
    if os.path.isdir(lists):
        screen_files += tables_in(lists, texts)
    with open(os.path.join(texts, 'screen_texts.qrc'), 'w', encoding='utf-8') as f:
        f.write(qrc_text('/texts', screen_files))
    hint_files = tables_in(hints, os.path.dirname(hints))
    with open(os.path.join(os.path.dirname(hints), 'hints.qrc'), 'w', encoding='utf-8') as f:
        f.write(qrc_text('/', hint_files))
    print('%d tables written' % len(files))
    return 0


if __name__ == '__main__':
    sys.exit(main())
