// The shipped definition file and what broken ones do. Every initialisation builds a whole
// data model, which takes seconds under the sanitizers: the cases share few of them.
#include "model/list_table.h"
#include "model/project_globals.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/definition_file.h"
#include "model/definition_globals.h"
#include "model/definition_layout.h"
#include "model/initialize_variables.h"
#include "model/program_state.h"
#include "model/type_tables.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/velmotypen_lijst.h"
#include "platform/code_page.h"
#include "services/unit_conversion.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "support/scripted.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace velmo::model {
namespace {

const QString source_data = QStringLiteral(VELMO_SOURCE_DATA_DIR);
const QString value_table = source_data + QStringLiteral("/../devtools/velmo_def_values.tsv");
const QString shipped_file = source_data + QStringLiteral("/DataAlg/velmo.def");

const DefinitionValueTable& values()
{
    static const DefinitionValueTable table = [] {
        DefinitionValueTable t;
        load_definition_values(value_table, t);
        return t;
    }();
    return table;
}

// The index of the line whose label begins with `label` (after `from`).
qsizetype line_of(const QStringList& lines, const QString& label, qsizetype from = 0)
{
    for (qsizetype i = from; i < lines.size(); ++i)
        if (lines[i].startsWith(label))
            return i;
    ADD_FAILURE() << "no line " << label.toStdString();
    return 0;
}

class DefinitionFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_folder = dir_data_alg;
        saved_language = services::taal;
        services::taal = 1;
        dir_data_alg = source_data + QStringLiteral("/DataAlg");
        options.definition.expected_version = program_version_text();
        options.closing_pause_ms = 0;
    }
    void TearDown() override
    {
        dir_data_alg = saved_folder;
        services::taal = saved_language;
    }

    // The shipped lines changed by `edit`, written to a temporary file.
    QString broken_file(const std::function<void(QStringList&)>& edit)
    {
        QStringList lines = definition_file_lines(values().values);
        edit(lines);
        const QString path = temp.filePath(QStringLiteral("velmo.def"));
        EXPECT_TRUE(write_definition_file(path, lines));
        return path;
    }

    test::ScriptedScope user;
    QTemporaryDir temp;
    InitializeOptions options;
    QString saved_folder;
    int saved_language = 1;
};

TEST_F(DefinitionFileTest, ShippedFileIsWhatItsValueTableGives)
{
    const QStringList generated = definition_file_lines(values().values);
    if (qEnvironmentVariableIsSet("VELMO_WRITE_SHIPPED_DATA")) {
        ASSERT_TRUE(write_definition_file(shipped_file, generated));
        QFile notes(source_data + QStringLiteral("/DataAlg/velmo_def_values.md"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly | QIODevice::Truncate));
        notes.write(definition_values_markdown(values(), QStringLiteral("devtools/velmo_def_values.tsv")).toUtf8());
    }
    const auto bytes_of = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    };
    const QString fresh = temp.filePath(QStringLiteral("velmo.def"));
    ASSERT_TRUE(write_definition_file(fresh, generated));
    const QByteArray shipped = bytes_of(shipped_file);
    EXPECT_TRUE(shipped == bytes_of(fresh)) << "regenerate with devtools/gen_velmo_def.sh";
    EXPECT_EQ(shipped.count("\r\n"), 4091) << "4091 lines with CR LF";
    EXPECT_NE(shipped.indexOf('\x80'), -1) << "the euro sign in Windows-1252";
}

