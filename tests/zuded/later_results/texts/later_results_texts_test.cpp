// The texts the later result groups write, in each interface language: Dutch, English and
// German have their own; another language leaves those controls as they are.
#include "zuded/later_results_fixture.h"
#include "zuded/zuded_window_shown.h"
#include "zuded/result_sentences.h"

namespace velmo::zuded::fixtures {
namespace {

struct LanguageTexts {
    int taal;
    const char *start_motor;     // Label042 of a motor, before the ratio
    const char *start_other;     // Label042 of another load
    const char *nominal_motor;   // Label522 of a motor, before the power
    const char *nominal_other;   // Label522 of another load
    const char *info_other;      // Label500 of another load, before the power
    const char *years;           // L_CO2kWh2 after the years
    const char *hours;           // first line of the CO2 hint, before the hours
    const char *no_price;        // CO2 hint without a price
    const char *at;              // Label546 before the network power
};

const LanguageTexts languages[] = {
    {0, "Startstroom (x ", "Start stroom ", "Nominale stroom (last ", "Nominale stroom (last ",
     "Alle info bij deze highvoltage velmo is tgv last op een LS niveau van:", " j",
     " Ingestelde aantal bedrijfsuren per jaar: ", " velmoprijs kon niet berekend worden ", "bij "},
    {1, "Startingcurrent (x ", "Starting current ", "Nominal current (motor power ", "Nominal current (load ",
     "All info of this highvoltage zuded is due to the load at LS level of:", " y",
     " Set number of operating hours per year: ", " zuded price could not be calculated ", "at "},
    {2, "Startstrom (x ", "Startstrom ", "Nominaler Strom (Motorleistung ", "Nominaler Strom (Motorleistung ",
     "Alle Info von diesem Hochspannungsvelmo ist infolge der Leistung auf NS Stufe von:", " J",
     " Festgelegte Anzahl von Betriebsstunden pro Jahr: ", " Velmopreis konnte nicht berechnet werden ", "bei "},
    {3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

class ResultTexts : public LaterResults {
protected:
    // Runs the groups of a calculated feeder in language `taal` into a fresh display.
    AfgaandDisplay run_groups(int taal, bool with_price)
    {
        services::taal = taal;
        K().netto_prijs = with_price ? 500 : 0;
        AfgaandDisplay shown;
        toon_voeding_energie_groep(run, shown);
        toon_hoogspanning_groep(run, shown, false);
        services::taal = 1;
        return shown;
    }

    // The power as the language writes numbers (a decimal comma but in English).
    static QString kw_text(int taal)
    {
        services::taal = taal;
        const QString text = services::double_to_label(B().kW, true, false, 0, 0);
        services::taal = 1;
        return text;
    }

    static void expect(const AfgaandDisplay &shown, const char *control, const char *expected, const QString &rest = QString())
    {
        const QString name = QString::fromLatin1(control);
        if (expected) {
            EXPECT_EQ(detail_window_text(shown, name), QString::fromUtf8(expected) + rest) << control;
        } else {
            EXPECT_FALSE(detail_window_has(shown, name)) << control;
        }
    }
};

TEST_F(ResultTexts, CaptionsAndHintsPerLanguage)
{
    model::data_model().basis_geg_MS.Unet = 10000;
    model::data_model().rail.netvermogen_mva_max = 300;
    B().bedrijfs_uren = 6000;
    B().bedrijfs_uren_jaren = 15;

    Feeder motor;
    motor.circuit = 10;
    motor.kw = 15;
    feeder(motor);
    calculate();
    for (const LanguageTexts &l : languages) {
        SCOPED_TRACE(l.taal);
        const QString kw_motor = kw_text(l.taal) + QStringLiteral(" kW)");
        const AfgaandDisplay shown = run_groups(l.taal, true);
        expect(shown, "Label042", l.start_motor, QStringLiteral(" 7.0 In)"));
        expect(shown, "Label522", l.nominal_motor, kw_motor);
        if (l.years) {
            EXPECT_EQ(zuded_window_text(shown, QStringLiteral("L_CO2kWh2")),
                      QStringLiteral("15") + QString::fromUtf8(l.years));
        } else {
            EXPECT_FALSE(zuded_window_has(shown, QStringLiteral("L_CO2kWh2")));
        }
        const std::optional<QString> co2 = shown.velmou1.co2_kwh.hint;
        if (l.hours) {
            EXPECT_TRUE(co2->startsWith(QString::fromUtf8(l.hours) + QStringLiteral("6000\r")));
        } else {
            EXPECT_FALSE(co2);
        }
    }

    feeder(Feeder{});
    calculate();
    for (const LanguageTexts &l : languages) {
        SCOPED_TRACE(l.taal);
        const QString kw_load = kw_text(l.taal);
        const AfgaandDisplay shown = run_groups(l.taal, false);
        expect(shown, "Label042", l.start_other);
        expect(shown, "Label522", l.nominal_other, kw_load + QStringLiteral(" kW)"));
        expect(shown, "Label500", l.info_other, kw_load + QStringLiteral(" kW."));
        expect(shown, "Label546", l.at, QStringLiteral("300 MVA"));
        const std::optional<QString> co2 = shown.velmou1.co2_kwh.hint;
        if (l.no_price) {
            EXPECT_EQ(*co2, QString::fromUtf8(l.no_price));
        } else {
            EXPECT_FALSE(co2);
        }
    }
}

} // namespace
} // namespace velmo::zuded::fixtures

// The result texts are catalogue rows "zuded.result.<key>": blanks around a text are kept, and
// a language without the text reads empty so the control keeps what it shows.
TEST(ResultTextTable, ReadFromTheCatalogueWithTheirBlanks)
{
    using velmo::zuded::result_text;
    EXPECT_EQ(result_text(QStringLiteral("zuded.result.route_12"), 0), QStringLiteral(" (1e/2de route)"));
    EXPECT_EQ(result_text(QStringLiteral("zuded.result.overdimensionering"), 2), QStringLiteral("(Überdimensionierung "));
    EXPECT_EQ(result_text(QStringLiteral("zuded.result.fase_nul"), 3), QString());
    EXPECT_EQ(result_text(QStringLiteral("zuded.result.no_such_key"), 0), QString());
}
