// The motor blocks of a report: what a direct-on-line motor prints in every print language, and
// which lines the kind of circuit, supply and caller leave out.
#include "model/data_model.h"
#include "platform/recording_canvas.h"
#include "print/motor_section.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "support/shipped_new_project.h"
#include "section_fixture.h"

#include <gtest/gtest.h>

namespace velmo::print::motor_test {
namespace {

using fixtures::line;

// Checks printed motor blocks by running a print function against a recording canvas and comparing
// what was drawn. Each test changes the circuit, supply or motor fields that the fixture filled
// in, prints through motor_data or start_up, and reads the result from this struct. The strings
// and the full drawn texts are kept in the same order, so an index found in one is valid in the
// other; the font and position checks depend on that.
struct Drawn {
    QStringList lines;
    QList<platform::DrawnText> texts;
};

class MotorSections : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first. A fatal assertion there only leaves its own function, so
        // the check after it keeps the motor values from being written onto a half-prepared
        // fixture.
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        // A 15 kW direct-on-line motor at 400 V: 28.4 A, cos φ 0.85, 7 × In for 5 s, 1480 rpm.
        s.circuit = 10;
        b.acdc_is_ac = true;
        b.fasen_is_3 = true;
        b.Unet = 400;
        b.kW = 15;
        b.nom_stroom = 28.4;
        b.cosphi = 0.85;
        b.aanloopstroom = 7;
        b.aanlooptijd = 5;
        b.rpm = 1480;
        // With 1 the start-up block of module 1 prints the supply's voltage drop; with 0 that line
        // is left out.
        b.keuze_kortsluitvermogen_voeding = 1;
        b.aanloop_sp_daling_in_MCC = 2.5;
        k.du_over_velmo_tijdens_motor_start = 3.4;
    }

    // Takes any callable that prints and collects what it drew. The tests print several times each
    // and compare whole lists, so a result must hold the texts of its own call only.
    template <class Print> Drawn printed(Print print)
    {
        Drawn d;
        d.texts = drawn(print);
        for (const platform::DrawnText &t : d.texts)
            d.lines << t.text;
        return d;
    }
    // The defaults ask for the complete block of module 1. Callers pass another module, full or
    // own_check only to see which lines, or whether the whole block, drop out.
    Drawn motor_data(int module = 1, bool full = true, bool own_check = false)
    {
        return printed([&] { printen_motor_gegevens(module, 0, {}, b, k, s, full, own_check); });
    }
    // k fills both parameter places of that type, so these tests cannot tell from which of the two
    // a printed value was read. The default extra of 0 lies below the printing threshold, so the
    // line for the extra cables is absent unless a test passes a drop.
    Drawn start_up(double extra = 0, int module = 1)
    {
        return printed([&] { printen_motor_aanloop_gegevens({module, 0, {}}, b, k, k, s, extra); });
    }

};

// What one print language should give for the same motor. The bold current value has its own field
// because it is a separate drawn text and is taken out of the list before the other lines are
// compared.
struct LanguageCase {
    int language;
    QStringList motor_data;  // the lines after the title; the bold current value drawn apart
    QString current_value;
    QStringList start_up;
};

