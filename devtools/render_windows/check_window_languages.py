#!/usr/bin/env python3
"""Compares the texts a user sees on each window in Dutch, English and German.

    check_window_languages.py <source folder> <nl folder> <en folder> <de folder>

The three folders hold the .shown files of velmo_render_windows --shown-texts, one run per
language and family of windows, each family's in a subfolder. The screen-text tables, list
tables and the catalogue (every .tsv file under the source folder with nl, en and de columns)
say which texts belong to which language. A shown text fails when
  - it is a text of another language's column and of none of its own language's, or
  - it is a worded text (a word of three letters or more) that is the same in all three
    languages and is the text a window description (.ui) gives its control, which no row of the
    tables replaced (names and data, which no description holds, are left alone), unless a row
    keeps it the same in all three, or
  - it names a control ("PMNU_rchtrmuisnotitieblok1"): a copy of another control's text that
    found nothing and left the control's name as its text.
Texts listed in same_in_every_language.txt beside this script (units, codes, names) are the
same in every language by nature; a line "window: <name>" says so of every text of a window. Failures listed in texts_awaiting_language.txt are known and
still to be mended: they are reported as awaiting, not as failures; a listed line that no longer
fails is named so that it can be struck.
Prints one line per failure and exits 1 when there is any.
"""
import html
import os
import re
import sys


def normal(text):
    text = text.replace('&&', '\x00').replace('&', '').replace('\x00', '&')
    return ' '.join(text.split()).strip().rstrip(':').strip()


def meaningful(text):
    # A word of at least three letters: numbers, units and symbols are the same everywhere.
    return re.search(r'[^\W\d_]{3}', text) is not None and '%' not in text and not text.startswith('$')


# A control's name by the program's prefixes: what a window shows where a copied text was lost.
control_name = re.compile(r'(PMNU|PAB|MNU|SMNU|SB|B|BB|L|E|CB|CbB|RB|RG|GB|P|IMG|Tr|Br)_[A-Za-z0-9]\w*|PMNU\w+')


def table_texts(source):
    own = [set(), set(), set()]  # nl, en, de texts of rows whose wordings differ
    same = set()                 # texts a row keeps the same in all three
    for folder, _, files in os.walk(source):
        for name in files:
            if not name.endswith('.tsv'):
                continue
            columns = None
            with open(os.path.join(folder, name), encoding='utf-8') as rows:
                for row in rows:
                    cells = row.rstrip('\n').split('\t')
                    if row.startswith('#'):
                        continue
                    if columns is None:
                        if 'nl' in cells and 'en' in cells and 'de' in cells:
                            columns = [cells.index('nl'), cells.index('en'), cells.index('de')]
                            continue
                        break
                    if len(cells) <= max(columns):
                        continue
                    texts = [normal(cells[c].replace('\\|', ' ')) for c in columns]
                    # The entries of a list that read alike in all three are alike by the row.
                    entries = [cells[c].split('\\|') for c in columns]
                    if len(entries[0]) > 1 and len(entries[0]) == len(entries[1]) == len(entries[2]):
                        for entry in zip(*entries):
                            if normal(entry[0]) == normal(entry[1]) == normal(entry[2]):
                                same.add(normal(entry[0]))
                    # A language left empty or "\-" (set in another row) says nothing.
                    given = [(language, text) for language, text in enumerate(texts) if meaningful(text)]
                    if len(given) == 3 and texts[0] == texts[1] == texts[2]:
                        same.add(texts[0])
                    elif len({text for _, text in given}) > 1:
                        for language, text in given:
                            own[language].add(text)
                    elif given and len(given) < 3:
                        # Alike in the languages it gives: that language's own text.
                        for language, text in given:
                            own[language].add(text)
    return own, same


def described_texts(source):
    # The texts the window descriptions give their controls before any table row is applied.
    texts = set()
    for folder, _, files in os.walk(source):
        for name in files:
            if name.endswith('.ui'):
                with open(os.path.join(folder, name), encoding='utf-8') as description:
                    for found in re.finditer(r'<string[^>]*>(.*?)</string>', description.read(), re.S):
                        texts.add(normal(html.unescape(found.group(1))))
    return texts


def shown(folder):
    # One subfolder a family of windows, each rendered by a process of its own.
    windows = {}
    for family in sorted(os.listdir(folder)):
        family_folder = os.path.join(folder, family)
        if not os.path.isdir(family_folder):
            continue
        for name in os.listdir(family_folder):
            if not name.endswith('.shown'):
                continue
            texts = {}
            with open(os.path.join(family_folder, name), encoding='utf-8') as lines:
                for line in lines:
                    key, _, text = line.rstrip('\n').partition('=')
                    texts[key] = normal(text)
            windows[name[:-len('.shown')]] = texts
    return windows


def listed(name):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, encoding='utf-8') as lines:
        return {line.rstrip('\n') for line in lines if line.strip() and not line.startswith('#')}


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    own, same = table_texts(sys.argv[1])
    described = described_texts(sys.argv[1])
    alike = listed('same_in_every_language.txt')
    same |= {normal(text) for text in alike if not text.startswith('window: ')}
    # Windows whose texts are alike in every language by design (a line "window: <name>"); the
    # window's other renders ("<name>_page1") too.
    alike_windows = tuple(text[len('window: '):] for text in alike if text.startswith('window: '))
    awaiting = listed('texts_awaiting_language.txt')
    renders = [shown(folder) for folder in sys.argv[2:5]]
    names = ('nl', 'en', 'de')
    failures = []
    for window in sorted(renders[1]):
        if not all(window in render for render in renders):
            failures.append(f'{window}: not rendered in every language')
            continue
        whole_window_alike = any(window == name or window.startswith(name + '_') for name in alike_windows)
        for key, text in sorted(renders[1][window].items()):
            texts = [render[window].get(key, '') for render in renders]
            if whole_window_alike:
                continue
            if texts[0] == texts[1] == texts[2] and meaningful(text) and text not in same and text in described:
                failures.append(f'{window} {key}: "{text}" in every language')
        for language, render in enumerate(renders):
            for key, text in sorted(render[window].items()):
                if control_name.fullmatch(text):
                    failures.append(f'{window} {key}: the control name "{text}" shown in {names[language]}')
                    continue
                if not meaningful(text) or text in own[language] or text in same:
                    continue
                other = [names[o] for o in range(3) if o != language and text in own[o]]
                if other:
                    failures.append(f'{window} {key}: "{text}" of {"/".join(other)} in {names[language]}')
    new = [failure for failure in failures if failure not in awaiting]
    for failure in sorted(awaiting - set(failures)):
        print(f'no longer fails, strike it from texts_awaiting_language.txt: {failure}')
    print(f'{len(failures) - len(new)} known texts still awaiting their language')
    for failure in new:
        print(failure)
    return 1 if new else 0


if __name__ == '__main__':
    sys.exit(main())
