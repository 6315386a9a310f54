// The project file as written after a real New: its sections and line forms, every stored
// field on the line the layout gives it, and a failed write that keeps the previous file.
#include "files/line_checksum.h"
#include "files/project_layout.h"
#include "files/project_values.h"
#include "files/project_writer.h"
#include "project_fixture.h"
#include "platform/code_page.h"
#include "platform/text_writer.h"
#include "platform/write_hold.h"
#include "support/file_size_limit.h"
#include "support/kept_new_project.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/delay.h"
#include "services/file_helpers.h"
#include "services/settings_access.h"
#include "services/startup_state.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <limits>
#include <utility>

namespace velmo::files {

namespace {

// What the layout puts on each line of the file: the line's form and its field's element.
class LineMap final : public ProjectVisitor {
public:
    struct Entry {
        LineForm form;
        model::FieldType type;
        void* element;
        QString path;
        // The element's value when its line was visited (a trunk that was never written is
        // visited in a record that lives no longer than its line).
        double real = 0;
        QByteArray text{};
    };
    void section(const ProjectSection& s) override { starts.insert(QString::fromLatin1(s.name), int(lines.size())); }
    void line(const BoundLine& line, void* element) override
    {
        Entry e{line.form, line.type, element, line.path};
        // A line whose text its layout writes itself, as the writer takes it.
        if (element != nullptr && line.source != nullptr && line.source->steps.text_of != nullptr) {
            e.text = line.source->steps.text_of(element).toLatin1();
        } else if (element != nullptr) {
            switch (line.form) {
            case LineForm::Integer:
                e.text = QByteArray::number(line.type == model::FieldType::Byte ? *static_cast<std::uint8_t*>(element)
                                                                                : *static_cast<std::int32_t*>(element));
                break;
            case LineForm::Real: e.real = *static_cast<double*>(element); break;
            case LineForm::Boolean: e.text = *static_cast<bool*>(element) ? "TRUE" : "FALSE"; break;
            case LineForm::Text: e.text = static_cast<QString*>(element)->toLatin1(); break;
            default: break;
            }
        }
        lines.push_back(std::move(e));
    }
    void text(QString& value) override
    {
        lines.push_back({LineForm::Text, model::FieldType::Text, &value, QStringLiteral("text"), 0, value.toLatin1()});
    }
    void list_cell(QString&) override { lines.push_back({LineForm::Fixed, {}, nullptr, QStringLiteral("cell")}); }
    void column_width(int&) override { lines.push_back({LineForm::Real, {}, nullptr, QStringLiteral("width")}); }
    void sheet_text(model::SpecSheets&, int, int) override
    {
        lines.push_back({LineForm::Fixed, {}, nullptr, QStringLiteral("sheet")});
    }
    void fixed(const QString&) override { lines.push_back({LineForm::Fixed, {}, nullptr, QStringLiteral("fixed")}); }
    void note_pad(services::NotePad& pad) override
    {
        for (qsizetype i = 0; i < pad.regels().size(); ++i)
            lines.push_back({LineForm::Fixed, {}, nullptr, QStringLiteral("note")});
    }
    std::vector<Entry> lines;
    QHash<QString, int> starts;
};

LineMap map_lines(bool background = false)
{
    LineMap map;
    map.lines.reserve(700000);  // a project file's lines, so that they are not moved as they come
    with_current_project(background, [&](ProjectSources& s) { walk_project_file(s, map); });
    return map;
}

// The file's lines; false when a line break is not CR LF.
bool split_crlf(const QByteArray& bytes, QList<QByteArray>& lines)
{
    if (!bytes.endsWith("\r\n"))
        return false;
    lines = bytes.left(bytes.size() - 2).split('\n');
    for (QByteArray& line : lines) {
        if (!line.endsWith('\r') && &line != &lines.back())
            return false;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r'))
            return false;
    }
    return true;
}

// The project written after a New: each test starts from the kept New put back.
class ProjectWriter : public ProjectFileTest {
protected:
    bool start_project() override { return test::fresh_shipped_new_project(); }
};

const QRegularExpression real_form(QStringLiteral("^[ -]\\d\\.\\d{14}E[+-]\\d{4}$"));


}  // namespace

TEST_F(ProjectWriter, NewProjectHasEverySectionAtItsLengthInWindows1252WithCrLf)
{
    model::DataModel& m = model::data_model();
    m.schakeling_afgaand.fuse_in_serie = true;
    m.schakeling_voorbev.fuse_in_serie = false;
    m.printinfo.omschrijving = QStringLiteral("Pump house € 3 – ä");
    for (int p = 1; p <= model::max_paramset; ++p)
        m.tabel_paramsets_omschr[p].clear();
    m.tabel_paramsets_omschr[2] = QStringLiteral(" ");  // a blank is a description
    for (int t = 0; t <= model::max_stamvelmo; ++t)
        m.trunk[t].sub_kw[1] = 0;
    m.trunk[4].sub_kw[1] = 0.0001;  // not in use
    m.trunk[5].sub_kw[1] = 0.00011;
    m.trunk[5].aantal_aftakkingen = 1;
    const auto block_of = [](const model::lijst5& device) { return device.fuse_in_serie ? 873 : 778; };
    const int trunk_blocks = block_of(m.schakeling_trunk[5]) + block_of(m.schakeling_branch[5]);

    test::ScriptedScope user;
    ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    EXPECT_TRUE(user->messages().empty());
    EXPECT_FALSE(QFile::exists(name + QStringLiteral(".bak"))) << "no previous file, no copy";

    QList<QByteArray> lines;
    const QByteArray bytes = bytes_of(name + QStringLiteral(".zlk"));
    ASSERT_TRUE(split_crlf(bytes, lines)) << "every line ends in CR LF";
    EXPECT_GT(lines.size(), 600000);
    EXPECT_EQ(lines[0], "761");
    EXPECT_EQ(lines[6], QByteArray("Pump house \x80 3 \x96 \xE4")) << "Windows-1252";

    const LineMap map = map_lines();
    ASSERT_EQ(qsizetype(map.lines.size()), lines.size());
    const auto length = [&](const char* section) {
        const QString key = QString::fromLatin1(section);
        int next = int(map.lines.size());
        for (int start : map.starts)
            if (start > map.starts.value(key) && start < next)
                next = start;
        return next - map.starts.value(key);
    };
    const struct {
        const char* section;
        int lines;
    } expected[] = {
        {"header", 14},
        {"single outgoing zuded", 873},  // with its series device
        {"upstream protection", 778},
        {"trunk zuded blocks", 2001 + trunk_blocks},
        {"parameter sets", 2000 + block_of(m.schakeling_paramset[2])},
        {"transformer module", 55},
        {"trunk cables", 2 * 2000 + 16 * (1 + 2)},
        {"tool inputs", 47},
        {"list cells", 56000},
        {"list column widths", 28},
        {"list and calculation settings", 17},
        {"parameter-set descriptions", 2000},
        {"instrument specifications", 120000},
        {"control specifications", 240000},
        {"switchboard specifications", 160000},
        {"window settings and tool inputs", 286},
        {"user protection devices", 400},
        {"user zuded constructions", 2000},
        {"SIL, solar area, load variations, arc flash, calculator", 134},
        {"reserve area", 1000 + 1},
        {"note pads", 4},
        {"DC trunks", 1 + 2001},
        {"note pad checksum", 1},
        {"end of note pads", 1},
    };
    for (const auto& e : expected)
        EXPECT_EQ(length(e.section), e.lines) << e.section;
    for (const char* place : {"converter supply side", "converter motor side", "medium-voltage supply", "transformer",
                              "list supply zuded", "PV array 1", "PV array 2"})
        EXPECT_TRUE(length(place) == 873 || length(place) == 778) << place;
    const int generators = length("generators");
    EXPECT_TRUE(generators >= 6 * 778 && generators <= 6 * 873 && (generators - 6 * 778) % 95 == 0) << generators;

    int reals = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (map.lines[size_t(i)].form != LineForm::Real)
            continue;
        ++reals;
        EXPECT_TRUE(real_form.match(QString::fromLatin1(lines[i])).hasMatch())
            << "line " << i + 1 << " (" << map.lines[size_t(i)].path.toStdString() << "): " << lines[i].toStdString();
    }
    EXPECT_GT(reals, 5000);