TEST_F(DefinitionFileTest, ShippedFileSetsEveryBlockWithoutAMessage)
{
    ASSERT_TRUE(initialize_variables(shipped_file, 0.5, options));
    EXPECT_TRUE(user->messages().empty());
    const DataModel& m = data_model();
    const DefinitionGlobals& g = definition_globals();

    // General section.
    EXPECT_EQ(g.Kleur_edit, 15793151);
    EXPECT_EQ(g.kleur_knoppen_panel, 14803425);
    EXPECT_EQ(g.Kleur_basis_geg, g.Kleur_basis_geg_default);
    EXPECT_TRUE(g.laat_hints_zien);
    EXPECT_EQ(g.currency_symbol, QStringLiteral("€"));

    // Base data, with the copies after each block.
    EXPECT_EQ(m.basis_geg_afgaand.kW, 11);
    EXPECT_TRUE(m.basis_geg_afgaand.RX_is_standaard);
    EXPECT_EQ(m.basis_geg_afgaand.stelsel, 1);
    EXPECT_EQ(m.basis_geg_voorbev.kW, 11);
    EXPECT_EQ(m.basis_geg_trafo.kW, 630);
    EXPECT_EQ(m.basis_geg_generator[6].kW, 500);
    EXPECT_EQ(m.basis_geg_gensub.kW, 500);
    EXPECT_EQ(m.basis_geg_trunk[2000].kW, 100);
    EXPECT_EQ(m.basis_geg_branch[1].kW, 10);
    EXPECT_EQ(m.basis_geg_u51_default.kW, 11);
    EXPECT_EQ(m.basis_geg_afgaand.kortsluitvermogen_voeding_default, 25);
    EXPECT_EQ(m.basis_geg_afgaand.kortsluitvermogen_voeding_min_onbegrensd, 5);
    EXPECT_FALSE(m.basis_geg_pvarray2.acdc_is_ac);
    EXPECT_FALSE(m.basis_geg_pvarray2.fasen_is_3);
    EXPECT_FALSE(m.basis_geg_pvarray2.fasen_is_3_vorig);

    // Zuded blocks.
    EXPECT_EQ(m.zlk_afgaand.velmotype_serienr, 110);
    EXPECT_EQ(velmotypen()[m.zlk_afgaand.velmotype_volgnr].serienr, 110);
    EXPECT_EQ(m.zlk_afgaand.temp_amb, 30);
    EXPECT_EQ(m.zlk_afgaand.temp_amb_ground_velmodef, 20);
    EXPECT_EQ(m.zlk_afgaand.grondweerstand_d, 2.5);
    EXPECT_EQ(m.zlk_afgaand.dumax, 5);
    EXPECT_EQ(m.zlk_afgaand_r2.lengte, 1);
    EXPECT_EQ(m.zlk_voorbev.lengte, 50);
    EXPECT_TRUE(m.zlk_trafo.een_aderig);
    EXPECT_EQ(m.zlk_MS.afgeschermd, 1) << "a zuded in the ground is screened";
    EXPECT_EQ(m.zlk_MS.aarde, 0);
    EXPECT_EQ(m.zlk_trunk_r2[2000].lengte, 1);
    // The sub-distributor's second route starts as its first, 1 m long.
    EXPECT_EQ(m.zlk_gensub_r2.lengte, 1);
    EXPECT_EQ(m.zlk_gensub_r2.temp_amb, m.zlk_gensub.temp_amb);
    EXPECT_EQ(m.zlk_gensub_r2.legwijze, m.zlk_gensub.legwijze);
    EXPECT_EQ(m.zlk_gensub_r2.velmotype_volgnr, m.zlk_gensub.velmotype_volgnr);
    EXPECT_EQ(m.zlk_paramset_r2[7].lengte, 1);
    EXPECT_EQ(m.zlk_afgaand.wizard_naast_elkaar.lengte[23], 100);
    EXPECT_EQ(m.zlk_afgaand.aanvraagformulier.kleur3fasen[1], QStringLiteral("brown, black, grey"));
    EXPECT_EQ(m.zlk_afgaand.aanvraagformulier.brandduur, 60);
    EXPECT_EQ(m.zlk_pvarray2_r2.lengte, 1);
    EXPECT_EQ(m.zlk_pvarray2.velmotype_serienr, 168);

    // Circuit blocks.
    EXPECT_EQ(m.schakeling_afgaand.circuit, 10);
    EXPECT_EQ(m.schakeling_afgaand.veiligheidtype_serienr, 136);
    EXPECT_EQ(veiligheidtypen()[m.schakeling_afgaand.veiligheidtype_volgnr].serienr, 136);
    EXPECT_EQ(m.schakeling_u17[4].veiligheidtype_serienr, 136);
    EXPECT_EQ(m.schakeling_trafo.veiligheidtype_serienr, 240);
    EXPECT_EQ(m.schakeling_generator_r2[6].circuit, 62);
    EXPECT_EQ(m.schakeling_branch[2000].veiligheidtype_serienr, 201);
    EXPECT_EQ(m.schakeling_afgaand.softst.ss_aanloopstroom, 3);
    EXPECT_EQ(m.schakeling_afgaand.freqomv.fo_ingangsharmonischen, 30) << "with the input choke";
    EXPECT_EQ(m.schakeling_paramset_r2[2000].circuit, 10);
    EXPECT_EQ(m.schakeling_pvarray2_r2.circuit, 60);
    EXPECT_EQ(m.schakeling_trunk_DC[2000].circuit, 51);
    EXPECT_EQ(m.zlk_branch_DC_r2[5].lengte, 10);

    // Station, trunk, arc flash, extra cables, switchboard, parameter sets.
    EXPECT_EQ(m.rail.Cmax_spanning, 1.10) << "IEC 60909-0 Table 1 for the +10 % of IEC 60038 230/400 V systems";
    EXPECT_EQ(m.rail.Cmin_spanning_LS, 0.95);
    EXPECT_EQ(m.rail.MVA_external, 0) << "no external connection on the medium-voltage busbar";
    EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, 80);
    EXPECT_TRUE(m.rail.trafograph_trafo_weergeven);
    // The default transformer is the shipped table's oil-filled one for 0.9 x 630 kVA: losses of
    // EU 548/2014 Tier 2 (Ak 4600 W, AAo 540 W), uk 4 % of IEC 60076-5.
    EXPECT_EQ(m.rail.kVA_trafo, 630);
    EXPECT_EQ(m.rail.Uk_trafo, 4);
    EXPECT_EQ(m.rail.Nullastverlies_trafo, 540);
    EXPECT_EQ(m.rail.Kortsluitverlies_trafo, 4600);
    EXPECT_EQ(m.rail.inrushcurrent_trafo, 12);
    EXPECT_EQ(m.trunk[1500].sub_circuit[56], 51);
    EXPECT_EQ(m.trunk[1500].sub_lengte[56], 1);
    EXPECT_EQ(m.vlamboog[2].Werkafstand, 45);
    EXPECT_EQ(m.schakeling_trunk[7].extravelmo[2].parallel, 1);
    EXPECT_EQ(m.schakeling_afgaand.extravelmo[3].adertemp, 70);
    EXPECT_FALSE(m.lijst_paneel_berekening.zwenkraam);
    EXPECT_EQ(m.tabel_paramsets_omschr[10], QStringLiteral("Parameter set 10"));
    EXPECT_TRUE(m.tabel_paramsets_omschr[11].isEmpty());

    // Limits, prices and options: also where the program keeps them.
    EXPECT_EQ(program_state().elektrische_weerstand_coeff_Cu, 0.017241);
    EXPECT_EQ(program_state().elektrische_weerstand_coeff_Al, 0.028264);
    EXPECT_TRUE(program_state().weerstandcorrigerenvooriec60228);
    EXPECT_EQ(program_state().kleur_knoppen_panel, 14803425);
    EXPECT_EQ(g.velmo_parallel_max, 10);
    EXPECT_EQ(g.prijs_kg_cu, 9);
    EXPECT_EQ(services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("prijs_kg_cu")).toDouble(), 9);
    EXPECT_FALSE(g.voedingsvelmominimaalzogrootalsafgaandevelmo);
    EXPECT_EQ(g.dumax_eco, 5);
    EXPECT_TRUE(services::GradenCF_is_C) << "no unit setting: degrees Celsius";

    // Tools, SIL, solar, PV.
    EXPECT_EQ(m.kastvent.kasttemp, 35);
    EXPECT_EQ(m.verlichting.gewenstelux, 500);
    EXPECT_EQ(m.sil.component2, QStringLiteral("Input card")) << "the English group";
    EXPECT_EQ(m.sil.fk11, 0) << "no parallel component";
    EXPECT_EQ(m.sil.fk1, 90) << "a safe failure fraction";
    EXPECT_EQ(m.verlichting.lengte, 1000) << "centimetres";
    EXPECT_EQ(m.zonnepaneelopp.zon_gewenste_vermogen, 4500);
    EXPECT_EQ(m.basis_geg_pvarray1.Unet, 408);
    EXPECT_EQ(m.basis_geg_pvarray2.freq, 50);
    EXPECT_EQ(m.basis_geg_pvarray1.nom_stroom, 11.8);
    EXPECT_EQ(m.PVarray.lengte[1][36], 20);

    // User-defined types.
    EXPECT_EQ(velmotypen()[3].omschr[1].text(), QStringLiteral("User zuded 3"));
    EXPECT_EQ(velmotypen()[3].doorsneden_max, 15);
    EXPECT_EQ(velmotypen()[8].velmomaxbedrijfstemp, 90);
    EXPECT_EQ(veiligheidtypen()[2].omschr[1], QStringLiteral("User characteristic 2"));
    EXPECT_EQ(veiligheidtypen_user().user_punt_tijd[1][1][1], 0.004);
    EXPECT_EQ(veiligheidtypen_user().user_punt_tijd[8][2][10], 100000);
}

