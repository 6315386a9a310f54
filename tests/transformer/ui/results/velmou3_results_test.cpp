// The transformer window's result panels of the medium-voltage zuded, the transformer zuded and
// the generators, its start-here hints and its movable panels, driven as a user would.
#include "transformer/station_fixture.h"

#include "engineering/supply_topology.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "services/words.h"
#include "transformer/ui/velmou3_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace velmo::transformer::fixtures {
namespace {

constexpr double wortel3 = 1.7320508075688772;

double getal_in(const QString &text, int n = 0)
{
    static const QRegularExpression figure(QStringLiteral("[0-9]+([.,][0-9]+)?"));
    QRegularExpressionMatchIterator it = figure.globalMatch(text);
    QString found;
    for (int i = 0; i <= n && it.hasNext(); ++i)
        found = it.next().captured();
    return services::komma_naar_punt(found).toDouble();
}

void muis(QWidget *w, QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, keys);
    QApplication::sendEvent(w, &event);
}

// Two 630 kVA transformers at 10 kV / 400 V behind a 500 MVA network with the medium-voltage
// zuded in use, and generators of 200 and 100 kVA on the main board.
class StationResultPanels : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        station({630, 4, 6500}, 10000, 500, 250, 2);
        common_zuded_of_two_units();
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_MS_is_actief = 1;
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_generator_is_actief = 1;
        two_small_generators();
        geen_eenmalige_meldingen();
        start_trafo(true, false);
    }
    void TearDown() override
    {
        release_velmou3_form();
        StationProject::TearDown();
    }
    static Tvelmou3_form &window() { return velmou3_form(); }
    static QString text(const char *edit) { return window().require<QLineEdit>(QLatin1String(edit))->text(); }
    static bool shown(const QString &name) { return !window().require<QWidget>(name)->isHidden(); }
    void calculate(bool first = true)
    {
        // The first medium-voltage sizing lifts the zuded's limit to the low-voltage standard.
        if (first)
            user->answer_message(1, QStringLiteral("limited to the IEC 60364"));
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        ASSERT_EQ(user->pending(), 0);
    }
};

TEST_F(StationResultPanels, CalculateFillsTheMediumVoltageAndGeneratorResults)
{
    EXPECT_FALSE(shown(QStringLiteral("P_resultaat_ms"))) << "the user opens the results";
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_ms")));
    EXPECT_TRUE(shown(QStringLiteral("P_resultaat_ms")));
    EXPECT_EQ(window().require<QPushButton>(QStringLiteral("B_resultaat_ms"))->text(), QStringLiteral("Hide high voltage data"));
    EXPECT_EQ(text("E_MS_zekeringsterkte"), QStringLiteral(" ?")) << "nothing calculated yet";

    calculate();
    // The medium-voltage zuded carries both transformers' rated current at 10 kV.
    const double i_ms = 2 * 630e3 / (wortel3 * 10000);
    EXPECT_NEAR(getal_in(text("E_MS_stroom_totaal")), i_ms, 1);
    const model::DataModel &m = model::data_model();
    // Above 19 kA the number is shown in whole kA.
    EXPECT_NEAR(getal_in(text("E_MS_Ik")), m.basis_geg_MS.kortsluitstroom_max / 1000, 0.5);
    // A 500 MVA network gives at most c·S/(√3·U) at the zuded's start.
    EXPECT_LT(getal_in(text("E_MS_Ik")), 1.1 * 500e6 / (wortel3 * 10000) / 1000);
    EXPECT_GT(getal_in(text("E_MS_Ip")), getal_in(text("E_MS_Ik")) * std::sqrt(2.0)) << "the peak is above √2·Ik";
    EXPECT_NE(text("E_doorsnede_MSvelmo"), QStringLiteral(" ?"));
    EXPECT_GE(getal_in(text("E_MS_zekeringsterkte")), i_ms) << "the device carries the design current";
    EXPECT_FALSE(text("E_MS_keuze").trimmed().isEmpty());

    // One row per present generator, each with its own rated current at 400 V.
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_generator")));
    EXPECT_TRUE(shown(QStringLiteral("P_resultaat_generator")));
    for (int g = 1; g <= model::max_generator; ++g)
        EXPECT_EQ(shown(QStringLiteral("P_G_resultaat%1").arg(g)), g <= 2) << g;
    EXPECT_NEAR(getal_in(text("E_G_generatorstroom1")), 200e3 / (wortel3 * 400), 2);
    EXPECT_NEAR(getal_in(text("E_G_generatorstroom2")), 100e3 / (wortel3 * 400), 1);
    EXPECT_GE(getal_in(text("E_G_zekeringsterkte2")), 100e3 / (wortel3 * 400));
    EXPECT_NE(text("E_doorsnede_generatorvelmo1"), QStringLiteral(" ?"));
    EXPECT_EQ(getal_in(text("E_G_generatorspanning1")), 400);
    EXPECT_FALSE(shown(QStringLiteral("P_gensub_resultaat"))) << "no sub-distributor asked";
    // The generators alone run at the smaller set, 100 kVA, whose support is not stated: λmin at
    // the top of the makers' x_d sat, 1 / 3.5 = 0.29, which the row's current names.
    auto *alleen = window().require<QLabel>(QStringLiteral("L_G_generatoren_alleen"));
    EXPECT_TRUE(alleen->text().startsWith(QStringLiteral("On the generators alone (smallest running set G2 (100 kVA))")))
        << alleen->text().toStdString();
    EXPECT_TRUE(window().require<QLineEdit>(QStringLiteral("E_G_generatorstroom2"))->toolTip().contains(
        QStringLiteral("lambda = 0.29 (excitation support not stated")));

    // Switching the parts off hides their results and buttons.
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_activeer_hv")));
    EXPECT_FALSE(shown(QStringLiteral("P_resultaat_ms")));
    EXPECT_FALSE(shown(QStringLiteral("B_resultaat_ms")));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_activeer_generators")));
    EXPECT_FALSE(shown(QStringLiteral("P_resultaat_generator")));
    EXPECT_FALSE(shown(QStringLiteral("B_resultaat_generator")));
}

