// The front-view tests' common ground: a small dimension table of a test product (panel 1000 by
// 800, smallest compartment 100), the shipped DXF templates and settings, a project folder of
// their own, a reader of what a written DXF file holds, and the independent audit of ezdxf.
#pragma once

#include "model/data_folders.h"
#include "services/dxf_drawing.h"
#include "services/language.h"
#include "services/program_state.h"
#include "support/child_process.h"
#include "support/scripted.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace velmo::list::fixtures {

inline constexpr int table_height = 1000;

// A plot x position in the units of the written file (the shipped settings: 10 + 2.77 x).
inline double plot_x(double x) { return 10 + x * 2.77; }

// The entities of a written DXF file that the drawing wrote (not those of the frame template).
class DxfRead {
public:
    static DxfRead of(const QString &path)
    {
        DxfRead read;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        Entity current;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            const QString code = lines[i].trimmed();
            const QString &value = lines[i + 1];
            if (code == QLatin1String("0")) {
                if (current.handle.startsWith(QLatin1String("ABC")))
                    read.entities.push_back(current);
                current = {value, {}, {}, 0, 0, 0, 0};
            } else if (code == QLatin1String("5")) {
                current.handle = value;
            } else if (code == QLatin1String("1") || code == QLatin1String("2")) {
                current.text = value;
            } else if (code == QLatin1String("10")) {
                current.x1 = value.toDouble();
            } else if (code == QLatin1String("11")) {
                current.x2 = value.toDouble();
            } else if (code == QLatin1String("20")) {
                current.y1 = value.toDouble();
            }
        }
        return read;
    }

    QStringList texts() const { return of_kind("TEXT"); }
    QStringList inserts() const { return of_kind("INSERT"); }
    // The drawer labels ("panel.drawer-tag ..."), in the order they were drawn.
    QStringList labels() const
    {
        static const QRegularExpression label(QStringLiteral("^\\d+\\.\\d+-"));
        return texts().filter(label);
    }
    double text_x(const QString &text) const
    {
        for (const Entity &e : entities)
            if (e.kind == QLatin1String("TEXT") && e.text == text)
                return e.x1;
        ADD_FAILURE() << "no text " << text.toStdString();
        return -1;
    }
    double max_line_x() const
    {
        double x = 0;
        for (const Entity &e : entities)
            if (e.kind == QLatin1String("LINE"))
                x = std::max({x, e.x1, e.x2});
        return x;
    }

private:
    struct Entity {
        QString kind, handle, text;
        double x1, x2, y1, unused;
    };
    QStringList of_kind(const char *kind) const
    {
        QStringList found;
        for (const Entity &e : entities)
            if (e.kind == QLatin1String(kind))
                found << e.text;
        return found;
    }
    std::vector<Entity> entities;
};

// For one test: the project in a folder of its own, drawn with the shipped templates; use()
// names it (after a New, which names it "noname").
struct ProjectFolderScope {
    ProjectFolderScope()
        : saved_dxf(services::dir_dxf), saved_path(services::projekt_filepath), saved_name(services::projekt_filenaam)
    {
    }
    void use(const QString &name) const
    {
        services::dir_dxf = QStringLiteral(VELMO_SOURCE_DATA_DIR "/DXF");
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = name;
    }
    ~ProjectFolderScope()
    {
        services::dir_dxf = saved_dxf;
        services::projekt_filepath = saved_path;
        services::projekt_filenaam = saved_name;
    }
    QStringList written() const { return QDir(folder.path()).entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name); }
    QString file(const QString &name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    QString saved_dxf, saved_path, saved_name;
};

class MccDrawing : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        QDir(folder->path()).mkpath(QStringLiteral("data"));
        write(QStringLiteral("data/MCCdimensions_Test.dat"),
              "test product\r\nline 2\r\nline 3\r\nline 4\r\n1000\r\n800\r\nstep DOL 2spd rev YD soft FC other\r\n"
              "10 100 100 100 100 100 100 100\r\n100 500 500 500 500 500 500 300\r\n400 1200 1200 1200 1200 1200 1200 600\r\n");
        saved_data = model::dir_data_alg;
        saved_dxf = services::dir_dxf;
        saved_path = services::projekt_filepath;
        saved_name = services::projekt_filenaam;
    }
    static void TearDownTestSuite()
    {
        model::dir_data_alg = saved_data;
        services::dir_dxf = saved_dxf;
        services::projekt_filepath = saved_path;
        services::projekt_filenaam = saved_name;
        folder.reset();
    }

protected:
    void SetUp() override
    {
        model::dir_data_alg = folder->filePath(QStringLiteral("data"));
        services::dir_dxf = QStringLiteral(VELMO_SOURCE_DATA_DIR "/DXF");
        project = std::make_unique<QTemporaryDir>();
        services::projekt_filepath = project->path();
        // A name with characters a file name must not carry.
        services::projekt_filenaam = QStringLiteral("Proj A/B");
        services::taal = 1;
    }
    void TearDown() override
    {
        if (services::dxf)
            services::dxf_footer();
    }

    static void write(const QString &relative, const char *text)
    {
        QFile file(QDir(folder->path()).filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QStringList written() const
    {
        return QDir(project->path()).entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name);
    }

    // ezdxf's verdict on the files: no audit error, every INSERT names a defined block, every text
    // inside the header's extents, handles below the seed. Skipped without ezdxf.
    static void expect_audit_passes(const QStringList &files)
    {
        const char *script = R"(
import sys, ezdxf, ezdxf.bbox
bad = []
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    bad += [f'{path}: {e.message}' for e in doc.audit().errors]
    bad += [f'{path}: block {i.dxf.name} missing' for i in doc.modelspace().query('INSERT') if i.dxf.name not in doc.blocks]
    (x0, y0, _), (x1, y1, _) = doc.header['$EXTMIN'], doc.header['$EXTMAX']
    for e in doc.modelspace():
        box = ezdxf.bbox.extents([e])
        if box.has_data and (box.extmin.x < x0 - 0.01 or box.extmax.x > x1 + 0.01 or box.extmin.y < y0 - 0.01 or box.extmax.y > y1 + 0.01):
            bad.append(f'{path}: {e.dxftype()} {e.dxf.handle} leaves the extents ({box.extmin}, {box.extmax})')
    seed = int(doc.header['$HANDSEED'], 16)
    bad += [f'{path}: handle {e.dxf.handle} not below the seed' for e in doc.modelspace() if int(e.dxf.handle, 16) >= seed]
print('\n'.join(bad))
sys.exit(1 if bad else 0)
)";
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
        if (python.isEmpty() || test::run_child(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")}).exit_code != 0)
            GTEST_SKIP() << "python3 with ezdxf (Debian package python3-ezdxf) is not installed: the audit is skipped";
        const test::ChildOutput audit = test::run_child(python, QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + files, 120000);
        ASSERT_TRUE(audit.finished);
        EXPECT_EQ(audit.exit_code, 0) << audit.out.toStdString() << audit.err.toStdString();
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline QString saved_data, saved_dxf, saved_path, saved_name;
    std::unique_ptr<QTemporaryDir> project;
    test::ScriptedScope user;
};

} // namespace velmo::list::fixtures
