// The medium-voltage texts of the transformer window's diagram and its external connection:
// after Calculate they show the medium-voltage zuded's results, and they go with that part.
#include "transformer/station_fixture.h"

#include "model/conductor_tables.h"
#include "model/program_state.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "transformer/station_zuded_results.h"
#include "transformer/ui/velmou3_form.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <cmath>

namespace velmo::transformer::fixtures {
namespace {

constexpr double wortel_3 = 1.7320508075688772;

QString een(double v) { return services::double_to_label(v, false, false, 0, 0).trimmed(); }
QString een_1(double v) { return services::double_to_label(v, false, false, 0, 1).trimmed(); }

// One 630 kVA transformer at 10 kV / 400 V behind a 500 MVA network, the medium-voltage part
// off until the test switches it on.
class DiagramMediumVoltage : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        station({630, 4, 6500}, 10000, 500, 250, 1);
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_MS_is_actief = 0;
        g.trafoform_generator_is_actief = 0;
        geen_eenmalige_meldingen();
        start_trafo(true, false);
    }
    void TearDown() override
    {
        release_velmou3_form();
        StationProject::TearDown();
    }
    static Tvelmou3_form &window() { return velmou3_form(); }
    static QString label(const char *name) { return window().require<QLabel>(QLatin1String(name))->text(); }
    static bool shown(const char *name) { return !window().require<QWidget>(QLatin1String(name))->isHidden(); }
    static void type_external(const QString &mva)
    {
        auto *edit = window().require<QLineEdit>(QStringLiteral("E_externalpower"));
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : mva)
            platform::press_key(edit, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
};

constexpr const char *ms_texts[] = {"L_MS_automaat",        "L_MS_automaat2",      "L_doorsnede_MSvelmo",
                                    "L_ms_kortsluitstroombusbar", "L_ms_nenstroombusbar", "L_MS_du_over_velmo",
                                    "L_ItrafoMSvelmo",      "L_K_ms",              "L_ms_spanningbusbar",
                                    "P_external"};
constexpr const char *external_group[] = {"IMG_external_verbinding_automaat", "IMG_external_verbinding_erboven",
                                          "IMG_external_verbinding_erachter", "L_MS_automaat_external",
                                          "L_doorsnede_MSvelmo_external"};

TEST_F(DiagramMediumVoltage, CalculateFillsTheMediumVoltageTextsAndTheExternalConnection)
{
    for (const char *name : ms_texts)
        EXPECT_FALSE(shown(name)) << name << " without the medium-voltage part";
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_activeer_hv")));
    for (const char *name : ms_texts)
        EXPECT_TRUE(shown(name)) << name;
    for (const char *name : external_group)
        EXPECT_FALSE(shown(name)) << name << " without an external load";

    type_external(QStringLiteral("2,5"));
    for (const char *name : external_group)
        EXPECT_TRUE(shown(name)) << name << " with 2.5 MVA on the busbar";

    user->answer_message(1, QStringLiteral("limited to the IEC 60364"));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    ASSERT_EQ(user->pending(), 0);

    // The zuded carries the transformer's rated current and the external load's.
    const MsZudedResultaat &ms = station_zuded_resultaat().ms;
    const double ib = (630e3 + 2.5e6) / (wortel_3 * 10000);
    ASSERT_TRUE(ms.nom_stroom && ms.zekering && ms.ik && ms.stootfaktor && ms.du_over_velmo && ms.doorsnede);
    EXPECT_NEAR(*ms.nom_stroom, ib, 1);
    const QString doorsnede = ms.doorsnede->trimmed() + QStringLiteral(" [") + model::conductor_tables().sizes.mm2AWG_caption + QLatin1Char(']');
    const struct {
        const char *label;
        QString expected;
    } cases[] = {
        {"L_MS_automaat", een(*ms.zekering) + QStringLiteral(" A")},
        {"L_MS_automaat_external", een(*ms.zekering) + QStringLiteral(" A")},
        {"L_MS_automaat2", ms.I2_tekst.value_or(QString())},
        {"L_doorsnede_MSvelmo", doorsnede},
        {"L_doorsnede_MSvelmo_external", doorsnede},
        {"L_ms_kortsluitstroombusbar", QStringLiteral("Ik = ") + een_1(*ms.ik / 1000) + QStringLiteral(" kA")},
        {"L_ms_nenstroombusbar", QStringLiteral("In = ") + een_1(ib) + QStringLiteral(" A")},
        {"L_MS_du_over_velmo", QStringLiteral("dU = ") + een(*ms.du_over_velmo) + QStringLiteral(" %")},
        {"L_ItrafoMSvelmo", QStringLiteral("Ib = ") + een(ib) + QStringLiteral(" A ")},
        {"L_K_ms", QStringLiteral("\u0198 = ") + een(*ms.stootfaktor)},
        {"L_ms_spanningbusbar", QStringLiteral("10 kV")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(label(c.label), c.expected) << c.label;
    EXPECT_GE(*ms.zekering, ib) << "the device carries the design current";
    EXPECT_GT(*ms.stootfaktor, 1.0);
    EXPECT_LT(*ms.stootfaktor, 2.0);
    // The medium-voltage result panel shows the same size as the diagram.
    EXPECT_EQ(window().require<QLineEdit>(QStringLiteral("E_doorsnede_MSvelmo"))->text().trimmed(), ms.doorsnede->trimmed());

    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_activeer_hv")));
    for (const char *name : ms_texts)
        EXPECT_FALSE(shown(name)) << name << " after switching the part off";
    for (const char *name : external_group)
        EXPECT_FALSE(shown(name)) << name << " after switching the part off";
}

TEST_F(DiagramMediumVoltage, ResultPicturesOpenAndCloseTheirPanels)
{
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_activeer_hv")));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_ms")));
    ASSERT_TRUE(shown("P_resultaat_ms"));
    window().require<QToolButton>(QStringLiteral("IMG_resultaat_ms"))->click();
    EXPECT_FALSE(shown("P_resultaat_ms"));
    EXPECT_EQ(window().require<QWidget>(QStringLiteral("B_resultaat_ms"))->property("text").toString(),
              QStringLiteral("Show high voltage data"));

