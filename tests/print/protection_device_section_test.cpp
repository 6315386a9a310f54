// The protection device block of a report: golden lines for a table of devices in Dutch,
// English and German, and the lines that the kind of device and the caller leave out.
#include "model/data_model.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "print/protection_device_section.h"
#include "print/single_zuded_protection.h"
#include "services/language.h"
#include "services/words.h"
#include "section_fixture.h"

#include <functional>

#include <gtest/gtest.h>

namespace velmo::print::protection_test {
namespace {

using fixtures::line;

// The index is the language number that block() puts in services::taal. The golden lines rely on 0
// being Dutch, 1 English and 2 German, so a new title must not shift these three.
const std::array<QString, 6> own_titles{QStringLiteral("VEILIGHEID"), QStringLiteral("PROTECTION DEVICE"),
                                        QStringLiteral("SCHUTZEINRICHTUNG"), QStringLiteral("DÉCLENCHEUR"),
                                        QStringLiteral("SEGURIDAD"), QString()};

// The row of the shipped protection type with this English description.
int type_row(const char *english)
{
    // Rows count from 1 up to and including veiligheidtypen_aantal, hence the <= in the bound.
    // Column 1 of omschr holds the English text, which is trimmed before the comparison, so
    // padding in the table does not matter but case does.
    for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
        if (model::veiligheidtypen()[row].omschr[1].trimmed() == QLatin1String(english))
            return row;
    // ADD_FAILURE marks the test as failed without leaving the function; the FAIL and ASSERT
    // macros would not compile here, because they return void. Row 1 then gives the caller a
    // usable index, so the test runs on to its end.
    ADD_FAILURE() << "no protection type " << english;
    return 1;
}

// Holds a plain 70 A, 400 V, 50 Hz circuit and a nearly blank device. Tests set only the fields
// they are about, and GoogleTest builds a new fixture object for each test, so changes to b, k or
// s need no undoing. Changes to globals do.
class ProtectionDevice : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the code below would go on with a fixture that is half set up.
        if (HasFatalFailure())
            return;
        // These 70 A come back as the design current (Ib) in the expected lines. Only the cases
        // based on the adjustable breaker replace them, with 100 A.
        b.nom_stroom = 70;
        b.Unet = 400;
        b.acdc_is_ac = true;
        b.freq = 50;
        b.doeGeenKortsluitberekening = false;
        b.keuze_kortsluitvermogen_voeding = 1;
        b.kortsluitingmaglangerduren = false;
        k.parallel = 1;
        k.nul = 1;
        // Clears the record first, so that a line for an option such as limiting or a note appears
        // only when a case sets its field. The assignments below must stay after this reset.
        s = {};
        s.stepup.overzet = 1;
        s.stepup.bevlgng_is_prim_op_stepup = false;
        // Both parallel counts are factors of the number of devices, so 1 and 1 stand for a single
        // device and the rating prints without a multiplier.
        s.fuse_parallel_ivm_met_fuse_out_of_range = 1;
        s.fuse_parallel_ingesteld_door_gebruiker = 1;
        // Printed as the internal enclosure temperature of 35 °C.
        s.temp_panel = 35;
        // Factor on the 80 % of the continuous load line: 1.0 prints 80, and 1.375 in a later test
        // prints 80 x 1.375 = 110.
        s.prcnt80_is_nvt = 1.0;
    }
    // Prints one block for the fixture's circuit and returns its texts. Cases that need another
    // circuit must therefore change b itself before the call.
    QStringList block(int language, const model::lijst5 &device, const model::lijst5 &reference,
                      const ProtectionDeviceFlags &flags = {}, const QString &icu = {})
    {
        // The language is a global and stays set after the call. Tests that call a print function
        // directly set it themselves first.
        services::taal = language;
        return printed([&] { printen_beveiliging({1, 0, {}}, b, k, device, reference, own_titles, flags, icu, true); });
    }
};

// The lines `expected` appear in `lines` in this order (others may lie between them).
void expect_in_order(const QStringList &lines, const QStringList &expected)
{
    // Position after the last match. Searching from here enforces the order and lets the same text
    // be expected twice, as two separate lines.
    qsizetype from = 0;
    for (const QString &e : expected) {
        const qsizetype at = lines.indexOf(e, from);
        EXPECT_GE(at, 0) << "missing or out of order: [" << e.toStdString() << "] in\n"
                         << lines.join(QLatin1Char('\n')).toStdString();
        // A missing text leaves the position where it was, so the texts after it are still looked
        // for and one gap does not report the rest as missing too.
        if (at >= 0)
            from = at + 1;
    }
}