    // The block of the single zuded: its markers, the constant lines and the end marker.
    const int block = map.starts.value(QStringLiteral("single outgoing zuded"));
    EXPECT_EQ(lines[block], "------------- energy parameters -------------");
    EXPECT_EQ(lines[block + 96], "------------- zuded route 1 -------------");
    EXPECT_EQ(lines[block + 188], "0");
    EXPECT_EQ(lines[block + 439], "------------- zuded route 2 -------------");
    EXPECT_EQ(lines[block + 623], "------------- circuitry -------------");
    EXPECT_EQ(lines[block + 776], "------------- circuitry in series -------------");
    EXPECT_EQ(lines[block + 872], "end_of_do_load_basis_zlk_circuit_");
    const int upstream = map.starts.value(QStringLiteral("upstream protection"));
    EXPECT_EQ(lines[upstream + 776], "------------- circuitry in series -------------");
    EXPECT_EQ(lines[upstream + 777], "end_of_do_load_basis_zlk_circuit_");

    // The reserve area: 61 fields, the checksum of every byte before it, trunk 0's two fields
    // that its trunk lines do not hold, the station's choice of running on fewer transformers
    // (a New's "1": it may), the path a list row in the single zuded was handed with and whether
    // its Calculate checks the list's size (a New holds none), the list's nameplate column, the
    // handed row's supply kind, the handed row's motors and those the list found at its origin (a
    // New has none), the other lines "0", then the end of the data.
    const int reserve = map.starts.value(QStringLiteral("reserve area"));
    EXPECT_EQ(map.lines[size_t(reserve + 64)].path, QStringLiteral("rail.bedrijf_met_minder_trafos"));
    EXPECT_EQ(lines[reserve + 64], "1");
    EXPECT_EQ(map.lines[size_t(reserve + 65)].path, QStringLiteral("afgaand_lijstbron.r_max"));
    EXPECT_EQ(map.lines[size_t(reserve + 77)].path, QStringLiteral("afgaand_maat_van_de_lijst"));
    EXPECT_EQ(lines[reserve + 77], "FALSE");
    // The single zuded's kind where it holds a list row handed over; "0" for any other.
    EXPECT_EQ(map.lines[size_t(reserve + 80)].path, QStringLiteral("basis_geg_afgaand.keuze_kortsluitvermogen_voeding"));
    for (int i = 78; i < 81; ++i)
        ASSERT_EQ(lines[reserve + i], "0") << "reserve line " << i + 1;
    EXPECT_EQ(map.lines[size_t(reserve + 81)].path, QStringLiteral("afgaand_lijstbron.motoren_in_paar"));
    EXPECT_EQ(lines[reserve + 81], "FALSE");
    EXPECT_EQ(map.lines[size_t(reserve + 86)].path, QStringLiteral("lijst_motoren_u"));
    EXPECT_EQ(map.lines[size_t(reserve + 89)].path, QStringLiteral("lijst_motoren_s_rm"));
    for (int i = 82; i < 90; ++i)
        EXPECT_EQ(map.lines[size_t(reserve + i)].form, LineForm::Real) << "reserve line " << i + 1;
    for (int i = 90; i < 1000; ++i)
        ASSERT_EQ(lines[reserve + i], "0") << "reserve line " << i + 1;
    EXPECT_EQ(map.lines[size_t(reserve + 62)].path, QStringLiteral("trunk[0-0].subsallestegelijkin #1"));
    EXPECT_EQ(lines[reserve + 62], "FALSE");
    EXPECT_EQ(map.lines[size_t(reserve + 63)].path, QStringLiteral("trunk[0-0].main_lengte[56] #1"));
    EXPECT_EQ(map.lines[size_t(reserve + 63)].form, LineForm::Real);
    EXPECT_NE(map.lines[size_t(reserve + 60)].form, LineForm::Zero) << "the 61st field";
    ASSERT_EQ(map.lines[size_t(reserve + 61)].form, LineForm::Checksum);
    qsizetype summed = 0;
    for (int i = 0; i < reserve + 61; ++i)
        summed += lines[i].size() + 2;
    LineChecksum sum;
    sum.add(platform::decode_1252(bytes.left(summed)));
    EXPECT_EQ(QString::fromLatin1(lines[reserve + 61]), sum.line());
    EXPECT_EQ(lines[reserve + 1000], "end_of_all_data");
    // After the note pads the DC trunks: their marker and one line for each of the 2001 without
    // branches; then the checksum of every line after the first one; the end line is the file's last.
    const qsizetype dc = lines.size() - 3 - 2001;
    EXPECT_EQ(map.starts.value(QStringLiteral("DC trunks")), dc);
    EXPECT_EQ(lines.mid(dc - 4, 5),
              (QList<QByteArray>{"MEMO1", "-#-#-#-#-#-#-#-#-#-", "MEMO2", "-#-#-#-#-#-#-#-#-#-", "DC trunks"}));
    EXPECT_EQ(lines.mid(dc + 1, 2001), QList<QByteArray>(2001, "0"));
    ASSERT_EQ(map.lines[size_t(dc + 2002)].form, LineForm::Checksum);
    const qsizetype after_sum = summed + lines[reserve + 61].size() + 2;
    qsizetype up_to_second = 0;
    for (qsizetype i = 0; i < dc + 2002; ++i)
        up_to_second += lines[i].size() + 2;
    LineChecksum rest;
    rest.add(platform::decode_1252(bytes.mid(after_sum, up_to_second - after_sum)));
    EXPECT_EQ(QString::fromLatin1(lines[dc + 2002]), rest.line());
    EXPECT_EQ(lines.last(), "end_of_all_memos");
    EXPECT_EQ(lines[map.starts.value(QStringLiteral("transformer module")) + 5], "0.0");