    model::data_model().rail.kVA_generator[1] = 200;
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_activeer_generators")));
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_resultaat_generator")));
    ASSERT_TRUE(shown("P_resultaat_generator"));
    window().require<QToolButton>(QStringLiteral("IMG_resultaat_generator"))->click();
    EXPECT_FALSE(shown("P_resultaat_generator"));
}

// Each of two transformers with its own zuded: the diagram marks the transformer and its zuded
// "2x"; with one zuded for both they stand for the whole station and the marks go.
TEST_F(DiagramMediumVoltage, TwoTransformersWithAZudedEachAreMarkedTwice)
{
    model::lijst31 &rail = model::data_model().rail;
    rail.aantal_trafos = 2;
    rail.trafovelmo_berekenen_per_een_trafo = true;
    window().zet_alle_controls();
    for (const char *name : {"L_aantal_trafos1", "L_aantal_trafos2", "L_aantal_trafos3"}) {
        EXPECT_TRUE(shown(name)) << name;
        EXPECT_EQ(label(name), QStringLiteral("2x")) << name;
    }
    rail.trafovelmo_berekenen_per_een_trafo = false;
    window().zet_alle_controls();
    for (const char *name : {"L_aantal_trafos1", "L_aantal_trafos2", "L_aantal_trafos3"})
        EXPECT_FALSE(shown(name)) << name;
}

TEST_F(DiagramMediumVoltage, TheZudedToTheCoupledSingleZudedPointsToItsOwnSheet)
{
    model::program_state().trafomodule_verbonden_afgaand = true;
    window().zet_alle_controls();
    QWidget *velmo = window().require<QWidget>(QStringLiteral("IMG_velmo_naar_afgaand2"));
    ASSERT_TRUE(velmo->isVisibleTo(&window()));
    user->answer_message(1, QStringLiteral("off-going zuded calculation sheet"));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(2, 2), velmo->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(velmo, &event);
    }
    EXPECT_EQ(user->pending(), 0);
}

} // namespace
} // namespace velmo::transformer::fixtures