struct BrokenCase {
    const char* name;
    std::function<void(QStringList&)> edit;
    const char* message;
};

TEST_F(DefinitionFileTest, BrokenFilesStopWithTheirMessageAndKeepTheProject)
{
    const BrokenCase cases[] = {
        {"wrong version", [](QStringList& l) { l[1] = l[1].left(80) + QStringLiteral("7.5.0-0"); },
         "Wrong version of the definitionfile"},
        {"version with a trailing blank", [](QStringList& l) { l[1] += u' '; }, "Wrong version of the definitionfile"},
        {"79-character label", [](QStringList& l) { l[24] = l[24].left(79) + QStringLiteral("blank"); },
         "error in def file, end of general parameters. (lank)"},
        {"missing end marker", [](QStringList& l) { l.removeAt(line_of(l, QStringLiteral("end of base data."))); },
         "error in def file, end of basis power data ()"},
        {"bad number", [](QStringList& l) {
             const qsizetype i = line_of(l, QStringLiteral("zlk_trafo.lengte "));
             l[i] = l[i].left(80) + QStringLiteral("1,5");
         },
         "not a valid number"},
        // Cut short or a line lost: the missing values must not read as 0. The message names the
        // file, the line and the cause (it was "error in def file, end of cables ()").
        {"cut after the header", [](QStringList& l) { l = l.mid(0, 2); },
         "velmo.def\", line 3: the file ends here, before its last line."},
        {"cut inside a line of a base-data block", [](QStringList& l) {
             const qsizetype i = line_of(l, QStringLiteral("basis_geg_trafo.kW "));
             l = l.mid(0, i + 1);
             l[i].chop(1);
         },
         "the file ends here, before its last line"},
        {"cut inside the zuded section", [](QStringList& l) { l = l.mid(0, line_of(l, QStringLiteral("zlk_MS.lengte "))); },
         "the file ends here, before its last line"},
        {"cut right after the circuit section", [](QStringList& l) {
             l = l.mid(0, line_of(l, QStringLiteral("end of circuits")) + 1);
         },
         "the file ends here, before its last line"},
        {"cut inside the user zuded types", [](QStringList& l) { l = l.mid(0, l.size() - 40); },
         "the file ends here, before its last line"},
        {"without its closing line", [](QStringList& l) { l.removeLast(); }, "the file ends here, before its last line"},
        // A Ctrl-Z ends the text where it stands: a value line it cuts is named by the mark.
        {"a Ctrl-Z inside the zuded section", [](QStringList& l) {
             const qsizetype i = line_of(l, QStringLiteral("zlk_MS.lengte "));
             l[i].insert(40, QChar(0x1A));
         },
         "an end-of-file mark (Ctrl-Z), after which nothing is read"},
        {"a line lost in the price section", [](QStringList& l) { l.removeAt(line_of(l, QStringLiteral("prices.prijs_kg_cu"))); },
         "not a valid number"},
        // A number no field of its kind can hold, as a project file's reader refuses it.
        {"an earthing system that does not exist", [](QStringList& l) {
             const qsizetype i = line_of(l, QStringLiteral("basis_geg_trafo.stelsel "));
             l[i] = l[i].left(80) + QStringLiteral("7");
         },
         "line 106: basis_geg_trafo.stelsel is 7, allowed is 0 ... 3"},
        {"a 32-bit extreme", [](QStringList& l) {
             const qsizetype i = line_of(l, QStringLiteral("basis_geg_afgaand.stelsel "));
             l[i] = l[i].left(80) + QStringLiteral("-2147483648");
         },
         "basis_geg_afgaand.stelsel is -2147483648, allowed is 0 ... 3"},
        {"an endless length", [](QStringList& l) {
             const qsizetype i = line_of(l, QStringLiteral("zlk_trafo.lengte "));
             l[i] = l[i].left(80) + QStringLiteral("1e999");
         },
         "not a valid number"},
    };
    data_model().zlk_afgaand.lengte = 777;
    DefinitionGlobals marker;
    marker.currency_symbol = QStringLiteral("marker");
    publish_definition_globals(marker);
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        user->answer_message(1, QString::fromUtf8(c.message));
        EXPECT_FALSE(initialize_variables(broken_file(c.edit), 0, options));
        user.verify_done();
        EXPECT_EQ(data_model().zlk_afgaand.lengte, 777);
        EXPECT_EQ(definition_globals().currency_symbol, QStringLiteral("marker"));
    }
}

