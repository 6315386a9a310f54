// The transformer window driven as a user would: Calculate on a station shows the busbar's
// values, and the coupling button makes the station the single zuded's supply.
#include "transformer/station_fixture.h"

#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "transformer/station_impedances.h"
#include "transformer/station_results.h"
#include "support/station_generator.h"
#include "support/user_input.h"
#include "transformer/ui/velmou3_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <cmath>
#include <tuple>

namespace velmo::transformer::fixtures {
namespace {


constexpr double sqrt3 = 1.7320508075688772;

class TransformerWindow : public StationProject {
protected:
    void TearDown() override
    {
        release_velmou3_form();
        StationProject::TearDown();
    }
    Tvelmou3_form &open()
    {
        start_trafo(true, false);
        return velmou3_form();
    }
    static double m_kw() { return model::data_model().basis_geg_trafo.kW; }
    static double number_in(const QString &text, int n = 0)
    {
        static const QRegularExpression figure(QStringLiteral("[0-9]+([.,][0-9]+)?"));
        QRegularExpressionMatchIterator it = figure.globalMatch(text);
        QString found;
        for (int i = 0; i <= n && it.hasNext(); ++i)
            found = it.next().captured();
        return services::komma_naar_punt(found).toDouble();
    }
};

TEST_F(TransformerWindow, CalculateShowsTheBusbarValuesOfTheStation)
{
    const Unit unit{800, 6, 6000};
    station(unit, 20000, 500, 250);
    model::project_globals().trafoform_trafo_is_actief = 1;
    Tvelmou3_form &window = open();
    EXPECT_EQ(window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_Ik"))->text(), QStringLiteral(" ? kA"))
        << "nothing calculated yet";
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    ASSERT_TRUE(user->messages().empty()) << user->messages().front().line1.toStdString();

    // The largest current leaves the network out; the smallest is IEC's single-phase current at
    // the smallest network power, the unit's Z0 its Z1. Both run through the sized transformer
    // zuded: at 20 °C for the largest, as a phase with its return for the smallest.
    const std::complex<double> z_k = z_unit(unit) + z_route_koud();
    const std::complex<double> z_k_min = z_unit(unit) + z_route() + z_net(20000, 250, 1.0);
    const double ik = cmax * 400 / (sqrt3 * std::abs(z_k));
    const double ik_min = sqrt3 * 0.95 * 400 / std::abs(2.0 * z_k_min + z_unit(unit) + 4.0 * z_route());
    // The controls show the values as the program rounds its results; the largest current
    // rounded up at its last figure, since the busbar's devices must break it.
    const auto shown = [](double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); };
    const auto up = [](double value) { return services::double_to_label_naar_boven(value, false, 0, 0).trimmed(); };
    EXPECT_EQ(window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_Ik"))->text(),
              QStringLiteral("Ik = ") + up(ik / 1000) + QStringLiteral(" / ") + shown(ik_min / 1000) + QStringLiteral(" kA"));
    EXPECT_EQ(window.find<QLineEdit>(QStringLiteral("E_Ik"))->text(), up(ik / 1000));
    const double rx = z_k_min.real() / z_k_min.imag();
    EXPECT_EQ(window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_RX"))->text(), QStringLiteral("R/X = ") + shown(rx));
    const double kappa = 1.02 + 0.98 * std::exp(-3 * rx);
    const QString ip_text = window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_Ikpiek"))->text();
    // The peak within 1 %, shown rounded up at its last figure (whole kA here).
    const double ip = kappa * std::sqrt(2.0) * ik / 1000;
    EXPECT_GE(number_in(ip_text), 0.99 * ip) << ip_text.toStdString();
    EXPECT_LT(number_in(ip_text), 1.01 * ip + 1) << ip_text.toStdString();
    const double in = 800e3 / (sqrt3 * 400);
    EXPECT_NEAR(number_in(window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_I"))->text()), in, 0.01 * in);
    EXPECT_FALSE(window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_Ik"))->toolTip().contains(QLatin1String("?")));
    // The transformer's hint gives its impedance from the rating, uk and load losses.
    const QString hint = window.find<QWidget>(QStringLiteral("IMG_trafo1"))->toolTip();
    EXPECT_TRUE(hint.contains(QStringLiteral(" Ri = ") + shown(z_unit(unit).real() * 1000) + QStringLiteral(" mΩ"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral(" Xi = ") + shown(z_unit(unit).imag() * 1000) + QStringLiteral(" mΩ"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral(" dU% = ") + shown(6) + QStringLiteral(" %\n"))) << hint.toStdString();
    // The power the transformer is sized on: the fixture has no losses or derating.
    EXPECT_TRUE(window.find<QLineEdit>(QStringLiteral("E_kw"))->toolTip().contains(shown(m_kw()) + QStringLiteral(" kW,")));
}

// The busbar's Ik max, peak and Ith are what its switchboard must withstand and break: each is
// shown at or above the station's calculated value, less than one step of its last figure above
// it, for units whose nearest figure would read below the current.
TEST_F(TransformerWindow, TheBusbarsLargestCurrentsAreShownRoundedUp)
{
    const auto figure = [](const QString &text) {
        static const QRegularExpression f(QStringLiteral("= ([0-9]+(\\.[0-9]+)?)"));
        return f.match(text).captured(1);
    };
    const auto step = [](const QString &text) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        return dot < 0 ? 1.0 : std::pow(10.0, -double(text.size() - dot - 1));
    };
    int below_nearest = 0;  // values whose nearest figure would read below them
    for (const Unit unit : {Unit{630, 4, 6500}, Unit{800, 6, 6000}, Unit{1000, 6, 10500}}) {
        SCOPED_TRACE(unit.kva);
        station(unit, 20000, 500, 250);
        model::project_globals().trafoform_trafo_is_actief = 1;
        Tvelmou3_form &window = open();
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
        ASSERT_TRUE(user->messages().empty()) << user->messages().front().line1.toStdString();
        const StationResults &r = station_resultaat();
        ASSERT_TRUE(r.Ik && r.Ip && r.Ith);
        const std::pair<const char *, double> shown[] = {{"L_trafomodule_LS_busbar_Ik", *r.Ik},
                                                         {"L_trafomodule_LS_busbar_Ikpiek", *r.Ip},
                                                         {"L_trafomodule_LS_busbar_Ith", *r.Ith}};
        for (const auto &[name, amperes] : shown) {
            SCOPED_TRACE(name);
            const QString text = figure(window.find<QLabel>(QString::fromLatin1(name))->text());
            ASSERT_FALSE(text.isEmpty());
            const double kA = amperes / 1000;
            EXPECT_GE(text.toDouble() + 1e-9, kA) << text.toStdString();
            EXPECT_LT(text.toDouble() - kA, step(text)) << text.toStdString();
            if (services::double_to_label(kA, false, false, 0, 0).toDouble() < kA - 1e-9)
                ++below_nearest;
        }
        // The transformer's hint gives the transformers' Ik at the busbar (here the busbar's, no
        // generator or limiting device beside them), rounded up like the busbar's.
        {
            static const QRegularExpression hint_ik(QStringLiteral(" Ik +=  *([0-9]+(\\.[0-9]+)?) kA"));
            const QString hint = window.find<QWidget>(QStringLiteral("IMG_trafo1"))->toolTip();
            const QString text = hint_ik.match(hint).captured(1);
            ASSERT_FALSE(text.isEmpty()) << hint.toStdString();
            const double kA = model::data_model().rail.Iktrafo / 1000;
            EXPECT_NEAR(kA, *r.Ik / 1000, 1e-9);
            EXPECT_GE(text.toDouble() + 1e-9, kA) << text.toStdString();
            EXPECT_LT(text.toDouble() - kA, step(text)) << text.toStdString();
        }
        EXPECT_EQ(window.find<QLineEdit>(QStringLiteral("E_Ik"))->text(),
                  figure(window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_Ik"))->text()));
        release_velmou3_form();
    }
    EXPECT_GT(below_nearest, 0) << "no case tells rounding up from the nearest figure";
}

// A standard station with the New's devices, the transformer breaker's magnetic release at
// 10 In among them, calculates from Calculate: the smallest fault at the transformer zuded's
// end, IEC 60909-0's single-phase current of a Dyn unit, about its three-phase current, reaches
// that release. The transformer data are given here (uk as named, load losses of EU 548/2014
// Tier 2), the network's R/X 0.1.
class NewStationWindow : public TransformerWindow {
protected:
    void SetUp() override
    {
        TransformerWindow::SetUp();
        // Back to the New's records: its devices, its transformer zuded and its busbar.
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::DataModel &m = model::data_model();
        m.rail.trafoimpedantie_door_programma_berekend = false;
        m.basis_geg_MS.RX = 0.1;
        m.basis_geg_MS.RX_is_standaard = false;
        geen_eenmalige_meldingen();
    }
};

TEST_F(NewStationWindow, StandardStationsCalculateWithTheNewsDevices)
{
    struct Case {
        const char *name;
        Unit unit;
        int n;
        int mva;
    };
    const Case cases[] = {
        {"630 kVA, 4 %, 500 MVA", {630, 4, 6500}, 1, 500}, {"630 kVA, 4 %, 250 MVA", {630, 4, 6500}, 1, 250},
        {"630 kVA, 6 %, 500 MVA", {630, 6, 6500}, 1, 500}, {"630 kVA, 6 %, 250 MVA", {630, 6, 6500}, 1, 250},
        {"1000 kVA, 6 %, 500 MVA", {1000, 6, 10500}, 1, 500}, {"2 x 1000 kVA, 6 %, 500 MVA", {1000, 6, 10500}, 2, 500},
    };
    model::DataModel &m = model::data_model();
    ASSERT_EQ(m.schakeling_trafo.magnetische_instelling, 10) << "the New's transformer breaker";
    ASSERT_TRUE(m.rail.trafovelmo_berekenen_per_een_trafo);
    ASSERT_TRUE(m.rail.impedantiekorrektie);
    const int rail_m = m.rail.rail_lengte;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        user->clear_records();
        station(c.unit, 10000, c.mva, std::min(c.mva, 250), c.n);
        release_velmou3_form();
        ASSERT_TRUE(platform::click(open(), QStringLiteral("B_calculate")));
        ASSERT_TRUE(user->messages().empty()) << user->messages().front().line1.toStdString();
        EXPECT_EQ(m.schakeling_trafo.magnetische_instelling, 10);
        EXPECT_GE(m.zlk_trafo.doorsnedenr, 1);

        // The busbar's smallest current by hand: IEC's I"k1 with K_T on the units, the network
        // at its smallest power in Z1 only, the transformer zuded (one per unit) and the busbar
        // in Z1 and, with their return, four times in Z0; of two units one is out of service (the
        // New's station may run on fewer), and the window says so under the busbar.
        const int in_service = c.n >= 2 ? c.n - 1 : c.n;
        const double s_r = c.unit.kva * 1000;
        const double x_t = z_unit(c.unit).imag() * s_r / (400.0 * 400);
        const double k_t = 0.95 * cmax / (1 + 0.6 * x_t);
        const RailPerMeter pm = rail_impedantie_per_meter(c.n * s_r / (sqrt3 * 400));
        const std::complex<double> z_ls = z_route() / double(in_service) + std::complex<double>{pm.r, pm.x} * double(rail_m);
        const std::complex<double> z_t = z_unit(c.unit) * k_t / double(in_service);
        const QLabel *state = open().find<QLabel>(QStringLiteral("L_ik_min_toestand"));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->isVisibleTo(&open()), c.n >= 2);
        if (c.n >= 2) {
            EXPECT_EQ(state->text(), QStringLiteral("Ik min: 1 of 2 in service"));
            EXPECT_EQ(state->toolTip(), QStringLiteral("1 of 2 transformers in service (largest out of service)"));
        }
        const std::complex<double> z1 = z_net(10000, std::min(c.mva, 250), 1.0) + z_t + z_ls, z0 = z_t + 4.0 * z_ls;
        EXPECT_NEAR(m.rail.Ik_min / (sqrt3 * 0.95 * 400 / std::abs(2.0 * z1 + z0)), 1, 1e-9);
        // The smallest current at the transformer zuded's far end reaches the release's setting.
        // With a 6 % unit of 630 kVA it lies inside the setting's 20 % tolerance band (11.9 kA
        // against 10 kA), a margin the calculation does not ask for.
        EXPECT_GT(m.basis_geg_trafo.kortsluitstroom_min, 10 * m.schakeling_trafo.zekering);
    }
}

// Two 630 kVA units with a 400 kVA standby set (x"d 12 %, excitation support, λ 3): with one unit
// out of service the busbar still has some 12 kA, the set alone sustains
// λ·IrG = 3 · 400 kVA / (√3 · 400 V) = 1732 A at its terminals. The busbar's smallest current is
// the set's, a little below that behind its 10 m zuded, and window and report name the set as the
// state that gives it, not the transformers.
TEST_F(NewStationWindow, TheBusbarMinimumIsLabelledWithTheStateThatGivesIt)
{
    model::DataModel &m = model::data_model();
    station({630, 6, 6500}, 10000, 500, 250, 2);
    model::project_globals().trafoform_generator_is_actief = 1;
    test::one_generator(400);
    user->set_failure_handler([](const QString &) {});
    Tvelmou3_form &window = open();
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    const double sustained = 3 * 400e3 / (sqrt3 * 400);
    ASSERT_GT(m.rail.Ik_min, 0.9 * sustained);
    EXPECT_LT(m.rail.Ik_min, sustained);
    const QLabel *state = window.find<QLabel>(QStringLiteral("L_ik_min_toestand"));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->isVisibleTo(&window));
    EXPECT_EQ(state->text(), QStringLiteral("Ik min: on the generators alone"));
    EXPECT_EQ(state->toolTip(), QStringLiteral("on the generators alone (G1 (400 kVA))"));
    const QStringList report = station_report_texts();
    const QString line = report.filter(QStringLiteral("Smallest short circ. current from")).value(0);
    EXPECT_TRUE(line.contains(QStringLiteral("on the generators alone (G1 (400 kVA))"))) << line.toStdString();

    // Without the set the transformers' weakest state gives it again, and is named.
    m.rail.kVA_generator[1] = 0;
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    EXPECT_GT(m.rail.Ik_min, 5 * sustained);
    EXPECT_EQ(state->toolTip(), QStringLiteral("1 of 2 transformers in service (largest out of service)"));
}

// A New's 500 kVA set whose excitation support nobody stated: its dialog shows IEC 60909-0's
// λmin = 1 / x_d sat at the top of the makers' x_d sat, 1 / 3.5 = 0.29, with IrG = 500 kVA /
// (√3 · 400 V) = 721.7 A a sustained current of 206.2 A, and says the support is not stated. Its
// OK without a change states nothing: reopened it shows the same, and the station calculates the
// set's sustained current on it, IrG / 3.5, never on the 2.0 (361 A) an OK used to bring.
TEST_F(NewStationWindow, TheGeneratorDialogsOkKeepsTheSupportAsItShowedIt)
{
    model::DataModel &m = model::data_model();
    station({630, 6, 6500}, 10000, 500, 250, 1);
    model::project_globals().trafoform_generator_is_actief = 1;
    for (int i = 1; i <= model::max_generator; ++i)
        m.rail.kVA_generator[i] = 0;
    m.rail.kVA_generator[1] = 500;
    const model::lijst1 &set = m.basis_geg_generator[1];
    ASSERT_FALSE(set.generator_bekrachtiging_opgegeven) << "the New states no support";
    ASSERT_EQ(set.generator_lambda, 0);
    ASSERT_EQ(set.generator_xd_sat, 0);
    const double i_rg = 500e3 / (sqrt3 * 400), sustained = i_rg / 3.5;
    ASSERT_NEAR(sustained, 206.2, 0.05);
    user->set_failure_handler([](const QString &) {});
    Tvelmou3_form &window = open();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_generator_al_form"), [&](platform::Form &form) {
            const auto shown = [&form](const char *name) {
                return services::typed_number(form.require<QLineEdit>(QString::fromLatin1(name))->text()).value_or(-1);
            };
            EXPECT_EQ(shown("E_generator_lambda"), 0.29);
            EXPECT_EQ(shown("E_generator_xd_sat"), 3.5);
            const QString line = form.require<QLabel>(QStringLiteral("L_Ik_aanhoudend"))->text();
            EXPECT_TRUE(line.contains(QStringLiteral("206.2"))) << line.toStdString();
            EXPECT_TRUE(line.contains(QStringLiteral("not stated"))) << line.toStdString();
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_generator_instellen1")));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_FALSE(set.generator_bekrachtiging_opgegeven);
        EXPECT_EQ(set.generator_xd_sat, 0);
    }
    // The New's 800 A breaker cannot clear on what the set sustains: the station stops and names
    // that current (rounded down) and the λ and x_d sat it is taken at.
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    QString told;
    for (const auto &msg : user->messages())
        if (msg.line1.contains(QStringLiteral("it sustains only")))
            told = msg.line1;
    EXPECT_TRUE(told.contains(QStringLiteral("it sustains only %1 A at its terminals").arg(int(std::floor(sustained)))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("lambda = 0.29: excitation support not stated"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("x_d sat 3.5"))) << told.toStdString();
}

// A 630 kVA unit with a grid-parallel 250 kVA set: the set's row shows the breaking capacity its
// device is asked, what the unit drives into a fault on the set's side (some 16 kA), beside the
// set's own Ik max of about 3 kA, rounded up.
TEST_F(NewStationWindow, TheSetsRowShowsTheBreakingCapacityItsDeviceIsAsked)
{
    model::DataModel &m = model::data_model();
    station({630, 6, 6500}, 10000, 500, 250, 1);
    model::project_globals().trafoform_generator_is_actief = 1;
    test::one_generator(250);
    m.basis_geg_generator[1].generator_netparallel = true;
    user->set_failure_handler([](const QString &) {});
    Tvelmou3_form &window = open();
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    const double duty = m.schakeling_generator[1].kortsluitvastheid_automaat;
    ASSERT_GT(duty, 15000);
    // The user opens the generators' results.
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_resultaat_generator")));
    const QLineEdit *field = window.find<QLineEdit>(QStringLiteral("E_G_kortsluitvastheid1"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisibleTo(&window));
    EXPECT_EQ(field->text(),
              QStringLiteral("≥ ") + services::double_to_label_naar_boven(duty / 1000, false, 0, 0).trimmed() + QStringLiteral(" kA"));
    EXPECT_EQ(window.find<QLabel>(QStringLiteral("L_G_kortsluitvastheid1"))->text(), QStringLiteral("Breaking capacity"));
    EXPECT_LT(number_in(window.find<QLineEdit>(QStringLiteral("E_G_generatorstroom1"))->text(), 1), 4) << "its own Ik max, kA";
}

struct CouplingCase {
    const char *name;
    bool three_phase;
    double ratio;
    int busbar_volt;
    int expected_volt;
    bool program_error;
};

TEST_F(TransformerWindow, CouplingTheSingleZudedTakesTheBusbarVoltageAndTheStationsSupply)
{
    const CouplingCase cases[] = {
        {"three-phase, no step-up", true, 1, 400, 400, false},
        {"three-phase, step-up ratio 2", true, 2, 400, 200, false},
        {"single-phase, no step-up", false, 1, 400, 231, false},
        {"a ratio of 0 is a fault taken as 1", true, 0, 690, 690, true},
    };
    model::DataModel &m = model::data_model();
    Tvelmou3_form &window = open();
    auto *button = window.find<QPushButton>(QStringLiteral("B_connect_trafo_met_afgaand"));
    for (const CouplingCase &c : cases) {
        SCOPED_TRACE(c.name);
        user->clear_records();
        m.basis_geg_afgaand.fasen_is_3 = c.three_phase;
        m.basis_geg_afgaand.doeGeenKortsluitberekening = false;
        m.schakeling_afgaand.stepup.overzet = c.ratio;
        m.basis_geg_trafo.Unet = c.busbar_volt;
        m.basis_geg_trafo.freq = 60;
        if (c.program_error)
            user->answer_message(platform::ResultFirst, QStringLiteral("Program error"));
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_afgaand")));
        user.verify_done();
        EXPECT_TRUE(model::program_state().trafomodule_verbonden_afgaand);
        EXPECT_EQ(m.basis_geg_afgaand.Unet, c.expected_volt);
        EXPECT_EQ(m.basis_geg_afgaand.freq, 60);
        EXPECT_EQ(m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 2);
        EXPECT_TRUE(button->font().bold());
        // A second press uncouples: the single zuded gets a known short-circuit current.
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_afgaand")));
        EXPECT_FALSE(model::program_state().trafomodule_verbonden_afgaand);
        EXPECT_EQ(m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 1);
        EXPECT_FALSE(button->font().bold());
    }
    // With its short-circuit calculation off the single zuded is not coupled.
    m.basis_geg_afgaand.doeGeenKortsluitberekening = true;
    user->answer_message(platform::ResultFirst, QStringLiteral("no short-circuit current"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_afgaand")));
    user.verify_done();
    EXPECT_FALSE(model::program_state().trafomodule_verbonden_afgaand);
}

// The diagram follows the part switches and records: per-transformer zuded, a transformer
// that would not transform, PV slots, and the sub-distribution that needs two generators.
struct DiagramCase {
    const char *name;
    int trafos;
    bool per_unit;
    int ms_volt; // the secondary side is 400 V
    bool ms_on;
    int generators;
    int pv_slot; // 0: none
    bool gensub;
    const char *warning; // part of the expected warning, or none
    bool trafo2, trafo1_picture, parallel_label, ls_busbar, gen5, gen6, pv_label, gensub_bar;
};

TEST_F(TransformerWindow, DiagramShowsThePartsOfTheStation)
{
    const DiagramCase cases[] = {
        {"two transformers, a zuded each", 2, true, 10000, false, 0, 0, false, nullptr,
         true, true, false, false, false, false, false, false},
        {"two transformers, one common zuded", 2, false, 10000, true, 0, 0, false, nullptr,
         true, true, true, true, false, false, false, false},
        {"equal voltages, transformer part only", 1, false, 400, false, 0, 0, false, "skip the transformer",
         false, false, false, true, false, false, false, false},
        {"five generators, slot 3 a PV unit", 1, false, 10000, false, 5, 3, true, nullptr,
         false, true, false, true, true, false, true, true},
        {"one generator clears the sub-distribution", 1, false, 10000, false, 1, 0, true, nullptr,
         false, true, false, true, false, false, false, false},
    };
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    Tvelmou3_form &window = open();
    for (const DiagramCase &c : cases) {
        SCOPED_TRACE(c.name);
        user->clear_records();
        m.basis_geg_trafo.Unet = 400;
        m.basis_geg_trafo.kW = 400;
        m.basis_geg_MS.Unet = c.ms_volt;
        m.rail.aantal_trafos = c.trafos;
        m.rail.trafovelmo_berekenen_per_een_trafo = c.per_unit;
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_MS_is_actief = c.ms_on ? 1 : 0;
        g.trafoform_generator_is_actief = c.generators > 0 ? 1 : 0;
        g.trafoform_gensub_is_actief = c.gensub ? 1 : 0;
        for (int k = 1; k <= 6; ++k) {
            m.rail.kVA_generator[k] = k <= c.generators ? 100 : 0;
            m.rail.Generator_is_pv[k] = k == c.pv_slot;
        }
        if (c.warning)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.warning));
        window.zet_alle_controls();
        user.verify_done();
        const auto shown = [&](const char *name) { return !window.find<QWidget>(QString::fromLatin1(name))->isHidden(); };
        EXPECT_EQ(shown("IMG_trafo2"), c.trafo2);
        EXPECT_EQ(shown("IMG_trafo1"), c.trafo1_picture);
        EXPECT_EQ(shown("L_trafosparallel"), c.parallel_label);
        EXPECT_EQ(shown("P_ls_busbar"), c.ls_busbar);
        EXPECT_EQ(shown("IMG_generator5"), c.gen5);
        EXPECT_EQ(shown("IMG_generator6"), c.gen6);
        EXPECT_EQ(window.find<QLabel>(QStringLiteral("L_generator_kVA3"))->text() == QLatin1String("PV/UPS 3"), c.pv_label);
        EXPECT_EQ(shown("P_gensub_busbar"), c.gensub_bar);
        EXPECT_EQ(g.trafoform_gensub_is_actief == 1, c.gensub_bar);
    }
}

// The transformer data dialog from its button: a new rating disables OK until its impedance is
// calculated; Cancel keeps the records, OK takes the edits.
TEST_F(TransformerWindow, TransformerDataDialogNeedsTheImpedanceOfANewRating)
{
    station({800, 6, 6000}, 20000, 500, 250);
    model::DataModel &m = model::data_model();
    Tvelmou3_form &window = open();
    const auto shown = [](double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); };
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou32_form"), [&](platform::Form &form) {
            EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_R"))->text(), shown(z_unit({800, 6, 6000}).real() * 1000));
            auto *kva = form.require<QLineEdit>(QStringLiteral("E_kva_trafo"));
            kva->setText(QStringLiteral("1000"));
            Q_EMIT kva->textEdited(kva->text());
            EXPECT_FALSE(form.require<QPushButton>(QStringLiteral("B_close"))->isEnabled());
            EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_R"))->text(), QStringLiteral(" -"));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_bereken_impedantie")));
            EXPECT_TRUE(form.require<QPushButton>(QStringLiteral("B_close"))->isEnabled());
            EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_R"))->text(), shown(z_unit({1000, 6, 6000}).real() * 1000));
            EXPECT_TRUE(platform::click(form, ok ? QStringLiteral("B_close") : QStringLiteral("B_cancel")));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_tonen_trafo_gegevens")));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, ok ? 1000 : 800);
        EXPECT_NEAR(m.rail.trafo_R, z_unit({ok ? 1000.0 : 800.0, 6, 6000}).real(), 1e-9);
    }
}

// The transformer data dialog keeps what the engineer types: uk 6 % typed while the program
// chooses the transformer ends the choice (the standard pick would bring back its own size and
// uk), a typed 630 kVA stands through later data edits, and a uk no transformer has is refused
// with a message, the field keeping its value.
TEST_F(TransformerWindow, TransformerDataDialogKeepsWhatIsTyped)
{
    station({800, 6, 6000}, 20000, 500, 250);
    model::DataModel &m = model::data_model();
    m.rail.trafoimpedantie_door_programma_berekend = true;
    Tvelmou3_form &window = open();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("velmou32_form"), [&](platform::Form &form) {
        const auto edit = [&form](const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name)); };
        const auto type = [&edit](const char *name, const QString &text) {
            QLineEdit *target = edit(name);
            target->selectAll();
            for (const QChar c : text)
                platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
            Q_EMIT target->editingFinished();
        };
        const QString rating = edit("E_kva_trafo")->text();
        type("E_Uk", QStringLiteral("6"));
        EXPECT_FALSE(form.require<QCheckBox>(QStringLiteral("CB_trafoimpedantie_door_programma_berekend"))->isChecked());
        EXPECT_EQ(edit("E_Uk")->text(), QStringLiteral("6"));
        EXPECT_EQ(edit("E_kva_trafo")->text(), rating);
        EXPECT_FALSE(edit("E_kva_trafo")->isReadOnly());
        type("E_kva_trafo", QStringLiteral("630"));
        type("E_kortsluitverlies", QStringLiteral("6500"));
        EXPECT_EQ(edit("E_kva_trafo")->text(), QStringLiteral("630")) << "a data edit keeps the typed rating";
        user->answer_message(platform::ResultFirst, QStringLiteral("\"30\" is not accepted"));
        type("E_Uk", QStringLiteral("30"));
        user.verify_done();
        EXPECT_EQ(edit("E_Uk")->text(), QStringLiteral("6"));
        // The K factor and the derating within what Open reads back.
        type("E_K_faktor_trafo", QStringLiteral("100000000"));
        type("E_derating", QStringLiteral("10000"));
        for (const auto &[field, typed, takes] :
             {std::tuple{"E_K_faktor_trafo", "100000001", "a whole number from 1 to 100000000"},
              std::tuple{"E_derating", "10001", "a whole number from 0 to 10000"},
              std::tuple{"E_derating", "-1", "a whole number from 0 to 10000"}}) {
            SCOPED_TRACE(typed);
            user->answer_message(platform::ResultFirst, QStringLiteral("The field takes %1").arg(QString::fromLatin1(takes)));
            type(field, QString::fromLatin1(typed));
            user.verify_done();
        }
        EXPECT_EQ(edit("E_K_faktor_trafo")->text().trimmed(), QStringLiteral("100000000"));
        EXPECT_EQ(edit("E_derating")->text().trimmed(), QStringLiteral("10000"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_bereken_impedantie")));
        EXPECT_EQ(edit("E_kva_trafo")->text(), QStringLiteral("630"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_tonen_trafo_gegevens")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(m.rail.kVA_trafo, 630);
    EXPECT_DOUBLE_EQ(m.rail.Uk_trafo, 6);
    EXPECT_DOUBLE_EQ(m.rail.Kortsluitverlies_trafo, 6500);
    EXPECT_EQ(m.rail.k_faktor_trafo, 100000000);
    EXPECT_EQ(m.basis_geg_trafo.derating, 10000);
    EXPECT_FALSE(m.rail.trafoimpedantie_door_programma_berekend);
    EXPECT_NEAR(m.rail.trafo_R, z_unit({630, 6, 6500}).real(), 1e-12);
    EXPECT_NEAR(m.rail.trafo_X, z_unit({630, 6, 6500}).imag(), 1e-12);
}

// The program's choice of transformer, its type and the steps above the standard size are
// choices of the dialog like its typed data: OK hands them to the station, Cancel leaves it.
TEST_F(TransformerWindow, TransformerDataDialogTakesTheProgramsChoiceOnOkOnly)
{
    station({800, 6, 6000}, 20000, 500, 250);
    model::DataModel &m = model::data_model();
    m.rail.trafoimpedantie_door_programma_berekend = false;
    m.rail.type_trafo = 1;
    m.rail.trafo_plus = 0;
    Tvelmou3_form &window = open();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou32_form"), [&](platform::Form &form) {
            test::tick_box(form, "CB_trafoimpedantie_door_programma_berekend", true);
            EXPECT_TRUE(form.require<QSpinBox>(QStringLiteral("SPIN_trafo_plus"))->isVisibleTo(&form)) << "the program chooses the rating";
            test::choose_item(form, "CbB_trafo_type", 1);
            test::type_into(form, "SPIN_trafo_plus", QStringLiteral("2"));
            EXPECT_EQ(form.require<QSpinBox>(QStringLiteral("SPIN_trafo_plus"))->value(), 2);
            EXPECT_TRUE(platform::click(form, ok ? QStringLiteral("B_close") : QStringLiteral("B_cancel")));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_tonen_trafo_gegevens")));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(m.rail.trafoimpedantie_door_programma_berekend, ok);
        EXPECT_EQ(m.rail.type_trafo, ok ? 2 : 1);
        EXPECT_EQ(m.rail.trafo_plus, ok ? 2 : 0);
    }
}

// The trunk button uncouples every trunk at once; the list button couples the list and returns
// the user to the list, the station's load and efficiency as they were while the list has no
// load of its own to give it.
TEST_F(TransformerWindow, TrunkAndListButtonsCoupleAndUncouple)
{
    model::ProgramState &ps = model::program_state();
    model::DataModel &m = model::data_model();
    Tvelmou3_form &window = open();
    user->answer_message(platform::ResultFirst, QString());
    user->answer_message(platform::ResultFirst, QString());
    user->answer_message(platform::ResultFirst, QString());
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_stamvelmo")));
    user->clear_script();
    EXPECT_TRUE(ps.trafomodule_verbonden_stamvelmo[0]);
    EXPECT_EQ(m.basis_geg_trunk[0].keuze_kortsluitvermogen_voeding, 2);
    ps.trafomodule_verbonden_stamvelmo[7] = true; // coupled through the trunk window
    m.basis_geg_trunk[0].kortsluitvermogen_voeding_default = 16;
    m.basis_geg_trunk[0].kortsluitvermogen_voeding_max = 99;
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_stamvelmo")));
    EXPECT_FALSE(ps.trafomodule_verbonden_stamvelmo[0]);
    EXPECT_DOUBLE_EQ(m.basis_geg_trunk[0].kortsluitvermogen_voeding_max, 16) << "an uncoupled trunk has its default supply";
    EXPECT_FALSE(ps.trafomodule_verbonden_stamvelmo[7]);
    EXPECT_EQ(m.basis_geg_trunk[0].keuze_kortsluitvermogen_voeding, 0);

    // A list without short-circuit calculation: "Nee" leaves it uncoupled, "Ja" switches the
    // calculation on and couples.
    m.basis_geg_supply.doeGeenKortsluitberekening = true;
    user->answer_message(platform::ResultSecond, QStringLiteral("network module"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_netwerk")));
    user.verify_done();
    EXPECT_FALSE(ps.trafomodule_verbonden_netwerk);
    EXPECT_TRUE(m.basis_geg_supply.doeGeenKortsluitberekening);
    user->answer_message(platform::ResultFirst, QStringLiteral("network module"));

    m.rail.gemiddelde_load_werktuigen = 80;
    m.rail.gemiddeld_rendement_motoren = 90;
    user->answer_message(platform::ResultFirst, QString());
    user->answer_message(platform::ResultFirst, QString());
    user->answer_message(platform::ResultFirst, QString());
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_netwerk")));
    user->clear_script();
    EXPECT_TRUE(ps.trafomodule_verbonden_netwerk);
    EXPECT_FALSE(m.basis_geg_supply.doeGeenKortsluitberekening);
    // No list load to take: the typed power keeps the factors it was typed with.
    EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, 80);
    EXPECT_EQ(m.rail.gemiddeld_rendement_motoren, 90);
    EXPECT_FALSE(window.isVisible());
    start_trafo(true, false);
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_netwerk")));
    EXPECT_FALSE(ps.trafomodule_verbonden_netwerk);
    EXPECT_EQ(m.basis_geg_supply.keuze_kortsluitvermogen_voeding, 4);
    EXPECT_TRUE(window.isVisible());
    ps.trafomodule_verbonden_stamvelmo.fill(false);
}

} // namespace
} // namespace velmo::transformer::fixtures