TEST_F(StationResultPanels, GeneratorPanelGrowsWithTheGeneratorsAndShowsTheSubDistributor)
{
    calculate();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_generator")));
    auto *panel = window().require<QGroupBox>(QStringLiteral("P_resultaat_generator"));
    const int twee = panel->height();
    model::DataModel &m = model::data_model();
    for (int k = 3; k <= model::max_generator; ++k)
        m.rail.kVA_generator[k] = 100;
    // The sub-distributor carries the generators that are not on emergency duty.
    for (int k = 1; k <= model::max_generator; ++k)
        m.rail.generator_is_emergency[k] = false;
    model::project_globals().trafoform_gensub_is_actief = 1;
    window().zet_alle_controls();
    // Two boxes a row: four more generators are two more rows, and the sub-distributor's box.
    EXPECT_GT(panel->height(), twee + 2 * window().require<QWidget>(QStringLiteral("P_G_resultaat1"))->height());
    EXPECT_TRUE(shown(QStringLiteral("P_G_resultaat6")));
    EXPECT_TRUE(shown(QStringLiteral("P_gensub_resultaat")));
    // Its zuded is sized after its current is known, on the busbar's fault currents.
    calculate(false);
    EXPECT_NEAR(getal_in(text("E_gensub_stroom")), 700e3 / (wortel3 * 400), 10) << text("E_gensub_stroom").toStdString();

    // Without generators the button refuses with a message.
    for (int k = 1; k <= model::max_generator; ++k)
        m.rail.kVA_generator[k] = 0;
    window().zet_alle_controls();
    user->answer_message(1, QStringLiteral("No power is entered for any generator"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_generator")));
    EXPECT_EQ(user->pending(), 0);
}

// The sub-distributor zuded's drop is shown once over both its routes, and a second Calculate
// shows the figure of the first (route 2's record holds a copy of an earlier run's total: a
// 40 m + 60 m zuded of 433 A read 1.6 %, then 1.8 %, for 0.90 %). IEC 60364-5-52 Annex G:
// ΔU = √3·Ib·(R·cos φ + X·sin φ) per route, each route's R and X at its conductor
// temperature, summed over the routes.
TEST_F(StationResultPanels, SubDistributorDropIsTakenOnceOverBothRoutes)
{
    struct Case {
        const char *name;
        double route2; // m; 0 is one route
    };
    const Case cases[] = {{"one route", 0}, {"two routes", 60}};
    model::DataModel &m = model::data_model();
    for (int k = 1; k <= model::max_generator; ++k)
        m.rail.generator_is_emergency[k] = false;
    model::project_globals().trafoform_gensub_is_actief = 1;
    // Route 2 laid as route 1.
    model::lijst2 &k1 = m.zlk_gensub, &k2 = m.zlk_gensub_r2;
    k2.legwijze = k1.legwijze;
    k2.configuratie = k1.configuratie;
    k2.naast_elkaar = k1.naast_elkaar;
    k2.temp_amb = k1.temp_amb;
    const auto drop = [&](const model::lijst2 &k) {
        const model::lijst1 &b = m.basis_geg_gensub;
        return 100 * wortel3 * b.nom_stroom * (k.zlk_R * b.cosphi + std::sqrt(1 - b.cosphi * b.cosphi) * k.zlk_XL)
               / b.Unet;
    };
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        k1.lengte = 40;
        k1.dubbele_legwijze = c.route2 > 0;
        k2.lengte = c.route2;
        window().zet_alle_controls();
        calculate(first);
        first = false;
        const QString once = text("E_gensub_du");
        ASSERT_NEAR(m.basis_geg_gensub.nom_stroom, 300e3 / (wortel3 * 400), 1);
        const double hand = drop(k1) + (c.route2 > 0 ? drop(k2) : 0);
        EXPECT_NEAR(getal_in(once), hand, 0.01) << once.toStdString();
        calculate(false);
        EXPECT_EQ(text("E_gensub_du").toStdString(), once.toStdString()) << "a second Calculate shows the same drop";
    }
}

// The sub-distributor zuded's second route, switched on without editing it, starts as the
// other places' second routes do: route 1 of the New, 1 m long. It was an empty record: three
// correction messages, no length, and route 2 judged at 0 °C ambient (factor 1.22 where the
// New's 30 °C gives 1.00, IEC 60364-5-52 Table B.52.14).
TEST_F(StationResultPanels, SubDistributorSecondRouteStartsFromTheNewsFirstRoute)
{
    model::DataModel &m = model::data_model();
    for (int k = 1; k <= model::max_generator; ++k)
        m.rail.generator_is_emergency[k] = false;
    model::project_globals().trafoform_gensub_is_actief = 1;
    const model::lijst2 &k1 = m.zlk_gensub, &k2 = m.zlk_gensub_r2;
    m.zlk_gensub.dubbele_legwijze = true;
    window().zet_alle_controls();
    calculate();  // any correction message fails the scripted user
    ASSERT_EQ(k1.temp_amb, 30) << "the shipped New's ambient";
    EXPECT_EQ(k2.temp_amb, k1.temp_amb);
    EXPECT_EQ(k2.legwijze, k1.legwijze);
    EXPECT_EQ(k2.configuratie, k1.configuratie);
    EXPECT_EQ(k2.naast_elkaar, k1.naast_elkaar);
    EXPECT_EQ(k2.lengte, 1);
    EXPECT_DOUBLE_EQ(k2.f_omgevingstemp, 1.0);
    EXPECT_NEAR(k2.zlk_adertemp, k1.zlk_adertemp, 0.5) << "the same zuded laid the same way";
    EXPECT_NE(text("E_gensub_doorsnede").trimmed(), QStringLiteral("-")) << "the zuded is sized";
}

// A generator the user removes has no results: after the next Calculate its boxes are empty, and
// when it is given again they show no criterion of a run before its removal until a Calculate
// sizes it (they kept the earlier run's " generator current" and "Max. thermic zuded load.").
TEST_F(StationResultPanels, ARemovedGeneratorShowsNoCriterionOfAnEarlierRun)
{
    model::data_model().rail.kVA_generator[2] = 0;  // one generator, 200 kVA
    window().zet_alle_controls();
    calculate();
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_generator")));
    ASSERT_FALSE(text("E_G_fusekriterium1").trimmed().isEmpty());
    ASSERT_FALSE(text("E_G_keuze1").trimmed().isEmpty());

    const auto size_box = [](const QString &typed) {
        auto *box = window().require<QComboBox>(QStringLiteral("CbB_generator_kVA1"));
        box->lineEdit()->selectAll();
        for (const QChar c : typed)
            platform::press_key(box, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box->lineEdit(), &out);
    };
    // Empty, or the reset marker.
    const auto nothing_in = [](const char *box) {
        EXPECT_TRUE(text(box).trimmed().isEmpty() || text(box) == QStringLiteral(" ?")) << box << ": " << text(box).toStdString();
    };
    size_box(QStringLiteral("0"));
    ASSERT_EQ(model::data_model().rail.kVA_generator[1], 0);
    calculate(false);
    EXPECT_FALSE(shown(QStringLiteral("P_G_resultaat1")));
    for (const char *box : {"E_G_fusekriterium1", "E_G_keuze1", "E_G_zekeringsterkte1"})
        nothing_in(box);

    // Given again, its results opened after the generator part was switched off and on.
    size_box(QStringLiteral("200"));
    ASSERT_EQ(model::data_model().rail.kVA_generator[1], 200);
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_activeer_generators")));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_activeer_generators")));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_generator")));
    EXPECT_TRUE(shown(QStringLiteral("P_G_resultaat1")));
    for (const char *box : {"E_G_fusekriterium1", "E_G_keuze1"})
        nothing_in(box);
}

