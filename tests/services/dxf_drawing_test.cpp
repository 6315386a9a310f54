#include "support/scripted.h"
#include "platform/dxf_plot_sink.h"
#include "platform/hpgl_plot_sink.h"
#include "services/dxf_drawing.h"
#include "services/plot_output.h"
#include "test_scopes.h"
#include "support/child_process.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace velmo::services;

namespace {

const QStringList block_names = {
    QStringLiteral("FUSE"), QStringLiteral("AUTOMAAT"), QStringLiteral("MAGNEET"),
    QStringLiteral("THERMISCH"), QStringLiteral("MAGNEETSCHAK"), QStringLiteral("2SPEED"),
    QStringLiteral("STARD"), QStringLiteral("SOFTST"), QStringLiteral("VSD"), QStringLiteral("KLEM"),
    QStringLiteral("GENERATOR"), QStringLiteral("TRAFO"), QStringLiteral("MOTOR"),
    QStringLiteral("DOL"), QStringLiteral("SOFST"), QStringLiteral("FC")};

QString shipped_dxf_folder() { return QStringLiteral(VELMO_SOURCE_DATA_DIR "/DXF"); }
QString shipped_settings() { return shipped_dxf_folder() + QStringLiteral("/dxf_a4.cfg"); }

QString read_text(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Every output the program has, from a fresh state, pointed at the shipped templates.
class DxfDrawing : public ::testing::Test {
protected:
    DxfDrawing()
    {
        saved_folder = dir_dxf;
        dir_dxf = shipped_dxf_folder();
    }
    ~DxfDrawing() override
    {
        if (dxf)
            dxf_footer();
        dir_dxf = saved_folder;
    }
    QString out(const QString &name) const { return dir.filePath(name); }

    bool open(const QString &name, bool frame, const QString &kast = QStringLiteral("K1"),
              const QString &settings = shipped_settings())
    {
        // A description far longer than its cell, with a character outside Windows-1252.
        return dxf_header(settings, out(name),
                          {.projektnaam = QStringLiteral("Project X"), .projektnummer = QStringLiteral("P-12"),
                           .bedrijfsnaam = QStringLiteral("Firma"),
                           .omschrijving = QStringLiteral("Hoofdverdeler kelder B, blad 1 → 12"),
                           .engineer = QStringLiteral("J. Jansen"), .datum = QStringLiteral("16-12-2026"), .kast = kast,
                           .opmerking = QStringLiteral("remark"), .met_kader = frame});
    }

    QString write_settings(const QString &text)
    {
        const QString path = out(QStringLiteral("settings.cfg"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toLatin1());
        return path;
    }

    QTemporaryDir dir;
    QString saved_folder;
    velmo::test::ScriptedScope user;
};

// A small drawing through every primitive and every symbol block, direct and dispatched.
void draw_sample()
{
    dxf_line(ostream_dxf(), 0, 0, 100, 100);
    dxf_point(ostream_dxf(), 50, 50);
    dxf_circle(ostream_dxf(), 20, 30, 1);
    dxf_text(ostream_dxf(), 10, 90, 2.5, QStringLiteral("Verdeler Ø 1 – ü Ω ≤ 30 °C"));
    double x = 8;
    for (const QString &block : block_names) {
        dxf_insertblock(ostream_dxf(), block, x, 80);
        x += 6;
    }
    plot_line(10, 20, 30, 20, 0);
    plot_point(40, 20, 0);
    plot_text(50, 20, 2, QStringLiteral("dispatched"), 0);
}

// The Debian python with ezdxf, or nothing.
QString python_with_ezdxf()
{
    for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        const QString program = QStandardPaths::findExecutable(candidate).isEmpty() && !QFile::exists(candidate)
                                    ? QString() : candidate;
        if (program.isEmpty())
            continue;
        const velmo::test::ChildOutput probe = velmo::test::run_child(program, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        if (probe.finished && probe.exit_code == 0)
            return program;
    }
    return {};
}

// An independent reader's verdict: the audit finds no error, every INSERT names a block that
// exists, no handle repeats and the handle seed lies above every handle.
const char *audit_script = R"(
import sys, ezdxf, ezdxf.bbox
from ezdxf.lldxf.encoding import decode_dxf_unicode
bad = []
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    if doc.dxfversion != 'AC1015':
        bad.append(f'{path}: version {doc.dxfversion}')
    auditor = doc.audit()
    bad += [f'{path}: {e.message}' for e in auditor.errors]
    inserts = doc.modelspace().query('INSERT')
    if len(inserts) == 0:
        bad.append(f'{path}: no INSERT')
    bad += [f'{path}: block {i.dxf.name} missing' for i in inserts if i.dxf.name not in doc.blocks]
    # Extents and the initial view cover the page, and every text stays inside them.
    (x0, y0, _), (x1, y1, _) = doc.header['$EXTMIN'], doc.header['$EXTMAX']
    if not (0 <= x0 < x1 < 1000 and 0 <= y0 < y1 < 1000):
        bad.append(f'{path}: extents {x0},{y0} {x1},{y1}')
    view = doc.viewports.get('*Active')[0]
    cx, cy = view.dxf.center[0], view.dxf.center[1]
    if not (x0 < cx < x1 and y0 < cy < y1 and view.dxf.height >= y1 - y0):
        bad.append(f'{path}: view at {cx},{cy} height {view.dxf.height}')
    # Texts are measured as a viewer shows them, with their escapes decoded.
    for text in doc.modelspace().query('TEXT'):
        shown = text.copy()
        shown.dxf.text = decode_dxf_unicode(text.dxf.text)
        box = ezdxf.bbox.extents([shown])
        if box.extmin.x < x0 - 0.01 or box.extmax.x > x1 + 0.01 or box.extmin.y < y0 - 0.01 or box.extmax.y > y1 + 0.01:
            bad.append(f'{path}: text {text.dxf.text!r} leaves the frame ({box.extmin}, {box.extmax})')
    texts = [decode_dxf_unicode(t.dxf.text) for t in doc.modelspace().query('TEXT')]
    for wanted in ('Verdeler Ø 1 – ü Ω ≤ 30 °C',):
        if wanted not in texts:
            bad.append(f'{path}: text {wanted!r} not read back: {texts}')
    seed = int(doc.header['$HANDSEED'], 16)
    lines = open(path, encoding='cp1252').read().splitlines()
    seen, header = set(), False
    for code, value in zip(lines[0::2], lines[1::2]):
        code = code.strip()
        if code == '2' and value == 'HEADER':
            header = True
        elif code == '0' and value == 'ENDSEC':
            header = False
        elif code in ('5', '105') and not header:
            h = int(value, 16)
            if h in seen:
                bad.append(f'{path}: handle {value} twice')
            if h >= seed:
                bad.append(f'{path}: handle {value} not below the seed')
            seen.add(h)
print('\n'.join(bad))
sys.exit(1 if bad else 0)
)";

// The header's extents hold every entity as ezdxf measures it (inserted blocks and texts
// included) and the initial view is centred on them with all of them in sight.
const char *extents_script = R"(
import sys, ezdxf, ezdxf.bbox
from ezdxf.lldxf.encoding import decode_dxf_unicode
bad = []
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    bad += [f'{path}: {e.message}' for e in doc.audit().errors]
    (x0, y0, _), (x1, y1, _) = doc.header['$EXTMIN'], doc.header['$EXTMAX']
    # Texts are measured as a viewer shows them, with their escapes decoded.
    shown = []
    for entity in doc.modelspace():
        if entity.dxftype() == 'TEXT':
            entity = entity.copy()
            entity.dxf.text = decode_dxf_unicode(entity.dxf.text)
        shown.append(entity)
    box = ezdxf.bbox.extents(shown)
    e = 0.01
    if box.extmin.x < x0 - e or box.extmin.y < y0 - e or box.extmax.x > x1 + e or box.extmax.y > y1 + e:
        bad.append(f'{path}: content {box.extmin} {box.extmax} outside the extents {x0},{y0} {x1},{y1}')
    view = doc.viewports.get('*Active')[0]
    cx, cy = view.dxf.center[0], view.dxf.center[1]
    if abs(cx - (x0 + x1) / 2) > e or abs(cy - (y0 + y1) / 2) > e or view.dxf.height < y1 - y0:
        bad.append(f'{path}: view at {cx},{cy} height {view.dxf.height} for {x0},{y0} {x1},{y1}')
    print(f'{path} {x0:.1f} {y0:.1f} {x1:.1f} {y1:.1f}')
print('\n'.join(bad), file=sys.stderr)
sys.exit(1 if bad else 0)
)";

// Runs a script of the independent reader on the files: its exit code and what it printed.
struct ReaderVerdict {
    bool ran = false;
    int exit_code = -1;
    QString out, err;
};
ReaderVerdict run_reader(const char *script, const QStringList &files)
{
    ReaderVerdict verdict;
    const QString python = python_with_ezdxf();
    if (python.isEmpty())
        return verdict;
    const velmo::test::ChildOutput process = velmo::test::run_child(python, QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + files, 120000);
    verdict.ran = process.finished;
    verdict.exit_code = process.exit_code;
    verdict.out = QString::fromUtf8(process.out);
    verdict.err = QString::fromUtf8(process.err);
    return verdict;
}

} // namespace

