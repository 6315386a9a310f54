// The corrections of data read from older files: which run for a version and build, their
// notices in order, and what each changes (once, cumulatively, on exactly the places named).
#include "files/version_corrections.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"
#include "../../project_fixture.h"

namespace velmo::files {

namespace {

struct Case {
    bool older;
    int version;
    const char* build;
    std::vector<int> orders;
    std::vector<const char*> notices;  // a part of each notice, in order
};

// Builds compare numerically: 7.1.1-5 is older than 7.1.1-41 and gets that build's corrections
// (compared as text it would sort after "7.1.1-49" and miss them).
const Case cases[] = {
    {false, 761, "7.6.1-0", {}, {}},
    {false, 761, "", {30}, {}},
    {true, 760, "7.6.0-45", {}, {}},
    {true, 760, "7.6.0-12", {30}, {}},
    {true, 750, "7.5.0-70", {25, 29, 30}, {}},
    {true, 741, "7.4.1-10", {24, 25, 28, 29, 30}, {"version 7.5.0"}},
    {true, 720, "7.2.0-61", {24, 25, 27, 28, 29, 30}, {"720-62", "version 7.5.0"}},
    {true, 711, "7.1.1-44", {23, 24, 25, 26, 27, 28, 29, 30}, {"711-45", "720-60", "720-62", "version 7.5.0"}},
    {true, 711, "7.1.1-5", {23, 24, 25, 26, 27, 28, 29, 30},
     {"711-41", "711-42", "711-45", "720-60", "720-62", "version 7.5.0"}},
    {true, 710, "", {22, 23, 24, 25, 26, 27, 28, 29, 30},
     {"IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62", "version 7.5.0"}},
    // 7.0.6 gets orders 21 and 22, not 20 (706 is not below 706).
    {true, 706, "7.0.6-12", {21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
     {"10E4 sec", "IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62", "version 7.5.0"}},
    {true, 705, "", {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
     {"3600 sec, better", "10E4 sec", "IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62",
      "version 7.5.0"}},
    {true, 680, "", {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
     {"3600 sec, better", "10E4 sec", "IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62",
      "version 7.5.0"}},
    // 6.7.1 skips orders 13 and 14; orders 13 to 16 and 18 tell nothing.
    {true, 671, "", {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
     {"3600 sec, better", "10E4 sec", "IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62",
      "version 7.5.0"}},
    {true, 660, "", {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
     {"3600 sec, better", "10E4 sec", "IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62",
      "version 7.5.0"}},
};

class Corrections : public ProjectFileTest {};

}  // namespace

TEST_F(Corrections, OrdersAndNoticesPerVersionAndBuild)
{
    for (const Case& c : cases) {
        const QString build = QString::fromLatin1(c.build);
        EXPECT_EQ(corrections_for(c.older, c.version, build), c.orders) << c.version << " " << c.build;
        ASSERT_TRUE(test::make_shipped_new_project());
        model::project_globals().usertypen_gebruikt = false;
        test::ScriptedScope user;
        for (const char* notice : c.notices)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
        correctie_vorige_versie_params(model::data_model(), c.older, c.version, build);
        EXPECT_EQ(user->messages().size(), c.notices.size()) << c.version << " " << c.build;
        const bool order_23 = std::find(c.orders.begin(), c.orders.end(), 23) != c.orders.end();
        EXPECT_EQ(model::project_globals().usertypen_gebruikt, order_23) << c.version << " " << c.build;
    }
}

TEST_F(Corrections, CodesChangeCumulativelyOnTheirPlacesOnly)
{
    struct Data {
        int version;
        const char* build;
        int screen_before, screen_after;        // single outgoing zuded
        int trafo_screen_after;                 // transformer zuded with 2 before
        int flexible_1_after, flexible_0_after; // single outgoing zuded, route 2
    };
    const Data data[] = {
        {710, "", 2, 30, 20, 5, 2},
        {710, "", 5, 6, 20, 5, 2},
        {720, "7.2.0-61", 2, 20, 20, 5, 2},
        {740, "7.4.0-1", 3, 30, 20, 5, 2},
        {750, "7.5.0-70", 2, 20, 20, 2, 2},
        {760, "7.6.0-45", 2, 2, 2, 1, 0},
    };
    for (const Data& d : data) {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        m.zlk_afgaand.afgeschermd = d.screen_before;
        m.zlk_trafo.afgeschermd = 2;
        m.zlk_MS.afgeschermd = 2;
        m.zlk_afgaand_r2.flexibel = 1;
        m.zlk_trunk[4].flexibel = 0;
        const int trunks = m.zlk_trunk.written_rows();
        test::ScriptedScope user;
        for (std::size_t i = 0; i < 8; ++i)
            user->answer_message(platform::ResultFirst);
        correctie_vorige_versie_params(m, true, d.version, QString::fromLatin1(d.build));
        user->clear_script();
        EXPECT_EQ(m.zlk_afgaand.afgeschermd, d.screen_after) << d.version << " " << d.build;
        EXPECT_EQ(m.zlk_trafo.afgeschermd, d.trafo_screen_after) << d.version << " " << d.build;
        EXPECT_EQ(m.zlk_MS.afgeschermd, 2) << "the medium-voltage zuded keeps its code";
        EXPECT_EQ(m.zlk_afgaand_r2.flexibel, d.flexible_1_after) << d.version << " " << d.build;
        EXPECT_EQ(m.zlk_trunk[4].flexibel, d.flexible_0_after) << d.version << " " << d.build;
        EXPECT_EQ(m.zlk_trunk.written_rows(), trunks) << "no unwritten trunk becomes written";
    }
}

TEST_F(Corrections, LayingMethodsRenumberedOnceAndPanelTemperature)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    const int before[] = {0, 1, 2, 3, 4, 5, 6, 9};
    const int after[] = {0, 2, 4, 5, 6, 7, 6, 9};
    for (int i = 0; i < 8; ++i)
        m.zlk_grid[i + 1].legwijze = before[i];
    m.zlk_afgaand.legwijze = 1;
    m.zlk_voorbev.legwijze = 1;
    m.zlk_u51.legwijze = 1;
    m.schakeling_afgaand_r2.temp_panel = 9999;
    m.schakeling_paramset[7].temp_panel = 9999;
    m.schakeling_grid[3].temp_panel = 40;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("version 7.5.0"));
        correctie_vorige_versie_params(m, true, 741, QStringLiteral("7.4.1-70"));
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(m.zlk_grid[i + 1].legwijze, after[i]) << before[i];
    EXPECT_EQ(m.zlk_afgaand.legwijze, 2);
    EXPECT_EQ(m.zlk_voorbev.legwijze, 1) << "not the upstream protection";
    EXPECT_EQ(m.zlk_u51.legwijze, 1) << "not the parameter-set editor's copy";
    EXPECT_EQ(m.schakeling_afgaand_r2.temp_panel, 99);
    EXPECT_EQ(m.schakeling_paramset[7].temp_panel, 99);
    EXPECT_EQ(m.schakeling_grid[3].temp_panel, 40);

    // A 7.5.1 file keeps its panel temperature.
    m.schakeling_afgaand.temp_panel = 9999;
    correctie_vorige_versie_params(m, true, 751, QStringLiteral("7.6.0-45"));
    EXPECT_EQ(m.schakeling_afgaand.temp_panel, 9999);
}

// Orders 17 and 19 to 22 on their places: panel temperatures below 1 (6.8.0) and -99 (before
// 7.1.0, trunks and branches from 1, series included), body humidity below 0 (before 7.0.6, trunks
// from 0), the magnetic tolerance's 0 (its notice for the single zuded only), and a PVC zuded's
// 60 °C (the type's insulation named exactly "PVC" in the interface language).
TEST_F(Corrections, OlderVersionsValuesOnTheirPlaces)
{
    struct Data {
        int version;
        int panel_after;          // afgaand, -50 before
        int trunk0_panel_after;   // trunk 0's device, -99 before
        int trunk1_panel_after;   // trunk 1's series device, -99 before
        int trunk0_humidity_after;  // -1 before
        int trunk1_tolerance_default;  // 1: trunk 1's magnetic tolerance 0 becomes its default
    };
    const Data data[] = {
        {680, 99, 99, 99, 0, 1},
        {705, -50, -99, 99, 0, 1},
        {706, -50, -99, 99, -1, 1},
        {710, -50, -99, -99, -1, 1},
        {711, -50, -99, -99, -1, 0},
    };
    int pvc = 0;
    for (int row = 1; row <= model::max_velmotypen && pvc == 0; ++row)
        if (model::velmotypen()[row].isolatie_materiaal[std::clamp(services::taal, 0, 5)].text() == u"PVC")
            pvc = row;
    ASSERT_GT(pvc, 0) << "a shipped type of PVC insulation";
    for (const Data& d : data) {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        m.schakeling_afgaand.temp_panel = -50;
        m.schakeling_afgaand.automaat_tolerantie_magnetisch = 5;
        m.schakeling_trunk[0].temp_panel = -99;
        m.schakeling_trunk[0].automaat_tolerantie_magnetisch = 0;
        m.schakeling_trunk_r2[1].temp_panel = -99;
        m.schakeling_trunk[1].automaat_tolerantie_magnetisch = 0;
        m.schakeling_trunk[1].automaat_tolerantie_magnetisch_default = 12;
        m.basis_geg_trunk[0].lichaamsvochtigheid = -1;
        m.zlk_afgaand.velmotype_volgnr = pvc;
        m.zlk_afgaand.temp_core_maxbedrijfstemp = 60;
        test::ScriptedScope user;
        for (std::size_t i = 0; i < 12; ++i)
            user->answer_message(platform::ResultFirst);
        correctie_vorige_versie_params(m, true, d.version, QString());
        for (const platform::MessageRequest& said : user->messages())
            EXPECT_FALSE(said.line1.contains(QStringLiteral("magnetic release"))) << "the single zuded's is not 0";
        user->clear_script();
        EXPECT_EQ(m.schakeling_afgaand.temp_panel, d.panel_after) << d.version;
        EXPECT_EQ(m.schakeling_trunk[0].temp_panel, d.trunk0_panel_after) << d.version;
        EXPECT_EQ(m.schakeling_trunk_r2[1].temp_panel, d.trunk1_panel_after) << d.version;
        EXPECT_EQ(m.basis_geg_trunk[0].lichaamsvochtigheid, d.trunk0_humidity_after) << d.version;
        EXPECT_EQ(m.schakeling_trunk[1].automaat_tolerantie_magnetisch, d.trunk1_tolerance_default ? 12 : 0)
            << d.version;
        EXPECT_EQ(m.schakeling_trunk[0].automaat_tolerantie_magnetisch, 0) << "trunk 0 is not treated";
        EXPECT_EQ(m.zlk_afgaand.temp_core_maxbedrijfstemp, d.version < 711 ? 70 : 60) << d.version;
    }
    // The insulation named otherwise (lower case, a trailing blank) keeps the 60 °C.
    for (const char* name : {"pvc", "PVC "}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::velmotypen()[pvc].isolatie_materiaal[std::clamp(services::taal, 0, 5)] = QString::fromLatin1(name);
        model::DataModel& m = model::data_model();
        m.zlk_afgaand.velmotype_volgnr = pvc;
        m.zlk_afgaand.temp_core_maxbedrijfstemp = 60;
        test::ScriptedScope user;
        for (std::size_t i = 0; i < 12; ++i)
            user->answer_message(platform::ResultFirst);
        correctie_vorige_versie_params(m, true, 710, QString());
        user->clear_script();
        EXPECT_EQ(m.zlk_afgaand.temp_core_maxbedrijfstemp, 60) << name;
    }
    ASSERT_TRUE(test::make_shipped_new_project());
}

// Orders 13 to 16 and 18, each on the migration alone for the version just below its own, so that
// the later orders change none of the values looked at: each step on its places and not beside
// them (trunk 0 and branch 0 from order 15 on; parameter sets 51 to 2000 not by order 13).
TEST_F(Corrections, OrdersBefore702OnTheirPlaces)
{
    const auto migrate = [](int version) {
        test::ScriptedScope user;
        for (std::size_t i = 0; i < 12; ++i)
            user->answer_message(platform::ResultFirst);
        correctie_vorige_versie_params(model::data_model(), true, version, QString());
        user->clear_script();
    };
    // Order 13: a protection row whose second description starts with "=" stood for the next
    // row; a row outside the table is row 10. The row moves once, a parameter set's too.
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::veiligheidtype& marked = model::veiligheidtypen()[7];
        const QString kept = marked.omschr[1];
        marked.omschr[1] = QStringLiteral("=next");
        model::DataModel& m = model::data_model();
        m.schakeling_afgaand.veiligheidtype_volgnr = 7;
        m.schakeling_paramset[3].veiligheidtype_volgnr = 7;
        m.schakeling_paramset[51].veiligheidtype_volgnr = 7;
        m.schakeling_voorbev.veiligheidtype_volgnr = 0;
        m.schakeling_trunk[0].veiligheidtype_volgnr = 2001;
        m.schakeling_afgaand.tijd_thermisch_vanaf = 4.9;
        m.schakeling_MS.tijd_thermisch_vanaf = 5;
        m.schakeling_branch[0].tijd_thermisch_vanaf = 1;
        m.schakeling_trunk[1].tijd_thermisch_vanaf = 1;
        m.basis_geg_afgaand.lichaamsvochtigheid = -3;
        m.basis_geg_trafo.lichaamsvochtigheid = -3;
        m.schakeling_supply.circuit = 1;
        m.schakeling_paramset[50].circuit = 1;
        m.schakeling_paramset[51].circuit = 1;
        m.schakeling_MS.circuit = 1;
        m.schakeling_afgaand.circuit = 1;
        m.schakeling_generator[2].circuit = 1;
        m.schakeling_generator[5].circuit = 1;
        migrate(660);
        marked.omschr[1] = kept;
        EXPECT_EQ(m.schakeling_afgaand.veiligheidtype_volgnr, 8);
        EXPECT_EQ(m.schakeling_paramset[3].veiligheidtype_volgnr, 8) << "moved once, as the single zuded's";
        EXPECT_EQ(m.schakeling_paramset[51].veiligheidtype_volgnr, 7) << "sets 51 to 2000 are not treated";
        EXPECT_EQ(m.schakeling_voorbev.veiligheidtype_volgnr, 10);
        EXPECT_EQ(m.schakeling_trunk[0].veiligheidtype_volgnr, 10);
        EXPECT_EQ(m.schakeling_afgaand.tijd_thermisch_vanaf, 25.0);
        EXPECT_EQ(m.schakeling_MS.tijd_thermisch_vanaf, 5.0);
        EXPECT_EQ(m.schakeling_branch[0].tijd_thermisch_vanaf, 25.0);
        EXPECT_EQ(m.schakeling_trunk[1].tijd_thermisch_vanaf, 1.0) << "trunk 0 only";
        EXPECT_EQ(m.basis_geg_afgaand.lichaamsvochtigheid, 0);
        EXPECT_EQ(m.schakeling_supply.circuit, 51);
        EXPECT_EQ(m.schakeling_paramset[50].circuit, 51);
        EXPECT_EQ(m.schakeling_paramset[51].circuit, 1);
        EXPECT_EQ(m.schakeling_MS.circuit, 51) << "a motor on the medium voltage is a feeder";
        EXPECT_EQ(m.schakeling_afgaand.circuit, 1);
        EXPECT_EQ(m.schakeling_generator[2].circuit, 62);
        EXPECT_EQ(m.schakeling_generator[5].circuit, 1);
    }
    // Order 14: the places coupled to the transformer module take its short-circuit data.
    for (const int version : {670, 671}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        model::program_state().trafomodule_verbonden_afgaand = true;
        model::program_state().trafomodule_verbonden_netwerk = false;
        m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 0;
        m.basis_geg_supply.keuze_kortsluitvermogen_voeding = 1;
        m.stamvelmo_volgnr = 12;
        migrate(version);
        model::program_state().trafomodule_verbonden_afgaand = false;
        EXPECT_EQ(m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, version < 671 ? 2 : 0) << version;
        EXPECT_EQ(m.basis_geg_supply.keuze_kortsluitvermogen_voeding, 1) << version;
        EXPECT_EQ(m.stamvelmo_volgnr, version < 671 ? 0 : 12) << version;
    }
    // Orders 15 and 16: generator voltage and ratio, the program's reactance, the open trunk, the
    // PV inverter's values on every place, the special conductor limits and the supply's choice.
    for (const int version : {671, 680, 681}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        const int limit = model::velmotypen()[1].velmomaxbedrijfstemp;
        ASSERT_NE(limit, 99);
        m.basis_geg_trafo.Unet = 400;
        m.basis_geg_generator[3].Unet = 0;
        m.schakeling_generator[3].stepup.overzet = 0;
        m.basis_geg_branch[0].generatorXd_door_programma_berekend = false;
        m.basis_geg_voorbev.generatorXd_door_programma_berekend = false;
        m.trunk[0].ring = 0;
        m.basis_geg_afgaand.zonnepaneelomv.rendementomvormer = 0;
        m.basis_geg_paramset[1800].zonnepaneelomv.werkelijkeopbrengst = 0.5;
        m.basis_geg_paramset[1800].zonnepaneelomv.cosphi = 0.7;
        m.basis_geg_supply.kortsluit_spanningsdaling_voeding = 6;
        for (model::lijst2* z : {&m.zlk_afgaand, &m.zlk_trunk[0], &m.zlk_paramset[1800], &m.zlk_pvarray1})
            z->velmotype_volgnr = 1;
        m.zlk_afgaand.temp_core_maxbedrijfstemp = 99;
        m.zlk_trunk[0].temp_core_maxbedrijfstemp = -9999;
        m.zlk_paramset[1800].temp_core_maxbedrijfstemp = -99;
        m.zlk_pvarray1.temp_core_maxbedrijfstemp = 99;
        m.basis_geg_supply.keuze_kortsluitvermogen_voeding = 4;
        m.basis_geg_paramset[9].keuze_kortsluitvermogen_voeding = 0;
        migrate(version);
        const bool o15 = version < 672, o16 = version < 681;
        EXPECT_EQ(m.basis_geg_generator[3].Unet, o15 ? 400 : 0) << version;
        EXPECT_EQ(m.schakeling_generator[3].stepup.overzet, o15 ? 1.0 : 0.0) << version;
        EXPECT_EQ(m.basis_geg_branch[0].generatorXd_door_programma_berekend, o15) << version;
        EXPECT_FALSE(m.basis_geg_voorbev.generatorXd_door_programma_berekend) << version;
        EXPECT_EQ(m.trunk[0].ring, o15 ? 1 : 0) << version;
        EXPECT_EQ(m.basis_geg_afgaand.zonnepaneelomv.rendementomvormer, o15 ? 0.96 : 0.0) << version;
        EXPECT_EQ(m.basis_geg_paramset[1800].zonnepaneelomv.werkelijkeopbrengst, o15 ? 0.85 : 0.5) << version;
        EXPECT_EQ(m.basis_geg_paramset[1800].zonnepaneelomv.cosphi, o15 ? 0.9 : 0.7) << version;
        EXPECT_EQ(m.zlk_afgaand.temp_core_maxbedrijfstemp, o15 ? limit : 99) << version;
        EXPECT_EQ(m.zlk_pvarray1.temp_core_maxbedrijfstemp, 99) << "not the PV cables";
        EXPECT_EQ(m.zlk_trunk[0].temp_core_maxbedrijfstemp, o16 ? limit : -9999) << version;
        EXPECT_EQ(m.zlk_paramset[1800].temp_core_maxbedrijfstemp, o16 ? limit : -99) << version;
        EXPECT_EQ(m.basis_geg_supply.keuze_kortsluitvermogen_voeding, o16 ? 1 : 4) << version;
        EXPECT_EQ(m.basis_geg_supply.kortsluit_spanningsdaling_voeding, o16 ? 20.0 : 6.0) << version;
        EXPECT_EQ(m.basis_geg_paramset[9].keuze_kortsluitvermogen_voeding, o16 ? 4 : 0) << version;
    }
    // Order 18: the series device starts as the device (not the medium voltage's), then the
    // devices' time shifts are checked; trunk 0 is treated.
    for (const int version : {701, 702}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        m.schakeling_afgaand.zekering = 63;
        m.schakeling_afgaand_r2.zekering = 10;
        m.schakeling_MS.zekering = 63;
        m.schakeling_MS_r2.zekering = 10;
        m.schakeling_trunk[0].zekering = 40;
        m.schakeling_paramset[2000].zekering = 25;
        migrate(version);
        const bool o18 = version < 702;
        EXPECT_EQ(m.schakeling_afgaand_r2.zekering, o18 ? 63 : 10) << version;
        EXPECT_EQ(m.schakeling_MS_r2.zekering, 10) << version;
        EXPECT_EQ(m.schakeling_trunk_r2[0].zekering, o18 ? 40 : m.schakeling_trunk_r2[1].zekering) << version;
        EXPECT_EQ(m.schakeling_paramset_r2[2000].zekering, o18 ? 25 : m.schakeling_paramset_r2[1].zekering)
            << version;
    }
    ASSERT_TRUE(test::make_shipped_new_project());
}

TEST_F(Corrections, NormalScreenOfGeneratorsFollowsTheCountry)
{
    for (const auto& [land, normal] : {std::pair{0, 1}, {2, 2}}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        const int land_before = services::land;
        services::land = land;
        model::DataModel& m = model::data_model();
        m.zlk_generator[2].afgeschermd = 1;
        m.zlk_generator[5].afgeschermd = 1;
        test::ScriptedScope user;
        for (std::size_t i = 0; i < 6; ++i)
            user->answer_message(platform::ResultFirst);
        correctie_vorige_versie_params(m, true, 711, QStringLiteral("7.1.1-48"));
        user->clear_script();
        services::land = land_before;
        EXPECT_EQ(m.zlk_generator[2].afgeschermd, normal == 2 ? 20 : normal) << land;
        EXPECT_EQ(m.zlk_generator[5].afgeschermd, 1) << "generators 1 to 4 only";
    }
}

TEST_F(Corrections, TypeTableLookupsLeaveRowsOutsideTheTableAlone)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    model::lijst2 zuded;
    model::lijst5 device;
    for (const int row : {0, -3, 2001}) {
        zuded.velmotype_volgnr = row;
        zuded.temp_core_maxbedrijfstemp = 77;
        conductor_limit_from_type(zuded);
        EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, 77) << row;
        device.veiligheidtype_volgnr = row;
        device.Tr_timeshift = 0.2;
        time_shift_check(device);
        EXPECT_EQ(device.Tr_timeshift, 0.2) << row;
    }
}

}  // namespace velmo::files