TEST_F(StationResultPanels, StartHintsShowForAFirstUserUntilTheFirstAction)
{
    const auto hints_shown = [] {
        return shown(QStringLiteral("P_starthier11")) && shown(QStringLiteral("P_starthier31")) && shown(QStringLiteral("P_starthier41"));
    };
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u3, 0);
    window().starthier_u3_visible();
    EXPECT_TRUE(hints_shown());
    // A click on a hint's text dismisses all three.
    QWidget *label = window().require<QWidget>(QStringLiteral("L_starthier3"));
    muis(label, QEvent::MouseButtonPress, QPoint(2, 2));
    muis(label, QEvent::MouseButtonRelease, QPoint(2, 2));
    EXPECT_FALSE(shown(QStringLiteral("P_starthier11")) || shown(QStringLiteral("P_starthier31")) || shown(QStringLiteral("P_starthier41")));

    model::zet_getoond(model::NoticeFlag::getoond_starthint_u3, 0);
    window().starthier_u3_visible();
    calculate();
    EXPECT_FALSE(shown(QStringLiteral("P_starthier31"))) << "Calculate is the first action";
    EXPECT_NE(model::getoond(model::NoticeFlag::getoond_starthint_u3), 0);

    // The most advanced display mode never shows them.
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u3, 0);
    model::program_state().advanced_version_advancedmode = 2;
    window().starthier_u3_visible();
    EXPECT_FALSE(shown(QStringLiteral("P_starthier11")));
    model::program_state().advanced_version_advancedmode = 0;
}