// A sheet far larger than the template's page: the extents and the view follow what was drawn,
// so that a reader does not open it zoomed on an empty corner.
TEST_F(DxfDrawing, ExtentsAndViewCoverWhatWasDrawn)
{
    ASSERT_TRUE(open(QStringLiteral("sheet.dxf"), false));
    x_dxf_offset = y_dxf_offset = 0;
    dxf_line(ostream_dxf(), 0, 0, 3000, 0);
    dxf_insertblock(ostream_dxf(), QStringLiteral("FC"), 1500, 9500);   // reaches below its point
    dxf_insertblock(ostream_dxf(), QStringLiteral("MOTOR"), 3000, 40);
    dxf_text(ostream_dxf(), 2990, 9600, 3, QStringLiteral("a text at the far corner"));
    dxf_circle(ostream_dxf(), -5, -5, 2);
    ASSERT_TRUE(dxf_footer());
    // A framed page keeps at least its frame in the extents.
    ASSERT_TRUE(open(QStringLiteral("page.dxf"), true));
    dxf_line(ostream_dxf(), 10, 10, 20, 20);
    ASSERT_TRUE(dxf_footer());
    EXPECT_TRUE(user->messages().empty());

    const ReaderVerdict verdict = run_reader(extents_script, {out(QStringLiteral("sheet.dxf")), out(QStringLiteral("page.dxf"))});
    if (!verdict.ran && verdict.exit_code == -1)
        GTEST_SKIP() << "python3 with ezdxf (Debian package python3-ezdxf) is not installed: the check is skipped";
    EXPECT_EQ(verdict.exit_code, 0) << verdict.err.toStdString();
    const QStringList lines = verdict.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << verdict.out.toStdString();
    const QStringList sheet = lines[0].split(QLatin1Char(' '));
    // The circle's left edge at -5 - 2 × |(2.77, 1.90)| mm; the text's top beyond 9500 × 1.90.
    EXPECT_NEAR(sheet[1].toDouble(), -5 * 2.77 - 2 * std::hypot(2.77, 1.90), 0.1);
    EXPECT_GT(sheet[4].toDouble(), 9600 * 1.90);
    EXPECT_GE(sheet[3].toDouble(), 2990 * 2.77 + 3 * 24);
    // The framed page: the template's plot area 10..287 by 10..200 mm.
    EXPECT_EQ(lines[1].section(QLatin1Char(' '), 1), QStringLiteral("10.0 10.0 287.0 200.0"));
}