// A definition file cut short, or holding a Ctrl-Z that ends its text early, is refused with a
// message of its own: a title, the file, the line and the cause. One whose mark comes after its
// closing line, as old editors put it there, reads whole.
TEST_F(DefinitionFileTest, ACutShortFileOrACtrlZIsToldWithItsFileAndLine)
{
    const QStringList lines = definition_file_lines(values().values);
    const qsizetype at = line_of(lines, QStringLiteral("zlk_MS.lengte "));
    const QString path = temp.filePath(QStringLiteral("velmo.def"));
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const auto joined = [&](qsizetype from, qsizetype to) {
        QByteArray bytes;
        for (qsizetype i = from; i < to; ++i)
            bytes += platform::encode_1252(lines[i]) + "\r\n";
        return bytes;
    };
    const QString cut = QStringLiteral("Error in the definition file \"%1\", line %2: the file ends here, before its last line.");
    const QString mark = QStringLiteral("Error in the definition file \"%1\", line %2: an end-of-file mark (Ctrl-Z), after which "
                                        "nothing is read.");
    const struct {
        const char* name;
        QByteArray bytes;
        QString told;
    } cases[] = {
        {"cut short", joined(0, at), cut.arg(path).arg(at + 1)},
        {"a Ctrl-Z on a line of its own", joined(0, at) + "\x1A\r\n" + joined(at, lines.size()), mark.arg(path).arg(at + 1)},
        {"a Ctrl-Z inside a value line", joined(0, at) + platform::encode_1252(lines[at].left(85)) + "\x1A" + joined(at, lines.size()),
         mark.arg(path).arg(at + 1)},
        {"a Ctrl-Z inside a label", joined(0, at) + platform::encode_1252(lines[at].left(10)) + "\x1A" + joined(at, lines.size()),
         mark.arg(path).arg(at + 1)},
        {"a Ctrl-Z after the closing line", joined(0, lines.size()) + "\x1A\0\0", QString()},
    };
    TypeTables types;
    ASSERT_TRUE(veiligheidtypen_inlezen(*types.veiligheidtypen, types.veiligheidtypen_aantal, temp.path()));
    ASSERT_TRUE(velmotypen_inlezen(*types.velmotypen, types.velmotypen_aantal));
    auto model = make_data_model();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        DefinitionGlobals globals;
        if (c.told.isEmpty()) {
            EXPECT_EQ(read_definition_file(path, options.definition, *model, globals, types), DefinitionReadResult::Ok);
            continue;
        }
        user->answer_message(1, c.told);
        EXPECT_EQ(read_definition_file(path, options.definition, *model, globals, types), DefinitionReadResult::EndedEarly);
        user.verify_done();
        ASSERT_FALSE(user->messages().empty());
        EXPECT_EQ(user->messages().back().line1, c.told);
        EXPECT_FALSE(user->messages().back().title.isEmpty());
    }
}

// The lines of the shipped file with `label`'s value replaced by `value`.
std::function<void(QStringList&)> set_value(const char* label, const char* value)
{
    return [label, value](QStringList& l) {
        const qsizetype i = line_of(l, QString::fromLatin1(label) + u' ');
        l[i] = l[i].left(def_label_width) + QString::fromLatin1(value);
    };
}

