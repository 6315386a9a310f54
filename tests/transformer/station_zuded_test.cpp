// The station's medium-voltage zuded and transformer zuded, calculated by the station run on a
// New of the shipped data: one 630 kVA, 4 % transformer (6.5 kW load losses) at 10 kV / 400 V
// behind a 500 MVA network.
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/list_table.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/veiligheidtype_lookup.h"
#include "services/language.h"
#include "sizing/device_characteristic.h"
#include "sizing/impedance.h"
#include "sizing/selectivity.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"
#include "transformer/bereken_transformator.h"
#include "transformer/station_cables.h"
#include "transformer/station_zuded_results.h"
#include "station_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace velmo::transformer {

namespace {

// IEC 60909-0 Table 1 at low voltage (+10 % of IEC 60038), as the shipped data set it.
constexpr double cmax = 1.10;

constexpr int knife_fuse_gG = 136;
constexpr int moulded_case_breaker = 240;

class StationZudedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        model::DataModel &m = model::data_model();
        model::lijst31 &r = m.rail;
        r.trafoimpedantie_door_programma_berekend = false;
        r.opgegevenVermogenipvTrafovermogen = false;
        r.kVA_trafo = 630;
        r.Uk_trafo = 4;
        r.Kortsluitverlies_trafo = 6500;
        r.aantal_trafos = 1;
        model::project_globals().trafoform_MS_is_actief = 1;
        // The first-calculation notices of a 10 kV zuded and of the limiting transformer device.
        using model::NoticeFlag;
        for (const NoticeFlag flag :
             {NoticeFlag::getoond_controle_land_tegen_taal, NoticeFlag::getoond_een_aderig_hsvelmo_dunsteafscherming,
              NoticeFlag::getoond_hogespanning_engeen_extraisolatie, NoticeFlag::getoond_hogespanning_dus_10kv_velmotype_nodig,
              NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht})
            model::zet_getoond(flag, 1);
        // The notices a first calculation shows are not what these tests are about.
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
    }

    void TearDown() override
    {
        model::program_state().trafomodule_verbonden_afgaand = false;
        model::program_state().trafomodule_verbonden_netwerk = false;
        model::reset_project_globals();
        model::list_table().clear();
    }

    // The station as the transformer window calculates it.
    bool calculate()
    {
        // The first medium-voltage sizing lifts the zuded's limit to the low-voltage standard.
        if (model::project_globals().trafoform_MS_is_actief == 1 && !standard_lifted) {
            user->answer_message(1, QStringLiteral("limited to the IEC 60364"));
            standard_lifted = true;
        }
        return bereken_transformator(0, 0, QString(), false, 3, true);
    }

    test::ScriptedScope user;
    bool standard_lifted = false;
};

double left_current(const model::lijst5 &device, double t, const model::lijst1 &base)
{
    bool stop = false;
    const double i = sizing::bereken_ik_veiligheid(3, 31, QString(), device, base, {.t = t, .th_index = device.th_bev,
        .thermal_shift = true, .e1 = 1, .e2 = 2, .left = true}, stop);
    EXPECT_FALSE(stop);
    return i;
}

} // namespace

// The medium-voltage zuded carries the transformer's current on the medium-voltage side and the
// external connection on its busbar, halved in a ring; the window's ring factor 0 (a New) is a
// radial feed.
TEST_F(StationZudedTest, MediumVoltageDesignCurrent)
{
    const double in_mv = 630e3 / (std::sqrt(3.0) * 10000);      // 36.37 A
    const double external = 2.5e6 / (std::sqrt(3.0) * 10000);  // 144.3 A
    const struct {
        double ring, external_va, current;
    } cases[] = {{0, 0, in_mv}, {1, 0, in_mv}, {0.5, 0, in_mv / 2}, {1, 2.5e6, in_mv + external},
                 {0.5, 2.5e6, (in_mv + external) / 2}};
    model::DataModel &m = model::data_model();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ring);
        m.rail.ms_ring = c.ring;
        m.rail.MVA_external = c.external_va;
        ASSERT_TRUE(calculate());
        EXPECT_NEAR(m.basis_geg_MS.nom_stroom, c.current, 0.01);
        EXPECT_NEAR(*station_zuded_resultaat().ms.stroom_totaal, c.current, 0.01);
    }
}