TEST_F(DxfDrawing, EveryTemplateGivesADrawingThatPassesAnIndependentAudit)
{
    QStringList files;
    for (int language : {0, 1, 2}) {
        for (bool frame : {true, false}) {
            LanguageScope scope(language);
            const QString name = QStringLiteral("drawing_%1_%2.dxf").arg(language).arg(frame);
            ASSERT_TRUE(open(name, frame)) << name.toStdString();
            EXPECT_TRUE(dxf);
            draw_sample();
            ASSERT_TRUE(dxf_footer());
            EXPECT_FALSE(dxf);
            files << out(name);
        }
    }
    EXPECT_TRUE(user->messages().empty());

    const QString python = python_with_ezdxf();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with ezdxf (Debian package python3-ezdxf) is not installed: the audit is skipped";
    const velmo::test::ChildOutput audit = velmo::test::run_child(python, QStringList{QStringLiteral("-c"), QString::fromUtf8(audit_script)} + files, 120000);
    ASSERT_TRUE(audit.finished);
    EXPECT_EQ(audit.exit_code, 0) << audit.out.toStdString() << audit.err.toStdString();
}

TEST_F(DxfDrawing, TitleBlockFollowsTheLanguageAndLeavesOutAnEmptyCabinet)
{
    LanguageScope german(2);
    ASSERT_TRUE(open(QStringLiteral("a.dxf"), true));
    ASSERT_TRUE(dxf_footer());
    const QString with = read_text(out(QStringLiteral("a.dxf")));
    EXPECT_TRUE(with.contains(QStringLiteral("\n  1\nSchrank: K1\n")));
    EXPECT_TRUE(with.contains(QStringLiteral("\n  1\nProject X\n")));

    ASSERT_TRUE(open(QStringLiteral("b.dxf"), true, QString()));
    ASSERT_TRUE(dxf_footer());
    const QString without = read_text(out(QStringLiteral("b.dxf")));
    EXPECT_FALSE(without.contains(QStringLiteral("Schrank: ")));

    ASSERT_TRUE(open(QStringLiteral("c.dxf"), false));
    ASSERT_TRUE(dxf_footer());
    EXPECT_FALSE(read_text(out(QStringLiteral("c.dxf"))).contains(QStringLiteral("Project X")));
}

