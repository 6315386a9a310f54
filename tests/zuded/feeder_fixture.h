#pragma once
// A standard feeder sized as the single-zuded window's Calculate sizes it, on a New of the
// shipped data: 50 kW of heating at 400 V three-phase, cos φ 0.99 (72.9 A), 50 m of four-core
// Cu/XLPE on a tray alone in 30 °C air; an 80 A gG fuse and 16 mm² result.
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"
#include "sizing/active_sizes.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/afgaand_display.h"
#include "zuded/afgaand_run.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/ui/velmou1_form.h"

#include <gtest/gtest.h>

namespace velmo::zuded {

class SizedFeeder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::DataModel &m = model::data_model();
        model::lijst1 &b = m.basis_geg_afgaand;
        model::lijst2 &k = m.zlk_afgaand;
        m.schakeling_afgaand.circuit = 51;
        b.kW = 50;
        b.cosphi = 0.99;
        b.Unet = 400;
        b.freq = 50;
        b.fasen_is_3 = true;
        b.acdc_is_ac = true;
        k.velmotype_serienr = 100;
        model::velmotype_serienr_naar_volgnr(1, 0, QString(), k, false);
        k.temp_core_maxbedrijfstemp = model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp;
        sizing::instellen_actieve_doorsneden(k);
        k.lengte = 50;
        k.legwijze = 5;
        k.configuratie = 2;
        k.temp_amb = 30;
        k.naast_elkaar = 1;
        k.een_aderig = false;
        k.dumax = 5;
        model::program_state().advanced_version_advancedmode = 2;
        // The window's refill puts the records in the state its Calculate sizes them in.
        velmou1_form().zet_alles_u1();
        run.belasting_kw = 50;
        run.elektrisch_kw = 50;

        // The check pass's notices a first calculation of a new project shows.
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("are set correctly"));
        user->answer_message(platform::ResultFirst, QStringLiteral("limiting function of an upstreams"));
        user->answer_message(platform::ResultFirst, QStringLiteral("thermal is set to 'yes'"));
        ASSERT_TRUE(Bereken_afgaande_velmo(false, QString(), false, false, false));
        ASSERT_EQ(m.zlk_afgaand.doorsnedenr >= 1, true);
    }

    void TearDown() override { release_velmou1_form(); }

    QString u1(const char *name) const { return shown.text_of(Venster::velmou1, QString::fromLatin1(name)); }
    QString u12(const char *name) const { return shown.text_of(Venster::velmou12, QString::fromLatin1(name)); }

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
