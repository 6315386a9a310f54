#pragma once
// The single-zuded window of a New from the shipped data, with the standard feeder of the
// window tests: 50 kW of heating at 400 V three-phase, cos φ 0.99, 50 m of Cu/XLPE on a tray
// (method C, three loaded conductors): an 80 A gG fuse and 16 mm².
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/unit_conversion.h"
#include "sizing/active_sizes.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/hint_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>
#include <ostream>


namespace velmo::zuded::test_hints {

inline const char *const language_names[] = {"nl", "en", "de"};

class ZudedHints : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        services::GradenCF_is_C = true;
        model::program_state().advanced_version_advancedmode = 2;
        set_standard_feeder();
        window().zet_alles_u1_met_standaardwaarden();
    }
    void TearDown() override
    {
        services::taal = 1;
        services::GradenCF_is_C = true;
        release_velmou1_form();
    }

    static Tvelmou1_form &window() { return velmou1_form(); }
    static QWidget *control(const char *name) { return window().require<QWidget>(QString::fromLatin1(name)); }
    static QString hint(const char *name) { return platform::hint(control(name)); }
    static model::DataModel &records() { return model::data_model(); }

    static void set_standard_feeder() { test::set_heating_feeder(); }

    // The real Calculate button, with the notices a first calculation of a new project shows.
    static void calculate()
    {
        services::taal = 1;
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
        ASSERT_TRUE(u1_is_berekend);
    }
};

// The number that follows `label` in `text` (a decimal comma read as a point).
inline double number_after(const QString &text, const QString &label)
{
    const qsizetype at = text.indexOf(label);
    if (at < 0)
        return -1;
    QString digits;
    for (qsizetype i = at + label.size(); i < text.size(); ++i) {
        const QChar c = text[i];
        const bool separator = (c == QLatin1Char('.') || c == QLatin1Char(',')) && i + 1 < text.size() && text[i + 1].isDigit();
        if (c.isDigit() || separator)
            digits += separator ? QLatin1Char('.') : c;
        else if (!digits.isEmpty() || c != QLatin1Char(' '))
            break;
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : -1;
}

} // namespace velmo::zuded::test_hints