TEST_F(DxfDrawing, HandlesRunOnFromOneDrawingToTheNext)
{
    ASSERT_TRUE(open(QStringLiteral("1.dxf"), false));
    dxf_line(ostream_dxf(), 0, 0, 1, 1);
    ASSERT_TRUE(dxf_footer());
    const int last = handle_dxf_nr;
    ASSERT_TRUE(open(QStringLiteral("2.dxf"), false));
    dxf_line(ostream_dxf(), 0, 0, 1, 1);
    ASSERT_TRUE(dxf_footer());
    EXPECT_TRUE(read_text(out(QStringLiteral("1.dxf"))).contains(QStringLiteral("\n  5\nABC%1\n").arg(last)));
    EXPECT_TRUE(read_text(out(QStringLiteral("2.dxf"))).contains(QStringLiteral("\n  5\nABC%1\n").arg(last + 1)));
}

TEST_F(DxfDrawing, SettingsFileInEitherFormMapsTheCoordinates)
{
    // Label form, number-first form with a comment, and a blank line in between.
    const QString settings = write_settings(QStringLiteral(
        "test settings\r\n"
        "x scale                    2.5\r\n"
        "  1.8   y scale\r\n"
        "\r\n"
        "x offset                   10\r\n"
        "5.0\r\n"
        "x char                     1\r\n"
        "y char                     1\r\n"
        "columns                    9\r\n"
        "symbol                     2.5\r\n"));
    ASSERT_TRUE(lees_dxf_instellingen(settings).ok);
    EXPECT_EQ(x_dxf_strangaantal, 9);
    EXPECT_EQ(y_dxf_offset, 5);

    ASSERT_TRUE(open(QStringLiteral("map.dxf"), false, {}, settings));
    dxf_line(ostream_dxf(), 0, 0, 100, 100);
    ASSERT_TRUE(dxf_footer());
    EXPECT_TRUE(read_text(out(QStringLiteral("map.dxf")))
                    .contains(QStringLiteral(" 10\n10.0\n 20\n5.0\n 11\n260.0\n 21\n185.0\n")));
}

