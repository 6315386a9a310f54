#pragma once
// The single-line drawings as an independent reader (the system Python's ezdxf) sees them:
// its audit, and every text, insert and line in drawing units.
#include "services/dxf_drawing.h"
#include "support/child_process.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace velmo::list::fixtures {

// ezdxf's audit and every entity of a drawing, as JSON: audit errors, inserts of undefined
// blocks, entities outside the header's extents and handles at or above the seed are faults.
// One reader serves the whole test program (a Python start and the import of ezdxf cost about
// as much as reading a drawing): it says "ready" once ezdxf is imported, then answers each line
// of file names (a JSON list) with one line, the drawings' JSON list or {"error": why}.
inline const char *reader_script = R"(
import sys, json, traceback
import ezdxf, ezdxf.bbox
from ezdxf.lldxf.encoding import decode_dxf_unicode
def read(path):
    doc = ezdxf.readfile(path)
    faults = [e.message for e in doc.audit().errors]
    msp = doc.modelspace()
    faults += [f'block {i.dxf.name} missing' for i in msp.query('INSERT') if i.dxf.name not in doc.blocks]
    (x0, y0, _), (x1, y1, _) = doc.header['$EXTMIN'], doc.header['$EXTMAX']
    shown = []
    for e in msp:
        if e.dxftype() == 'TEXT':
            e = e.copy()
            e.dxf.text = decode_dxf_unicode(e.dxf.text)
        shown.append(e)
    box = ezdxf.bbox.extents(shown)
    if box.extmin.x < x0 - 0.01 or box.extmin.y < y0 - 0.01 or box.extmax.x > x1 + 0.01 or box.extmax.y > y1 + 0.01:
        faults.append(f'content {box.extmin} {box.extmax} outside the extents {x0},{y0} {x1},{y1}')
    seed = int(doc.header['$HANDSEED'], 16)
    faults += [f'handle {e.dxf.handle}' for e in msp if int(e.dxf.handle, 16) >= seed]
    return {'faults': faults,
            'texts': [[decode_dxf_unicode(t.dxf.text), t.dxf.insert[0], t.dxf.insert[1]] for t in msp.query('TEXT')],
            'inserts': [[i.dxf.name, i.dxf.insert[0], i.dxf.insert[1]] for i in msp.query('INSERT')],
            'lines': [[l.dxf.start[0], l.dxf.start[1], l.dxf.end[0], l.dxf.end[1]] for l in msp.query('LINE')]}
print('ready', flush=True)
for request in sys.stdin:
    try:
        answer = [read(path) for path in json.loads(request)]
    except Exception:
        answer = {'error': traceback.format_exc()}
    print(json.dumps(answer), flush=True)
)";

struct Text {
    QString text;
    double x = 0, y = 0;
};
struct Insert {
    QString name;
    double x = 0, y = 0;
};
struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// One drawing read back, in drawing units (the settings' scale and offsets taken out).
struct Drawing {
    QStringList faults;
    std::vector<Text> texts;
    std::vector<Insert> inserts;
    std::vector<Line> lines;

    const Text *text(const QString &wanted) const
    {
        for (const Text &t : texts)
            if (t.text == wanted)
                return &t;
        return nullptr;
    }
    bool has_text_starting(const QString &start) const
    {
        for (const Text &t : texts)
            if (t.text.startsWith(start))
                return true;
        return false;
    }
    int inserts_of(const QString &name) const
    {
        int n = 0;
        for (const Insert &i : inserts)
            n += i.name == name;
        return n;
    }
    bool has_line(double x1, double y1, double x2, double y2) const
    {
        for (const Line &l : lines)
            if (std::abs(l.x1 - x1) < 0.1 && std::abs(l.y1 - y1) < 0.1 && std::abs(l.x2 - x2) < 0.1 && std::abs(l.y2 - y2) < 0.1)
                return true;
        return false;
    }
};

// The reader of this test program, started at its first use; null when no Python with ezdxf is
// installed. It ends with the application (its input closed, it finishes its loop).
inline test::ChildProcess *dxf_reader()
{
    static test::ChildProcess *reader = [] () -> test::ChildProcess * {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        if (program.isEmpty())
            return nullptr;
        auto *process = new test::ChildProcess;
        if (!process->start(program, {QStringLiteral("-c"), QString::fromUtf8(reader_script)})
            || process->read_line(30000).value_or(QByteArray()).trimmed() != "ready") {
            delete process;   // killed if still running
            return nullptr;
        }
        return process;
    }();
    static const bool ends_with_the_application = [] {
        if (reader != nullptr)
            qAddPostRoutine([] {
                reader->close_input();
                reader->wait(10000);
                delete reader;
                reader = nullptr;
            });
        return true;
    }();
    (void)ends_with_the_application;
    return reader;
}

// The drawings read back, or empty when no reader is installed. `x_offset` and `y_offset` are
// those the drawings were written with (A4 pages 10 mm, the A0 sheet 0).
inline std::vector<Drawing> read_back(const QStringList &files, double x_offset, double y_offset)
{
    std::vector<Drawing> drawings;
    test::ChildProcess *reader = dxf_reader();
    if (reader == nullptr)
        return drawings;
    reader->write(QJsonDocument(QJsonArray::fromStringList(files)).toJson(QJsonDocument::Compact) + '\n');
    const std::optional<QByteArray> line = reader->read_line(120000);
    if (!line) {
        ADD_FAILURE() << "the drawing reader gave no answer: " << reader->error_output().toStdString();
        return drawings;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(*line);
    if (!answer.isArray()) {
        ADD_FAILURE() << answer.object().value(QStringLiteral("error")).toString().toStdString();
        return drawings;
    }
    const double sx = services::x_dxf_scale, sy = services::y_dxf_scale;
    for (const QJsonValue &file : answer.array()) {
        const QJsonObject o = file.toObject();
        Drawing d;
        for (const QJsonValue &f : o[QStringLiteral("faults")].toArray())
            d.faults << f.toString();
        for (const QJsonValue &v : o[QStringLiteral("texts")].toArray()) {
            const QJsonArray a = v.toArray();
            d.texts.push_back({a[0].toString(), (a[1].toDouble() - x_offset) / sx, (a[2].toDouble() - y_offset) / sy});
        }
        for (const QJsonValue &v : o[QStringLiteral("inserts")].toArray()) {
            const QJsonArray a = v.toArray();
            d.inserts.push_back({a[0].toString(), (a[1].toDouble() - x_offset) / sx, (a[2].toDouble() - y_offset) / sy});
        }
        for (const QJsonValue &v : o[QStringLiteral("lines")].toArray()) {
            const QJsonArray a = v.toArray();
            d.lines.push_back({(a[0].toDouble() - x_offset) / sx, (a[1].toDouble() - y_offset) / sy,
                               (a[2].toDouble() - x_offset) / sx, (a[3].toDouble() - y_offset) / sy});
        }
        drawings.push_back(d);
    }
    return drawings;
}

}  // namespace velmo::list::fixtures
