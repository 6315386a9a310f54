#!/usr/bin/env python3
"""The language comparison on a small tree: the texts as made pass, and each planted fault is
named: a text alike in three languages from a description or from the code, a control name of
any prefix the descriptions use, an exemption taken to another window, a result of the language
before a change inside a longer text."""
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_window_languages  # noqa: E402

TABLE = ('key\tkind\tnl\ten\tde\nL_a.Caption\tscreen\tBerekenen\tCalculate\tBerechnen\n'
         'zuded.criterion\ttext\tMax. thermische velmobelasting.\tMax. thermal zuded load.\tMax. thermische Velmobelastbarkeit.\n'
         'zuded.hint\ttext\tStroom: %1 A\\nCriterium: %2\tCurrent: %1 A\\nCriterion: %2\tStrom: %1 A\\nKriterium: %2\n'
         'zuded.same\ttext\t--- Instrument specifications ---\t--- Instrument specifications ---\t--- Instrument specifications ---\n')
DESCRIPTION = '''<ui><widget class="QDialog" name="first_form">
 <widget class="QLabel" name="L_a"><property name="text"><string>Rekenen</string></property></widget>
 <widget class="QLabel" name="TB_speed"/><widget class="QLabel" name="Label12"/>
 <widget class="QLabel" name="SPIN_count"/><widget class="QLabel" name="L_unit"/>
 <widget class="QLabel" name="L_kept"><property name="text"><string>Nieuw venster</string></property></widget>
</widget></ui>
'''
CODE = 'void f() { label->setText(QStringLiteral("Show the totals of %1")); key("zuded.result"); }\n'
EXEMPTIONS = '# Units.\nfirst_form\tkVA\n'
SHOWN = {  # window -> control -> (nl, en, de)
    'first_form': {'L_a QLabel.text': ('Berekenen', 'Calculate', 'Berechnen'),
                   'L_unit QLabel.text': ('kVA', 'kVA', 'kVA'),
                   'L_data QLabel.text': ('Station Noord', 'Station Noord', 'Station Noord')},
    'second_form': {'L_b QLabel.text': ('Berekenen', 'Calculate', 'Berechnen')},
}


def run(shown=None, exemptions=EXEMPTIONS, code=CODE):
    with tempfile.TemporaryDirectory() as top:
        files = {'src/texts/first_form.tsv': TABLE, 'src/first/first_form.ui': DESCRIPTION,
                 'src/first/first_form.cpp': code, 'same.txt': exemptions}
        for window, texts in (shown or SHOWN).items():
            for language, name in enumerate(('nl', 'en', 'de')):
                files[f'{name}/family/{window}.shown'] = ''.join(f'{key}={t[language]}\n' for key, t in texts.items())
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(top, path)) or top, exist_ok=True)
            with open(os.path.join(top, path), 'w', encoding='utf-8') as f:
                f.write(text)
        return check_window_languages.check(os.path.join(top, 'src'), [os.path.join(top, name) for name in ('nl', 'en', 'de')],
                                            os.path.join(top, 'same.txt'))


def planted(window, key, texts):
    shown = {name: dict(controls) for name, controls in SHOWN.items()}
    shown.setdefault(window, {})[key] = texts
    return run(shown)