TEST_F(StationResultPanels, ResultPanelsMoveAndSizeWithTheMouse)
{
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_ms")));
    window().adjustSize();
    QApplication::processEvents();
    auto *panel = window().require<QWidget>(QStringLiteral("P_resultaat_ms"));
    QWidget *hint = window().require<QWidget>(QStringLiteral("L_MS_ukuntditpanelverplaatsenmetdemuis"));
    const QPoint start = panel->pos();
    // Pressing a result field does not move the panel: the drag starts on the panel itself.
    QWidget *field = window().require<QWidget>(QStringLiteral("E_MS_Ik"));
    const QPoint on_field = field->mapTo(panel, QPoint(2, 2));
    muis(panel, QEvent::MouseButtonPress, on_field);
    muis(panel, QEvent::MouseMove, on_field + QPoint(30, 30));
    muis(panel, QEvent::MouseButtonRelease, on_field + QPoint(30, 30));
    EXPECT_EQ(panel->pos(), start);

    const QPoint corner(2, 2);
    muis(panel, QEvent::MouseButtonPress, corner);
    muis(panel, QEvent::MouseMove, corner + QPoint(-40, 25));
    muis(panel, QEvent::MouseButtonRelease, corner + QPoint(-40, 25));
    EXPECT_EQ(panel->pos(), start + QPoint(-40, 25));
    EXPECT_TRUE(hint->isHidden()) << "the note that the panel moves is gone after the first move";
    // The window's next layout pass leaves the panel where the user put it.
    window().zet_alle_controls();
    window().adjustSize();
    QApplication::processEvents();
    EXPECT_EQ(panel->pos(), start + QPoint(-40, 25));

    // With Shift the panel is sized, never to 20 pixels or less.
    muis(panel, QEvent::MouseButtonPress, corner);
    muis(panel, QEvent::MouseMove, QPoint(300, 10), Qt::ShiftModifier);
    muis(panel, QEvent::MouseButtonRelease, QPoint(300, 10), Qt::ShiftModifier);
    EXPECT_EQ(panel->width(), 300);
    EXPECT_GT(panel->height(), 20);
}