    // The background backup: the same data without the note pads, and no copy of its own.
    services::notitieblok1().set_regels({QStringLiteral("a note")});
    ASSERT_TRUE(save(name, QStringLiteral(".bk"), true));
    QList<QByteArray> backup;
    ASSERT_TRUE(split_crlf(bytes_of(name + QStringLiteral(".bk")), backup));
    EXPECT_EQ(backup.mid(0, dc - 4), lines.mid(0, dc - 4));
    EXPECT_EQ(backup.mid(dc - 4, 2002), lines.mid(dc, 2002)) << "the DC trunks follow the end of data";
    EXPECT_NE(backup[backup.size() - 2], lines[lines.size() - 2]) << "the sum of the backup's own lines";
    EXPECT_EQ(backup.last(), "end_of_all_memos");
    EXPECT_FALSE(QFile::exists(name + QStringLiteral(".bak")));
    EXPECT_EQ(lines[map.starts.value(QStringLiteral("window settings and tool inputs")) + 21], "1");
}


namespace {

// Gives every stored field that the walk reaches a value of its own: integers and reals count
// up, texts are numbered, booleans alternate (a device always gets its series device). Trunk
// 7 is in use with three branches, trunk 9 with all 55; parameter set 3 alone has a
// description. Each element is set once, at its first line.
class DistinctValues final : public ProjectVisitor {
public:
    explicit DistinctValues(model::DataModel& m) : m(m) {}