// A default no one could type where the field is shown is damage: the New is refused with the
// field and its value named, and the project keeps what it had.
TEST_F(DefinitionFileTest, DefaultsOutsideWhatTheWindowsTakeAreRefused)
{
    const struct {
        const char* label;
        const char* value;
        const char* message;
    } cases[] = {
        {"basis_geg_afgaand.cosphi", "1.5", "basis_geg_afgaand.cosphi is 1.5, allowed is 0 ... 1"},
        {"basis_geg_trafo.kW", "-630", "basis_geg_trafo.kW is -630, allowed is 0 ... 10000000"},
        {"basis_geg_branch.zonnepaneelomv.rendementomvormer", "97", "rendementomvormer is 97, allowed is 0.01 ... 1"},
        {"zlk_trafo.lengte", "0", "zlk_trafo.lengte is 0, allowed is 0.01 ... 99999"},
        {"zlk_afgaand.dumax", "500", "zlk_afgaand.dumax is 500, allowed is 0.005 ... 99"},
        {"zlk_afgaand.naast_elkaar", "0", "zlk_afgaand.naast_elkaar is 0, allowed is 1 ... 100000000"},
        {"zlk_afgaand.naast_elkaar", "100000001", "zlk_afgaand.naast_elkaar is 100000001, allowed is 1 ... 100000000"},
        {"zlk_afgaand.grondweerstand_d", "-2.5", "zlk_afgaand.grondweerstand_d is -2.5, allowed is 0.001 ... 30"},
        {"zlk_MS.temp_amb_velmodef", "-300", "zlk_MS.temp_amb_velmodef is -300, allowed is -273 ... 999"},
        {"rail.gemiddeld_rendement_motoren_default", "920", "is 920, allowed is 1 ... 100"},
        {"rail.gemiddeld_rendement_motoren_default", "0", "is 0, allowed is 1 ... 100"},
        // Whole numbers the project file's reader would refuse: a New with them could be saved
        // but not opened again.
        {"kastvent.amp_ACsupply", "100000001", "kastvent.amp_ACsupply is 100000001, allowed is 0 ... 100000000"},
        {"kastvent.amp_ACsupply", "-1", "kastvent.amp_ACsupply is -1, allowed is 0 ... 100000000"},
        {"kastvent.apartberekend", "100000001", "kastvent.apartberekend is 100000001, allowed is 0 ... 100000000"},
        {"kastvent.apartberekend", "-1", "kastvent.apartberekend is -1, allowed is 0 ... 100000000"},
        {"verlichting.breedte", "100000001", "verlichting.breedte is 100000001, allowed is 0 ... 100000000"},
        {"verlichting.breedte", "-1", "verlichting.breedte is -1, allowed is 0 ... 100000000"},
        {"verlichting.gewenstelux", "100000001", "verlichting.gewenstelux is 100000001, allowed is 0 ... 100000000"},
        {"verlichting.gewenstelux", "-1", "verlichting.gewenstelux is -1, allowed is 0 ... 100000000"},
        {"kastvent.hoogte", "2000", "kastvent.hoogte is 2000, allowed is 0 ... 100"},
        {"kastvent.kleurdiepte", "20", "kastvent.kleurdiepte is 20, allowed is 40 ... 100"},
        {"PVarray.strengen_aantal", "0", "PVarray.strengen_aantal is 0, allowed is 1 ... 36"},
        {"sil.fk2", "990", "sil.fk2 is 990, allowed is 0 ... 100"},
        // The trunk block, held to the trunk windows' ranges.
        {"trunk.fase_nul_spanning", "600000", "trunk.fase_nul_spanning is 600000, allowed is 0 ... 500000"},
        {"trunk.werkelijkebelasting", "-50", "trunk.werkelijkebelasting is -50, allowed is 0 ... 100"},
        {"trunk.gelijktijdigheid", "0", "trunk.gelijktijdigheid is 0, allowed is > 0, <= 1"},
        {"trunk.gelijktijdigheid", "1.5", "trunk.gelijktijdigheid is 1.5, allowed is > 0, <= 1"},
        {"trunk.mag_kleiner_aantal", "56", "trunk.mag_kleiner_aantal is 56, allowed is 0 ... 55"},
        {"trunk.nummerfirstpole", "-1", "trunk.nummerfirstpole is -1, allowed is 0 ... 99999"},
    };
    data_model().zlk_afgaand.lengte = 777;
    data_model().basis_geg_afgaand.cosphi = 0.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        user->answer_message(1, QString::fromUtf8(c.message));
        EXPECT_FALSE(initialize_variables(broken_file(set_value(c.label, c.value)), 0, options));
        user.verify_done();
        EXPECT_EQ(data_model().zlk_afgaand.lengte, 777);
        EXPECT_EQ(data_model().basis_geg_afgaand.cosphi, 0.5);
    }
}

// Values at the bounds a window takes are read as they stand, without a message.
TEST_F(DefinitionFileTest, DefaultsAtTheBoundsOfTheWindowsAreRead)
{
    const QString path = broken_file([](QStringList& l) {
        set_value("basis_geg_afgaand.cosphi", "1")(l);
        set_value("zlk_afgaand.lengte", "99999")(l);
        set_value("zlk_trafo.lengte", "0.01")(l);
        set_value("zlk_afgaand.dumax", "0.005")(l);
        set_value("zlk_MS.temp_amb_velmodef", "-273")(l);
        set_value("zlk_afgaand.grondvelmodiepte", "0")(l);
        set_value("trunk.fase_nul_spanning", "500000")(l);
        set_value("trunk.gelijktijdigheid", "0.0001")(l);
        set_value("trunk.mag_kleiner_aantal", "55")(l);
        set_value("trunk.nummerfirstpole", "99999")(l);
        set_value("kastvent.amp_ACsupply", "100000000")(l);
        set_value("kastvent.apartberekend", "100000000")(l);
        set_value("verlichting.breedte", "100000000")(l);
        set_value("verlichting.gewenstelux", "100000000")(l);
        set_value("zlk_afgaand.naast_elkaar", "100000000")(l);
        set_value("rail.gemiddeld_rendement_motoren_default", "1")(l);
    });
    ASSERT_TRUE(initialize_variables(path, 0, options));
    EXPECT_TRUE(user->messages().empty());
    const DataModel& m = data_model();
    EXPECT_EQ(m.basis_geg_afgaand.cosphi, 1);
    EXPECT_EQ(m.zlk_afgaand.lengte, 99999);
    EXPECT_EQ(m.zlk_trafo.lengte, 0.01);
    EXPECT_EQ(m.zlk_afgaand.dumax, 0.005);
    EXPECT_EQ(m.zlk_MS.temp_amb, -273);
    EXPECT_EQ(m.zlk_afgaand.grondvelmodiepte, 0);
    EXPECT_EQ(m.kastvent.amp_ACsupply, 100000000);
    EXPECT_EQ(m.kastvent.apartberekend, 100000000);
    EXPECT_EQ(m.verlichting.breedte, 100000000);
    EXPECT_EQ(m.verlichting.gewenstelux, 100000000);
    EXPECT_EQ(m.zlk_afgaand.naast_elkaar, 100000000);
    EXPECT_EQ(m.rail.gemiddeld_rendement_motoren, 1);
    // The trunk block's values reach every trunk a New gives.
    for (const int t : {0, 2000}) {
        EXPECT_EQ(m.trunk[t].fase_nul_spanning, 500000);
        EXPECT_EQ(m.trunk[t].gelijktijdigheid, 0.0001);
        EXPECT_EQ(m.trunk[t].mag_kleiner_aantal, 55);
        EXPECT_EQ(m.trunk[t].nummerfirstpole, 99999);
    }
}