TEST_F(DxfDrawing, MissingOrBrokenSettingsAreReportedAndNoDrawingIsMade)
{
    const struct {
        QString settings;
        const char *message;
    } cases[] = {
        {out(QStringLiteral("absent.cfg")), "840"},
        {write_settings(QStringLiteral("title\n1\n2\nthree\n")), "line 4"},
    };
    for (const auto &c : cases) {
        user->answer_message(1, QString::fromLatin1(c.message));
        EXPECT_FALSE(open(QStringLiteral("none.dxf"), true, {}, c.settings));
        EXPECT_FALSE(dxf);
        EXPECT_FALSE(QFile::exists(out(QStringLiteral("none.dxf"))));
        user.verify_done();
    }
}

// "nan" and "inf" read as numbers: a scale of that kind would put "nan" and "inf" into every
// coordinate. The scale is taken as 1 and the user told; any other such value is refused.
TEST_F(DxfDrawing, AScaleThatIsNoFiniteNumberIsTakenAsOneWithANotice)
{
    const QString settings = write_settings(QStringLiteral(
        "title\r\nx scale                    nan\r\ny scale                    -inf\r\n"
        "x offset                   10\r\ny offset                   5\r\n1\r\n1\r\n9\r\n2.5\r\n"));
    user->answer_message(1, QStringLiteral("not a finite number (line 2, 3); the drawing uses scale 1"));
    ASSERT_TRUE(open(QStringLiteral("scaled.dxf"), false, {}, settings));
    user.verify_done();
    EXPECT_EQ(x_dxf_scale, 1);
    EXPECT_EQ(y_dxf_scale, 1);
    dxf_line(ostream_dxf(), 0, 0, 100, 100);
    ASSERT_TRUE(dxf_footer());
    const QString drawing = read_text(out(QStringLiteral("scaled.dxf")));
    EXPECT_TRUE(drawing.contains(QStringLiteral(" 10\n10.0\n 20\n5.0\n 11\n110.0\n 21\n105.0\n")));
    EXPECT_FALSE(drawing.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    EXPECT_FALSE(drawing.contains(QStringLiteral("inf"), Qt::CaseInsensitive));

    // An offset of that kind has no stand-in: the settings are refused at its line.
    const QString offset = write_settings(QStringLiteral("title\n2\n2\ninf\n0\n1\n1\n9\n2.5\n"));
    user->answer_message(1, QStringLiteral("line 4: not a number"));
    EXPECT_FALSE(open(QStringLiteral("none.dxf"), false, {}, offset));
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("none.dxf"))));

    // A finite scale so large that a coordinate times it overflows is refused at its line.
    const QString huge = write_settings(QStringLiteral("title\n1e308\n2\n0\n0\n1\n1\n9\n2.5\n"));
    user->answer_message(1, QStringLiteral("line 2: the number is too large for a drawing"));
    EXPECT_FALSE(open(QStringLiteral("none.dxf"), false, {}, huge));
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("none.dxf"))));
    user.verify_done();
}