    void section(const ProjectSection& s) override { section_name = QString::fromLatin1(s.name); }
    void line(const BoundLine& line, void* element) override
    {
        if (element == nullptr || line.scope == Scope::Values || set.contains(element))
            return;
        set.insert(element);
        if (line.path == u"sub_kw[1]") {
            const bool seven = element == &m.trunk[7].sub_kw[1], nine = element == &m.trunk[9].sub_kw[1];
            *static_cast<double*>(element) = seven ? 7.25 : nine ? 9.25 : 0;
            return;
        }
        if (line.path == u"aantal_aftakkingen") {
            *static_cast<std::int32_t*>(element) = element == &m.trunk[9].aantal_aftakkingen ? 55 : 3;
            return;
        }
        ++next;
        switch (line.form) {
        case LineForm::Integer:
            if (line.type == model::FieldType::Byte)
                *static_cast<std::uint8_t*>(element) = std::uint8_t(next % 250);
            else
                *static_cast<std::int32_t*>(element) = next;
            break;
        case LineForm::Real: *static_cast<double*>(element) = next + 0.375; break;
        case LineForm::Boolean:
            *static_cast<bool*>(element) = line.path.endsWith(u"fuse_in_serie") || next % 2 == 0;
            break;
        case LineForm::Text: *static_cast<QString*>(element) = QStringLiteral("v%1").arg(next); break;
        default: break;
        }
    }
    void text(QString& value) override
    {
        if (section_name == u"parameter sets")
            value = &value == &m.tabel_paramsets_omschr[3] ? QStringLiteral("set three") : QString();
    }
    void list_cell(QString&) override {}
    void column_width(int&) override {}
    void sheet_text(model::SpecSheets&, int, int) override {}
    void fixed(const QString&) override {}
    void note_pad(services::NotePad&) override {}

private:
    model::DataModel& m;
    QString section_name;
    QSet<void*> set;
    int next = 1000;
};

// The line a field's value gives, as this test reads the line forms.

}  // namespace

