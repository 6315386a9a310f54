#pragma once
// A standard feeder sized as the single-zuded window's Calculate sizes it, on a New of the
// shipped data: 50 kW of heating at 400 V three-phase, cos φ 0.99 (72.9 A), 50 m of four-core
// Cu/XLPE on a tray alone in 30 °C air; an 80 A gG fuse and 16 mm² result.
#include "model/data_model.h"
#include "zuded/zuded_window_shown.h"
#include "model/program_state.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"
#include "zuded/afgaand_display.h"
#include "zuded/afgaand_run.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <gtest/gtest.h>

namespace velmo::zuded {

class SizedFeeder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        velmo::test::set_heating_feeder();
        model::data_model().basis_geg_afgaand.freq = 50;
        // The window's refill with the hidden inputs' plain values, as Calculate applies them.
        velmou1_form().zet_alles_u1_met_standaardwaarden();
        run.belasting_kw = 50;
        run.elektrisch_kw = 50;

        // The check pass's notices a first calculation of a new project shows.
        test::ScriptedScope user;
        velmo::test::answer_calculation_notices(*user);
        ASSERT_TRUE(Bereken_afgaande_velmo(false, QString(), false, false, false));
        ASSERT_GE(model::data_model().zlk_afgaand.doorsnedenr, 1);
    }

    void TearDown() override { release_velmou1_form(); }

    QString u1(const char *name) const { return zuded_window_text(shown, QString::fromLatin1(name)); }
    QString u12(const char *name) const { return detail_window_text(shown, QString::fromLatin1(name)); }

    AfgaandRun run;
    AfgaandDisplay shown;
};

// The number a result field shows, whatever the decimal sign of the language.
inline double getal_van(const QString &text)
{
    bool ok = false;
    const double value = QString(text).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    EXPECT_TRUE(ok) << "no number: '" << text.toStdString() << "'";
    return value;
}

} // namespace velmo::zuded