// The shipped New's station calculated from the window: the transformer zuded, its low-voltage
// device and the capacitor bank in the transformer result panel.
class ShippedStationResults : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(new_station()); }
    // A New with the window open on it.
    static bool new_station()
    {
        release_velmou3_form();
        if (!test::make_shipped_new_project())
            return false;
        services::taal = 1;
        // The New's once-only notices of a first calculation.
        for (const model::NoticeFlag flag : {model::NoticeFlag::getoond_controle_land_tegen_taal,
                                             model::NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht,
                                             model::NoticeFlag::getoond_parallelgroterdan2_en_naastelkaaris1})
            model::niet_meer_tonen(flag);
        start_trafo(true, false);
        return true;
    }
    void TearDown() override
    {
        release_velmou3_form();
        model::reset_project_globals();
    }
    static Tvelmou3_form &window() { return velmou3_form(); }
    static QString text(const char *edit) { return window().require<QLineEdit>(QLatin1String(edit))->text(); }
    static int niveau() { return window().require<QProgressBar>(QStringLiteral("P_bargraaf"))->value(); }
    static void typ(const char *name, const QString &typed)
    {
        auto *edit = window().require<QLineEdit>(QLatin1String(name));
        edit->selectAll();
        for (const QChar c : typed)
            platform::press_key(edit, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    // A rating as the device box shows it, with devices in parallel ("2x630") added up.
    static double rating(const QString &shown)
    {
        static const QRegularExpression parallel(QStringLiteral("^\\s*([0-9]+)x"));
        const QRegularExpressionMatch count = parallel.match(shown);
        return count.hasMatch() ? count.captured(1).toDouble() * getal_in(shown, 1) : getal_in(shown);
    }
    test::ScriptedScope user;
};

TEST_F(ShippedStationResults, CalculateShowsTheTransformerZudedAndItsDevice)
{
    const model::DataModel &m = model::data_model();
    ASSERT_EQ(m.basis_geg_trafo.Unet, 400) << "the New's main board";
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));

    // The low-voltage device carries the rated current of the transformer the run chose for the
    // New's load, S / (√3 · 400 V), with a rating of the standard series.
    const double kva = getal_in(text("E_kva_trafo"));
    ASSERT_GE(kva, 630);
    const double in = kva * 1000 / (wortel3 * 400);
    const double a = rating(text("E_zekeringsterkte"));
    EXPECT_GE(a, in) << text("E_zekeringsterkte").toStdString();
    EXPECT_LT(a, 1.6 * in) << "the next step at most";
    const double series[] = {630, 800, 1000, 1250, 1600, 2000, 2500, 3200, 4000, 5000, 6300};
    EXPECT_NE(std::find(std::begin(series), std::end(series), a), std::end(series)) << a;
    EXPECT_EQ(text("E_fusekriterium"), QStringLiteral(" transfo current")) << "nothing coupled raises it";

    // The size is the one the diagram shows beside the zuded, and its hint names type and laying.
    const QString size = text("E_doorsnede_trafovelmo");
    ASSERT_TRUE(size.startsWith(QLatin1Char(' ')) && size.size() > 1) << size.toStdString();
    const QString label = window().require<QLabel>(QStringLiteral("L_doorsnede_trafovelmo"))->text().remove(QChar(0x200B));
    EXPECT_TRUE(label.startsWith(size.trimmed() + QLatin1Char(' '))) << label.toStdString();
    EXPECT_TRUE(window().require<QLineEdit>(QStringLiteral("E_doorsnede_trafovelmo"))->toolTip().contains(QStringLiteral("lying in")));

    // The criterion that decided the size, and its level in the bar.
    EXPECT_FALSE(text("E_keuze").trimmed().isEmpty());
    const model::lijst202 &k = m.zlk_trafo.kriteriumgrens;
    const double level = k.i_keuze == 1 ? k.thermisch_niveau : k.i_keuze == 2 ? k.kortsluitlengte_niveau
                                                                                : k.spanningsverlies_niveau;
    EXPECT_GT(niveau(), 0);
    EXPECT_EQ(niveau(), std::lround(level));

    // The zuded carries the rated current; its largest fault current lies above its smallest
    // and below the transformer's own, c · In · 100 / uk, and is shown rounded up to whole kA.
    const QString stroom = text("E_Itrafovelmo");
    EXPECT_NEAR(getal_in(stroom, 0), in, 1) << stroom.toStdString();
    EXPECT_GT(getal_in(stroom, 1), getal_in(stroom, 2));
    EXPECT_GT(getal_in(stroom, 2), 0);
    const double ik_zuded = m.basis_geg_trafo.kortsluitstroom_max;
    EXPECT_LT(ik_zuded, 1.1 * in * 100 / m.rail.Uk_trafo);
    EXPECT_EQ(getal_in(stroom, 1), std::ceil(ik_zuded / 1000)) << stroom.toStdString();
}