TEST_F(ProjectWriter, EveryStoredFieldIsOnTheLineTheLayoutGivesIt)
{
    model::DataModel& m = model::data_model();
    with_current_project(false, [&](ProjectSources& s) {
        DistinctValues values(m);
        walk_project_file(s, values);
    });
    // Texts that would break the file, cells with characters the file does not keep, notes.
    m.zlk_afgaand.dubbele_legwijze_omschr = QStringLiteral("two\r\nlines\nand\rmore");
    model::list_table().cells[1999][1] = QStringLiteral("Pump 3×2,5 mm²");
    model::list_table().cells[5][0] = QStringLiteral("Motor\tM1");
    services::notitieblok1().set_regels({QStringLiteral("first note"), QStringLiteral("-#-#-#-#-#-#-#-#-#-")});
    m.zlk_voorbev.lengte = std::numeric_limits<double>::quiet_NaN();
    m.basis_geg_trafo.kW = std::numeric_limits<double>::infinity();
    m.schakeling_trafo.stepup.overzet = -std::numeric_limits<double>::infinity();  // a ratio: 1 by default
    // Values the file gathers from the type tables, the program state and the screen.
    model::veiligheidtypen()[1].arceren = 77;
    model::veiligheidtypen_user().user_punt_tijd[1][2][10] = 12.5;
    model::velmotypen()[1].warmtegeleidingscoefficient = 0.4375;
    model::velmotypen()[2].tan_d = 0.0625;
    model::program_state().weerstandcorrigerenvooriec60228 = true;
    services::schermfaktor = 1.25;  // 120 pixels per inch
    model::list_table().column_width[3] = 100;

    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("upstream protection"));
    user->answer_message(1, QStringLiteral("list cells: row 5, column 1; list cells: row 1999, column 2"));
    ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("transformer: kW"))) << "one report names both";

    QList<QByteArray> lines;
    ASSERT_TRUE(split_crlf(bytes_of(name + QStringLiteral(".zlk")), lines));
    // Compared within the walk: the gathered values live as long as it.
    LineMap map;
    int checked = 0;
    with_current_project(false, [&](ProjectSources& sources) {
    walk_project_file(sources, map);
    ASSERT_EQ(qsizetype(map.lines.size()), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LineMap::Entry& e = map.lines[size_t(i)];
        if (e.element == nullptr)
            continue;
        ++checked;
        if (e.form == LineForm::Real) {
            const double value = e.real;
            const double written = std::strtod(lines[i].constData(), nullptr);
            ASSERT_TRUE(real_form.match(QString::fromLatin1(lines[i])).hasMatch()) << lines[i].toStdString();
            if (std::isfinite(value)) {
                ASSERT_DOUBLE_EQ(written, value) << "line " << i + 1 << ": " << e.path.toStdString();
            } else {
                ASSERT_EQ(written, e.element == &m.schakeling_trafo.stepup.overzet ? 1.0 : 0.0) << e.path.toStdString();
            }
        } else if (e.path == u"dubbele_legwijze_omschr" && e.element == &m.zlk_afgaand.dubbele_legwijze_omschr) {
            EXPECT_EQ(lines[i], "two lines and more");
        } else {
            ASSERT_EQ(lines[i], e.text) << "line " << i + 1 << ": " << e.path.toStdString();
        }
    }
    });
    map.lines.clear();
    EXPECT_GT(checked, 20000);

    // Positions the file has always had (line numbers from 1 within the block or section).
    const model::lijst1& b = m.basis_geg_afgaand;
    const model::lijst2& z = m.zlk_afgaand;
    const model::lijst2& z2 = m.zlk_afgaand_r2;
    const model::lijst5& d = m.schakeling_afgaand;
    const model::lijst5& d2 = m.schakeling_afgaand_r2;
    const auto wizard = [](const model::lijst2& r) { return r.wizard_naast_elkaar; };
    const int block = map.starts.value(QStringLiteral("single outgoing zuded"));
    const struct {
        const char* section;
        int line;
        QByteArray text;
    } texts[] = {
        {"single outgoing zuded", 2, b.tag_nr.toLatin1()},
        {"single outgoing zuded", 6, QByteArray::number(b.Unet)},
        {"single outgoing zuded", 28, QByteArray::number(b.rpm)},
        {"single outgoing zuded", 43, QByteArray::number(b.keuze_kortsluitvermogen_voeding)},
        {"single outgoing zuded", 54, QByteArray::number(b.zonnepaneelomv.strangen_aantal)},
        {"single outgoing zuded", 56, QByteArray::number(b.asymmetrie)},
        {"single outgoing zuded", 98, QByteArray::number(z.velmotype_serienr)},
        {"single outgoing zuded", 99, z.DoPnr.toLatin1()},
        {"single outgoing zuded", 131, QByteArray::number(z.grond_intermittend_array[0])},
        {"single outgoing zuded", 154, QByteArray::number(z.grond_intermittend_array[23])},
        {"single outgoing zuded", 216, z.brandklassen.ingestelde_klasse.toLatin1()},
        {"single outgoing zuded", 222, QByteArray::number(z.LCA_CO2.transportafstand)},
        {"single outgoing zuded", 245, QByteArray::number(wizard(z).belasting[1])},
        {"single outgoing zuded", 358, QByteArray::number(wizard(z).dikte[23])},
        {"single outgoing zuded", 363, QByteArray::number(wizard(z).berekend_aantal)},
        {"single outgoing zuded", 369, z.aanvraagformulier.chemischestoffen.toLatin1()},
        {"single outgoing zuded", 379, z.aanvraagformulier.kleur3fasen[services::taal].toLatin1()},
        {"single outgoing zuded", 398, QByteArray::number(z.overdimensionering)},
        {"single outgoing zuded", 455, QByteArray::number(z2.eris_altijdwind)},
        {"single outgoing zuded", 462, QByteArray::number(wizard(z2).aantal_keuzen)},
        {"single outgoing zuded", 464, QByteArray::number(wizard(z2).belasting[1])},
        {"single outgoing zuded", 582, QByteArray::number(wizard(z2).berekend_aantal)},
        {"single outgoing zuded", 625, QByteArray::number(d.circuit)},
        {"single outgoing zuded", 646, d.note1.toLatin1()},
        {"single outgoing zuded", 655, QByteArray::number(d.filiatie)},
        {"single outgoing zuded", 693, QByteArray::number(d.UPS.soort)},
        {"single outgoing zuded", 704, QByteArray::number(d.extravelmo[1].lengte)},
        {"single outgoing zuded", 736, d.extravelmo[3].naam.toLatin1()},
        {"single outgoing zuded", 778, QByteArray::number(d2.circuit)},
        {"single outgoing zuded", 807, QByteArray::number(d2.selektiviteit)},
        {"single outgoing zuded", 809, QByteArray::number(d2.limiterend)},
        {"single outgoing zuded", 873, "end_of_do_load_basis_zlk_circuit_"},
        {"transformer module", 52, QByteArray::number(m.rail.gemiddeld_rendement_motoren)},
        {"tool inputs", 46, QByteArray::number(model::project_globals().laatste_form_dat_aktief_was)},
        {"window settings and tool inputs", 21, QByteArray::number(model::definition_globals().velmo_parallel_max)},
        {"window settings and tool inputs", 83, QByteArray::number(m.transformatorkoeling.kVA_benodigd)},
        {"window settings and tool inputs", 93, QByteArray::number(m.PVarray.Umpp)},
        {"SIL, solar area, load variations, arc flash, calculator", 75, QByteArray::number(m.vlamboog[1].Werkafstand)},
        {"SIL, solar area, load variations, arc flash, calculator", 78,
         model::calculator_state().E_rekenmachine11.toLatin1()},
        {"SIL, solar area, load variations, arc flash, calculator", 132,
         QByteArray::number(model::calculator_state().RG_grad_rad)},
        {"reserve area", 37, QByteArray::number(model::definition_globals().prijskorting)},
        {"reserve area", 46, QByteArray::number(m.rail.gemiddeld_rendement_motoren_default)},
        {"reserve area", 31, "TRUE"},
        {"user protection devices", 50, "77"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(lines[map.starts.value(QString::fromLatin1(t.section)) + t.line - 1], t.text)
            << t.section << " line " << t.line;
    const struct {
        const char* section;
        int line;
        double value;
    } reals[] = {
        {"single outgoing zuded", 4, b.RX},
        {"single outgoing zuded", 12, b.nom_stroom},
        {"single outgoing zuded", 36, b.generatorXd},
        {"single outgoing zuded", 49, b.aanloop_sp_daling_in_MCC},
        {"single outgoing zuded", 192, z.millikencompensatie_Ks},
        {"single outgoing zuded", 400, z.eris_altijdwind_faktor},
        {"single outgoing zuded", 404, z.eris_laagstof_faktor},
        {"single outgoing zuded", 441, z2.lengte},
        {"single outgoing zuded", 588, z2.eris_laagstof_faktor},
        {"single outgoing zuded", 626, d.zekering},
        {"single outgoing zuded", 638, d.dt_t4},
        {"single outgoing zuded", 641, d.dt_t1},
        {"single outgoing zuded", 673, d.tijd_selectiviteitstroomdoorlaat_zekering},
        {"single outgoing zuded", 679, d.afwijkende_max_kortsluittijd_doorgebruikeringesteld},
        {"single outgoing zuded", 681, d.stepup.kVA},
        {"single outgoing zuded", 712, d.extravelmo[1].adertemp},
        {"single outgoing zuded", 737, d.softst.ss_aanloopstroom},
        {"single outgoing zuded", 821, d2.tijd_thermisch_vanaf},
        {"transformer module", 5, m.rail.MVA_external},
        {"transformer module", 55, m.rail.raillengte_ivmkrachtberekening},
        {"tool inputs", 45, model::project_globals().r_MS_trafo_generator_MCC_max},
        {"window settings and tool inputs", 12, model::definition_globals().kwh_tarief},
        {"window settings and tool inputs", 38, m.kastvent.diepte},
        {"window settings and tool inputs", 286, m.PVarray.max_spanningsverlies_stamvelmo},
        {"reserve area", 33, model::definition_globals().prijs_kg_cu},
        {"reserve area", 24, 0.0625},
        {"user protection devices", 46, 12.5},
        {"user zuded constructions", 249, 0.4375},
        {"list column widths", 4, 80},  // 100 pixels at 120 pixels per inch
    };
    for (const auto& r : reals)
        EXPECT_EQ(std::strtod(lines[map.starts.value(QString::fromLatin1(r.section)) + r.line - 1].constData(), nullptr),
                  r.value)
            << r.section << " line " << r.line;

    services::schermfaktor = 1;
    model::program_state().weerstandcorrigerenvooriec60228 = false;

    // The block alone, as a parameter-set file holds it, is the same 873 lines.
    const QString block_file = folder.filePath(QStringLiteral("block.pmt"));
    {
        platform::TextWriter file;
        ASSERT_TRUE(file.open(block_file));
        do_save_basis_geg_zlk_schakeling(1, 0, file, m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2,
                                         m.schakeling_afgaand, m.schakeling_afgaand_r2);
        ASSERT_TRUE(file.commit());
    }
    QList<QByteArray> block_lines;
    ASSERT_TRUE(split_crlf(bytes_of(block_file), block_lines));
    EXPECT_EQ(block_lines, lines.mid(block, 873));

    // Trunks 7 and 9 in use: their blocks, and 16 × (branches + 2) lines in the trunk section,
    // the restart flag of point 56 of the full trunk written without reading past its array.
    EXPECT_EQ(map.starts.value(QStringLiteral("parameter sets")) - map.starts.value(QStringLiteral("trunk zuded blocks")),
              2001 + 4 * 873);
    EXPECT_EQ(map.starts.value(QStringLiteral("tool inputs")) - map.starts.value(QStringLiteral("trunk cables")),
              2 * 1999 + 16 * (3 + 2) + 16 * (55 + 2));
    EXPECT_EQ(map.starts.value(QStringLiteral("transformer module")) - map.starts.value(QStringLiteral("parameter sets")),
              2000 + 873 + 3 * 873 + 0) << "set 3 has its block; supply and the PV arrays follow";

    const int cells = map.starts.value(QStringLiteral("list cells"));
    EXPECT_EQ(lines[cells + (1999 - 1) * 28 + 1], "Pump 3_2,5 mm_") << "the user's cell, cleaned";
    EXPECT_EQ(model::list_table().cells[1999][1], QStringLiteral("Pump 3×2,5 mm²")) << "the table keeps it";
    EXPECT_EQ(lines[cells + 4 * 28], "Motor_M1");
    const int dc = map.starts.value(QStringLiteral("DC trunks"));
    EXPECT_EQ(lines.mid(dc - 5, 6),
              (QList<QByteArray>{"first note", "-#-#-#-#-#-#-#-#-#- ", "-#-#-#-#-#-#-#-#-#-", "MEMO2",
                                 "-#-#-#-#-#-#-#-#-#-", "DC trunks"}));
    EXPECT_EQ(lines.last(), "end_of_all_memos");
}


// The fixtures' kept New: after a test changed every stored field, the type tables, the list
// and the program's values, putting the kept New back gives the project a real New gives, file
// for file, and the settings that New seeded.
TEST_F(ProjectWriter, TheKeptNewPutBackIsTheProjectOfARealNew)
{
    model::install_data_model(model::make_data_model());
    model::project_globals().company.clear();
    ASSERT_TRUE(test::make_shipped_new_project());
    const QString real_name = folder.filePath(QStringLiteral("real"));
    {
        test::ScriptedScope user;
        ASSERT_TRUE(save(real_name, QStringLiteral(".zlk"), false));
    }
    const QByteArray real = bytes_of(real_name + QStringLiteral(".zlk"));
    const QString general = services::keyname_registry_tbv_generalsettings;
    const QString seeded_price = services::read_from_registry(general, QStringLiteral("prijs_kg_cu"));
    ASSERT_FALSE(seeded_price.isEmpty());

    ASSERT_TRUE(test::fresh_shipped_new_project());  // kept here unless an earlier test kept it
    model::DataModel& m = model::data_model();
    with_current_project(false, [&](ProjectSources& s) {
        DistinctValues values(m);
        walk_project_file(s, values);
    });
    model::list_table().cells[7][2] = QStringLiteral("changed");
    model::velmotypen()[1].warmtegeleidingscoefficient = 0.4375;
    model::veiligheidtypen()[1].arceren = 77;
    model::veiligheidtypen_user().user_punt_tijd[1][2][10] = 12.5;
    model::program_state().weerstandcorrigerenvooriec60228 = false;
    model::program_state().prijs_kg_cu = 1234;
    model::project_globals().company = QStringLiteral("someone else");
    model::velmotypen_aantal = 3;
    services::land = 2;
    services::projekt_filenaam = QStringLiteral("another");

    const int put_back_before = test::kept_new_detail::times_put_back();
    ASSERT_TRUE(test::fresh_shipped_new_project());
    ASSERT_EQ(test::kept_new_detail::times_put_back(), put_back_before + 1) << "put back, not made again";
    EXPECT_NE(&model::data_model(), &m) << "a model of its own, as after a New";
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("noname"));
    EXPECT_EQ(services::read_from_registry(general, QStringLiteral("prijs_kg_cu")), seeded_price);
    const QString put_back_name = folder.filePath(QStringLiteral("put_back"));
    {
        test::ScriptedScope user;
        ASSERT_TRUE(save(put_back_name, QStringLiteral(".zlk"), false));
    }
    EXPECT_TRUE(bytes_of(put_back_name + QStringLiteral(".zlk")) == real);

    // Settings of the test's own are what a New starts from: it gets a real New that takes them.
    services::write_to_registry(general, QStringLiteral("prijs_kg_cu"), QStringLiteral("99"));
    services::write_to_registry(general, QStringLiteral("country"), QStringLiteral("2"));
    ASSERT_TRUE(test::fresh_shipped_new_project());
    EXPECT_EQ(services::land, 2);
    EXPECT_EQ(model::definition_globals().prijs_kg_cu, 99);
}

