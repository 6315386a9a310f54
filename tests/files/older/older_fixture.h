#pragma once
// The fixture of the tests that open project files of older versions through the program's own
// Open: each version's layout is written by the test from its description (no file of another
// program), read back into known values, refused on damage exactly as a current file is, and
// saved as a current file. The tests of one version are an executable of their own
// (tests/files/older/v<version>/), so that the versions run beside each other.
#include "files/older/older_versions.h"
#include "files/project_layout.h"
#include "files/parameter_set_file.h"
#include "files/project_open.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/field_descriptor.h"
#include "model/record_fields.h"
#include "model/list_table.h"
#include "model/program_state.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "../file_mutations.h"
#include "../project_fixture.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <cstring>
#include <functional>
#include <span>
#include <utility>
#include <vector>


namespace velmo::files {

// Where every field and section lies in a file of a layout (0-based lines after the version line).
// A walk visits every line of the file (a million in a 6.7.1 file), so it only appends: the
// elements in file order, looked up when asked (a test asks for a few), and each section's size
// counted on and added once when the next section starts.
class LineFinder final : public ProjectVisitor {
public:
    void section(const ProjectSection& s) override
    {
        close_section();
        current = QString::fromLatin1(s.name);
        if (!starts.contains(current))
            starts.insert(current, count);
    }
    void line(const BoundLine& line, void* element) override
    {
        if (element != nullptr)
            element_lines.push_back({element, count});
        if (line.form == LineForm::Fixed && !fixed_lines.contains(line.fixed))
            fixed_lines.insert(line.fixed, count);
        step();
    }
    void text(QString&) override { step(); }
    void list_cell(QString&) override { step(); }
    void column_width(int&) override { step(); }
    void sheet_text(model::SpecSheets&, int, int) override { step(); }
    void sheet_texts(model::SpecSheets& sheets) override
    {
        const int n = sheets.sheets() * sheets.fields();
        count += n;
        in_section += n;
    }
    void fixed(const QString& text) override
    {
        fixed_texts.insert(text, count);
        step();
    }
    void note_pad(services::NotePad& pad) override { count += int(pad.regels().size()); }
    // After the walk: the last section's size.
    void close_section()
    {
        if (in_section > 0)
            sizes[current] += in_section;
        in_section = 0;
    }
    // The file line (1-based, the version line being line 1) of an element.
    int file_line(const void* element) const { return first_line(element, -10) + 2; }
    // Whether an element has a line of its own in the file.
    bool holds(const void* element) const { return first_line(element, -1) >= 0; }
    QHash<QString, int> fixed_lines;
    QHash<QString, int> fixed_texts;
    QHash<QString, int> starts;
    QHash<QString, int> sizes;
    int count = 0;

private:
    void step()
    {
        ++count;
        ++in_section;
    }
    // The first line that holds `element` (0-based after the version line), or `none`.
    int first_line(const void* element, int none) const
    {
        const std::pair<const void*, int>* const at = element_lines.data();
        for (std::size_t i = 0, n = element_lines.size(); i < n; ++i)
            if (at[i].first == element)
                return at[i].second;
        return none;
    }
    std::vector<std::pair<const void*, int>> element_lines;  // every element in file order, with its line
    QString current;
    int in_section = 0;
};

inline LineFinder find_lines(std::span<const ProjectSection> layout)
{
    LineFinder finder;
    with_current_project(false, [&](ProjectSources& s) { walk_project_file(s, finder, layout); });
    finder.close_section();
    return finder;
}

// The resolved description: every section with its lines, each line with its form and field.
inline QString describe(std::span<const ProjectSection> layout)
{
    class Printer final : public ProjectVisitor {
    public:
        void section(const ProjectSection& s) override { out += QStringLiteral("== %1\n").arg(QString::fromLatin1(s.name)); }
        void line(const BoundLine& line, void*) override
        {
            static const char* forms[] = {"I", "R", "B", "T", "0", "F", "C"};
            out += QStringLiteral("%1 %2%3\n").arg(QString::fromLatin1(forms[int(line.form)]), line.path, line.fixed);
        }
        void text(QString&) override { out += QStringLiteral("T description\n"); }
        void list_cell(QString&) override { ++cells; }
        void column_width(int&) override { out += QStringLiteral("R width\n"); }
        void sheet_text(model::SpecSheets&, int, int) override {}
        void sheet_texts(model::SpecSheets& sheets) override
        {
            out += QStringLiteral("T sheets x %1\n").arg(sheets.sheets() * sheets.fields());
        }
        void fixed(const QString& text) override { out += QStringLiteral("F %1\n").arg(text); }
        void note_pad(services::NotePad&) override { out += QStringLiteral("T note pad\n"); }
        QString out;
        int cells = 0;
    } printer;
    with_current_project(false, [&](ProjectSources& s) { walk_project_file(s, printer, layout); });
    return printer.out + QStringLiteral("list cells: %1\n").arg(printer.cells);
}

// Values in the kinds of home an older file fills, in the coding of the version.
inline void set_older_project()
{
    model::DataModel& m = model::data_model();
    m.basis_geg_afgaand.tag_nr = QStringLiteral("P-7 pump");
    m.basis_geg_afgaand.kW = 22;
    m.zlk_afgaand.lengte = 87.5;
    m.zlk_afgaand.afgeschermd = 20;
    m.zlk_afgaand.is_NEC = true;
    m.zlk_afgaand.millikencompensatie_Ks = 0.37;
    m.zlk_afgaand.LCA_CO2.mantelrecyclebaar = 3;
    m.zlk_afgaand.aantalbanen_eronder_afstandmeerminder = 0;
    m.zlk_afgaand.aantalbanen_ernaast_afstandmeerminder = 0;
    m.zlk_afgaand.dubbele_legwijze_omschr = QStringLiteral("duct then tray");
    m.zlk_afgaand_r2.lengte = 12.5;
    m.schakeling_afgaand.fuse_in_serie = true;
    m.schakeling_afgaand_r2.zekering = 80;
    m.trunk[9].sub_kw[1] = 15;
    m.trunk[9].sub_kw[3] = 2;
    m.trunk[9].aantal_aftakkingen = 2;
    m.trunk[9].sub_lengte[3] = 4.5;
    m.zlk_trunk[9].lengte = 44;
    m.zlk_branch[9].lengte = 9;
    m.tabel_paramsets_omschr[12] = QStringLiteral(" ");
    m.zlk_paramset[12].lengte = 6;
    m.rail.kVA_trafo = 1250;
    m.printinfo.projektnaam = QStringLiteral("Quay 4");
    model::list_table().cells[3][0] = QStringLiteral("M-3");
    model::list_table().cells[3][25] = QStringLiteral("2.5");
    services::notitieblok1().set_regels({QStringLiteral("old note")});
}

// The records of trunk t, its branches and its DC twin, taken at one moment: an unused trunk
// after an Open must be field for field what a New gives it.
struct TrunkPlace {
    model::lijst41 trunk;
    model::lijst21 trunk_DC;
    model::lijst1 basis_trunk, basis_branch;
    model::lijst2 zlk_trunk, zlk_trunk_r2, zlk_branch, zlk_branch_r2;
    model::lijst5 schakeling_trunk, schakeling_trunk_r2, schakeling_branch, schakeling_branch_r2;
};

inline TrunkPlace trunk_place(int t)
{
    const model::DataModel& m = model::data_model();
    return {m.trunk[t],          m.trunk_DC[t],          m.basis_geg_trunk[t],     m.basis_geg_branch[t],
            m.zlk_trunk[t],      m.zlk_trunk_r2[t],      m.zlk_branch[t],          m.zlk_branch_r2[t],
            m.schakeling_trunk[t], m.schakeling_trunk_r2[t], m.schakeling_branch[t], m.schakeling_branch_r2[t]};
}

// "zlk_branch.legwijze" for each field that differs.
inline QStringList differing_fields(const TrunkPlace& a, const TrunkPlace& b)
{
    QStringList out;
    const auto add = [&out](const char* record, const auto& x, const auto& y) {
        using R = std::decay_t<decltype(x)>;
        for (const QString& field : model::differing_fields(model::describe<R>(), &x, &y))
            out << QString::fromLatin1(record) + QLatin1Char('.') + field;
    };
    add("trunk", a.trunk, b.trunk);
    add("trunk_DC", a.trunk_DC, b.trunk_DC);
    add("basis_geg_trunk", a.basis_trunk, b.basis_trunk);
    add("basis_geg_branch", a.basis_branch, b.basis_branch);
    add("zlk_trunk", a.zlk_trunk, b.zlk_trunk);
    add("zlk_trunk_r2", a.zlk_trunk_r2, b.zlk_trunk_r2);
    add("zlk_branch", a.zlk_branch, b.zlk_branch);
    add("zlk_branch_r2", a.zlk_branch_r2, b.zlk_branch_r2);
    add("schakeling_trunk", a.schakeling_trunk, b.schakeling_trunk);
    add("schakeling_trunk_r2", a.schakeling_trunk_r2, b.schakeling_trunk_r2);
    add("schakeling_branch", a.schakeling_branch, b.schakeling_branch);
    add("schakeling_branch_r2", a.schakeling_branch_r2, b.schakeling_branch_r2);
    return out;
}

// `bytes` with each line of `changes` (file line, 1-based, and its text without the line end)
// replaced by the text ended by CR as the file's lines are; a later change of the same line wins.
// The bytes are copied once around the changed lines: a damaged copy of a file of a million
// lines costs no list of them.
inline QByteArray with_lines(const QByteArray& bytes, std::vector<std::pair<int, QByteArray>> changes)
{
    std::stable_sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray out;
    out.reserve(bytes.size() + 64 * qsizetype(changes.size()));
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;  // where file line `line` starts
    qsizetype copied = 0;
    int line = 1;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto& [at, text] = changes[i];
        if (i + 1 < changes.size() && changes[i + 1].first == at)
            continue;  // the later change of the line wins
        if (at < 1) {
            ADD_FAILURE() << "no file line " << at;
            return bytes;
        }
        for (; line < at; ++line) {
            const void* const end = std::memchr(data + start, '\n', std::size_t(size - start));
            if (end == nullptr) {
                ADD_FAILURE() << "the file has no line " << at;
                return bytes;
            }
            start = static_cast<const char*>(end) - data + 1;
        }
        const void* const end = std::memchr(data + start, '\n', std::size_t(size - start));
        out.append(data + copied, start - copied).append(text).append('\r');
        copied = end == nullptr ? size : static_cast<const char*>(end) - data;
    }
    out.append(data + copied, size - copied);
    return out;
}

