#!/usr/bin/env python3
"""Turns a text listing of screen texts, read from stdin, into rows of a screen-text table of one
language (src/texts/tables/<language>/<table>.tsv) on stdout; screen_texts_to_columns.py moves
such tables into the tables in columns that the program reads.

Two listing forms are understood:
  - `Control`: Caption "text"; Hint "text"; Items " a", " b"; ItemIndex 0; Caption the value of `B_close_caption`.
  - (window): Caption "text".
  | `Control` | ... | "text" | ... |            (a table row; the property comes from --property)
  | `Window.Control.Property` or `Control.Property` | "text" or cleared or a number | remark |
    (a remark "shared text `B_close_caption`" makes the row take that shared text)
Lines in neither form are skipped. In a quoted text \\" is a quote; \\r stays as written.

  screen_text_rows.py WINDOW [--property Caption] < listing > table.tsv
"""
import re
import sys


def quoted_strings(text):
    """The quoted strings of `text`, in order, and the text left after the last one."""
    out, i = [], 0
    while True:
        start = text.find('"', i)
        if start < 0:
            return out, text[i:]
        j, buf = start + 1, []
        while j < len(text):
            if text[j] == '\\' and j + 1 < len(text) and text[j + 1] == '"':
                buf.append('"')
                j += 2
                continue
            if text[j] == '"':
                break
            buf.append(text[j])
            j += 1
        out.append(''.join(buf))
        i = j + 1


def split_settings(text):
    """Splits 'Caption "a; b"; Hint "c"' at the semicolons outside quotes."""
    parts, buf, inside, i = [], [], False, 0
    while i < len(text):
        c = text[i]
        if c == '\\' and i + 1 < len(text) and text[i + 1] == '"':
            buf.append(text[i:i + 2])
            i += 2
            continue
        if c == '"':
            inside = not inside
        if c == ';' and not inside:
            parts.append(''.join(buf).strip())
            buf = []
        else:
            buf.append(c)
        i += 1
    if ''.join(buf).strip():
        parts.append(''.join(buf).strip())
    return parts


def cell(value):
    return value.replace('\t', ' ')


def rows_of_bullet(window, line):
    m = re.match(r'^- (?:`([^`]+)`|\(window\)):\s*(.*)$', line)
    if not m:
        return []
    control = m.group(1) or window
    rest = m.group(2).rstrip()
    if rest.endswith('.') and rest.count('"') % 2 == 0:
        rest = rest[:-1]
    rows = []
    for setting in split_settings(rest):
        word = re.match(r'^([A-Za-z]+)\s*:?\s*(.*)$', setting)
        if not word:
            continue
        prop, value = word.group(1), word.group(2)
        ref = re.match(r'^the value of `([^`]+)`', value)
        if ref:
            rows.append([control, prop, '$' + ref.group(1)])
            continue
        strings, _ = quoted_strings(value)
        if strings:
            rows.append([control, prop] + [cell(s) for s in strings])
        elif re.match(r'^-?\d+$', value.strip()):
            rows.append([control, prop, value.strip()])
        else:
            rows.append(['#?', control, prop, value])
    return rows


def rows_of_table(window, prop, line):
    cells = [c.strip() for c in line.strip().strip('|').split('|')]
    m = re.match(r'^`([^`]+)`$', cells[0]) if cells else None
    if not m:
        return []
    name = m.group(1).split('.')
    if len(name) >= 2 and name[-1] in ('Caption', 'Hint', 'Text', 'Color', 'Items', 'ItemIndex', 'DropDownCount'):
        control, row_prop = ('.'.join(name[:-1]), name[-1])
    else:
        control, row_prop = (m.group(1), prop)
    if control.startswith(window + '.'):
        control = control[len(window) + 1:]
    control = control or window
    # A remark naming a shared text makes the row take that text.
    shared = re.search(r'shared text `([^`]+)`', ' '.join(cells[2:]))
    if shared:
        return [[control, row_prop, '$' + shared.group(1)]]
    value = cells[1] if len(cells) > 1 else ''
    named = re.match(r'^`([^`]+)`$', value)
    if named:   # the value of a setting or shared text
        return [[control, row_prop, '$' + named.group(1)]]
    if value == 'cleared':
        return [[control, row_prop, '']]
    if re.match(r'^-?\d+$', value):
        return [[control, row_prop, value]]
    strings, _ = quoted_strings(value)
    if strings and value.startswith('"'):
        return [[control, row_prop] + [cell(x) for x in strings]]
    return [['#?', control, row_prop, value]]


def main():
    window = sys.argv[1]
    prop = sys.argv[sys.argv.index('--property') + 1] if '--property' in sys.argv else 'Caption'
    for line in sys.stdin:
        line = line.rstrip('\n')
        rows = rows_of_bullet(window, line) if line.startswith('- ') else (
            rows_of_table(window, prop, line) if line.startswith('|') else [])
        for row in rows:
            print('\t'.join(row))


if __name__ == '__main__':
    main()
