#!/usr/bin/env python3
"""Runs devtools/rename_message_keys.py on a small tree: whole keys only, tables, code and tests
renamed together, a second run that changes nothing, and the renames it refuses without
writing anything."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'rename_message_keys.py')

TABLE = ('# Messages of this area.\n'
         'key\tkind\tbox\tfocus\tnl\ten\tde\tfr\tes\tl6\n'
         'zuded.velmou1_bind_zuded.3\tmessage\t\t\tTe lang\tToo long\tZu lang\t\t\t\n'
         'zuded.velmou1_bind_zuded.30\tmessage\t\t\tAnders\tOther\tAndere\t\t\t\n'
         'zuded.length.short\tmessage\t\t\tKort\tShort\tKurz\t\t\t\n'
         'zuded.country.1\tmessage\t\t\tLand\tCountry\tLand\t\t\t\n')
CODE = ('void f()\n{\n'
        '    boodschap(QStringLiteral("zuded.velmou1_bind_zuded.3"));\n'
        '    boodschap(QStringLiteral("zuded.velmou1_bind_zuded.30"));\n'
        '    bericht(u"zuded.velmou1_bind_zuded.3", 2);\n'
        '    boodschap(QStringLiteral("zuded.country.%1").arg(code));\n'
        '}\n')
TEST = 'EXPECT_EQ(last_key(), "zuded.velmou1_bind_zuded.3");\n'


class RenameMessageKeys(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        self.files = {'src/zuded/messages.tsv': TABLE, 'src/zuded/length.cpp': CODE, 'tests/zuded/length_test.cpp': TEST}
        for path, text in self.files.items():
            os.makedirs(os.path.dirname(os.path.join(self.root, path)), exist_ok=True)
            open(os.path.join(self.root, path), 'w', encoding='utf-8').write(text)

    def tearDown(self):
        self.dir.cleanup()

    def run_map(self, lines):
        path = os.path.join(self.root, 'map.tsv')
        open(path, 'w', encoding='utf-8').write('# old\tnew\n' + ''.join(a + '\t' + b + '\n' for a, b in lines))
        return subprocess.run([sys.executable, SCRIPT, '--map', path, '--root', self.root],
                              capture_output=True, text=True)

    def read(self, path):
        return open(os.path.join(self.root, path), encoding='utf-8').read()

    def unchanged(self):
        for path, text in self.files.items():
            self.assertEqual(self.read(path), text, path)

    def test_whole_keys_in_tables_code_and_tests(self):
        result = self.run_map([('zuded.velmou1_bind_zuded.3', 'zuded.length.too_long')])
        self.assertEqual(result.returncode, 0, result.stderr)
        table, code = self.read('src/zuded/messages.tsv'), self.read('src/zuded/length.cpp')
        self.assertIn('\nzuded.length.too_long\tmessage\t\t\tTe lang\t', table)
        self.assertIn('\nzuded.velmou1_bind_zuded.30\t', table)
        self.assertEqual(code.count('"zuded.length.too_long"'), 2)
        self.assertIn('"zuded.velmou1_bind_zuded.30"', code)
        self.assertIn('"zuded.length.too_long"', self.read('tests/zuded/length_test.cpp'))
        # Run again (after a merge): nothing left to do, nothing written.
        again = self.run_map([('zuded.velmou1_bind_zuded.3', 'zuded.length.too_long')])
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertIn('0 keys renamed in 0 files', again.stdout)

    def test_refusals_write_nothing(self):
        cases = [
            ([('zuded.velmou1_bind_zuded.3', 'zuded.length.short')], 'in a table already'),
            ([('zuded.velmou1_bind_zuded.3', 'sizing.length.too_long')], 'leaves its area'),
            ([('zuded.velmou1_bind_zuded.3', 'zuded.a.b'), ('zuded.velmou1_bind_zuded.30', 'zuded.a.b')],
             'both renamed to'),
            ([('zuded.country.1', 'zuded.country.netherlands')], 'at run time'),
            ([('zuded.nowhere.1', 'zuded.nowhere.one')], 'in no table'),
        ]
        for renames, reason in cases:
            with self.subTest(reason=reason):
                result = self.run_map([('zuded.velmou1_bind_zuded.30', 'zuded.length.other')] + renames)
                self.assertEqual(result.returncode, 1)
                self.assertIn(reason, result.stderr)
                self.unchanged()


if __name__ == '__main__':
    unittest.main()