// A value line without a label. The 44 spaces equal the 41 characters of a label plus the three of
// the colon part in filled(), so the value ends in the same column as one behind a label. A value
// longer than 19 characters is not cut off but pushes the unit to the right.
QString indented(const QString &value, const char *unit)
{
    return QString(44, QLatin1Char(' ')) + value.rightJustified(19) + QString::fromUtf8(unit);
}
QString filled(const QString &label) { return label.leftJustified(41) + QStringLiteral(":  "); }
// The rating is a text of its own, apart from its label, so the expected lists name the label and
// the rating as two entries. The conversion is from UTF-8 because the upstream device's rating
// starts with ≥.
QString rating(const char *value) { return QString::fromUtf8(value).rightJustified(21) + QStringLiteral("   [A]"); }

const QString i2 = services::sub2();

// One device with the lines expected in each language. The lists need not be complete:
// expect_in_order accepts other lines in between, so a line left out of a list is simply not
// checked.
struct DeviceCase {
    const char *name;
    // Works on copies of the fixture's circuit and device and on default flags, so it needs to set
    // only what differs from them.
    std::function<void(model::lijst1 &, model::lijst5 &, ProtectionDeviceFlags &)> set;
    // Dutch, English and German.
    std::array<QStringList, 3> lines;
};

