// Opening an empty project (about 600,000 lines): the whole Open (a new project built beside
// the open one, the file read into it and swapped in), the same built by hand with no splash
// pause (an Open has none now; kept to compare with the start-up's New), the whole Open of a
// project whose 2000 list rows and parameter sets are all filled, the reader alone over the
// file (and over the filled one, in bytes per second), and a
// plain buffered read of the same bytes line by line; a project whose trunks and parameter sets
// are all in use, in the current layout and in those of older versions (each opened as a file of
// its version). And the refusal of a 1 GB file that is no project. The memory counters are those of the process after the runs: resident and peak.
#include "bench_new_project.h"
#include "engineering/new_project_steps.h"
#include "files/older/older_versions.h"
#include "files/project_layout.h"
#include "files/project_open.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/initialize_variables.h"
#include "model/list_table.h"
#include "model/notice_flags.h"
#include "platform/settings_store.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <sys/resource.h>

namespace {

using namespace velmo;

struct SavedProject {
    SavedProject() : app(argc, argv)
    {
        // An Open adds its file to the desktop's recent documents: a list of the benchmark's own,
        // so that each run starts from the same one and the user's is left alone.
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
        ok = velmo::bench::make_shipped_new_project(folder.path()) &&
             files::save(folder.filePath(QStringLiteral("project")), QStringLiteral(".zlk"), false);
        file = folder.filePath(QStringLiteral("project.zlk"));
    }

