#!/usr/bin/env python3
"""Runs devtools/move_messages_to_catalogue.py on a small tree of sources written the old ways and
checks the rewritten calls, the rows, a second run, and the rows a merge leaves unused."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "move_messages_to_catalogue.py")

MODULES = """velmo_module(services    DEPENDS platform)
velmo_module(sizing      DEPENDS services platform)
velmo_module(zuded       DEPENDS sizing services platform)
"""

SIZING = r'''#include "sizing/a.h"
#include "services/boodschap.h"

namespace velmo::sizing {
namespace {
const CheckText fixed{QStringLiteral("Vast."), QStringLiteral("Fixed."), QStringLiteral("Fest.")};
} // namespace

void f(int n, const QString &v, bool c)
{
    engineering::meld(engineering::kind_error, QString(), engineering::texts3(
        QStringLiteral("Fout ") + v + QStringLiteral("% bij ") + QString::number(n), {},
        QStringLiteral("Error ") + v + QStringLiteral("% at ") + QString::number(n), {},
        QStringLiteral("Fehler ") + v + QStringLiteral("% bei ") + QString::number(n), {}));
    services::boodschap_nl_en_de(services::soort_waarschuwing, QStringLiteral("Let op: 5%"), QString(),
                                 QStringLiteral("Note: 5%"), QString(), QStringLiteral("Achtung: 5%"), QString());
    services::Boodschap m;
    m.kind = services::soort_vraag;
    m.set_lines(0, QStringLiteral("Doorgaan?"))
        .set_lines(1, QStringLiteral("Continue?"))
        .set_lines(2, QStringLiteral("Weiter?"));
    m.set_captions(0, QStringLiteral("Ja"), QStringLiteral("niet meer tonen"));
    m.focus = 2;
    services::boodschap(bericht(c ? services::soort_fout : services::soort_info, QString(),
        QStringLiteral("Een"), QString(), QStringLiteral("One"), QString(), QStringLiteral("Eins"), QString(),
        {QStringLiteral("OK")}, 1));
    check_melding(services::soort_fout, ctx, {QStringLiteral("Lijn ") + v, QStringLiteral("Line ") + v,
                                              QStringLiteral("Zeile ") + v});
    services::boodschap_nl_en_de(services::soort_fout, c ? QStringLiteral("ja") : QStringLiteral("nee"), QString(),
                                 QStringLiteral("yes"), QString(), QStringLiteral("ja"), QString());
}

} // namespace velmo::sizing
'''

SERVICES = r'''#include "services/b.h"
#include "services/boodschap.h"

namespace velmo::services {

void g()
{
    boodschap_nl_en_de(soort_waarschuwing, QStringLiteral("Let op: 5%"), QString(),
                       QStringLiteral("Note: 5%"), QString(), QStringLiteral("Achtung: 5%"), QString());
}

} // namespace velmo::services
'''


def run(root, *options):
    return subprocess.run([sys.executable, SCRIPT, "--report", *options, root], check=True,
                          capture_output=True, text=True).stdout


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read()


def rows(root, area):
    lines = read(root, "src/%s/messages.tsv" % area).splitlines()
    return {l.split("\t")[0]: l.split("\t")[1:] for l in lines[2:]}


class Migration(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for path, text in (("src/CMakeLists.txt", MODULES), ("src/sizing/a.cpp", SIZING),
                           ("src/services/b.cpp", SERVICES)):
            os.makedirs(os.path.dirname(os.path.join(self.root, path)), exist_ok=True)
            with open(os.path.join(self.root, path), "w", encoding="utf-8") as f:
                f.write(text)
        self.report = run(self.root)

    def tearDown(self):
        self.dir.cleanup()

    def test_calls_keep_keys_and_arguments(self):
        code = read(self.root, "src/sizing/a.cpp")
        expected = [
            'engineering::bericht_teksten(QStringLiteral("sizing.a.1"), {v, QString::number(n)})',
            'm.set_texts(QStringLiteral("sizing.a.2"));\n    m.focus = 2;',
            'services::catalogue_message(QStringLiteral("sizing.a.3"), {}, QString(), '
            'c ? services::soort_fout : services::soort_info, 1)',
            'services::toon_bericht(QStringLiteral("sizing.a.4"), {v}, ctx.subject())',
            'CheckText fixed{QStringLiteral("Vast.")',  # built while the program starts: left
            '#include "services/catalogue.h"',
        ]
        for text in expected:
            self.assertIn(text, code)
        # The warning the services area also shows moved down to the services table, and the
        # sizing call names it there.
        self.assertIn('services::toon_bericht(QStringLiteral("services.', code)
        self.assertIn("a text chosen in code", self.report)
        self.assertIn("namespace scope", self.report)

    def test_rows_hold_the_texts_kind_box_and_focus(self):
        sizing = rows(self.root, "sizing")
        self.assertEqual(sizing["sizing.a.1"], ["message", "", "", "Fout %1% bij %2", "Error %1% at %2",
                                                "Fehler %1% bei %2", "", "", ""])
        self.assertEqual(sizing["sizing.a.2"], ["notice", "", "", "Doorgaan?\\|\\|Ja\\|niet meer tonen",
                                                "Continue?", "Weiter?", "", "", ""])
        self.assertEqual(sizing["sizing.a.3"][:4], ["message", "", "", "Een\\|\\|OK"])
        self.assertEqual(sizing["sizing.a.4"][:4], ["message", "error", "1", "Lijn %1"])
        services = rows(self.root, "services")
        self.assertEqual([r[:4] for r in services.values()], [["message", "warning", "1", "Let op: 5%"]])

    def test_a_second_run_changes_nothing(self):
        before = {p: read(self.root, p) for p in ("src/sizing/a.cpp", "src/sizing/messages.tsv",
                                                  "src/services/messages.tsv")}
        self.assertIn("converted in 0 files", run(self.root))
        for path, text in before.items():
            self.assertEqual(read(self.root, path), text, path)

    def test_prune_drops_rows_no_source_names(self):
        path = os.path.join(self.root, "src/sizing/a.cpp")
        code = read(self.root, "src/sizing/a.cpp").replace('QStringLiteral("sizing.a.2")', 'QStringLiteral("x")')
        with open(path, "w", encoding="utf-8") as f:
            f.write(code)
        self.assertIn("pruned sizing.a.2", run(self.root, "--prune"))
        self.assertNotIn("sizing.a.2", rows(self.root, "sizing"))
        self.assertIn("sizing.a.1", rows(self.root, "sizing"))

    def test_an_old_text_table_a_merge_brings_back_is_folded_in(self):
        path = os.path.join(self.root, "src/zuded/result_texts.tsv")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("# old form\nnieuw\t (nieuw) \t (new) \t\t\t\t\n")
        self.assertIn("folded src/zuded/result_texts.tsv", run(self.root))
        self.assertFalse(os.path.exists(path))
        self.assertEqual(rows(self.root, "zuded")["zuded.result.nieuw"],
                         ["text", "", "", " (nieuw) ", " (new) ", "\\-", "", "", ""])


if __name__ == "__main__":
    unittest.main()