// The report's total load is the external load and the load of every transformer, printed with
// its figures whatever the count: with two or more it was rounded to whole MVA (3.5 read 4).
TEST_F(StationZudedTest, TheTotalLoadKeepsItsFiguresForEveryTransformerCount)
{
    model::DataModel &m = model::data_model();
    m.rail.MVA_external = 2.5e6;
    for (const int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        m.rail.aantal_trafos = n;
        ASSERT_TRUE(calculate());
        const double total = 2.5 + n * m.rail.kVA_benodigd / 1000;
        ASSERT_GT(total, 2.5);
        ASSERT_LT(total, 19.9);  // the range where a label keeps one decimal
        const QStringList texts = fixtures::station_report_texts();
        const qsizetype at = texts.indexOf(QRegularExpression(QStringLiteral("Total main .* Load .*")));
        ASSERT_GE(at, 0) << texts.join(u'\n').toStdString();
        const QString value = texts[at].section(u':', 1).trimmed();
        const QString figure = value.section(u' ', 0, 0);
        EXPECT_NEAR(figure.toDouble(), total, 0.05) << value.toStdString();
        EXPECT_TRUE(figure.contains(u'.')) << value.toStdString();
    }
}

// The transformer's secondary device block prints I2 and, beside it, that I2 over 1.45: it
// printed the zuded's required capacity (at least the thermal setting, 909 A) as "I2/1.45" under
// an I2 of 1206 A.
TEST_F(StationZudedTest, TheDeviceBlocksI2Over145FollowsItsI2)
{
    ASSERT_TRUE(calculate());
    const model::lijst5 &s = model::data_model().schakeling_trafo;
    ASSERT_GT(s.I2, 0);
    const QStringList texts = fixtures::station_report_texts();
    // The transformer's block follows the medium-voltage device's: the last of each line.
    const auto figure = [&](const QRegularExpression &label) {
        double value = -1;
        for (const QString &text : texts)
            if (label.match(text).hasMatch())
                value = text.section(u':', 1).trimmed().section(u' ', 0, 0).toDouble();
        EXPECT_GE(value, 0) << label.pattern().toStdString() << "\n" << texts.join(u'\n').toStdString();
        return value;
    };
    const double i2 = figure(QRegularExpression(QStringLiteral("Tripping value overload I.\\s+:")));
    const double i2_145 = figure(QRegularExpression(QStringLiteral("Tripping value overload I\\S*/1\\.45\\s+:")));
    EXPECT_NEAR(i2, s.I2, 0.5);
    EXPECT_NEAR(i2_145, s.I2 / 1.45, 0.5);
}