// A New writes the file it wrote when every row of the model was held in full (the fixture is
// that file, compressed): rows never written are stored with the values a New gives them.
TEST_F(ProjectWriter, NewProjectIsWrittenByteForByteAsTheFixture)
{
    // A New keeps the organisation and some records of the project before it: the New here
    // follows a model at its program-start values, as the first New after start does.
    model::install_data_model(model::make_data_model());
    model::project_globals().company.clear();
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    const QByteArray written = bytes_of(name + QStringLiteral(".zlk"));
    // After a deliberate change of the shipped New, the fixture is written again from it.
    if (qEnvironmentVariableIsSet("VELMO_WRITE_SHIPPED_DATA")) {
        QFile fixture(QStringLiteral(VELMO_TEST_DATA_DIR "/new_project.zlk.qz"));
        ASSERT_TRUE(fixture.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fixture.write(qCompress(written, 9));
    }
    const QByteArray expected = qUncompress(bytes_of(QStringLiteral(VELMO_TEST_DATA_DIR "/new_project.zlk.qz")));
    ASSERT_FALSE(expected.isEmpty()) << "the fixture is missing";
    const QList<QByteArray> got = written.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    QStringList differing;
    for (qsizetype i = 0; i < std::min(got.size(), want.size()) && differing.size() < 5; ++i)
        if (got[i] != want[i])
            differing << QStringLiteral("line %1: \"%2\" instead of \"%3\"")
                             .arg(i + 1)
                             .arg(QString::fromLatin1(got[i].trimmed()), QString::fromLatin1(want[i].trimmed()));
    EXPECT_TRUE(differing.isEmpty()) << differing.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(written == expected);
}

namespace {

using FullDisk = test::FileSizeLimit;

}  // namespace

TEST_F(ProjectWriter, AFailedWriteKeepsThePreviousFileAndSaysSo)
{
    model::DataModel& m = model::data_model();
    m.printinfo.projektnaam = QStringLiteral("first");
    {
        test::ScriptedScope user;
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    const QByteArray first = bytes_of(name + QStringLiteral(".zlk"));
    ASSERT_FALSE(first.isEmpty());

    // Saved again: the previous file becomes the .bak copy, with a tip the user turns off.
    m.printinfo.projektnaam = QStringLiteral("second");
    {
        test::ScriptedScope user;
        user->answer_message(7, QStringLiteral(".bak"));
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    EXPECT_EQ(bytes_of(name + QStringLiteral(".bak")), first);
    const QByteArray second = bytes_of(name + QStringLiteral(".zlk"));
    EXPECT_NE(second, first);

    // A disk that fills up half way: the copy and the file fail, each says so, and the
    // project file is the one saved before; the project stays marked as changed.
    m.printinfo.projektnaam = QStringLiteral("third");
    services::geedit = true;
    {
        test::ScriptedScope user;
        user->answer_message(1);  // the .bak copy could not be made
        user->answer_message(1, name);  // the file could not be written
        const FullDisk full(1 << 20);
        EXPECT_FALSE(save(name, QStringLiteral(".zlk"), false));
    }
    EXPECT_EQ(bytes_of(name + QStringLiteral(".zlk")), second);
    EXPECT_TRUE(services::geedit);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";

    // A folder that does not exist: the file error, false, and the busy flag released.
    {
        test::ScriptedScope user;
        user->answer_message(1);
        EXPECT_FALSE(save(folder.filePath(QStringLiteral("missing/project")), QStringLiteral(".zlk"), false));
    }
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
}

// A Save that was killed leaves its temporary file beside the project; the next Save of that
// project removes it, but not a temporary file that is still being written (a Save of another
// program holds it), nor files of other names.
TEST_F(ProjectWriter, ASaveRemovesTheTemporaryFileAnInterruptedSaveLeft)
{
    const QString base = QFileInfo(name).fileName();
    const auto make = [&](const QString& file, int age_seconds) {
        QFile f(folder.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        ASSERT_TRUE(f.flush());  // a write after the time would set it again
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-age_seconds), QFileDevice::FileModificationTime));
    };
    const QString stale = base + QStringLiteral(".zlk.aB3dE9");
    const QString running = base + QStringLiteral(".zlk.Qx7Lm2");
    const QStringList kept = {running, base + QStringLiteral(".zlk.notes"), base + QStringLiteral(".zlk.aB3dE9.txt"),
                              QStringLiteral("other.zlk.aB3dE9"), base + QStringLiteral(".bk.aB3dE9")};
    make(stale, 3600);
    for (const QString& file : kept)
        make(file, file == running ? 0 : 3600);
    // The other Save has its temporary file open as it writes it.
    QFile writing(folder.filePath(running));
    ASSERT_TRUE(writing.open(QIODevice::WriteOnly | QIODevice::Append));
    platform::hold_while_writing(writing);
    ASSERT_EQ(platform::write_hold(folder.filePath(running)), platform::WriteHold::Held);
    {
        test::ScriptedScope user;
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(stale)));
    for (const QString& file : kept)
        EXPECT_TRUE(QFile::exists(folder.filePath(file))) << file.toStdString();
}