TEST_F(DxfDrawing, MissingTemplatesAreReportedAndLeaveNoFile)
{
    dir_dxf = dir.path();
    user->answer_message(1, QStringLiteral("841"));
    EXPECT_FALSE(open(QStringLiteral("x.dxf"), true));
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("x.dxf"))));
    user.verify_done();

    // The opening part is there, the closing part is not: the drawing is not completed.
    QFile::copy(shipped_dxf_folder() + QStringLiteral("/kader_part1_EN.dxf"), dir.filePath(QStringLiteral("kader_part1_EN.dxf")));
    LanguageScope english(1);
    ASSERT_TRUE(open(QStringLiteral("y.dxf"), true));
    user->answer_message(1, QStringLiteral("842"));
    EXPECT_FALSE(dxf_footer());
    EXPECT_FALSE(dxf);
    EXPECT_FALSE(QFile::exists(out(QStringLiteral("y.dxf"))));
}

TEST_F(DxfDrawing, AnOutputThatCannotBeCreatedIsAskedAboutUntilTheUserStops)
{
    const QString blocked = out(QStringLiteral("no_folder/z.dxf"));
    user->answer_message(1, QStringLiteral("Did you close is now?"));
    user->answer_message(2, QStringLiteral("Did you close is now?"));
    LanguageScope english(1);
    EXPECT_FALSE(dxf_header(shipped_settings(), blocked, {.met_kader = true}));
    EXPECT_FALSE(dxf);
}

// A user who keeps answering "Ja" (or a user interface that answers every question with its
// default button) is asked a few times; then the file error is reported and nothing is drawn.
TEST_F(DxfDrawing, AnOutputThatStaysBlockedIsGivenUpWithTheError)
{
    const QString blocked = out(QStringLiteral("no_folder/z.dxf"));
    LanguageScope english(1);
    for (int i = 0; i < 3; ++i)
        user->answer_message(1, QStringLiteral("Did you close is now?"));
    user->answer_message(1, QStringLiteral("Error while file write: ") + blocked);
    EXPECT_FALSE(dxf_header(shipped_settings(), blocked, {.met_kader = true}));
    EXPECT_FALSE(dxf);
    user.verify_done();

    velmo::platform::UserInteraction *scripted = velmo::platform::install_interaction(nullptr);
    EXPECT_FALSE(dxf_header(shipped_settings(), blocked, {.met_kader = true}));
    velmo::platform::install_interaction(scripted);
    EXPECT_FALSE(QFile::exists(blocked));
}

// Only blocks the template defines are inserted (in the template's spelling); another name is
// reported once per drawing and leaves no INSERT that would make the file unreadable.
TEST_F(DxfDrawing, OnlyTheTemplatesBlocksAreInserted)
{
    ASSERT_TRUE(open(QStringLiteral("b.dxf"), false));
    EXPECT_TRUE(dxf_insertblock(ostream_dxf(), QStringLiteral("fuse"), 10, 10));
    user->answer_message(1, QStringLiteral("\"NOPE\""));
    EXPECT_FALSE(dxf_insertblock(ostream_dxf(), QStringLiteral("NOPE"), 20, 10));
    EXPECT_FALSE(dxf_insertblock(ostream_dxf(), QStringLiteral("NOPE"), 30, 10));
    ASSERT_TRUE(dxf_footer());
    const QString text = read_text(out(QStringLiteral("b.dxf")));
    EXPECT_TRUE(text.contains(QStringLiteral("AcDbBlockReference\n  2\nFUSE\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("NOPE")));
}

TEST_F(DxfDrawing, HpglPlotFileGetsTheDispatchedPrimitives)
{
    velmo::platform::HpglMapping mapping;
    mapping.x_scale = 100;
    mapping.y_scale = 100;
    ASSERT_TRUE(hpgl_open(out(QStringLiteral("p.plt")), mapping));
    plot_line(0, 0, 10, 10, 0);
    ASSERT_TRUE(hpgl_close());
    EXPECT_EQ(read_text(out(QStringLiteral("p.plt"))), QStringLiteral("IN;SP1;\npu;pa0,0;\npd;pa1000,1000;\npu;SP0;\n"));
}
