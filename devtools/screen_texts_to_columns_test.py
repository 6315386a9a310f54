#!/usr/bin/env python3
"""Runs devtools/screen_texts_to_columns.py on a small tree of per-language tables and checks the
tables in columns: shared rows, rows of one language, rows whose order differs, lists, escapes,
hints with more languages, a second run, and a malformed row that stops the script."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screen_texts_to_columns.py")

WINDOW = {
    # Items and ItemIndex keep their order; two captions may change places; the copy stays after
    # its source; Dutch sets a hint that the others leave alone; the window sets L_a twice.
    'nl': "# The test window.\n"
          "test_form\tCaption\tVenster\n"
          "CbB_x\tItems\t een\t twee\n"
          "CbB_x\tItemIndex\t0\n"
          "L_a\tCaption\teerst\n"
          "L_b\tCaption\tB\\rtwee \\\\ regels\n"
          "L_c\tCaption\t$copy:L_a.Caption\t:\n"
          "L_a\tCaption\tdaarna\n"
          "L_a\tHint\talleen NL\n",
    'en': "# The test window.\n"
          "test_form\tCaption\tWindow\n"
          "CbB_x\tItemIndex\t0\n"
          "CbB_x\tItems\t one\t two\n"
          "L_b\tCaption\t\n"
          "L_a\tCaption\tfirst\n"
          "L_c\tCaption\t$copy:L_a.Caption\t:\n"
          "L_a\tCaption\tthen\n",
    'de': "# The test window.\n"
          "test_form\tCaption\tFenster\n"
          "CbB_x\tItems\t eins\t zwei\n"
          "CbB_x\tItemIndex\t0\n"
          "L_a\tCaption\terst\n"
          "L_b\tCaption\tB|zwei\n"
          "L_c\tCaption\t$copy:L_a.Caption\t:\n"
          "L_a\tCaption\tdann\n",
}

SHARED = {'nl': "B_close_caption\t&Sluiten\n", 'en': "B_close_caption\t&Close\n", 'de': "B_close_caption\t&Schließen\n"}
LIST = {'nl': "# Lists: control <TAB> item position <TAB> text.\nCbB_y\t0\tnul\n",
        'en': "# Lists: control <TAB> item position <TAB> text.\nCbB_y\t0\tzero\n",
        'de': "# Lists: control <TAB> item position <TAB> text.\nCbB_y\t0\tnull\n"}
HINTS = {'nl': "# The device hints. Key, tab, text; \\r is a line break; blanks count.\nk1\t a\\rb \nonly_nl\tx\n",
         'en': "k1\t A\n", 'de': "k1\t Ä\n", 'fr': "k1\t à\n", 'es': "k1\t á\n", 'it': "k1\t ì\n"}


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8', newline='') as f:
        f.write(text)


def read(root, path):
    with open(os.path.join(root, path), encoding='utf-8', newline='') as f:
        return f.read()


def run(root, *extra):
    return subprocess.run([sys.executable, SCRIPT, '--root', root] + list(extra), capture_output=True, text=True)


class ScreenTextsToColumns(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        write(self.root, 'src/texts/tables/run.tsv', 'block\ttest_form\ttest_form\n')
        for language in ('nl', 'en', 'de'):
            write(self.root, 'src/texts/tables/%s/test_form.tsv' % language, WINDOW[language])
            write(self.root, 'src/texts/tables/%s/shared.tsv' % language, SHARED[language])
            write(self.root, 'src/texts/lists/%s/velmou1_form.tsv' % language, LIST[language])
        for language, text in HINTS.items():
            write(self.root, 'src/zuded/ui/hints/%s/device.tsv' % language, text)
        write(self.root, 'src/zuded/ui/hints/nl/load.tsv', "k\tnl\n")
        write(self.root, 'src/zuded/ui/hints/en/load.tsv', "k\ten\n")

    def tearDown(self):
        self.tmp.cleanup()

    def test_tables_in_columns(self):
        result = run(self.root, '--remove-old')
        self.assertEqual(result.returncode, 0, result.stderr)
        window = [line for line in read(self.root, 'src/texts/tables/test_form.tsv').split('\n')
                  if line and not line.startswith('# Screen')]
        self.assertEqual(window, [
            'key\tkind\tnl\ten\tde',
            '# The test window.',
            'test_form.Caption\tscreen\tVenster\tWindow\tFenster',
            'CbB_x.Items\tscreen\t een\\| twee\t\\-\t eins\\| zwei',
            'CbB_x.ItemIndex\tscreen\t0\t0\t0',
            'CbB_x.Items.2\tscreen\t\\-\t one\\| two\t\\-',
            'L_a.Caption\tscreen\teerst\tfirst\terst',
            'L_b.Caption\tscreen\tB\\rtwee \\\\ regels\t\tB|zwei',
            'L_c.Caption\tscreen\t$copy:L_a.Caption\\|:\t$copy:L_a.Caption\\|:\t$copy:L_a.Caption\\|:',
            'L_a.Caption.2\tscreen\tdaarna\tthen\tdann',
            'L_a.Hint\tscreen\talleen NL\t\\-\t\\-',
        ])
        self.assertIn('B_close_caption\tscreen\t&Sluiten\t&Close\t&Schließen\n',
                      read(self.root, 'src/texts/tables/shared.tsv'))
        lists = read(self.root, 'src/texts/lists/velmou1_form.tsv')
        self.assertIn('CbB_y.0\tlist\tnul\tzero\tnull\n', lists)
        self.assertNotIn('<TAB>', lists)
        device = read(self.root, 'src/zuded/ui/hints/device.tsv')
        self.assertIn('key\tkind\tnl\ten\tde\tfr\tes\tit\n# The device hints.\n', device)
        self.assertIn('k1\thint\t a\\rb \t A\t Ä\t à\t á\t ì\n', device)
        self.assertIn('only_nl\thint\tx\t\\-\t\\-\t\\-\t\\-\t\\-\n', device)
        self.assertIn('k\thint\tnl\ten\t\\-\n', read(self.root, 'src/zuded/ui/hints/load.tsv'))
        self.assertIn('<file>tables/test_form.tsv</file>', read(self.root, 'src/texts/screen_texts.qrc'))
        self.assertIn('<file>lists/velmou1_form.tsv</file>', read(self.root, 'src/texts/screen_texts.qrc'))
        self.assertIn('<file>hints/load.tsv</file>', read(self.root, 'src/zuded/ui/hints.qrc'))
        self.assertFalse(os.path.exists(os.path.join(self.root, 'src/texts/tables/nl')))
        self.assertFalse(os.path.exists(os.path.join(self.root, 'src/zuded/ui/hints/fr')))

        # Without the per-language folders there is nothing to do, and nothing changes.
        before = read(self.root, 'src/texts/tables/test_form.tsv')
        self.assertEqual(run(self.root).returncode, 0)
        self.assertEqual(read(self.root, 'src/texts/tables/test_form.tsv'), before)

    def test_a_malformed_row_writes_nothing(self):
        write(self.root, 'src/texts/tables/en/test_form.tsv', WINDOW['en'] + 'L_d\tCaption\n')
        result = run(self.root, '--remove-old')
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('en/test_form.tsv line 9', result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.root, 'src/texts/tables/test_form.tsv')))
        self.assertTrue(os.path.exists(os.path.join(self.root, 'src/texts/tables/nl/test_form.tsv')))


if __name__ == '__main__':
    unittest.main()