// Runs each device in Dutch, English and German. The figures are the same in the three languages;
// the labels, the decimal sign and some units, such as sec and Sek, differ.
TEST_F(ProtectionDevice, GoldenLinesPerLanguage)
{
    const auto fuse = [](model::lijst1 &, model::lijst5 &d, ProtectionDeviceFlags &) {
        d.veiligheidtype_volgnr = type_row("D type fuse gG");
        d.zekering = 80;
        d.I2 = 128;
        // 128 / 1.45 = 88.28, which prints as 88 under the I2/1,45 label.
        d.I2_div_145 = 128 / 1.45;
        d.Ikafschakel = 420;
    };
    // An adjustable breaker of 125 A set to 0.8 x In (the thermal index 2 on a design current of
    // 100 A) and to 10 x In magnetically.
    const auto adjustable = [](model::lijst1 &b, model::lijst5 &d, ProtectionDeviceFlags &) {
        // This b is the parameter, not the fixture's circuit; the loop below swaps it into the
        // fixture before printing.
        b.nom_stroom = 100;
        d.veiligheidtype_volgnr = type_row("MCCB TM adjustable");
        d.zekering = 125;
        // Index 2 gives 100 A, and 100 / 125 = 0.80 is the expected Ir in x In.
        d.th_bev = 2;
        // 10 x 125 A = 1250 A is the expected Im. Against the thermal setting of 100 A that is
        // 1250 / 100 = 12.5, the expected Isd and I>> in x Ir.
        d.magnetische_instelling = 10;
        d.automaat_tolerantie_magnetisch = 20;
        // Lies exactly halfway between two whole amperes; the upstream case, which keeps this
        // value, expects it to print as 162 and not 163.
        d.I2 = 162.5;
        d.I2_div_145 = 112.07;
        d.Ikafschakel = 1500;
        // When true, the label and its yes are expected as two separate texts; when false, as in
        // the fuse case, they form one line.
        d.berekenenopbasisIbipvI2 = true;
    };
    // The later cases call adjustable first and then overwrite fields. That order matters, because
    // adjustable sets the type and the rating itself and would undo anything assigned before it.
    const DeviceCase cases[] = {
        {"gG fuse", fuse,
         {QStringList{"VEILIGHEID", line("Type", "Schroefzekering D gG"), "Nominale stroom (In)                     :  ",
                      rating("80"), line("Ontwerpstroom (Ib)", "70", "   [A]"),
                      line(("Afschakelwaarde overbelasting I" + i2).toUtf8(), "128", "   [A]"),
                      line(("Afschakelwaarde overbelasting I" + i2 + "/1,45").toUtf8(), "88", "   [A]"),
                      line("Afschakelwaarde kortsluiting", "420", "   [A]"), line("Thermisch instelbaar", "nee"),
                      line(("Berekend op Ib i.p.v. I" + i2 + " < 1,45 x Iz").toUtf8(), "nee"),
                      line("Limiterend", "nee"), line("Kortsluitvastheid (Ics)", ">= 12,5", "   [kA] "),
                      line("Aardlek detektie", "nee"), line("Continue gemiddelde belast. 80%,IEC 61439", "80", "   %"),
                      line("Binnenkant schakelkast temperatuur", "35", "    °C"),
                      line("Zekeringen tegen elkaar gemonteerd", "nee", "   (80 %)"),
                      line("Calibratietemperatuur zekering", "20", "   °C")},
          QStringList{"PROTECTION DEVICE", line("Type", "D type fuse gG"), "Nominal current (In)                     :  ",
                      rating("80"), line("Design current (Ib)", "70", "   [A]"),
                      line(("Tripping value overload I" + i2).toUtf8(), "128", "   [A]"),
                      line(("Tripping value overload I" + i2 + "/1.45").toUtf8(), "88", "   [A]"),
                      line("Tripping value short circuit", "420", "   [A]"), line("Thermic adjustable", "no"),
                      line(("Sized on Ib instead of I" + i2 + " < 1.45 x Iz").toUtf8(), "no"), line("Limiting", "no"),
                      line("Breaking capacity (Ics)", ">= 12.5", "   [kA] "), line("Earth leakage detection", "no"),
                      line("Continuous average load, 80% IEC 61439", "80", "   %"),
                      line("Internal enclosure temperature", "35", "    °C"),
                      line("Fuses mounted against each", "no", "   (80 %)"),
                      line("Calibration temperature fuse", "20", "   °C")},
          QStringList{"SCHUTZEINRICHTUNG", line("Typ", "D-Sicherung gG"), "Nennstrom (In)                           :  ",
                      rating("80"), line("Entwurfstrom  (Ib)", "70", "   [A]"),
                      line(("Auslösewert Überlastung I" + i2).toUtf8(), "128", "   [A]"),
                      line(("Auslösewert Überbelastung I" + i2 + "/1,45").toUtf8(), "88", "   [A]"),
                      line("Auslösewert Kurzschluss", "420", "   [A]"), line("Thermisch einstellbar", "nein"),
                      line(("Berechnet auf Ib statt I" + i2 + " < 1,45 x Iz").toUtf8(), "nein"),
                      line("Stromlimitierend", "nein"), line("Kurzschlussfestigkeit (Ics)", ">= 12,5", "   [kA] "),
                      line("Erdfehlererkennung", "nein"), line("Kontinu. durchschn. last, 80% IEC 61439", "80", "   %"),
                      line("Innere Schaltschranktemperatur", "35", "    °C"),
                      line("Sicherungen gegeneinander montiert", "nein", "   (80 %)"),
                      line("Kalibrierungs-Temperatur-Sicherung", "20", "   °C")}}},
        {"type-C breaker with earth leakage, estimated limiting, compensated",
         [](model::lijst1 &, model::lijst5 &d, ProtectionDeviceFlags &) {
             d.veiligheidtype_volgnr = type_row("C MCB, with RCD");
             d.zekering = 40;
             // Gives the yes for limiting and, for this breaker, also the line saying that the
             // value is an estimation, marked with an exclamation mark.
             d.limiterend = 1;
             // 99 does not print as a temperature: the expected English line reads default where
             // the fixture's 35 would give 35 °C.
             d.temp_panel = 99;
             d.temp_panel_gecompenseerd = 1;
         },
         {QStringList{line("Type", "C-automaat, met aardlek"), line("Limiterend", "ja"),
                      line("Limiterende waarde is schatting", "ja", "   !"), line("Aardlek detektie", "ja"),
                      line("Automaat is temperatuur gecompenseerd", "ja"),
                      line("Automaat is temperatuur gecompenseerd tot", "30", "   °C")},
          QStringList{line("Type", "C MCB, with RCD"), line("Limiting", "yes"),
                      line("Limiting value is an estimation", "yes", "   !"), line("Earth leakage detection", "yes"),
                      line("Internal enclosure temperature", "default"),
                      line("Circuit breakers mount.against each", "no", "   (80 %)"),
                      line("Circuit breaker is temp compensated", "yes"),
                      line("Circuit breaker is temp compensated up to", "30", "   °C")},
          QStringList{line("Typ", "C LS-Schalter, mit FI"), line("Stromlimitierend", "ja"),
                      line("Limitierender Wert ist geschätzt", "ja", "   !"), line("Erdfehlererkennung", "ja"),
                      line("Schutzschalter ist Temperatur kompensiert", "ja"),
                      line("Schutzschalter ist Temp. kompensiert bis", "30", "   °C")}}},
        {"adjustable breaker, 0.8 thermal and 10 magnetic", adjustable,
         {QStringList{line("Thermisch ingesteld op", "100", "   [A]"), indented("I> = 100", "   [A]"),
                      indented("Ir = 0,80", "   x In"), indented("I> = 0,80", "   x In"),
                      filled("Berekend op Ib i.p.v. I" + i2 + " < 1,45 x Iz"), QStringLiteral("ja").rightJustified(19),
                      line("Magnetisch ingesteld op", "10,0", "   x In (+/-20%)"), indented("Isd = 12,50", "   x Ir"),
                      indented("Im = 10,00", "   x In"), indented("Im = 1250", "   [A]"), indented("I>> = 12,5", "   x Ir")},
          QStringList{line("Thermic adjusted to", "100", "   [A]"), indented("I> = 100", "   [A]"),
                      indented("Ir = 0.80", "   x In"), indented("I> = 0.80", "   x In"),
                      filled("Sized on Ib instead of I" + i2 + " < 1.45 x Iz"), QStringLiteral("yes").rightJustified(19),
                      line("Magnetic adjusted to", "10.0", "   x In (+/-20%)"), indented("Isd = 12.50", "   x Ir"),
                      indented("Im = 10.00", "   x In"), indented("Im = 1250", "   [A]"), indented("I>> = 12.5", "   x Ir"),
                      line("Calibration temperature circuit breaker", "40", "   °C")},
          QStringList{line("Thermisch eingestellt auf", "100", "   [A]"), indented("Ir = 0,80", "   x In"),
                      line("Magnetisch eingestellt auf", "10,0", "   x In (+/-20%)"), indented("Isd = 12,50", "   x Ir"),
                      indented("Im = 1250", "   [A]")}}},
        {"electronic trip breaker",
         [&](model::lijst1 &b, model::lijst5 &d, ProtectionDeviceFlags &f) {
             adjustable(b, d, f);
             d.veiligheidtype_volgnr = type_row("Breaker electronic trip");
             d.dt_t1 = 10;
             d.dt_i1 = 1.2;
             d.dt_t2 = 0.2;
             d.dt_i2 = 6;
             // Only a time is set for the third setpoint. Its line is expected with the current of
             // the second one: 0.10 sec at 6.0 x In. The times print with one decimal for the
             // first setpoint, two for the second and third, and three for the fourth.
             d.dt_t3 = 0.1;
             d.dt_t4 = 0.02;
             d.dt_i4 = 10;
             d.automaat_marge_electrtrip_release = 10;
         },
         {QStringList{line("Elec.trip, instelpunt 1", "10,0 sec, 1,2 x In"), line("Elec.trip, instelpunt 2", "0,20 sec, 6,0 x In"),
                      line("Elec.trip, instelpunt 3", "0,10 sec, 6,0 x In"),
                      line("Elec.trip, instelpunt 4", "0,020 sec, 10,00 x In"),
                      line("Elec.trip, bandbreedte +/-", "10,0", "   %")},
          QStringList{line("Elec.trip, setpoint  1", "10.0 sec, 1.2 x In"), line("Elec.trip, setpoint  2", "0.20 sec, 6.0 x In"),
                      line("Elec.trip, setpoint  3", "0.10 sec, 6.0 x In"),
                      line("Elec.trip, setpoint  4", "0.020 sec, 10.00 x In"),
                      line("Elec.trip, bandwidth +/-", "10.0", "   %")},
          QStringList{line("Elec.trip, Einstellpunkt", "10,0 Sek, 1,2 x In"),
                      line("Elec.trip, Einstellpunkt 2", "0,20 Sek, 6,0 x In"),
                      line("Elec.trip, Einstellpunkt 4", "0,020 Sek, 10,00 x In"),
                      line("Elec.trip, Bandbreite +/-", "10,0", "   %")}}},
        {"upstream device with thermic and magnetic selectivity",
         [&](model::lijst1 &b, model::lijst5 &d, ProtectionDeviceFlags &f) {
             adjustable(b, d, f);
             d.selektiviteit = 2;
             // Raises the rating but leaves I2 and the 100 A thermal setting as adjustable gave
             // them. The block must print I2 from the record, still 162, while the magnetic values
             // follow the new rating: 10 x 250 = 2500 A, and 2500 / 100 = 25 x Ir.
             d.zekering = 250;
             d.tijd_thermisch_vanaf = 0.4;
             // With both flags set, the selectivity lines come before the device's own title, the
             // rating gets ≥ in front, and the thermal and earth leakage lines read n/a instead of
             // yes or no.
             f.print_selectiviteit = true;
             f.is_voorbeveiliging = true;
         },
         {QStringList{"SELECTIVITEIT", line("Ingestelde type selectiviteit", "volledig"),
                      line("thermisch selectief vanaf", "0,40", "   [sec]"), "VEILIGHEID", rating("≥ 250"),
                      line(("Afschakelwaarde overbelasting I" + i2).toUtf8(), "162", "   [A]"),
                      line("Thermisch instelbaar", "n.v.t."), indented("Im = 10,00", "   x In"),
                      indented("Im = 2500", "   [A]"), indented("I>> = 25", "   x Ir"), line("Aardlek detektie", "n.v.t."),
                      line("Limiet doet mee in kortsluitlengte", "nee"),
                      line("Continue gemiddelde belast. 80%,IEC 61439", "80", "   %")},
          QStringList{"SELECTIVITY", line("Chosen type discrimination", "fully"),
                      line("thermal discrimination from of", "0.40", "   [sec]"), "PROTECTION DEVICE", rating("≥ 250"),
                      line("Thermic adjustable", "n/a"), indented("Im = 2500", "   [A]"),
                      line("Earth leakage detection", "n/a"), line("Limit counts in short circuit length", "no")},
          QStringList{"SELEKTIVITÄT", line("Gewählte Art der Selektivität", "vollständig"),
                      line("thermisch selektiv ab", "0,40", "   [Sek]"), "SCHUTZEINRICHTUNG", rating("≥ 250"),
                      line("Thermisch einstellbar", "n.z.")}}},
        {"breaker behind a step-up transformer of ratio 2",
         [&](model::lijst1 &b, model::lijst5 &d, ProtectionDeviceFlags &f) {
             adjustable(b, d, f);
             // The ratio divides the settings: the thermal 100 A becomes 50 A, or 50 / 125 = 0.40
             // x In, and the magnetic 10 becomes 5.0 x In, or 5 x 125 = 625 A.
             d.stepup.overzet = 2;
             d.stepup.bevlgng_is_prim_op_stepup = true;
             d.instantaneous = 1;
             // Divided by the ratio as well: 12 / 2 = 6.0 x In.
             d.instantaneous_instelling = 12;
         },
         {QStringList{line("Thermisch ingesteld op", "50", "   [A]"), indented("Ir = 0,40", "   x In"),
                      line("Magnetisch ingesteld op", "5,0", "   x In (+/-20%)"), indented("Im = 625", "   [A]"),
                      line("Instantaneous ingesteld op", "6,0", "   x In")},
          QStringList{line("Thermic adjusted to", "50", "   [A]"), indented("I> = 50", "   [A]"),
                      indented("Ir = 0.40", "   x In"), line("Magnetic adjusted to", "5.0", "   x In (+/-20%)"),
                      indented("Isd = 6.25", "   x Ir"), indented("Im = 5.00", "   x In"), indented("Im = 625", "   [A]"),
                      line("Instantaneous set to", "6.0", "   x In")},
          QStringList{line("Thermisch eingestellt auf", "50", "   [A]"),
                      line("Magnetisch eingestellt auf", "5,0", "   x In (+/-20%)"),
                      line("Instantaneous eingestellt auf", "6,0", "   x In")}}},
    };
    for (const DeviceCase &c : cases) {
        for (int language : {0, 1, 2}) {
            SCOPED_TRACE(std::string(c.name) + ", language " + std::to_string(language));
            // Fresh copies for each language, so that nothing a case sets reaches the next run.
            model::lijst1 base = b;
            model::lijst5 device = s;
            ProtectionDeviceFlags flags;
            c.set(base, device, flags);
            // block() prints the fixture's b, so the changed circuit has to stand there during the
            // call. The second swap puts the original back; without it the next case would start
            // from this one's design current.
            std::swap(base, b);
            // The breaking capacity arrives as finished text, so the test supplies it with the
            // decimal sign of the language. The device also serves as its own reference.
            const QStringList lines = block(language, device, device, flags, language == 1 ? QStringLiteral(" 12.5")
                                                                                          : QStringLiteral(" 12,5"));
            std::swap(base, b);
            expect_in_order(lines, c.lines[std::size_t(language)]);
        }
    }
}