// The medium-voltage device rises until it holds the transformer inrush of 12 In for 0.1 s (the
// shipped values), seen from the low-voltage side; the size below it would trip.
TEST_F(StationZudedTest, MediumVoltageDeviceHoldsTheInrush)
{
    model::DataModel &m = model::data_model();
    m.schakeling_MS.selektiviteit = 0;
    ASSERT_TRUE(calculate());
    const MsZudedResultaat &ms = station_zuded_resultaat().ms;
    EXPECT_EQ(ms.fusekriterium, QStringLiteral(" Transfo inrush current"));
    const model::lijst5 &s = m.schakeling_MS;
    const double inrush = m.rail.trafo_inschakelstroom_later * m.basis_geg_trafo.nom_stroom;
    ASSERT_NEAR(m.basis_geg_trafo.nom_stroom, 630e3 / (std::sqrt(3.0) * 400), 0.01);
    EXPECT_GT(25 * left_current(s, m.rail.trafo_inschakelduur, m.basis_geg_MS), inrush);
    const model::RatingSeries &series = model::program_state().automaat;
    int at = 1;
    while (at < series.aantal && series.range[at] < s.zekering)
        ++at;
    ASSERT_EQ(series.range[at], s.zekering);
    model::lijst5 smaller = s;
    smaller.zekering = series.range[at - 1];
    EXPECT_LT(25 * left_current(smaller, m.rail.trafo_inschakelduur, m.basis_geg_MS), inrush);
    // The zuded is sized, with its results and its contact resistance on the low-voltage side.
    EXPECT_GE(m.zlk_MS.doorsnedenr, 1);
    EXPECT_EQ(*ms.zekering, s.zekering);
    EXPECT_FALSE(ms.doorsnede->isEmpty());
    EXPECT_GT(m.zlk_MS.kontaktweerstand, 0);

    // The peak at the zuded's end takes R/X of the whole loop (IEC 60909-0, method B): the
    // network's reactance lowers R/X well below that of 100 m of 25 mm² alone (about 5, which
    // would give κ ≈ 1.02).
    ASSERT_TRUE(ms.stootfaktor && ms.ik && ms.ip);
    const double kappa_zuded = 1.02 + 0.98 * std::exp(-3 * m.zlk_MS.zlk_R / m.zlk_MS.zlk_XL);
    EXPECT_GT(*ms.stootfaktor, kappa_zuded + 0.05);
    EXPECT_LT(*ms.stootfaktor, 2);
    EXPECT_NEAR(*ms.ip, *ms.stootfaktor * std::sqrt(2.0) * *ms.ik, 1e-6);
}

// The largest fault at the medium-voltage zuded's end against the hand value of IEC 60909-0:
// Z_Q = c·U²/S''kQ (c = 1.1 above 1 kV), split at IEC's R_Q = 0.1·X_Q (the New leaves the
// network's R/X at 0, nothing being known of it), in series with the zuded as sized at 20 °C;
// Ik = c·U/(√3·|Z_Q + Z_L|) plus the motors' back-feed of the design current, and
// Ip = κ·√2·Ik with κ = 1.02 + 0.98·e^(−3R/X) of that loop. The New's device is a breaker;
// with the estimated current limiting on, at 10 kV it must not cut the current to a fraction.
TEST_F(StationZudedTest, MediumVoltageShortCircuitAgainstIec60909)
{
    model::DataModel &m = model::data_model();
    const struct {
        const char *name;
        double length;  // m
        int mva;
    } cases[] = {{"the New", 0, 0}, {"a long zuded", 2000, 0}, {"a weak network", 0, 50}};
    const double length_of_new = m.zlk_MS.lengte;
    const int mva_of_new = m.rail.netvermogen_mva_max;
    ASSERT_EQ(m.basis_geg_MS.Unet, 10000);
    ASSERT_LT(m.basis_geg_MS.RX, 0.0001);
    m.schakeling_MS.limiterend = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m.zlk_MS.lengte = c.length > 0 ? c.length : length_of_new;
        m.rail.netvermogen_mva_max = c.mva > 0 ? c.mva : mva_of_new;
        m.rail.netvermogen_mva_min = std::min(m.rail.netvermogen_mva_min, m.rail.netvermogen_mva_max);
        ASSERT_TRUE(calculate());

        const double u = 10000, z_q = 1.1 * u * u / (m.rail.netvermogen_mva_max * 1e6);
        const std::complex<double> net(z_q * 0.1 / std::sqrt(1.01), z_q / std::sqrt(1.01));
        double r_20 = 0, x_l = 0, x_c = 0, loss = 0;
        bool stop = false;
        sizing::bepaal_impedantie({3, 31, QString()}, sizing::geleider_fase, m.zlk_MS, m.basis_geg_MS,
            {.size = m.zlk_MS.doorsnedenr, .parallel = m.zlk_MS.parallel, .length = m.zlk_MS.lengte,
            .temperature = 20, .error_number = 1}, {r_20, x_l, x_c, loss}, stop);
        const std::complex<double> z = net + std::complex<double>(r_20, x_l);
        const double back_feed = model::definition_globals().terugwerking * m.basis_geg_MS.nom_stroom;
        const double ik = 1.1 * u / (std::sqrt(3.0) * std::abs(z)) + back_feed;
        const double kappa = 1.02 + 0.98 * std::exp(-3 * z.real() / z.imag());
        const MsZudedResultaat &ms = station_zuded_resultaat().ms;
        ASSERT_TRUE(ms.ik && ms.ip);
        EXPECT_NEAR(*ms.ik, ik, 0.01 * ik);
        EXPECT_NEAR(*ms.ip, kappa * std::sqrt(2.0) * ik, 0.01 * kappa * std::sqrt(2.0) * ik);
        // The energy of the first 10 ms in kA²s, as the report prints it: between that of the
        // symmetrical current, Ik²·t, and about that of the first half-cycle of a fully offset one,
        // 3·Ik²·t (at 10 kV it was 70,000 times more, and in a thousandth of the unit).
        const double ik_max = m.basis_geg_MS.kortsluitstroom_max;
        ASSERT_GT(ik_max, 1000);
        bool read = false;
        const double i2t = m.zlk_MS.i2t001.toDouble(&read);
        ASSERT_TRUE(read) << m.zlk_MS.i2t001.toStdString();
        EXPECT_GE(i2t, 0.85 * ik_max * ik_max * 0.01 / 1e6) << m.zlk_MS.i2t001.toStdString();
        EXPECT_LE(i2t, 3.6 * ik_max * ik_max * 0.01 / 1e6) << m.zlk_MS.i2t001.toStdString();
    }
}