// A Save killed while it copies the file it replaces to ".bak" can leave that copy's temporary
// file, as large as the project, beside it ("plant.bak.XXXXXX", left once the copy's data was
// whole and linked under its temporary name, just before it was to replace the ".bak"). The next
// Save removes it at once, as nothing holds it any more, and leaves no temporary file of its own.
TEST_F(ProjectWriter, ASaveKilledInItsBackupCopyLeavesNothingTheNextSaveKeeps)
{
    {
        test::ScriptedScope user;
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    const QString base = QFileInfo(name).fileName();
    const QString left = folder.filePath(base + QStringLiteral(".bak.k1L2d9"));
    services::set_copy_interruption([&](QFileDevice& temporary) {
        // What the end of the copy does first, then the end of the program.
        const QByteArray own = "/proc/self/fd/" + QByteArray::number(temporary.handle());
        EXPECT_EQ(::linkat(AT_FDCWD, own.constData(), AT_FDCWD, QFile::encodeName(left).constData(), AT_SYMLINK_FOLLOW), 0);
        return false;
    });
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst);  // the copy's failure
        save(name, QStringLiteral(".zlk"), false);
    }
    services::set_copy_interruption({});
    ASSERT_TRUE(QFile::exists(left));
    EXPECT_EQ(QFileInfo(left).size(), QFileInfo(name + QStringLiteral(".zlk")).size());
    EXPECT_EQ(platform::write_hold(left), platform::WriteHold::Free);
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("a backup file will be created with the extension .bak"));
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    QStringList files = QDir(folder.path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, QStringList({base + QStringLiteral(".bak"), base + QStringLiteral(".zlk")}));
}