// A device in English only, with lines that must be there and texts that must not. The circuit is
// not passed, so every case here keeps the 70 A of the fixture.
struct EdgeCase {
    const char *name;
    std::function<void(model::lijst5 &, ProtectionDeviceFlags &)> set;
    QStringList present;
    // Matched as a part of a line, unlike present, where the whole line must be equal. A short
    // text here therefore rules out more than one line.
    QStringList absent;   // texts no line may contain
};

TEST_F(ProtectionDevice, LinesThatTheDeviceAndTheCallerDecide)
{
    // Leaves the magnetic tolerance as the fixture has it, which is why the first breaker case
    // expects +/-0%. Cases that need another rating assign it after this call.
    const auto breaker = [](model::lijst5 &d) {
        d.veiligheidtype_volgnr = type_row("MCCB TM adjustable");
        d.magnetische_instelling = 10;
        d.zekering = 32;
    };
    const EdgeCase cases[] = {
        {"a switch ends after the design current",
         [](model::lijst5 &d, ProtectionDeviceFlags &) {
             d.veiligheidtype_volgnr = type_row("Switch-disconnector");
             d.zekering = 63;
             // A note is set on purpose: the block of a switch must stop before the notes, even
             // when there is one to print.
             d.note1 = QStringLiteral("check");
         },
         {line("Design current (Ib)", "70", "   [A]")},
         {"Tripping value", "Thermic", "Limiting", "Continuous", "Note for"}},
        {"a 32 A breaker at 400 V has no derived magnetic values", [&](model::lijst5 &d, ProtectionDeviceFlags &) { breaker(d); },
         {line("Magnetic adjusted to", "10.0", "   x In (+/-0%)")},
         {"Isd =", "Im =", "I>> ="}},
        {"the trip current from 1800 A in kA, the pick-up from 8888 A in kA",
         [&](model::lijst5 &d, ProtectionDeviceFlags &) {
             breaker(d);
             // 888.8 x 10 = 8888 A, the value from which Im is expected in kA, as 8.9. The trip
             // current changes over at its own limit, 1800 A, and prints as 1.8.
             d.zekering = 888.8;
             d.Ikafschakel = 1800;
         },
         {line("Tripping value short circuit", "1.8", "   [kA]"), indented("Im = 8.9", "   [kA]")},
         {}},
        {"just below both limits in amperes",
         [&](model::lijst5 &d, ProtectionDeviceFlags &) {
             breaker(d);
             // 888.79 x 10 = 8887.9 A, which rounds to 8888 but stays in amperes, just as 1799.9
             // prints as 1800 A. The choice of unit must therefore look at the value before
             // rounding.
             d.zekering = 888.79;
             d.Ikafschakel = 1799.9;
         },
         {line("Tripping value short circuit", "1800", "   [A]"), indented("Im = 8888", "   [A]")},
         {"[kA]"}},
        {"devices paralleled by the user and for the range",
         [](model::lijst5 &d, ProtectionDeviceFlags &) {
             d.veiligheidtype_volgnr = type_row("D type fuse gG");
             d.zekering = 400;
             // Both counts are printed as separate factors in front of the rating, 2x2x400, and
             // multiplied for the number of parallel fuses: 2 x 2 = 4.
             d.fuse_parallel_ingesteld_door_gebruiker = 2;
             d.fuse_parallel_ivm_met_fuse_out_of_range = 2;
         },
         {rating("2x2x400"), QStringLiteral("Number fuses parallel").leftJustified(45) + ":  " + QStringLiteral("4").rightJustified(19)},
         {"Internal resistance protection device "}},
        {"notes move up, a long note goes on its own line",
         [](model::lijst5 &d, ProtectionDeviceFlags &) {
             d.veiligheidtype_volgnr = type_row("D type fuse gG");
             // The first note stays unset, which leaves a gap in front of this one. The short note
             // may not show up as an indented line of its own, whereas the long third note must,
             // behind five spaces.
             d.note2 = QStringLiteral("x");
             d.note3 = QStringLiteral("Set the relay to the value of the drawing E-101, sheet 4");
         },
         {filled("Note for the start-up commissioner"), QStringLiteral("     Set the relay to the value of the drawing E-101, sheet 4")},
         {"     x"}},
        {"a continuous-load factor of 1.375 allows 110 %",
         [](model::lijst5 &d, ProtectionDeviceFlags &) {
             d.veiligheidtype_volgnr = type_row("D type fuse gG");
             d.prcnt80_is_nvt = 1.375;
         },
         {line("Continuous average load, 80% IEC 61439", "110", "   %")},
         {}},
        // A 200 A gG fuse whose record holds a thermal setting (an older file, a trunk's
        // branch): a fuse has none, it works on its rating and its own I2.
        {"a fuse prints no thermal setting, whatever its record holds",
         [](model::lijst5 &d, ProtectionDeviceFlags &) {
             d.veiligheidtype_volgnr = type_row("D type fuse gG");
             d.zekering = 200;
             // On an adjustable breaker this index leads to the thermal setting lines; for a fuse
             // the type has to win over the record.
             d.th_bev = 1;
         },
         {line("Thermic adjustable", "no")},
         {"Thermic adjusted to", "I> =", "Ir ="}},
        {"without the cabinet flag no cabinet lines",
         [](model::lijst5 &d, ProtectionDeviceFlags &f) {
             d.veiligheidtype_volgnr = type_row("D type fuse gG");
             // The default flags do print the cabinet lines, as the golden fuse case shows, so
             // this case has to switch them off.
             f.print_kastgegevens = false;
         },
         {},
         {"Internal enclosure", "Fuses mounted", "Calibration"}},
    };
    for (const EdgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        model::lijst5 device = s;
        ProtectionDeviceFlags flags;
        c.set(device, flags);
        // The texts in the cases are English, hence language 1. The flags are passed on because
        // some cases change them.
        const QStringList lines = block(1, device, device, flags);
        expect_in_order(lines, c.present);
        // An empty list checks nothing, so a case may give only present lines or only absent ones.
        for (const QString &text : c.absent)
            for (const QString &l : lines)
                EXPECT_FALSE(l.contains(text)) << l.toStdString();
    }
}

