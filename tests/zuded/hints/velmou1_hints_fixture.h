#pragma once
// The single-zuded window's result hints: each case starts from a New of the shipped data, and
// the calculated cases calculate the standard feeder of that New first.
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/velmotypen.h"
#include "model/velmotype.h"
#include "platform/ui/controls.h"
#include "platform/user_interaction.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/active_sizes.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/hint_print.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>


namespace velmo::zuded::test_hints {

inline const QString CR = QStringLiteral("\r");

// The three interface languages the hints are written in.
struct Language {
    int taal;
    const char *name;
};
inline constexpr Language languages[] = {{0, "nl"}, {1, "en"}, {2, "de"}};

class Velmou1Hints : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
    }
    void TearDown() override
    {
        release_velmou1_form();
        services::taal = 1;
    }

    static Tvelmou1_form &window() { return velmou1_form(); }
    static void set_tip(const char *control, const QString &text)
    {
        platform::set_hint(window().require<QWidget>(QString::fromLatin1(control)), text);
    }
    static QString tip(const char *control) { return platform::hint(window().require<QWidget>(QString::fromLatin1(control))); }

    // A 50 kW three-phase feeder at 400 V, cos φ 0.99, 50 m of XLPE zuded on a tray, as the
    // window shows it after New at the detailed level.
    static void set_standard_feeder()
    {
        test::set_heating_feeder();
        window().zet_alles_u1_met_standaardwaarden();
    }

    // The standard feeder calculated by the window's calculation, in English, with the
    // notices a first calculation of a new project shows answered.
    static void calculate_standard_feeder()
    {
        services::taal = 1;
        set_standard_feeder();
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        ASSERT_TRUE(Bereken_afgaande_velmo(false, QString(), false, false, false));
    }
};

} // namespace velmo::zuded::test_hints