class WindowLanguagesCheck(unittest.TestCase):
    def test_the_texts_as_made_pass(self):
        self.assertEqual(run(), [])

    def test_each_planted_fault_is_named(self):
        cases = [
            ('a description text alike in three', 'L_kept QLabel.text', ('Nieuw venster',) * 3, '"Nieuw venster" in every language'),
            ('a text built in code alike in three', 'L_c QLabel.text', ('Show the totals of 3',) * 3,
             '"Show the totals of 3" in every language'),
            ('a TB_ name', 'L_c QLabel.text', ('TB_speed',) * 3, 'the control name "TB_speed" shown in nl'),
            ('a SPIN_ name of another control', 'L_c QLabel.text', ('SPIN_other',) * 3, 'the control name "SPIN_other"'),
            ('a numbered label', 'L_c QLabel.text', ('Label7', 'Label7', 'Label7'), 'the control name "Label7"'),
            ('a text of another language', 'L_c QLabel.text', ('Calculate', 'Calculate', 'Berechnen'),
             '"Calculate" of en in nl'),
        ]
        for what, key, texts, expected in cases:
            with self.subTest(what):
                failures = planted('first_form', key, texts)
                self.assertTrue(any(expected in f for f in failures), failures)

    def test_two_items_of_one_menu_on_one_key_are_named(self):
        shown = {name: dict(controls) for name, controls in SHOWN.items()}
        shown['first_form']['MNU_File QMenu.action:MNU_print'] = ('Afdrukken  Ctrl+P', 'Print  Ctrl+P', 'Drucken  Ctrl+P')
        shown['first_form']['MNU_Other QMenu.action:MNU_other'] = ('Ander  Ctrl+P', 'Other  Ctrl+P', 'Anders  Ctrl+P')
        self.assertEqual(run(shown), [], 'another menu may name the key')
        shown['first_form']['MNU_File QMenu.action:MNU_print2'] = ('Station  Ctrl P', 'Station  Ctrl+P', 'Station  Ctrl+P')
        failures = run(shown)
        for language in ('nl', 'en', 'de'):
            self.assertIn(f'first_form MNU_File: Ctrl+P on MNU_print and MNU_print2 in {language}', failures)

    def test_an_exemption_holds_in_its_own_window_only(self):
        exempted = '# Its own wording.\nfirst_form\tNieuw venster\n'
        shown = {name: dict(controls) for name, controls in SHOWN.items()}
        shown['first_form']['L_kept QLabel.text'] = ('Nieuw venster',) * 3
        self.assertEqual(run(shown, exempted), [])
        shown['second_form']['L_kept QLabel.text'] = ('Nieuw venster',) * 3
        self.assertEqual(run(shown, exempted), ['second_form L_kept QLabel.text: "Nieuw venster" in every language'])
        # A window's other renders are the window's.
        del shown['second_form']['L_kept QLabel.text']
        shown['first_form_page1'] = {'L_kept QLabel.text': ('Nieuw venster',) * 3}
        self.assertEqual(run(shown, exempted), [])

    def test_a_result_of_the_language_before_inside_a_hint_is_named(self):
        window = 'first_form_calculated_before_the_change'
        worded = ('Stroom: 22 A Criterium: Max. thermische velmobelasting.', 'Current: 22 A Criterion: Max. thermal zuded load.',
                  'Strom: 22 A Kriterium: Max. thermische Velmobelastbarkeit.')
        self.assertEqual(planted(window, 'E_a QLineEdit.toolTip', worded), [])
        # A text alike in every language holds another's piece without a fault.
        self.assertEqual(planted(window, 'E_b QLineEdit.text', ('--- Instrument specifications ---',) * 3), [])
        stale = (worded[0], worded[1], 'Strom: 22 A Kriterium: Max. thermal zuded load.')
        failures = planted(window, 'E_a QLineEdit.toolTip', stale)
        self.assertEqual(failures, [f'{window} E_a QLineEdit.toolTip: "Max. thermal zuded load." of en in de'])
        # Only the renders calculated before a change are read for pieces.
        self.assertEqual(planted('first_form', 'E_a QLineEdit.toolTip', stale), [])

    def test_an_exemption_without_its_reason_is_refused(self):
        failures = run(exemptions='first_form\tkVA\n')
        self.assertTrue(any('no comment above says why' in f for f in failures), failures)
        failures = run(exemptions='# Units.\nkVA\n')
        self.assertTrue(any('not "<window>\\t<text>"' in f for f in failures), failures)


if __name__ == '__main__':
    unittest.main()