TEST_F(MotorSections, DirectOnLineMotorInEveryPrintLanguage)
{
    // The starting method as the circuit texts give it: French prints the Russian text and
    // language 5 has none, so its value stays blank.
    const QString dol = QStringLiteral("Direct online");
    const QString direkt = QStringLiteral("Direkt Online");  // German, and the Spanish as it stands
    // All cases print the same fixture values: 28.4 A appears as 28, and the starting current is 7
    // x 28.4 = 198.8, printed as 199. Only language 1 uses a decimal point, the others a comma.
    // Cutting the current line at 44 characters keeps the 41-character label column and the colon
    // with its two blanks, without a value. Language 5 expects no efficiency line, so its list is
    // one shorter.
    const std::vector<LanguageCase> cases{
        {0,
         {QString::fromUtf8("MOTORGEGEVENS"), line("As vermogen", "15", "   [kW]"), line("Stroom (In)", {}).left(44),
          line("Arbeidsfactor", "0,85", "   -   standaard IE3"), line("Motorrendement", "92,1", "   %   tabel IE3"), line("Wijze van aanloop", dol),
          line("Startstroom", "7,0", "   (Ia/In)"), line("Aanlooptijd", "5,0", "   [sec]"),
          line("Draaisnelheid", "1480", "   [tpm]")},
         QStringLiteral("28").rightJustified(19) + QStringLiteral("   [A]"),
         {QString::fromUtf8("MOTOR AANLOOP GEGEVENS BEREKEND"), line("Startstroom", "199", "   [A]"),
          line("Spanningsdaling voeding tijdens start", "2,5", "   %"), line("Spanningsdaling bij aanloop over extra", "1,2", "   %"),
          line("Spanningsverlies velmo tijdens aanloop", "3,4", "   %")}},
        {1,
         {QString::fromUtf8("MOTORDATA"), line("Shaft power", "15", "   [kW]"), line("Current (In)", {}).left(44),
          line("Power factor", "0.85", "   -   standard IE3"), line("Motor efficiency", "92.1", "   %   table IE3"), line("Way of starting", dol),
          line("Starting current", "7.0", "   (Ia/In)"), line("Time of starting", "5.0", "   [sec]"),
          line("Speed", "1480", "   [rpm]")},
         QStringLiteral("28").rightJustified(19) + QStringLiteral("   [A]"),
         {QString::fromUtf8("MOTOR DATA STARTING CALCULATED"), line("Startingcurrent", "199", "   [A]"),
          line("Voltage drop feedingpoint during starting", "2.5", "   %"), line("Voltagedrop when starting over extra", "1.2", "   %"),
          line("Voltage loss over the zuded motorstart", "3.4", "   %")}},
        {2,
         {QString::fromUtf8("MOTORDATEN"), line("Wellenleistung", "15", "   [kW]"), line("Nennstrom (In)", {}).left(44),
          line("Leistungsfaktor", "0,85", "   -   Standard IE3"), line("Motorwirkungsgrad", "92,1", "   %   Tabelle IE3"), line("Anlaufart", direkt),
          line("Anlaufstrom", "7,0", "   (Ia/In)"), line("Anlaufzeit", "5,0", "   [Sek]"),
          line("Nenndrehzahl", "1480", "   [U/min]")},
         QStringLiteral("28").rightJustified(19) + QStringLiteral("   [A]"),
         {QString::fromUtf8("MOTOR ANLAUFDATEN BERECHNET"), line("Startstrom", "199", "   [A]"),
          line("Spannungsabfall Einspeisung beim Anlauf", "2,5", "   %"), line("Spannungsverlust bei Anlauf über Extra", "1,2", "   %"),
          line("Spannungsverlust über Velmo Motoranlauf", "3,4", "   %")}},
        {3,
         {QString::fromUtf8("DONNÉES MOTEUR"), line("puissance de l'arbre du moteur", "15", "   [kW]"), line("Courant (In)", {}).left(44),
          line("Facteur de puissance (cos φ)", "0,85", "   -   standard IE3"), line("Rendement moteur", "92,1", "   %   tableau IE3"), line("Méthode de démarrer", QStringLiteral("Прямое Онлайн")),
          line("Courant démarrer", "7,0", "   (Ia/In)"), line("Temps de démarrer", "5,0", "   [sec]"),
          line("Vitesse", "1480", "   [t/m]")},
         QStringLiteral("28").rightJustified(19) + QStringLiteral("   [A]"),
         {QString::fromUtf8("MOTEUR DÉMARRAGE DONNÉES CALCULÉ"), line("Courant de démarrage", "199", "   [A]"),
          line("Chute de tension alimentation démarrage", "2,5", "   %"), line("Chute de tension a demarrage sur l'extra", "1,2", "   %"),
          line("Chute de tension sûr varad au démarrage", "3,4", "   %")}},
        {4,
         {QString::fromUtf8("DATOS DEL MOTOR"), line("Potencia del eje del motor", "15", "   [kW]"), line("Corriente (In)", {}).left(44),
          line("Factor de potencia", "0,85", "   -   estándar IE3"), line("Rendimiento del motor", "92,1", "   %   tabla IE3"), line("Tipo de arranque", direkt),
          line("Corriente de arranque", "7,0", "   (Ia/In)"), line("Hora de inicio", "5,0", "   [sec]"),
          line("Velocidad", "1480", "   [rpm]")},
         QStringLiteral("28").rightJustified(19) + QStringLiteral("   [A]"),
         {QString::fromUtf8("MOTOR ARRANGE DATOS CALCULADO"), line("Corriente de arranque", "199", "   [A]"),
          line("Caída de tensión alimentación arranque", "2,5", "   %"), line("Caída de tensión arrancar acerca extras", "1,2", "   %"),
          line("Caída tensión zuded durante arranque", "3,4", "   %")}},
        {5,
         {QString::fromUtf8("DATI MOTORE"), line("potenza dell'albero", "15", "   [kW]"), line("Corrente  (In)", {}).left(44),
          line("Фактор силы", "0,85", "   -   standard IE3"), line("Tipo di avvio", QString()),
          line("Corrente di avviamento", "7,0", "   (Ia/In)"), line("Tempo di avviamento", "5,0", "   [sec]"),
          line("Velocità nominale", "1480", "   [g/m]")},
         QStringLiteral("28").rightJustified(19) + QStringLiteral("   [A]"),
         {QString::fromUtf8("DATI DI AVVIAMENTO DEL MOTORE CALCOLATI"), line("Corrente iniziale", "199", "   [A]"),
          line("Caduta tensione aliment. durante l'avvio", "2,5", "   %"), line("Caduta tensione quando ricomincia daccapo", "1,2", "   %"),
          line("Perdita tensione sul cavo durante l'avvio", "3,4", "   %")}},
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.language);
        // The language is a global that the print functions read, so it has to be set before
        // either block is printed.
        services::taal = c.language;
        const Drawn data = motor_data();
        // A copy, so that removing the current value later leaves data.texts and its indexes as
        // they were.
        QStringList body = data.lines;
        // The rated current: its label on the line, the value in bold in the value column.
        const int at = 3;
        // Stops the test before the indexing below when the block is too short. The order is
        // title, shaft power, current label, current value, which puts the value at 3 and its
        // label at 2.
        ASSERT_GT(body.size(), at);
        EXPECT_EQ(body[at], c.current_value) << "[" << body[at].toStdString() << "]";
        EXPECT_TRUE(data.texts[at].font.bold);
        EXPECT_FALSE(data.texts[at - 1].font.bold);
        // Label and value are two drawn texts that must read as one printed line: the same height,
        // with the label starting to the left of the value.
        EXPECT_EQ(data.texts[at].y, data.texts[at - 1].y);
        EXPECT_LT(data.texts[at - 1].x, data.texts[at].x);
        // Removed only after its own checks; the remaining lines must then match the expected list
        // exactly, in order and number.
        body.removeAt(at);
        EXPECT_EQ(body, c.motor_data) << body.join(QLatin1Char('\n')).toStdString();
        // A drop of 1.2 is above the threshold, so the line for the extra cables is part of every
        // expected start-up list.
        QStringList up = start_up(1.2).lines;
        EXPECT_EQ(up, c.start_up) << up.join(QLatin1Char('\n')).toStdString();
    }
}