// The transformer zuded is sized against the network and the transformer: its largest fault
// current is at least the hand value c·U/(√3·|Z_network + Z_transformer + Z_zuded|) and not 5 %
// above that without the network, which the busbar's largest current leaves out (its zuded at
// 20 °C, by hand at its shown resistance; the network's R/X split is left out by hand). With the
// medium-voltage part in use, its zuded adds impedance on the low-voltage side.
TEST_F(StationZudedTest, TransformerZudedSizedAgainstTheUpstreamImpedance)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_MS_is_actief = 0;
    ASSERT_TRUE(calculate());
    EXPECT_EQ(m.zlk_MS.kontaktweerstand, 0);
    const double ik_without_mv = m.basis_geg_trafo.kortsluitstroom_max_onbegrensd;
    const std::complex<double> z_net(0, cmax * 400.0 * 400.0 / 500e6);
    const std::complex<double> z_trafo(m.rail.trafo_R, m.rail.trafo_X);
    const std::complex<double> z_zuded(m.zlk_trafo.zlk_R, m.zlk_trafo.zlk_XL);
    EXPECT_NEAR(m.rail.trafo_R, 6500.0 * 400 * 400 / (630e3 * 630e3), 1e-7);
    const double hand = cmax * 400 / (std::sqrt(3.0) * std::abs(z_net + z_trafo + z_zuded));
    EXPECT_GE(ik_without_mv, 0.999 * hand);
    EXPECT_LE(ik_without_mv, 1.05 * cmax * 400 / (std::sqrt(3.0) * std::abs(z_trafo + z_zuded)));
    EXPECT_GE(m.zlk_trafo.doorsnedenr, 1);

    model::project_globals().trafoform_MS_is_actief = 1;
    ASSERT_TRUE(calculate());
    EXPECT_LT(m.basis_geg_trafo.kortsluitstroom_max_onbegrensd, ik_without_mv);
}