TEST_F(ShippedStationResults, CapacitorBankShowsItsPowerAndResonanceOrder)
{
    model::niet_meer_tonen(model::NoticeFlag::getoond_instalatiecos_wordtgelijkgezetaan_gewenstecos);
    typ("E_cosphi_gewenst", QStringLiteral("0,95"));
    typ("E_cosphi_installatie", QStringLiteral("0,8"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    // Q = P · (tan φ1 − tan φ2) with P the transformer's load.
    const double p = model::data_model().basis_geg_trafo.kW;
    const double q = p * (std::tan(std::acos(0.8)) - std::tan(std::acos(0.95)));
    const QString shown = text("E_condensatorkVar");
    EXPECT_NEAR(getal_in(shown, 0), q, q * 0.01 + 0.5) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1Char('/'))) << "with its resonance order";
    EXPECT_GE(getal_in(shown, 1), 1);

    // Nothing to compensate: no bank and no order.
    typ("E_cosphi_installatie", QStringLiteral("0,95"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_EQ(getal_in(text("E_condensatorkVar")), 0);
    EXPECT_FALSE(text("E_condensatorkVar").contains(QLatin1Char('/')));
}

// A run that stops on the transformer leaves the reset markers in the boxes it did not reach,
// and the criterion box as the run left it: no standard unit carries the load (the criterion
// names the transformer's power), or no zuded carries four 3150 kVA units (the stop comes after
// the device was chosen on the transformer current).
TEST_F(ShippedStationResults, AStoppedRunShowsTheResetMarkers)
{
    // Every fourth Calculate offers the parallel-transformer tip; these runs are about markers.
    model::zet_getoond(model::NoticeFlag::getoond_beter_twee_trafosparallel_ivmrendement, 99);
    const struct {
        const char *name;
        std::function<void(model::DataModel &)> change;
        std::vector<QString> messages;
        QString criterion;
    } cases[] = {
        {"transformer",
         [](model::DataModel &m) {
             m.rail.trafoimpedantie_door_programma_berekend = true;
             m.basis_geg_trafo.kW = 40000;
             m.rail.type_trafo = 1;
         },
         {QStringLiteral("transformersize too large"), QStringLiteral("too large for the program to select a transformer")},
         QStringLiteral("Transformerpower")},
        {"device",
         [](model::DataModel &m) {
             m.rail.trafoimpedantie_door_programma_berekend = false;
             m.rail.kVA_trafo = 3150;
             m.rail.aantal_trafos = 4;
             m.rail.trafovelmo_berekenen_per_een_trafo = false;
         },
         {QStringLiteral("out of range"), QStringLiteral("design current"), QStringLiteral("too large")},
         QStringLiteral(" transfo current")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(new_station());
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        ASSERT_GT(niveau(), 0);
        c.change(model::data_model());
        for (const QString &message : c.messages)
            user->answer_message(platform::ResultFirst, message);
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        user.verify_done();
        for (const char *box : {"E_zekeringsterkte", "E_keuze", "E_doorsnede_trafovelmo", "E_Itrafovelmo"})
            EXPECT_EQ(text(box), QStringLiteral(" ?")) << box;
        EXPECT_EQ(niveau(), 0);
        EXPECT_EQ(text("E_fusekriterium"), c.criterion);
        EXPECT_EQ(text("E_condensatorkVar"), services::nvt());
    }
}

// The shipped New: its losses are small factors above 1, so the transformer is not sized on a
// multiple of the installed power; the window counts all four, the harmonics' 1 % included.
TEST(ShippedStation, VariousLossesOfTheNewAreAFewPerCent)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    test::ScriptedScope user;
    services::taal = 1;
    const model::lijst31 &rail = model::data_model().rail;
    for (double f : {rail.verliezen_motorvelmos, rail.verliezen_frequentie_omvormer_zelf_en_motor, rail.verliezen_schakelkast,
                     rail.verliezen_tgv_hogere_harmonischen}) {
        EXPECT_GE(f, 1.0);
        EXPECT_LT(f, 1.1);
    }
    start_trafo(true, false);
    const double shown = getal_in(velmou3_form().require<QLineEdit>(QStringLiteral("E_diverse_verliezen"))->text());
    EXPECT_NEAR(shown, (1.02 * 1.03 * 1.005 * 1.01 - 1) * 100, 0.05);
    release_velmou3_form();
    model::reset_project_globals();
}

} // namespace
} // namespace velmo::transformer::fixtures