// The test sets no language itself, so its English texts rest on the language that the fixture
// leaves set.
TEST_F(MotorSections, MotorDataLeavesOutWhatTheCircuitAndCallerDoNotHave)
{
    const QString title = QStringLiteral("MOTORDATA");
    // Not a motor: nothing, unless a parameter set asks without its own check.
    s.circuit = 51;
    EXPECT_TRUE(motor_data(1).lines.isEmpty());
    EXPECT_TRUE(motor_data(4, false).lines.isEmpty());
    // Circuit 51 prints nothing for module 5 while own_check is true; the same call with false
    // prints the block. Module 4 above stays empty even with false, so that flag alone does not
    // open the block for every module.
    EXPECT_TRUE(motor_data(5, false, true).lines.isEmpty());
    // value(0) gives an empty string for an empty list, so a missing block shows up as a failed
    // comparison and not as an index out of range.
    EXPECT_EQ(motor_data(5, false, false).lines.value(0), title);
    // Trunk branches and parameter sets: the title, the starting time and the speed only.
    s.circuit = 10;
    EXPECT_EQ(motor_data(4, false).lines,
              (QStringList{title, line("Time of starting", "5.0", "   [sec]"), line("Speed", "1480", "   [rpm]")}));
    // A DC motor has no power factor.
    b.acdc_is_ac = false;
    const QString all = motor_data().lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QStringLiteral("Power factor")));
    // Shows that the block was really printed; without this, an empty result would also satisfy
    // the check that the power factor is missing.
    EXPECT_TRUE(all.contains(QStringLiteral("Way of starting")));
}

