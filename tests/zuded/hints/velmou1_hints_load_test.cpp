// The load hints of the single-zuded window: power box, design current, load picture,
// asymmetry and harmonics, before and after a calculation, in Dutch, English and German.
#include "velmou1_hints_fixture.h"

#include "engineering/installation_standards.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/velmou1_controls.h"

namespace velmo::zuded::test_hints {
namespace {

// The first words of each language's power explanation, the waiting words and the
// not-yet-calculated words.
struct LoadWords {
    const char *explanation_start, *waiting, *not_yet;
};
const LoadWords load_words[] = {
    {" Drie mogelijkheden: \r", "wacht op berekening", "nog niet berekend"},
    {" Three possibilities: \r", "waiting for being calculated", "not yet calculated"},
    {" Drei Möglichkeiten: \r", "warten auf die Berechnung", "noch nicht berechnet"},
};

TEST_F(Velmou1Hints, LoadHintsBeforeCalculation)
{
    window().set_text(window().ui().L_harmonische1, QStringLiteral("caption before"));
    for (const Language &language : languages) {
        SCOPED_TRACE(language.name);
        services::taal = language.taal;
        const LoadWords &w = load_words[language.taal];
        zet_CbB_kw(window(), false);
        zet_E_nom_stroom(window(), false);
        zet_asymmetrie_hint(window(), false);
        zet_harmonischen_hint(window(), false);
        // The power box explains itself and nothing more: the explanation ends in an empty line.
        EXPECT_TRUE(tip("CbB_kw").startsWith(QString::fromUtf8(w.explanation_start))) << tip("CbB_kw").toStdString();
        EXPECT_TRUE(tip("CbB_kw").endsWith(QStringLiteral(" \r\r")));
        EXPECT_EQ(tip("CbB_kw").count(CR), 5);
        EXPECT_EQ(tip("E_nom_stroom"), QString::fromUtf8(w.waiting));
        EXPECT_EQ(tip("IMG_verbruiker"), QString::fromUtf8(w.waiting));
        EXPECT_EQ(tip("E_asymmetrie"), QString::fromUtf8(w.not_yet));
        EXPECT_EQ(tip("CbB_harmonischen"), QString::fromUtf8(w.not_yet));
        EXPECT_EQ(window().require<QLabel>(QStringLiteral("L_harmonische1"))->text(), QStringLiteral("caption before"));
    }
}

// The standard feeder: 50 kW at 400 V and cos φ 0.99 draws 50 / (√3 × 0.4 × 0.99) = 72.9 A and
// 50 / 0.99 = 50.5 kVA; its supply is given by a short-circuit current, so the fault currents
// of the calculation are shown (cmax 1.10, the smallest at θe).
TEST_F(Velmou1Hints, LoadHintsOfTheCalculatedFeeder)
{
    calculate_standard_feeder();
    const model::lijst1 &b = model::data_model().basis_geg_afgaand;
    ASSERT_EQ(b.keuze_kortsluitvermogen_voeding, 1);
    ASSERT_GT(b.kortsluitstroom_max, b.kortsluitstroom_min);
    const struct {
        const char *apparent, *overdimensioning, *design, *ik_max, *ik_min;
    } expected[] = {
        {" Elektrisch schijnbaar vermogen = 51 kVA ", " Overdimensionering = 0 % ", " Ontwerpstroom = 73 A ", "4,1", "0,80"},
        {" Electric apparent power = 51 kVA ", " Overdimensioning = 0 % ", " Nominal current = 73 A ", "4.1", "0.80"},
        {" Elektrische scheinbare Leistung = 51 kVA ", " Überdimensionierung = 0 % ", " Nenn strom = 73 A ", "4,1", "0,80"},
    };
    for (const Language &language : languages) {
        SCOPED_TRACE(language.name);
        services::taal = language.taal;
        const auto &e = expected[language.taal];
        zet_CbB_kw(window(), true);
        zet_E_nom_stroom(window(), true);
        const QString power = QString::fromUtf8(e.apparent) + CR + CR + QString::fromUtf8(e.overdimensioning);
        const QString currents = QStringLiteral(" Ik max = ") + QLatin1String(e.ik_max) + QStringLiteral(" kA  ") + CR
                                 + QStringLiteral(" Ik min = ") + QLatin1String(e.ik_min) + QStringLiteral(" kA  ");
        EXPECT_TRUE(tip("CbB_kw").startsWith(QString::fromUtf8(load_words[language.taal].explanation_start)));
        EXPECT_TRUE(tip("CbB_kw").endsWith(QStringLiteral("\r\r") + power)) << tip("CbB_kw").toStdString();
        EXPECT_EQ(tip("E_nom_stroom"), currents);
        EXPECT_EQ(tip("IMG_verbruiker"), power + CR + CR + QString::fromUtf8(e.design) + CR + CR + currents);
    }
}

// The records after a calculation, changed one at a time: a motor's efficiency from the
// IEC 60034-30-1 table (11 kW, 4 poles, IE3: 91.4 %) with and without extra points, the
// capacitive current above 60 Hz, a supply given by its voltage drop, the neutral's
// current and voltage, and the harmonics with and without a neutral.
TEST_F(Velmou1Hints, LoadHintsFollowTheRecords)
{
    calculate_standard_feeder();
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst1 feeder = b;
    services::taal = 1;

    // An 11 kW four-pole IE3 motor.
    m.schakeling_afgaand.circuit = 10;
    b.kW = 11;
    b.rpm = 1500;
    b.IE = 3;
    b.freq = 50;
    for (const auto &c : {std::pair{0, " Motor efficiency  = 91.4 % (IE3) "},
                          std::pair{2, " Motor efficiency  = 93.4 % (not according to standard IE3) "}}) {
        b.motorrendement_plus = c.first;
        zet_CbB_kw(window(), true);
        EXPECT_EQ(tip("CbB_kw").split(CR).value(6), QString::fromUtf8(c.second)) << tip("CbB_kw").toStdString();
    }
    // The motor's own lines follow the design current on the load picture.
    zet_E_nom_stroom(window(), true);
    EXPECT_TRUE(tip("IMG_verbruiker").contains(QStringLiteral("\r\r The voltage drop on the motorconnectors during \r  motorstarting is: ")));
    EXPECT_TRUE(tip("E_nom_stroom").contains(QStringLiteral("\r\r Motor current = 73 A \r Starting current ≈ ")));

    b = feeder;
    m.schakeling_afgaand.circuit = 51;
    stroom_incl_capacitieve_lekstroom_u1 = b.nom_stroom + 1.5;
    for (const auto &c : {std::pair{50, false}, std::pair{60, false}, std::pair{400, true}}) {
        b.freq = c.first;
        zet_E_nom_stroom(window(), true);
        EXPECT_EQ(tip("E_nom_stroom").endsWith(QStringLiteral("\r\r Capacitive current = 1.5 A ")), c.second) << c.first;
    }
    b.freq = 50;
    b.keuze_kortsluitvermogen_voeding = 0;
    zet_CbB_kw(window(), true);
    zet_E_nom_stroom(window(), true);
    const QString not_shown = QStringLiteral(" Ik max is only shown here if a short-circuit power of the power supply is "
                                             "specified by you, \r or that the zuded is connected to the transformer "
                                             "calculation. ");
    EXPECT_EQ(tip("E_nom_stroom"), not_shown);
    EXPECT_TRUE(tip("IMG_verbruiker").endsWith(QStringLiteral(" Nominal current = 73 A \r\r") + not_shown));

    model::lijst2 &k = m.zlk_afgaand;
    k.Stroom_door_de_nul = 12.5;
    k.Spanning_op_de_nul = 3.3;
    const char *asymmetry[] = {" De stroom door de nul is 12,5 A \r De spanning op de nul is 3,3 V ",
                               " Neutral current 12.5 A \r Voltage on the neutral is 3.3 V ",
                               " Neutralleiter Strom ist 12,5 A \r Spannung am Neutralleiter ist 3,3 V "};
    for (const Language &language : languages) {
        services::taal = language.taal;
        zet_asymmetrie_hint(window(), true);
        EXPECT_EQ(tip("E_asymmetrie"), QString::fromUtf8(asymmetry[language.taal])) << language.name;
    }

    // With a neutral on three phases only the factor; without one, and without a national
    // standard, the assumed amplitudes follow (the shipped definitions assume 45 % and 70 % for
    // the 3rd and 5th harmonic).
    services::taal = 1;
    k.nul = 1;
    zet_harmonischen_hint(window(), true);
    EXPECT_EQ(tip("CbB_harmonischen").count(CR), 0) << tip("CbB_harmonischen").toStdString();
    EXPECT_TRUE(tip("CbB_harmonischen").startsWith(QStringLiteral(" the correction factor for the higher harmonics is ")));
    EXPECT_EQ(window().require<QLabel>(QStringLiteral("L_harmonische1"))->text(), QStringLiteral("Part 3rd harmonic"));
    // A national installation standard chosen for the zuded leaves the amplitudes out too.
    k.nul = 0;
    k.is_NEN1010 = true;
    zet_harmonischen_hint(window(), true);
    EXPECT_EQ(tip("CbB_harmonischen").count(CR), 0) << tip("CbB_harmonischen").toStdString();
    engineering::eenvande_Enormen_clr_all(k, -1);
    const char *skin[] = {" De NEN 1010/AREI/IEC 60364 kent dit overigens niet. ",
                          " The BS 7671/IEC 60364 has however not implemented this.",
                          " Die VDE/IEC 60364 kennt dies übrigens nicht."};
    const char *third[] = {" -  amplitude 3de harmonische: 45 %. ", " -  amplitude 3th harmonic: 45 %. ",
                           " -  Amplitude 3. Harmonische: 45 %. "};
    const char *caption[] = {"Aandeel harmonischen", "Proportion of harmonics", "Anteil der Harmonischen"};
    for (const Language &language : languages) {
        SCOPED_TRACE(language.name);
        services::taal = language.taal;
        zet_harmonischen_hint(window(), true);
        const QStringList lines = tip("CbB_harmonischen").split(CR);
        ASSERT_EQ(lines.size(), 10) << tip("CbB_harmonischen").toStdString();
        EXPECT_EQ(lines[4], QString::fromUtf8(third[language.taal]));
        EXPECT_TRUE(lines[5].endsWith(QStringLiteral(": 70 %. ")));
        EXPECT_EQ(lines[9], QString::fromUtf8(skin[language.taal]));
        EXPECT_EQ(window().require<QLabel>(QStringLiteral("L_harmonische1"))->text(), QString::fromUtf8(caption[language.taal]));
    }
}

} // namespace
} // namespace velmo::zuded::test_hints