// Every record holds the New's time shift of 0.1 s: a fuse and a miniature breaker, whose types
// have none, print no "Timeshift Tr" line; a breaker whose type has a time shift prints it.
TEST_F(ProtectionDevice, OnlyADeviceWithATimeShiftPrintsIt)
{
    const QString time_shift = filled(QStringLiteral("Timeshift Tr"));
    // Returns the first line with this label, whatever its value, or a null string when the block
    // has none. The tests below use that null string as proof that the line is absent.
    const auto shift_line = [&](const model::lijst5 &device) {
        for (const QString &l : block(1, device, device))
            if (l.startsWith(time_shift))
                return l;
        return QString();
    };
    // The adjustable breaker belongs here too: its shipped row has no time shift. The record holds
    // 0.1 s each time, so only the type can keep the line away.
    for (const char *type : {"D type fuse gG", "C MCB, with RCD", "MCCB TM adjustable"}) {
        SCOPED_TRACE(type);
        model::lijst5 device = s;
        device.veiligheidtype_volgnr = type_row(type);
        device.zekering = 32;
        device.Tr_timeshift = 0.1;
        EXPECT_EQ(shift_line(device), QString());
    }
    model::lijst5 breaker = s;
    breaker.veiligheidtype_volgnr = type_row("MCCB TM adjustable");
    breaker.zekering = 32;
    breaker.Tr_timeshift = 0.2;
    // A reference into the table that every test shares, not a copy. The shipped value must go
    // back after printing, or later tests would see a breaker with a time shift.
    model::veiligheidtype &row = model::veiligheidtypen()[breaker.veiligheidtype_volgnr];
    const double kept = row.Tr_timeshift;
    row.Tr_timeshift = 99; // a time shift to set
    const QString printed = shift_line(breaker);
    row.Tr_timeshift = kept;
    // The type row only decides whether the line appears; the value comes from the device record,
    // 0.2 printed as 0.20, and not from the 99 in the row.
    EXPECT_EQ(printed, line("Timeshift Tr", "0.20", "   [sec]"));
}