// Transformers in parallel (IEC 60909-0): a zuded common to the units carries the fault current
// of all of them, and a unit's own zuded the back-feed of the others into a fault at its own
// transformer, which from three units on is the larger. By hand c·U/(√3·|Z_network + Z_unit/n +
// Z_zuded|) with n the units feeding it, within 5 %; one unit's 630 kVA at 4 % is 10.2 mΩ, so
// each n lies far outside the others' band.
TEST_F(StationZudedTest, TheTransformerZudedCarriesTheFaultCurrentOfTheUnitsFeedingIt)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_MS_is_actief = 0;
    // No busbar length: its impedance is not in the hand value.
    m.rail.rail_lengte = 0;
    const struct {
        int units;
        bool own_zuded;
        int feeding;
    } cases[] = {{1, false, 1}, {2, false, 2}, {2, true, 1}, {3, true, 2}, {4, true, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " units, own zuded " << c.own_zuded);
        m.rail.aantal_trafos = c.units;
        m.rail.trafovelmo_berekenen_per_een_trafo = c.own_zuded;
        ASSERT_TRUE(calculate());
        const std::complex<double> z_net(0, cmax * 400.0 * 400.0 / 500e6);
        const std::complex<double> z_unit(m.rail.trafo_R, m.rail.trafo_X);
        const std::complex<double> z_zuded(m.zlk_trafo.zlk_R, m.zlk_trafo.zlk_XL);
        const double hand = cmax * 400 / (std::sqrt(3.0) * std::abs(z_net + z_unit / double(c.feeding) + z_zuded));
        EXPECT_NEAR(m.basis_geg_trafo.kortsluitstroom_max, hand, 0.05 * hand);
    }
}

// A New assumes no current limiting: the busbar shows the transformers' prospective fault
// current until the engineer chooses a limiting main device, and only then is it lowered.
TEST_F(StationZudedTest, TheNewShowsTheProspectiveBusbarCurrent)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_MS_is_actief = 0;
    ASSERT_TRUE(calculate());
    const double prospective = m.rail.Ik;
    // 630 kVA at 4 % on 400 V: about 22 kA with the network, well above a limited 15·In + 20 %.
    EXPECT_GT(prospective, 0.9 * cmax * 400 / (std::sqrt(3.0) * 0.04 * 400 * 400 / 630e3) * 500e6 /
                                (500e6 + 630e3 / 0.04));
    m.schakeling_trafo.limiterend = 1;
    ASSERT_TRUE(calculate());
    EXPECT_LT(m.rail.Ik, 0.9 * prospective) << "a limiting main device the engineer chose lowers it";
}

// The transformer's device starts at the transformer current; made selective with the coupled
// single zuded's device it rises and names that calculation; the user's extra steps come on top
// and stay in the record. The single zuded's upstream device, not sized yet (0 A), is passed by.
TEST_F(StationZudedTest, TransformerDeviceSelectiveWithTheCoupledZuded)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_MS_is_actief = 0;
    model::lijst5 &sa = m.schakeling_afgaand;
    sa.veiligheidtype_serienr = knife_fuse_gG;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sa, true);
    m.basis_geg_afgaand.nom_stroom = 400;
    model::lijst5 &st = m.schakeling_trafo;
    const model::RatingSeries &series = model::program_state().automaat;
    const auto rank = [&](double rating) {
        int at = 1;
        while (at < series.aantal && series.range[at] < rating)
            ++at;
        return at;
    };

    const struct {
        bool coupled;
        int kind, plus;
        const char *criterion;
    } cases[] = {{false, 1, 0, " transfo current"}, {true, 0, 0, " transfo current"}, {true, 1, 0, " module zuded"},
                 {false, 1, 2, " transfo current"}};
    double selective = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.criterion);
        model::program_state().trafomodule_verbonden_afgaand = c.coupled;
        st.selektiviteit = c.kind;
        st.fuse_plus = c.plus;
        ASSERT_TRUE(bereken_transformator(1, 0, QString(), false, c.coupled ? 1 : 3, true));
        EXPECT_EQ(station_zuded_resultaat().trafo.fusekriterium, QString::fromLatin1(c.criterion));
        EXPECT_EQ(st.fuse_plus, c.plus);
        if (c.kind == 0 || !c.coupled) {
            // 909 A: the next size of the breaker series, and the extra steps above it.
            EXPECT_EQ(rank(st.zekering), rank(909.33) + c.plus);
            continue;
        }
        selective = st.zekering;
        EXPECT_GT(selective, 1000);
        bool stop = false;
        EXPECT_TRUE(sizing::controleer_selectiviteit_ditpunt_vergelijk_karakteristieken(
            {3, 0, QString()}, sa, st, m.basis_geg_afgaand, m.basis_geg_trafo,
            {.kind = 1, .ratio = 1, .error_number = 0}, stop));
        model::lijst5 smaller = st;
        smaller.zekering = series.range[rank(selective) - 1];
        EXPECT_FALSE(sizing::controleer_selectiviteit_ditpunt_vergelijk_karakteristieken(
            {3, 0, QString()}, sa, smaller, m.basis_geg_afgaand, m.basis_geg_trafo,
            {.kind = 1, .ratio = 1, .error_number = 0}, stop));
    }
    EXPECT_GT(selective, 0);
}

