#!/usr/bin/env python3
"""Compares the texts a user sees on each window in Dutch, English and German.

    check_window_languages.py <source folder> <nl folder> <en folder> <de folder>

The three folders hold the .shown files of velmo_render_windows --shown-texts, one run per
language and family of windows, each family's in a subfolder. The screen-text tables, list
tables and the catalogue (every .tsv file under the source folder with nl, en and de columns)
say which texts belong to which language. A shown text fails when
  - it is a text of another language's column and of none of its own language's, or
  - it is a worded text (a word of three letters or more) that is the same in all three
    languages and that the program itself gives the control: the text a window description
    (.ui) gives it, or a string the sources build it from, which no row of the tables replaced
    (names and data, which neither holds, are left alone), unless a row keeps it the same in
    all three, or
  - it names a control ("PMNU_rchtrmuisnotitieblok1", "TB_x", "Label12"): a copy of another
    control's text that found nothing and left a control's name as its text. The names are
    those the window descriptions use, by their prefixes, or
  - it is a menu item's caption naming a key ("Ctrl+P") that another item of the same menu
    names too: one key is one command, or
  - on a window calculated before a change of language ("<window>_calculated_before_the_change",
    its results included), it holds a piece of another language's text that no text of its
    own language holds: a result of the language before, whole or inside a sentence
    ("Kriterium: Max. thermal zuded load.").
same_in_every_language.txt beside this script exempts texts per window: "<window>\t<text>",
or "<window>\t*" for every text of a window; each block of lines opens with a comment that
says why (units, codes, names). Failures listed in texts_awaiting_language.txt are known and
still to be mended: they are reported as awaiting, not as failures; a listed line that no
longer fails is named so that it can be struck.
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


def control_names(source):
    """What a window shows where a copied text was lost: a pattern of the control names the
    window descriptions use, by prefix ("TB_x", "SPIN_x") and by numbered stem ("Label12")."""
    names = set()
    for folder, _, files in os.walk(source):
        for name in files:
            if name.endswith('.ui'):
                with open(os.path.join(folder, name), encoding='utf-8') as description:
                    names |= set(re.findall(r'<(?:widget|action)\b[^>]*\bname="([A-Za-z]\w*)"', description.read()))
    prefixes = {name.split('_')[0] for name in names if '_' in name}
    stems = {found.group(1) for found in map(re.compile(r'([A-Za-z]+)\d+').fullmatch, names) if found}
    alternatives = [re.escape(prefix) + r'_[A-Za-z0-9]\w*' for prefix in sorted(prefixes)]
    alternatives += [re.escape(stem) + r'\d+[a-z]?' for stem in sorted(stems)]
    alternatives += [re.escape(name) for name in sorted(names)]
    return re.compile('|'.join(alternatives + [r'PMNU\w+']))


PIECE = re.compile(r'%\d|%[sdf]|\\n|\\r')


def pieces(text):
    """The worded pieces of a text between its placeholders, long enough to stand for it."""
    return {piece.strip() for piece in PIECE.split(text) if len(piece.strip()) >= 16 and ' ' in piece.strip()}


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


def built_texts(source):
    """The worded strings the sources write on controls themselves: each as a pattern that a
    shown text built from it matches ("Berekening %1" matches "Berekening 3")."""
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    patterns = set()
    for folder, _, files in os.walk(source):
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as code:
                for line in code:
                    stripped = line.lstrip()
                    if stripped.startswith(('#include', '//')):
                        continue
                    for found in literal.finditer(line):
                        text = normal(found.group(1).replace('\\n', ' ').replace('\\"', '"'))
                        pieces = re.split(r'%\d|%[sdf]', text)
                        words = ' '.join(pieces)
                        if not meaningful(words) or ' ' not in text and not text[:1].isupper():
                            continue    # keys, names of controls and properties: no caption
                        patterns.add('.*'.join(re.escape(piece) for piece in pieces))
    return patterns


class Exemptions:
    """same_in_every_language.txt: the texts each window shows alike in every language, with why."""

    def __init__(self, path):
        self.texts = {}         # window -> texts
        self.whole = set()      # windows alike in every text
        self.problems = []
        reason = False
        with open(path, encoding='utf-8') as lines:
            for number, line in enumerate(lines, 1):
                line = line.rstrip('\n')
                if not line.strip():
                    reason = False
                    continue
                if line.startswith('#'):
                    reason = True
                    continue
                window, tab, text = line.partition('\t')
                if not tab or not window or not text:
                    self.problems.append(f'{os.path.basename(path)}:{number}: not "<window>\\t<text>"')
                elif not reason:
                    self.problems.append(f'{os.path.basename(path)}:{number}: no comment above says why')
                elif text == '*':
                    self.whole.add(window)
                else:
                    self.texts.setdefault(window, set()).add(normal(text))

    @staticmethod
    def _own(window, names):
        # A window's other renders ("<name>_page1") are the window's.
        return [name for name in names if window == name or window.startswith(name + '_')]

    def whole_window(self, window):
        return bool(self._own(window, self.whole))

    def of(self, window):
        return set().union(*[self.texts[name] for name in self._own(window, self.texts)])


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


def check(source, folders, exemptions_path):
    """Every failure of the renders in `folders` (nl, en, de), of the sources in `source`."""
    own, same = table_texts(source)
    described = described_texts(source)
    built = re.compile('|'.join(sorted(built_texts(source))) or r'(?!)')
    control_name = control_names(source)
    exemptions = Exemptions(exemptions_path)
    renders = [shown(folder) for folder in folders]
    names = ('nl', 'en', 'de')
    failures = list(exemptions.problems)
    own_pieces = None
    for window in sorted(renders[1]):
        if not all(window in render for render in renders):
            failures.append(f'{window}: not rendered in every language')
            continue
        alike = same | exemptions.of(window)
        if not exemptions.whole_window(window):
            for key, text in sorted(renders[1][window].items()):
                texts = [render[window].get(key, '') for render in renders]
                if texts[0] == texts[1] == texts[2] and meaningful(text) and text not in alike \
                        and (text in described or built.fullmatch(text)):
                    failures.append(f'{window} {key}: "{text}" in every language')
        for language, render in enumerate(renders):
            for key, text in sorted(render[window].items()):
                if control_name.fullmatch(text):
                    failures.append(f'{window} {key}: the control name "{text}" shown in {names[language]}')
                    continue
                if not meaningful(text) or text in own[language] or text in alike:
                    continue
                other = [names[o] for o in range(3) if o != language and text in own[o]]
                if other:
                    failures.append(f'{window} {key}: "{text}" of {"/".join(other)} in {names[language]}')
        for language, render in enumerate(renders):
            failures += shared_keys(window, render[window], names[language])
        if window.endswith(BEFORE_THE_CHANGE):
            if own_pieces is None:
                own_pieces = [set().union(*map(pieces, texts)) for texts in own]
            failures += foreign_pieces(window, renders, own, own_pieces, alike, names)
    return failures


BEFORE_THE_CHANGE = '_calculated_before_the_change'


def foreign_pieces(window, renders, own, own_pieces, alike, names):
    """The texts of `window`, calculated before a change of language, that hold a piece of
    another language's text which no text of the language shown holds (nor one alike in all
    three: "----- Instrument specifications: -----")."""
    failures = []
    for language, render in enumerate(renders):
        mine = ' \x00 '.join(own[language] | alike)
        for key, text in sorted(render[window].items()):
            if text in alike:
                continue
            for other in (o for o in range(3) if o != language):
                found = sorted(piece for piece in own_pieces[other] - own_pieces[language]
                               if piece in text and piece not in mine)
                if found:
                    failures.append(f'{window} {key}: "{found[0]}" of {names[other]} in {names[language]}')
                    break
    return failures


SHORTCUT = re.compile(r'\s((?:Ctrl|Alt|Shift)[+ ]\S+)$')


def shared_keys(window, texts, language):
    """The keys that two items of one menu of `window` name in their captions."""
    items = {}
    for key, text in texts.items():
        menu, _, control = key.partition(' ')
        found = SHORTCUT.search(text)
        if control.startswith('QMenu.action:') and found:
            items.setdefault((menu, found.group(1).replace(' ', '+')), []).append(control.split(':', 1)[1])
    return [f'{window} {menu}: {key} on {" and ".join(sorted(names))} in {language}'
            for (menu, key), names in sorted(items.items()) if len(names) > 1]


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    here = os.path.dirname(os.path.abspath(__file__))
    failures = check(sys.argv[1], sys.argv[2:5], os.path.join(here, 'same_in_every_language.txt'))
    awaiting = listed('texts_awaiting_language.txt')
    new = [failure for failure in failures if failure not in awaiting]
    for failure in sorted(awaiting - set(failures)):
        print(f'no longer fails, strike it from texts_awaiting_language.txt: {failure}')
    print(f'{len(failures) - len(new)} known texts still awaiting their language')
    for failure in new:
        print(failure)
    return 1 if new else 0


if __name__ == '__main__':
    sys.exit(main())