// The lines of `bytes` before file line `line` (1-based), each with its line end: the file cut there.
inline QByteArray cut_before(const QByteArray& bytes, int line)
{
    qsizetype start = 0;
    for (int n = 1; n < line; ++n) {
        const void* const end = std::memchr(bytes.constData() + start, '\n', std::size_t(bytes.size() - start));
        if (end == nullptr)
            return bytes + "\n";  // fewer lines: the whole file and a line end
        start = static_cast<const char*>(end) - bytes.constData() + 1;
    }
    return bytes.left(start);
}

// A damaged line of a file and what its refusal names: the text that takes the place of file line
// `line` ("cut": the file ends before the line), a part of the fault message and the field.
struct DamagedLine {
    const char* name;
    int line;
    QByteArray text;
    const char* message;
    const char* field;
};

class OlderProject : public ProjectOpenTest {
protected:
    // The four messages of Open before it reads a file older than 6.0.1: the current version's
    // try, the offer to convert, and the tries of 6.2.1 and 6.0.1, which tell the wrong version.
    static void answer_early_versions(test::ScriptedScope& user)
    {
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        user->answer_message(platform::ResultFirst, QStringLiteral("in stead of 621"));
        user->answer_message(platform::ResultFirst, QStringLiteral("in stead of 601"));
    }
    // `base` with the damage of `c`, written as "damaged.zlk".
    void write_damaged(const QByteArray& base, const DamagedLine& c)
    {
        if (c.text == "cut") {
            write_bytes(QStringLiteral("damaged"), cut_before(base, c.line));
            return;
        }
        write_bytes(QStringLiteral("damaged"), with_lines(base, {{c.line, c.text}}));
    }
    // Opens each damaged file of `cases` through Open in one New, the `before` messages before the
    // refusal answered by `answer_before`: each is refused with its line and field in its last
    // message, nothing is told after it, and the open project stays as it was.
    void expect_refused(const QByteArray& base, std::span<const DamagedLine> cases,
                        const std::function<void(test::ScriptedScope&)>& answer_before, std::size_t before)
    {
        for (const DamagedLine& c : cases) {
            ASSERT_GT(c.line, 1) << c.name;
            write_damaged(base, c);
            model::data_model().zlk_afgaand.lengte = 4321;
            {
                test::ScriptedScope user;
                answer_before(user);
                user->answer_message(platform::ResultFirst, QString::fromLatin1(c.message));
                EXPECT_FALSE(do_load(folder.path(), QStringLiteral("damaged"), 0)) << c.name;
                ASSERT_EQ(user->messages().size(), before + 1) << c.name << ": no notice after the refusal";
                const QString said = user->messages().back().line1;
                EXPECT_TRUE(said.contains(QStringLiteral("line %1").arg(c.line))) << c.name << ": " << said.toStdString();
                EXPECT_TRUE(said.contains(QString::fromLatin1(c.field))) << c.name << ": " << said.toStdString();
            }
            EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321) << c.name;
        }
    }
    // Opens the file "older" through Open with every message answered; true when it opened.
    bool open_older_answering_all()
    {
        CountingUser user;
        platform::UserInteraction* previous = platform::install_interaction(&user);
        const bool opened = do_load(folder.path(), QStringLiteral("older"), 0);
        platform::install_interaction(previous);
        return opened;
    }
    // Opens `iterations` mutants of `file` (drawn from `seed`) through Open, every message
    // answered; a refused one leaves the open project in place. The number refused.
    int open_mutants(const QByteArray& file, quint32 seed, int iterations)
    {
        CountingUser user;
        platform::UserInteraction* previous = platform::install_interaction(&user);
        QRandomGenerator random{seed};
        const LineIndex lines(file);
        int refused = 0;
        for (int i = 0; i < iterations; ++i) {
            write_bytes(QStringLiteral("mutant"), mutated(lines, random));
            const model::DataModel* open_project = &model::data_model();
            if (!do_load(folder.path(), QStringLiteral("mutant"), 0)) {
                ++refused;
                EXPECT_EQ(&model::data_model(), open_project) << "mutant " << i;
            }
        }
        platform::install_interaction(previous);
        return refused;
    }
    int open_mutants(const QList<QByteArray>& lines, quint32 seed, int iterations)
    {
        return open_mutants(lines.join('\n'), seed, iterations);
    }

    // Writes the current project in the layout of `version` as "<base>.zlk".
    QByteArray write_older(const QString& base, int version, const QString& build)
    {
        platform::TextWriter file;
        const QString path = folder.filePath(base + QStringLiteral(".zlk"));
        EXPECT_TRUE(file.open(path));
        file.write_line(QString::number(version));
        with_current_project(false, [&](ProjectSources& s) {
            s.values.versie_string = build;
            write_project(file, s, *older_project_layout(version));
        });
        EXPECT_TRUE(file.commit());
        return bytes_of(path);
    }
    // A parameter-set file of `lines` and the 100 reserve lines after them, as "old.pmt".
    void write_parameter_set_file(QList<QByteArray> lines)
    {
        for (int i = 0; i < 100; ++i)
            lines.append("0\r");
        QFile file(folder.filePath(QStringLiteral("old.pmt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n') + "\n");
    }
    void write_bytes(const QString& base, const QByteArray& bytes)
    {
        QFile file(folder.filePath(base + QStringLiteral(".zlk")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Opens "<base>.zlk" of an older version through Open, answering the version messages and,
    // for a file before 7.5.0, the notice on the renumbered laying methods (before 7.2.0 also the
    // notices of builds before 7.2.0-60 and -62, before 7.1.1 those of the 7.1.1 builds, before
    // 6.6.0 the type reset's).
    bool open_older(const QString& base, test::ScriptedScope& user, bool read_whole = true, int version = 760)
    {
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        if (version < 621)  // the try of 6.2.1 tells that the file is of another version
            user->answer_message(platform::ResultFirst, QStringLiteral("621"));
        if (version < 601)  // and so does the try of 6.0.1
            user->answer_message(platform::ResultFirst, QStringLiteral("in stead of 601"));
        if (read_whole) {
            user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr."));
            if (version < 660)  // the types of these files are reset to the defaults
                user->answer_message(platform::ResultFirst, QStringLiteral("Up to version 6.5.0"));
            if (version < 650)  // the list's options codes, the instantaneous setting and the Iz match
                for (const char* notice : {"'Optionen'", "since version 6.4.0-2", "prior to 6.4.0-20"})
                    user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
            if (version < 706)
                user->answer_message(platform::ResultFirst, QStringLiteral("3600 sec, better"));
            if (version <= 706)
                user->answer_message(platform::ResultFirst, QStringLiteral("10E4 sec"));
            if (version < 711)  // a 7.1.0 file has no build: every notice of the 7.1.1 builds
                for (const char* notice : {"IEC 60287-1", "711-41", "711-42", "711-45"})
                    user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
            if (version < 720) {
                user->answer_message(platform::ResultFirst, QStringLiteral("720-60"));
                user->answer_message(platform::ResultFirst, QStringLiteral("720-62"));
            }
            if (version < 750)
                user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
        }
        return do_load(folder.path(), base, 0);
    }
    // Writes `written` with the changes (file line, text) as "changed.zlk" into a fresh New.
    void write_changed(const QByteArray& written, std::initializer_list<std::pair<int, QByteArray>> changes)
    {
        write_bytes(QStringLiteral("changed"), with_lines(written, changes));
        ASSERT_TRUE(test::make_shipped_new_project());
    }
    void write_changed(const QList<QByteArray>& lines, std::initializer_list<std::pair<int, QByteArray>> changes)
    {
        write_changed(lines.join('\n'), changes);
    }
};

class OlderFile : public OlderProject, public ::testing::WithParamInterface<int> {
protected:
    int version() const { return GetParam(); }
    std::span<const ProjectSection> layout() const { return *older_project_layout(version()); }
    const BlockLayout& block() const { return *older_block_layout(version()); }
    // Builds that need no screen-code correction (7.5.0-70: flexibility codes and panel
    // temperatures only, without a notice).
    QString build() const
    {
        return version() == 760   ? QStringLiteral("7.6.0-45")
               : version() == 751 ? QStringLiteral("7.5.1-30")
               : version() == 750 ? QStringLiteral("7.5.0-70")
               : version() == 741 ? QStringLiteral("7.4.1-12")
               : version() == 740 ? QStringLiteral("7.4.0-20")
               : version() == 730 ? QStringLiteral("7.3.0-20")
               : version() == 721 ? QStringLiteral("7.2.1-20")
               : version() == 720 ? QStringLiteral("7.2.0-70")
               : version() == 711 ? QStringLiteral("7.1.1-64")
                                  : QString();  // 7.1.0 files hold no build
    }
};

}  // namespace velmo::files