// Full selectivity with a breaker the station feeds: the transformer's device must not trip
// instantaneously at the largest fault current where that breaker sits, the busbar
// (c·U/(√3·|Z_network + Z_transformer + Z_zuded|), IEC 60909-0), and not merely at the far end of
// the zuded the breaker protects (here 3 kA, as a long zuded gives).
TEST_F(StationZudedTest, FullSelectivityIsJudgedWhereTheDownstreamBreakerSits)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_MS_is_actief = 0;
    model::program_state().trafomodule_verbonden_afgaand = true;
    model::lijst5 &sa = m.schakeling_afgaand;
    sa.veiligheidtype_serienr = moulded_case_breaker;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sa, true);
    m.basis_geg_afgaand.nom_stroom = 250;
    m.basis_geg_afgaand.kortsluitstroom_max = 3000;
    model::lijst5 &st = m.schakeling_trafo;
    st.selektiviteit = 2;
    ASSERT_TRUE(bereken_transformator(1, 0, QString(), false, 1, true));

    const std::complex<double> z_net(0, cmax * 400.0 * 400.0 / 500e6);
    const std::complex<double> z_trafo(m.rail.trafo_R, m.rail.trafo_X);
    const std::complex<double> z_zuded(m.zlk_trafo.zlk_R, m.zlk_trafo.zlk_XL);
    const double busbar = cmax * 400 / (std::sqrt(3.0) * std::abs(z_net + z_trafo + z_zuded));
    ASSERT_GT(busbar, 15000);
    EXPECT_GT(left_current(st, st.tijd_magn_vanaf, m.basis_geg_trafo), 0.95 * busbar)
        << "transformer device " << st.zekering << " A";
}

} // namespace velmo::transformer