// Where the overload rule takes I2/1.25 (Japan, the USA) the block prints that quotient under
// that label, not I2/1.45: 128 A / 1.25 = 102.4 A.
TEST_F(ProtectionDevice, OverloadLinesFollowTheCountrysFactor)
{
    // The country is a global that outlives the fixture, so it is put back at the end. The checks
    // in between are non-fatal, so a failing case does not skip that step.
    const int kept_country = services::land;
    s.veiligheidtype_volgnr = type_row("D type fuse gG");
    s.zekering = 80;
    // I2_div_145 is not set in this test; the expected quotients follow from I2 and the country's
    // factor: 102.4 prints as 102 and 128 / 1.45 = 88.28 as 88.
    s.I2 = 128;
    s.berekenenopbasisIbipvI2 = false;
    const struct {
        int country;
        const char *quotient;
        const char *value;
    } cases[] = {{99, "/1.25", "102"}, {30, "/1.25", "102"}, {0, "/1.45", "88"}};
    for (const auto &c : cases) {
        services::land = c.country;
        const QStringList lines = block(1, s, s);
        // Adding 1 to the pointer skips the slash, so /1.25 from the first label becomes 1.25 in
        // the second one, which reads "< 1.25 x Iz". Both labels must follow the country together.
        expect_in_order(lines, {line(("Tripping value overload I" + i2 + c.quotient).toUtf8(), c.value, "   [A]"),
                                line(("Sized on Ib instead of I" + i2 + " < " + QString::fromLatin1(c.quotient + 1) + " x Iz").toUtf8(), "no")});
    }
    services::land = kept_country;
}