// Two circuits of one motor whose currents differ say why: the power factor as typed or the
// standard motor's of its class (IEC 60034-30-1's 15 kW IE3 4-pole 92.1 %; IE2 90.6 %), the
// efficiency its nameplate's or its class's table's, with the user's correction of a table's.
TEST_F(MotorSections, ThePowerFactorAndEfficiencySayWhereTheyComeFrom)
{
    services::taal = 1;
    // All cases use the fixture's 15 kW motor with a power factor of 0.85, so only the stated
    // origin and the efficiency change. A nameplate of 0 means none is given and the class table
    // is used. A correction of 2 is printed behind the table's 92.1 as +2 %, without changing that
    // figure. With a nameplate of 84.7 the same correction is not mentioned.
    const struct {
        const char *what;
        bool standard_cos;
        int ie;
        double nameplate;
        int plus;
        QString power_factor, efficiency;
    } cases[] = {
        {"standard", true, 3, 0, 0, line("Power factor", "0.85", "   -   standard IE3"), line("Motor efficiency", "92.1", "   %   table IE3")},
        {"typed, IE2", false, 2, 0, 0, line("Power factor", "0.85", "   -   typed"), line("Motor efficiency", "90.6", "   %   table IE2")},
        {"corrected", false, 3, 0, 2, line("Power factor", "0.85", "   -   typed"), line("Motor efficiency", "92.1", "   %   table IE3 +2 %")},
        {"nameplate", false, 3, 84.7, 2, line("Power factor", "0.85", "   -   typed"), line("Motor efficiency", "84.7", "   %   nameplate")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes all four fields, because b lives through the whole loop and would
        // otherwise carry over the nameplate or correction of the case before.
        b.motor_heeft_standaard_cos = c.standard_cos;
        b.IE = c.ie;
        b.motorrendement_typeplaat = c.nameplate;
        b.motorrendement_plus = c.plus;
        const QStringList lines = motor_data().lines;
        EXPECT_TRUE(lines.contains(c.power_factor)) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.contains(c.efficiency)) << lines.join(QLatin1Char('\n')).toStdString();
    }
    // Behind a shared drive the drive's feeder carries the losses: no efficiency is printed.
    s.circuit = 45;
    // The nameplate of 84.7 from the last case is still set, so the line is missing because of the
    // circuit and not for want of a value.
    EXPECT_TRUE(motor_data().lines.filter(QStringLiteral("Motor efficiency")).isEmpty());
}

TEST_F(MotorSections, StartUpLinesFollowSupplyPhasesAndDropOverExtraCables)
{
    // One start-up print, with the two optional lines it should or should not contain. The title
    // and the voltage loss line are expected in every case and are checked in the loop.
    struct Case {
        const char *what;
        int supply_given;
        bool three_phase;
        double extra;
        int module;
        bool feeding_point_line;
        bool extra_line;
    };
    // The first row prints both optional lines, and each later row varies one input from it. The
    // supply line needs choice 1 or 2 and is absent for module 4; the extra line needs three
    // phases and a drop strictly above 0.0001, so 0.0001 itself prints nothing and 0.00011 does.
    const std::vector<Case> cases{
        {"known short-circuit currents", 1, true, 1.2, 1, true, true},
        {"coupled to the transformer", 2, true, 1.2, 1, true, true},
        {"given as a permitted drop", 0, true, 1.2, 1, false, true},
        {"another module", 1, true, 1.2, 4, false, true},
        {"single phase", 1, false, 1.2, 1, true, false},
        {"drop at the threshold", 1, true, 0.0001, 1, true, false},
        {"drop just above", 1, true, 0.00011, 1, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        b.keuze_kortsluitvermogen_voeding = c.supply_given;
        b.fasen_is_3 = c.three_phase;
        const QString all = start_up(c.extra, c.module).lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.startsWith(QStringLiteral("MOTOR DATA STARTING CALCULATED")));
        // This label is 41 characters long, exactly the width of the label column, so the colon
        // follows it without a blank.
        EXPECT_EQ(all.contains(QStringLiteral("Voltage drop feedingpoint during starting:")), c.feeding_point_line);
        EXPECT_EQ(all.contains(QStringLiteral("Voltagedrop when starting over extra")), c.extra_line);
        // The voltage loss must close the block, so a line added after it fails here too.
        EXPECT_TRUE(all.endsWith(line("Voltage loss over the zuded motorstart", "3.4", "   %")));
    }
    s.circuit = 51;
    EXPECT_TRUE(start_up(1.2).lines.isEmpty());
}

TEST_F(MotorSections, StarDeltaNamesItsContactorsInFullAndStartsAtReducedCurrent)
{
    // Together with the 0 below, this makes the printed multiple come from the starting method and
    // not from the 7 that the fixture typed in.
    s.circuit = 20;
    b.aanloopstroom = 0;  // the standard multiple for star-delta
    const QStringList lines = motor_data().lines;
    // A starting method longer than the value column is printed whole.
    EXPECT_TRUE(lines.contains(QStringLiteral("Way of starting                          :  Star-delta (3 contactors)")))
        << lines.join(QLatin1Char('\n')).toStdString();
    // Star-delta draws about a third of the direct-on-line current.
    const QString ratio = lines.filter(QStringLiteral("Starting current")).value(0);
    bool ok = false;
    const double multiple = ratio.mid(44, 19).trimmed().toDouble(&ok);
    ASSERT_TRUE(ok) << ratio.toStdString();
    EXPECT_GT(multiple, 1.5);
    EXPECT_LE(multiple, 4.0);  // 0.42 of a direct-on-line start of up to 9.5 × In
}

} // namespace
} // namespace velmo::print::motor_test