namespace velmo::transformer {

// Fed sub-distributors of the zuded list: each board's supply zuded is checked once a complete
// list row names the top board; the board that needed the largest rating names the criterion.
// Without such a row no board takes part.
TEST_F(StationZudedTest, TransformerDeviceSelectiveWithTheListsSubDistributors)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_MS_is_actief = 0;
    model::program_state().trafomodule_verbonden_netwerk = true;
    model::lijst55 &kast = m.kast;
    kast.allekasten = true;
    kast.er_is_een_tweede_laag = false;
    kast.coden_1stelaag_aantal = 0;
    kast.coden_0delaag = QStringLiteral("HVK");
    const struct {
        const char *code;
        int row;
        double rating;
    } boards[] = {{"OV1", 11, 250}, {"OV2", 12, 630}, {"OV3", 13, 160}};
    kast.coden_2delaag_aantal = 3;
    for (int i = 1; i <= 3; ++i) {
        const auto &board = boards[i - 1];
        kast.coden_2delaag[i] = QString::fromLatin1(board.code);
        kast.coden_2delaag_gridregel[i] = board.row;
        m.basis_geg_grid[board.row] = m.basis_geg_afgaand;
        model::lijst5 device = m.schakeling_afgaand;
        device.veiligheidtype_serienr = knife_fuse_gG;
        model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), device, true);
        device.zekering = board.rating;
        m.schakeling_grid[board.row] = device;
    }
    model::ListTable &table = model::list_table();
    const auto row = [&](int r, const char *tag, const char *power, const char *board) {
        table.cells[r][0] = QString::fromLatin1(tag);
        table.cells[r][4] = QString::fromLatin1(power);
        table.cells[r][9] = QString::fromLatin1(board);
    };
    model::lijst5 &st = m.schakeling_trafo;
    st.selektiviteit = 1;

    // A row naming the top board without its power is no complete row.
    row(1, "P1", "0", "hvk");
    ASSERT_TRUE(bereken_transformator(0, 0, QString(), false, 3, true));
    const double alone = st.zekering;
    EXPECT_TRUE(station_zuded_resultaat().trafo.fusekriterium.isEmpty());

    row(2, "P2", "15", "hvk");
    ASSERT_TRUE(bereken_transformator(0, 0, QString(), false, 3, true));
    EXPECT_GT(st.zekering, alone);
    EXPECT_EQ(station_zuded_resultaat().trafo.fusekriterium, QStringLiteral(" module zuded list, sub distributor: OV2"));
    bool stop = false;
    EXPECT_TRUE(sizing::controleer_selectiviteit_ditpunt_vergelijk_karakteristieken(
        {3, 0, QString()}, m.schakeling_grid[12], st, m.basis_geg_grid[12], m.basis_geg_trafo,
        {.kind = 1, .ratio = 1, .error_number = 0}, stop));

    // A fourth board whose supply row no run has sized yet (its records as a New leaves them, 0 A,
    // as when an Insert has built the boards of a list not calculated): nothing to be selective
    // with, no program error, the same device.
    const double three = st.zekering;
    kast.coden_2delaag_aantal = 4;
    kast.coden_2delaag[4] = QStringLiteral("OV4");
    kast.coden_2delaag_gridregel[4] = 14;
    ASSERT_LT(m.schakeling_grid[14].zekering, 0.0001);
    ASSERT_TRUE(bereken_transformator(0, 0, QString(), false, 3, true));
    EXPECT_EQ(st.zekering, three);
    EXPECT_EQ(station_zuded_resultaat().trafo.fusekriterium, QStringLiteral(" module zuded list, sub distributor: OV2"));
    table.clear();
}

// A first pass of the station knows no transformer fault current yet: full selectivity of the
// medium-voltage device waits for the second pass and only names the reason.
TEST_F(StationZudedTest, FullSelectivityWaitsForTheSecondPass)
{
    model::DataModel &m = model::data_model();
    m.basis_geg_trafo.kortsluitstroom_max = 0;
    m.schakeling_MS.selektiviteit = 2;
    m.schakeling_MS.zekering = 7;
    StationWorkingValues w;
    w.stop = true;
    MS_velmo_Berekening(w);
    EXPECT_FALSE(w.stop);
    EXPECT_EQ(station_zuded_resultaat().ms.fusekriterium, QStringLiteral(" discrimination"));
    EXPECT_EQ(m.schakeling_MS.zekering, 7);
}

} // namespace velmo::transformer

namespace velmo::transformer {

// A transformer current beyond the largest device of the series: the device choice says so and
// goes on at the largest size, the sizing then finds no zuded behind it and the run stops; the
// user's extra steps stay in the record.
TEST_F(StationZudedTest, TransformerCurrentBeyondTheSeriesStops)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_MS_is_actief = 0;
    m.rail.kVA_trafo = 12000;
    m.rail.Kortsluitverlies_trafo = 60000;
    m.schakeling_trafo.fuse_plus = 2;
    user->answer_message(1, QStringLiteral("out of range"));
    user->answer_message(1, QStringLiteral("design current 17321 A"));
    user->answer_message(1, QStringLiteral("too large"));
    EXPECT_FALSE(bereken_transformator(0, 0, QString(), false, 3, true));
    EXPECT_EQ(m.schakeling_trafo.fuse_plus, 2);
}

} // namespace velmo::transformer