// A file an editor saved as UTF-8, with or without the byte-order mark, gives the names and
// signs it holds, not their bytes read as Windows-1252 ("â‚¬" for "€").
TEST_F(DefinitionFileTest, AFileSavedAsUtf8ReadsItsTexts)
{
    QStringList lines = definition_file_lines(values().values);
    const qsizetype note = line_of(lines, QStringLiteral("schakeling_afgaand.note1 "));
    lines[note] = lines[note].left(def_label_width) + QStringLiteral("Schaltanlage Süd, Ø 40");
    const qsizetype currency = line_of(lines, QStringLiteral("general.currency_symbol "));
    ASSERT_TRUE(lines[currency].contains(QStringLiteral("€")));
    for (const bool mark : {false, true}) {
        SCOPED_TRACE(mark ? "with the byte-order mark" : "without it");
        const QString path = temp.filePath(QStringLiteral("utf8.def"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write((mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        }
        DefinitionGlobals marker = definition_globals();
        marker.currency_symbol = QStringLiteral("marker");
        publish_definition_globals(marker);
        ASSERT_TRUE(initialize_variables(path, 0, options));
        EXPECT_TRUE(user->messages().empty());
        EXPECT_EQ(definition_globals().currency_symbol, QStringLiteral("€"));
        EXPECT_EQ(data_model().schakeling_afgaand.note1, QStringLiteral("Schaltanlage Süd, Ø 40"));
    }
}

// A file the program wrote in Windows-1252 that an editor put a UTF-8 byte-order mark in front
// of reads as it was written: its "ü", "Ø" and "€" once came out garbled without a word.
TEST_F(DefinitionFileTest, AWindows1252FileBehindAByteOrderMarkReadsItsTexts)
{
    QStringList lines = definition_file_lines(values().values);
    const qsizetype note = line_of(lines, QStringLiteral("schakeling_afgaand.note1 "));
    lines[note] = lines[note].left(def_label_width) + QStringLiteral("Schaltanlage Süd, Ø 40");
    const QString path = temp.filePath(QStringLiteral("marked1252.def"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("\xEF\xBB\xBF") + platform::encode_1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    ASSERT_TRUE(initialize_variables(path, 0, options));
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(definition_globals().currency_symbol, QStringLiteral("€"));
    EXPECT_EQ(data_model().schakeling_afgaand.note1, QStringLiteral("Schaltanlage Süd, Ø 40"));
}

// A file saved as UTF-16 with its mark gives its texts; one the reader cannot take whole in one
// encoding, or that is empty or no text, is refused naming that cause and the line that shows
// it (it was told as a wrong version, as a bare end-of-section fault, or read half garbled),
// and the project keeps what it had.
TEST_F(DefinitionFileTest, AFileIsReadInItsEncodingOrRefusedWithTheCause)
{
    QStringList lines = definition_file_lines(values().values);
    const qsizetype note = line_of(lines, QStringLiteral("schakeling_afgaand.note1 "));
    lines[note] = lines[note].left(def_label_width) + QStringLiteral("Schaltanlage Süd, Ø 40");
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const auto utf16 = [&text](bool little, bool mark) {
        QByteArray bytes = mark ? QByteArray(little ? "\xFF\xFE" : "\xFE\xFF") : QByteArray();
        for (const QChar c : text) {
            const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
            bytes.append(little ? low : high).append(little ? high : low);
        }
        return bytes;
    };
    // One byte of Windows-1252 ("°") in a file saved as UTF-8: the line after the note.
    const QByteArray stray = (lines.mid(0, note + 1).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8() + "\xB0" +
                             (lines.mid(note + 1).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    const QString stray_line = QStringLiteral("Line %1 holds a byte that is no UTF-8").arg(note + 2);
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;  // empty: read
    } cases[] = {
        {"UTF-16 with its mark", utf16(true, true), {}},
        {"UTF-16 big-endian with its mark", utf16(false, true), {}},
        {"UTF-16 without its mark", utf16(true, false), QStringLiteral("UTF-16 text without a byte-order mark")},
        {"UTF-8 with its mark and a stray byte", "\xEF\xBB\xBF" + stray, stray_line},
        {"UTF-8 without its mark and a stray byte", stray, stray_line},
        {"binary", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20),
         QStringLiteral("Line 1 holds a zero byte or another control character")},
        {"zero bytes", QByteArray(343242, '\0'), QStringLiteral("Line 1 holds a zero byte or another control character")},
        {"empty", QByteArray(), QStringLiteral("The file is empty")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = temp.filePath(QStringLiteral("velmo.def"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.bytes);
        }
        user->clear_records();
        data_model().zlk_afgaand.lengte = 777;
        data_model().schakeling_afgaand.note1 = QStringLiteral("kept");
        if (c.message.isEmpty()) {
            ASSERT_TRUE(initialize_variables(path, 0, options));
            EXPECT_TRUE(user->messages().empty());
            EXPECT_EQ(data_model().schakeling_afgaand.note1, QStringLiteral("Schaltanlage Süd, Ø 40"));
            EXPECT_EQ(definition_globals().currency_symbol, QStringLiteral("€"));
            continue;
        }
        user->answer_message(1, c.message);
        EXPECT_FALSE(initialize_variables(path, 0, options));
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_TRUE(user->messages().front().line2.contains(c.message) || user->messages().front().line1.contains(c.message))
            << user->messages().front().line1.toStdString() << " | " << user->messages().front().line2.toStdString();
        user.verify_done();
        EXPECT_EQ(data_model().zlk_afgaand.lengte, 777);
        EXPECT_EQ(data_model().schakeling_afgaand.note1, QStringLiteral("kept"));
    }
}

// A yes/no line holds J or N (Y and lower case read too); "X" once read as N without a word: the
// file is refused with the line and what it holds.
TEST_F(DefinitionFileTest, AYesNoLineThatIsNeitherIsRefusedWithItsLine)
{
    TypeTables types;
    ASSERT_TRUE(veiligheidtypen_inlezen(*types.veiligheidtypen, types.veiligheidtypen_aantal, temp.path()));
    ASSERT_TRUE(velmotypen_inlezen(*types.velmotypen, types.velmotypen_aantal));
    auto model = make_data_model();
    QStringList lines = definition_file_lines(values().values);
    const qsizetype hints = line_of(lines, QStringLiteral("general.laat_hints_zien "));
    const QString path = temp.filePath(QStringLiteral("yesno.def"));
    for (const char *yes : {"j", "Y"}) {
        lines[hints] = lines[hints].left(def_label_width) + QString::fromLatin1(yes);
        ASSERT_TRUE(write_definition_file(path, lines));
        DefinitionGlobals globals;
        EXPECT_EQ(read_definition_file(path, options.definition, *model, globals, types), DefinitionReadResult::Ok) << yes;
        EXPECT_TRUE(user->messages().empty()) << yes;
    }
    lines[hints] = lines[hints].left(def_label_width) + QStringLiteral("X");
    ASSERT_TRUE(write_definition_file(path, lines));
    user->answer_message(1, QStringLiteral("is \"X\", allowed is J or N"));
    DefinitionGlobals globals;
    EXPECT_NE(read_definition_file(path, options.definition, *model, globals, types), DefinitionReadResult::Ok);
    user.verify_done();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->messages()[0].line1.contains(QStringLiteral("line %1:").arg(hints + 1))) << user->messages()[0].line1.toStdString();
}

// Wherever the file is cut, at a line end, the reading refuses it with a message: no value may
// silently read as 0 because its line is missing.
TEST_F(DefinitionFileTest, EveryCutShortFileIsRefused)
{
    TypeTables types;
    ASSERT_TRUE(veiligheidtypen_inlezen(*types.veiligheidtypen, types.veiligheidtypen_aantal, temp.path()));
    ASSERT_TRUE(velmotypen_inlezen(*types.velmotypen, types.velmotypen_aantal));
    const QStringList lines = definition_file_lines(values().values);
    auto model = make_data_model();
    // The first and last lines one by one, the rest spread over every section.
    for (qsizetype cut = 1; cut < lines.size(); cut += cut < 5 || cut > lines.size() - 6 ? 1 : 173) {
        SCOPED_TRACE(cut);
        const QString path = temp.filePath(QStringLiteral("cut.def"));
        ASSERT_TRUE(write_definition_file(path, lines.mid(0, cut)));
        user->answer_message(1, QStringLiteral("line %1: the file ends here, before its last line").arg(cut + 1));
        DefinitionGlobals globals;
        EXPECT_NE(read_definition_file(path, options.definition, *model, globals, types), DefinitionReadResult::Ok);
        user.verify_done();
    }
}

// A copy of the shipped data folder in `folder`, with `edit` applied to the lines of `name`.
void copy_data_folder(const QTemporaryDir& folder, const QString& name = {},
                      const std::function<void(QList<QByteArray>&)>& edit = {})
{
    const QDir shipped(source_data + QStringLiteral("/DataAlg"));
    for (const QString& file : shipped.entryList(QDir::Files)) {
        if (file != name) {
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), folder.filePath(file)));
            continue;
        }
        QFile source(shipped.filePath(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = source.readAll().split('\n');
        edit(lines);
        QFile target(folder.filePath(file));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(lines.join('\n'));
    }
}

// The type tables a failed New read stay its own: the kept project's records still point at
// their rows.
TEST_F(DefinitionFileTest, AFailedNewKeepsTheTypeTablesOfTheProject)
{
    ASSERT_TRUE(initialize_variables(shipped_file, 0, options));
    const int cables = velmotypen_aantal;
    const int devices = veiligheidtypen_aantal;
    ASSERT_GT(cables, 12);
    const int kept_row = data_model().zlk_afgaand.velmotype_volgnr;
    ASSERT_EQ(velmotypen()[kept_row].serienr, 110);

    QTemporaryDir folder;
    // Each zuded type takes 62 lines; line 17 of the fourth is its application code.
    copy_data_folder(folder, QStringLiteral("List_cabletypes.dat"), [](QList<QByteArray>& l) { l[3 * 62 + 17] = "12\r"; });
    dir_data_alg = folder.path();
    user->answer_message(1, QStringLiteral("Unknown application type."));
    EXPECT_FALSE(initialize_variables(folder.filePath(QStringLiteral("velmo.def")), 0, options));
    user.verify_done();
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("(") + program_version_text() + QStringLiteral(", database date")))
        << user->messages()[0].line2.toStdString();

    EXPECT_EQ(velmotypen_aantal, cables);
    EXPECT_EQ(veiligheidtypen_aantal, devices);
    EXPECT_EQ(data_model().zlk_afgaand.velmotype_volgnr, kept_row);
    EXPECT_EQ(velmotypen()[kept_row].serienr, 110);
    EXPECT_EQ(veiligheidtypen()[data_model().schakeling_afgaand.veiligheidtype_volgnr].serienr, 136);
}

// What a new project keeps of the one before, and what it starts afresh.
TEST_F(DefinitionFileTest, ANewKeepsWhatANewProjectKeeps)
{
    ASSERT_TRUE(initialize_variables(shipped_file, 0, options));
    DataModel& before = data_model();
    before.trunk_DC[3].sub_kw[1] = 12;
    before.printinfo.DoPnr = QStringLiteral("D-12");
    before.printinfo.projektnaam = QStringLiteral("Hal 3");
    before.kast.coden_0delaag = QStringLiteral("MSB");
    before.vlamboog[1].printen = true;
    before.vlamboog[2].printen = true;
    before.trunk[17].sub_circuit[3] = 10;
    before.undo_u1_aantal = 5;
    services::projekt_filenaam = QStringLiteral("Hal 3");
    list_table().cells[12][3] = QStringLiteral("M-101");
    project_globals().lijst_supplyvelmo_aanwezig = true;

    ASSERT_TRUE(initialize_variables(shipped_file, 0, options));
    const DataModel& m = data_model();
    EXPECT_EQ(m.trunk_DC[3].sub_kw[1], 0) << "the DC trunks belong to the project: a New starts them anew";
    EXPECT_EQ(m.trunk_DC[3].werkelijkebelasting, 1.0);
    EXPECT_EQ(m.trunk_DC[3].gelijktijdigheid, 1.0);
    EXPECT_EQ(m.trunk_DC[3].nummerfirstpole, 1);
    EXPECT_EQ(m.printinfo.DoPnr, QStringLiteral("D-12"));
    EXPECT_EQ(m.kast.coden_0delaag, QStringLiteral("MSB"));
    EXPECT_TRUE(m.vlamboog[2].printen);
    EXPECT_FALSE(m.vlamboog[1].printen);
    EXPECT_EQ(m.vlamboog[2].Werkafstand, 45);
    EXPECT_TRUE(m.printinfo.projektnaam.isEmpty());
    EXPECT_EQ(m.printinfo.omschrijving, QStringLiteral("noname"));
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("noname"));
    EXPECT_EQ(m.trunk[17].sub_circuit[3], 51);
    EXPECT_EQ(m.undo_u1_aantal, 0);
    EXPECT_TRUE(list_table().cells[12][3].isEmpty()) << "the list table belongs to the project";
    EXPECT_FALSE(project_globals().lijst_supplyvelmo_aanwezig);

    // The New an Open builds keeps nothing of the project before: what the file does not hold
    // is the New's at program start.
    data_model().trunk_DC[3].sub_kw[1] = 7;
    data_model().kast.coden_0delaag = QStringLiteral("MSB");
    data_model().vlamboog[2].Werkafstand = 77;
    data_model().printinfo.DoPnr = QStringLiteral("D-12");
    InitializeOptions open_options = options;
    open_options.opening_a_file = true;
    ASSERT_TRUE(initialize_variables(shipped_file, 0, open_options));
    const DataModel& opened = data_model();
    EXPECT_EQ(opened.trunk_DC[3].sub_kw[1], 0);
    EXPECT_EQ(opened.trunk_DC[3].werkelijkebelasting, 1.0);
    EXPECT_TRUE(opened.kast.coden_0delaag.isEmpty());
    EXPECT_NE(opened.vlamboog[2].Werkafstand, 77);
    EXPECT_TRUE(opened.printinfo.DoPnr.isEmpty());
}

// A copy of the data folder without `left_out`: a type list or cross-section table that cannot
// be read stops the New just as a broken definition file does.
TEST_F(DefinitionFileTest, UnreadableTablesStopAndKeepTheProject)
{
    const struct {
        const char* left_out;
        const char* message;
    } cases[] = {
        {"List_protectiontypes.dat", "List_protectiontypes.dat"},
        {"Crosssection_mm2_EarthNeutral_half.dat", "Crosssection_mm2_EarthNeutral_half.dat"},
    };
    const QDir shipped(source_data + QStringLiteral("/DataAlg"));
    data_model().zlk_afgaand.lengte = 777;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left_out);
        QTemporaryDir folder;
        for (const QString& name : shipped.entryList(QDir::Files))
            if (name != QLatin1String(c.left_out)) {
                ASSERT_TRUE(QFile::copy(shipped.filePath(name), folder.filePath(name)));
            }
        dir_data_alg = folder.path();
        user->answer_message(1, QString::fromLatin1(c.message));
        EXPECT_FALSE(initialize_variables(folder.filePath(QStringLiteral("velmo.def")), 0, options));
        user.verify_done();
        EXPECT_EQ(data_model().zlk_afgaand.lengte, 777);
    }
}

}  // namespace
}  // namespace velmo::model