// The tip that a ".bak" was made comes only after a copy that was made: a failed copy has
// been reported by the copy itself, and the tip would tell the user the opposite.
TEST_F(ProjectWriter, TheBackupTipFollowsOnlyACopyThatWasMade)
{
    {
        test::ScriptedScope user;
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    // A folder where the ".bak" would go: the copy cannot replace it; the save goes on.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("project.bak")));
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst);   // the copy's own failure
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_FALSE(user->messages()[0].line1.contains(QStringLiteral("with the extension .bak")))
            << user->messages()[0].line1.toStdString();
    }
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("project.bak")));
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("a backup file will be created with the extension .bak"));
        ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    }
    EXPECT_TRUE(QFile::exists(name + QStringLiteral(".bak")));
}

// A control character has no place on a line of the file and is saved as a blank: the save's
// warning names each field where that happened, as it names those with characters the code
// page lacks.
TEST_F(ProjectWriter, TheSaveWarningNamesTheFieldsWhoseControlCharactersBecameBlanks)
{
    model::DataModel& m = model::data_model();
    m.printinfo.omschrijving = QStringLiteral("pump\x07house");
    m.printinfo.projektnaam = QStringLiteral("two\r\nlines");
    m.printinfo.engineer = QStringLiteral("tab\tkept");   // a tab stays on its line
    services::notitieblok2().set_regels({QStringLiteral("bell\x07")});
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("control characters as blanks"));
    ASSERT_TRUE(save(name, QStringLiteral(".zlk"), false));
    ASSERT_EQ(user->messages().size(), 1u);
    const QString fields = user->messages()[0].line2;
    EXPECT_TRUE(fields.contains(QStringLiteral("printinfo.omschrijving"))) << fields.toStdString();
    EXPECT_TRUE(fields.contains(QStringLiteral("printinfo.projektnaam")));
    EXPECT_TRUE(fields.contains(QStringLiteral("note pad 2")));
    EXPECT_FALSE(fields.contains(QStringLiteral("engineer")));
    const QByteArray file = bytes_of(name + QStringLiteral(".zlk"));
    EXPECT_TRUE(file.contains("\r\npump house\r\n"));
    EXPECT_TRUE(file.contains("\r\ntwo lines\r\n"));
}

}  // namespace velmo::files