    int argc = 1;
    char program[6] = "bench";
    char *argv[2] = {program, nullptr};
    QCoreApplication app;
    QTemporaryDir folder;
    QString file;
    bool ok = false;
};

SavedProject &saved()
{
    static SavedProject p;
    return p;
}

// A project whose list has all 2000 rows filled, each with a parameter set of its own.
QString filled_project()
{
    static const QString file = [] {
        SavedProject &p = saved();
        if (!p.ok)
            return QString();
        model::DataModel &m = model::data_model();
        for (int row = 1; row <= model::list_rows; ++row) {
            for (int column = 0; column < model::list_columns; ++column)
                model::list_table().cells[row][column] = QStringLiteral("r%1c%2").arg(row).arg(column);
            m.tabel_paramsets_omschr[row] = QStringLiteral("set %1").arg(row);
            m.basis_geg_paramset[row].kW = row * 0.5;
            m.zlk_paramset[row].lengte = row;
        }
        const bool written = files::save(p.folder.filePath(QStringLiteral("filled")), QStringLiteral(".zlk"), false);
        return written ? p.folder.filePath(QStringLiteral("filled.zlk")) : QString();
    }();
    return file;
}

// A project whose 2001 trunks (each with its branch) and 2000 parameter sets are all in use,
// saved as "full<version>.zlk" in the layout of `version` (an older one written as that
// version's file with a build of it).
QString full_project(int version)
{
    static std::map<int, QString> files;
    if (const auto found = files.find(version); found != files.end())
        return found->second;
    SavedProject &p = saved();
    if (!p.ok)
        return {};
    model::DataModel &m = model::data_model();
    for (int t = 0; t <= model::max_stamvelmo; ++t) {
        m.trunk[t].sub_kw[1] = 1;
        m.trunk[t].aantal_aftakkingen = 1;
        m.zlk_trunk[t].lengte = 10 + t;
    }
    for (int i = 1; i <= model::max_paramset; ++i) {
        m.tabel_paramsets_omschr[i] = QStringLiteral("set %1").arg(i);
        m.zlk_paramset[i].lengte = i;
    }
    const QString name = p.folder.filePath(QStringLiteral("full%1").arg(version));
    bool written = false;
    if (version == files::project_file_version) {
        written = files::save(name, QStringLiteral(".zlk"), false);
    } else {
        platform::TextWriter file;
        written = file.open(name + QStringLiteral(".zlk"));
        file.write_line(QString::number(version));
        files::with_current_project(false, [&](files::ProjectSources &sources) {
            sources.values.versie_string =
                QStringLiteral("%1.%2.%3-20").arg(version / 100).arg(version / 10 % 10).arg(version % 10);
            files::write_project(file, sources, *files::older_project_layout(version));
        });
        written = written && file.commit();
    }
    return files[version] = written ? name + QStringLiteral(".zlk") : QString();
}

// A value of /proc/self/status in MB ("VmRSS" resident now, "VmHWM" the peak).
double status_mb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void memory_counters(benchmark::State &state)
{
    state.counters["rss_MB"] = status_mb("VmRSS:");
    state.counters["peak_MB"] = status_mb("VmHWM:");
}

// The Open's own work: what do_load does, with the splash closed at once.
bool open_without_pause(const QString &file_name)
{
    platform::TextReader file;
    if (!file.open(file_name))
        return false;
    file.read_line();
    files::ReadProject read;
    model::InitializeOptions options = model::program_initialize_options();
    options.closing_pause_ms = 0;
    options.definition.halt_when_missing = false;
    options.fill_before_install = [&](model::DataModel &m, model::DefinitionGlobals &values,
                                      const model::TypeTables &, const std::function<void()> &) {
        return files::load_project_file(file, files::project_file_sections(), m, values, read, 1, 1).ok();
    };
    return model::initialize_variables(model::dir_data_alg + QStringLiteral("/velmo.def"), 0, options);
}

void BM_open_empty_project(benchmark::State &state)
{
    SavedProject &p = saved();
    if (!p.ok) {
        state.SkipWithError("no project file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(files::do_load(p.folder.path(), QStringLiteral("project"), 0));
}
BENCHMARK(BM_open_empty_project)->Unit(benchmark::kMillisecond);

void BM_open_empty_project_without_the_pause(benchmark::State &state)
{
    SavedProject &p = saved();
    if (!p.ok) {
        state.SkipWithError("no project file");
        return;
    }
    for (auto _ : state)
        if (!open_without_pause(p.file))
            state.SkipWithError("the Open failed");
    memory_counters(state);
}
BENCHMARK(BM_open_empty_project_without_the_pause)->Unit(benchmark::kMillisecond);

// The whole Open, as the program opens a file: its start and its text checked, then read.
void BM_open_2000_filled_list_rows(benchmark::State &state)
{
    const QString file = filled_project();
    if (file.isEmpty()) {
        state.SkipWithError("no project file");
        return;
    }
    for (auto _ : state)
        if (!files::do_load(saved().folder.path(), QStringLiteral("filled"), 0))
            state.SkipWithError("the Open failed");
    state.counters["bytes"] = double(QFile(file).size());
    memory_counters(state);
}
BENCHMARK(BM_open_2000_filled_list_rows)->Unit(benchmark::kMillisecond);

// The whole Open of a full project of the version given: an older version's within 1.5 times
// the current one's.
void BM_open_full_project(benchmark::State &state)
{
    const int version = int(state.range(0));
    const QString file = full_project(version);
    if (file.isEmpty()) {
        state.SkipWithError("no project file");
        return;
    }
    for (auto _ : state)
        if (!files::do_load(saved().folder.path(), QStringLiteral("full%1").arg(version), 0))
            state.SkipWithError("the Open failed");
    state.counters["bytes"] = double(QFile(file).size());
    memory_counters(state);
}
BENCHMARK(BM_open_full_project)->Arg(761)->Arg(741)->Arg(740)->Arg(730)->Arg(721)->Arg(720)->Arg(711)->Arg(710)->Arg(671)->Arg(642)->Arg(641)->Unit(
    benchmark::kMillisecond);

void BM_reader_over_the_file(benchmark::State &state)
{
    SavedProject &p = saved();
    if (!p.ok) {
        state.SkipWithError("no project file");
        return;
    }
    std::unique_ptr<model::DataModel> model = model::make_data_model();
    for (auto _ : state) {
        platform::TextReader file;
        file.open(p.file);
        file.read_line();
        model::DefinitionGlobals definition = model::definition_globals();
        files::ReadProject read;
        benchmark::DoNotOptimize(files::load_project_file(file, files::project_file_sections(), *model, definition, read, 1, 1).ok());
    }
    state.counters["bytes"] = double(QFile(p.file).size());
}
BENCHMARK(BM_reader_over_the_file)->Unit(benchmark::kMillisecond);

// The reader alone over the project of 2000 filled list rows: its bytes per second.
void BM_reader_over_the_2000_row_file(benchmark::State &state)
{
    const QString file_name = filled_project();
    if (file_name.isEmpty()) {
        state.SkipWithError("no project file");
        return;
    }
    std::unique_ptr<model::DataModel> model = model::make_data_model();
    for (auto _ : state) {
        platform::TextReader file;
        file.open(file_name);
        file.read_line();
        model::DefinitionGlobals definition = model::definition_globals();
        files::ReadProject read;
        if (!files::load_project_file(file, files::project_file_sections(), *model, definition, read, 1, 1).ok())
            state.SkipWithError("the reading failed");
    }
    state.SetBytesProcessed(state.iterations() * QFile(file_name).size());
}
BENCHMARK(BM_reader_over_the_2000_row_file)->Unit(benchmark::kMillisecond);

void BM_plain_buffered_read_of_the_same_bytes(benchmark::State &state)
{
    SavedProject &p = saved();
    if (!p.ok) {
        state.SkipWithError("no project file");
        return;
    }
    for (auto _ : state) {
        QFile file(p.file);
        file.open(QIODevice::ReadOnly);
        qsizetype lines = 0;
        while (!file.atEnd())
            lines += file.readLine().size() > 0;
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_plain_buffered_read_of_the_same_bytes)->Unit(benchmark::kMillisecond);

void BM_refuse_a_1gb_file(benchmark::State &state)
{
    SavedProject &p = saved();
    if (!p.ok) {
        state.SkipWithError("no project");
        return;
    }
    {
        QFile huge(p.folder.filePath(QStringLiteral("huge.zlk")));
        huge.open(QIODevice::WriteOnly);
        huge.write("761\r\n");
        huge.resize(qint64(1) << 30);  // sparse: the size counts, not the bytes
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(files::do_load(p.folder.path(), QStringLiteral("huge"), 0));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_refuse_a_1gb_file)->Unit(benchmark::kMillisecond);

// Below the size bound, but one line of 100 MB: refused on its first line.
void BM_refuse_a_100mb_single_line(benchmark::State &state)
{
    SavedProject &p = saved();
    if (!p.ok) {
        state.SkipWithError("no project");
        return;
    }
    {
        QFile line(p.folder.filePath(QStringLiteral("line.zlk")));
        line.open(QIODevice::WriteOnly);
        line.write("x");
        line.resize(qint64(100) << 20);  // sparse: NUL characters, no line end
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(files::do_load(p.folder.path(), QStringLiteral("line"), 0));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_refuse_a_100mb_single_line)->Unit(benchmark::kMillisecond);

}  // namespace