// Titles and the selectivity heading are bold; the rating is drawn bold when asked, in the
// value column of its label's line.
TEST_F(ProtectionDevice, TitleAndRatingAreBold)
{
    s.veiligheidtype_volgnr = type_row("D type fuse gG");
    s.zekering = 80;
    services::taal = 1;
    // drawn() keeps the font and position of every text, which the plain strings from printed() do
    // not show.
    const QList<platform::DrawnText> texts = drawn([&] {
        printen_beveiliging({1, 0, {}}, b, k, s, s, own_titles, {}, {}, true);
    });
    // An ASSERT, because the checks below index up to element 3 and must not run on a shorter
    // list.
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts[0].text, QStringLiteral("PROTECTION DEVICE"));
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_FALSE(texts[1].font.bold);
    // The texts come in drawing order: title, type line, rating label, rating. Sharing a y and
    // having a larger x puts the rating on its label's line, to the right of where the label
    // starts.
    EXPECT_EQ(texts[3].text, rating("80"));
    EXPECT_TRUE(texts[3].font.bold);
    EXPECT_EQ(texts[3].y, texts[2].y);
    EXPECT_GT(texts[3].x, texts[2].x);
}

// The report's protection blocks: the circuit's device with the breaking capacity its
// calculation asked, the device in series on route 2, and the upstream device unless the report
// is a zuded sheet.
TEST_F(ProtectionDevice, SingleZudedPrintsItsDeviceTheDeviceInSeriesAndTheUpstreamDevice)
{
    // print_single_zuded_protection is given no device, so the test places its devices in the
    // shared data model and keeps copies of the old ones to put back.
    model::DataModel &dm = model::data_model();
    const model::lijst5 own = dm.schakeling_afgaand, series = dm.schakeling_afgaand_r2, upstream = dm.schakeling_voorbev;
    dm.schakeling_afgaand = s;
    dm.schakeling_afgaand.veiligheidtype_volgnr = type_row("D type fuse gG");
    dm.schakeling_afgaand.zekering = 80;
    // Asks for the block of the device in series, expected under the title "2d PROTECTION DEVICE".
    dm.schakeling_afgaand.fuse_in_serie = true;
    // 13456 A prints as 13.5 kA after rounding.
    dm.schakeling_afgaand.kortsluitvastheid_automaat = 13456;   // A at the device
    // Copied after the breaking capacity is set, so the series and upstream devices hold it as
    // well. That gives the later count its meaning: the line may appear once although three
    // records carry the value. The different ratings of 80, 63 and 160 A tell the blocks apart.
    dm.schakeling_afgaand_r2 = dm.schakeling_afgaand;
    dm.schakeling_afgaand_r2.zekering = 63;
    dm.schakeling_voorbev = dm.schakeling_afgaand;
    dm.schakeling_voorbev.zekering = 160;
    dm.schakeling_voorbev.selektiviteit = 2;
    services::taal = 1;
    const QStringList report = printed([&] { print_single_zuded_protection(b, k, false); });
    // The last argument marks the zuded sheet, which keeps the device in series but leaves out the
    // upstream one.
    const QStringList sheet = printed([&] { print_single_zuded_protection(b, k, true); });
    // Zero means that no breaking capacity was calculated, and the line must then disappear
    // instead of showing 0. The other two records still hold 13456, so this also shows that their
    // value is not used in its place.
    dm.schakeling_afgaand.kortsluitvastheid_automaat = 0;
    const QStringList not_calculated = printed([&] { print_single_zuded_protection(b, k, true); });
    // Restored before the expectations, so the shared model is back in its old state whatever they
    // find.
    dm.schakeling_afgaand = own;
    dm.schakeling_afgaand_r2 = series;
    dm.schakeling_voorbev = upstream;

    expect_in_order(report, {"PROTECTION DEVICE", rating("80"), line("Breaking capacity (Ics)", ">= 13.5", "   [kA] "),
                             "2d PROTECTION DEVICE", rating("63"), "SELECTIVITY", line("Chosen type discrimination", "fully"),
                             "BACKUP PROTECTION due discrimination", rating("≥ 160")});
    // Only the circuit's own device carries the breaking capacity.
    EXPECT_EQ(report.filter(QStringLiteral("Breaking capacity")).size(), 1);
    EXPECT_TRUE(sheet.contains(QStringLiteral("2d PROTECTION DEVICE")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("BACKUP PROTECTION due discrimination")));
    EXPECT_TRUE(not_calculated.filter(QStringLiteral("Breaking capacity")).isEmpty());
}

} // namespace
} // namespace velmo::print::protection_test
