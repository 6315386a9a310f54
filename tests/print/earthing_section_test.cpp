// The earthing blocks of a report: which circumstances the first block shows for TN, TT and IT
// circuits, and the smallest earthing conductors the second block derives from the zuded.
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/velmotype.h"
#include "platform/recording_canvas.h"
#include "print/earthing_section.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "support/shipped_new_project.h"
#include "section_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velmo::print::earthing_test {
namespace {

using fixtures::line;

QString squeezed(const QString &line)
{
    return QString(line).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

int size_number(double mm2)
{
    const auto &sizes = model::conductor_tables().sizes;
    for (int nr = 1; nr <= sizes.doorsneden_aantal; ++nr)
        if (sizes.mm2AWG[nr] == mm2)
            return nr;
    return 0;
}

// First list type whose English description names the material and XLPE.
int list_type(const char *material)
{
    for (int row = 9; row <= model::velmotypen_aantal; ++row) {
        const QString text = model::velmotypen()[row].omschr[1];
        if (text.contains(QLatin1String("XLPE"), Qt::CaseInsensitive) &&
            text.contains(QLatin1String(material), Qt::CaseSensitive))
            return row;
    }
    return 0;
}

class EarthingSections : public fixtures::SectionTest {
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        if (HasFatalFailure())
            return;
        s.circuit = 51;
        b.stelsel = 1;
        b.Unet = 400;
        b.nom_stroom = 72;
        b.doeGeenKortsluitberekening = false;
        b.aanraak_veilig = 1;
        b.kortsluitingmaglangerduren = false;
        b.lichaamsvochtigheid = 1;
        b.medisch = false;
        b.TT_IT_vreemde_delengeaard = false;
        s.is_eindgroep = 0;
        k.legwijze = 5;
        k.dubbele_legwijze = false;
        k.extraAardedraadweerstand_R = 0;
        k.velmotype_volgnr = list_type("Cu");
        ASSERT_GT(k.velmotype_volgnr, 8);
        k.doorsnedenr = size_number(16);
        k.parallel = 1;
        services::taal = 1;
        services::land = 0;
    }
    void TearDown() override
    {
        services::taal = 1;
        services::land = 0;
    }

    QStringList part1() { return printed([&] { printen_aarding_gegevens_deel1(1, 0, {}, {}, b, k, k2, s); }); }
    QStringList part2() { return printed([&] { printen_aarding_gegevens_deel2({1, 0, {}}, true, b, k, s); }); }
    // The value of the line whose label starts with `label`; empty when there is none.
    static QString value_of(const QStringList &lines, const QString &label)
    {
        for (const QString &l : lines)
            if (l.startsWith(label))
                return l.mid(44, 19);
        return {};
    }

    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
};

TEST_F(EarthingSections, FirstBlockFollowsTheEarthingSystem)
{
    struct Case {
        int system;
        bool no_short_circuit;
        int laying;
        QStringList expected;  // squeezed lines after the empty line
    };
    k.aardverspreidingsweerstand = 12.5;
    const std::vector<Case> cases{
        {1, true, 5,
         {"EARTHING - PROTECTION", "Earthing system : TN", "Humidity : Dry (BB1)", "Medical room : no"}},
        {1, true, 6, {"EARTHING - PROTECTION", "Earthing system : TN"}},  // in the ground
        {2, false, 6,
         {"EARTHING - PROTECTION", "Earthing system : TT", "Touch safe (NEN 1010-411.3.2) : yes",
          "Zuded concerns a final circuit : not"},
         },
        {3, true, 6,
         {"EARTHING - PROTECTION", "Earthing system : IT", "Extraneous-conductive-parts equalized : no (IT)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.system * 10 + c.laying);
        b.stelsel = c.system;
        b.doeGeenKortsluitberekening = c.no_short_circuit;
        k.legwijze = c.laying;
        QStringList lines = part1();
        for (QString &l : lines)
            l = squeezed(l);
        if (c.system == 2) {
            // TT: the final circuit's text, then bonding with its suffix and the electrode.
            ASSERT_EQ(lines.size(), 6) << lines.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(lines.mid(0, 3), c.expected.mid(0, 3));
            EXPECT_EQ(lines[3], c.expected[3]) << lines[3].toStdString();
            EXPECT_EQ(lines[4], QStringLiteral("Extraneous-conductive-parts equalized : no (TT)"));
            EXPECT_EQ(lines[5], QStringLiteral("Earth electrode-resistance : 12.5 [Ω]"));
        } else {
            EXPECT_EQ(lines, c.expected) << lines.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(EarthingSections, FirstBlockLabelsOfLanguageAndCountry)
{
    b.stelsel = 2;
    b.aanraak_veilig = 2;
    b.kortsluitingmaglangerduren = true;
    k.extraAardedraadweerstand_R = 0.000001;  // not above the threshold: no line
    k.legwijze = 6;
    struct Case {
        int language;
        int country;
        const char *touch;
        const char *longer;
    };
    const std::vector<Case> cases{
        {0, 11, "Aanraakveilig (Arei ART 2.4/4.2.3.4) : Volgens norm", "Kortsluiting mag >5sec duren : ja"},
        {1, 1, "Touch safe (BS 411.3.2) : According norm", "Shortcircuit may last >5 sec : yes"},
        {2, 22, "Berührungssicher(OVE E 8101 4-41 411.3.2): Gemäß Norm", "Kurzschluss darf >5 Sek fortdauern : Ja"},
        {2, 1, "Berührungssicher (IEC 60364 411.3.2) : Gemäß Norm", "Kurzschluss darf >5 Sek fortdauern : Ja"},
        {3, 2, "Toucher en sûreté : Selon la norme", "Court-circuit permis >5 sec : yes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language * 100 + c.country);
        services::taal = c.language;
        services::land = c.country;
        QStringList lines = part1();
        for (QString &l : lines)
            l = squeezed(l);
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.touch))) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.longer)));
        EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("0,000001")));
    }
    // Language 5 prints its heading and only the lines it has texts for.
    services::taal = 5;
    const QStringList lines = part1();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("СИСТЕМА ЗАЗЕМЛЕНИЯ"));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("TT")));
}

TEST_F(EarthingSections, SecondBlockCrossSections)
{
    const QString unit = QStringLiteral("   [") + model::conductor_tables().sizes.mm2AWG_caption + QStringLiteral("] Cu");
    struct Case {
        const char *what;
        const char *material;
        double phase;
        int parallel;
        int system;
        double current;
        const char *pe;         // protective conductor in the zuded
        const char *wire;       // as a separate wire
        const char *bar;        // earth bar
        const char *surge;      // surge protection coupling
    };
    const std::vector<Case> cases{
        {"TN 95 mm2: half", "Cu", 95, 1, 1, 150, "50", "50", "50", "4"},
        {"TT copper limited", "Cu", 95, 1, 2, 150, "25", "25", "48", "4"},
        {"TT aluminium limited", "Al", 95, 1, 2, 150, "35", "35", "48", "4"},
        {"two parallel 16", "Cu", 16, 2, 1, 72, "2x16", "2x16", "16", "4"},
        {"small zuded", "Cu", 2.5, 1, 1, 16, "2.5", "4", "4", "2.5"},
        {"200 A bar", "Cu", 2.5, 1, 1, 200, "2.5", "4", "50", "2.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        k.velmotype_volgnr = list_type(c.material);
        ASSERT_GT(k.velmotype_volgnr, 8);
        k.doorsnedenr = size_number(c.phase);
        ASSERT_GT(k.doorsnedenr, 0);
        k.parallel = c.parallel;
        b.stelsel = c.system;
        b.nom_stroom = c.current;
        const QStringList lines = part2();
        ASSERT_EQ(lines.size(), 8) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("EARTHING CROSS SECTIONS (minimum, assuming this connection)"));
        const auto line = [&unit](const char *label, const char *value) {
            return QString::fromUtf8(label).leftJustified(41) + QStringLiteral(":  ") +
                   QString::fromUtf8(value).rightJustified(19) + unit;
        };
        EXPECT_EQ(lines[1], line("Earthconductor (electrode ─► MEB)", "6"));
        EXPECT_EQ(lines[2], line("Protective conductor, motor zuded", c.pe));
        EXPECT_EQ(lines[3], line("Protective conductor, separate wire", c.wire));
        EXPECT_EQ(lines[4], line("Bonding conductor", "6"));
        EXPECT_EQ(lines[5], line("Earth bar", c.bar)) << lines[5].toStdString();
        EXPECT_EQ(lines[6], line("Coupling with overvoltage protection", c.surge));
        EXPECT_EQ(lines[7], line("Coupling with lightning conductor", "≥16"));
    }
}

TEST_F(EarthingSections, SecondBlockBondingIsSixInEveryLanguage)
{
    const char *bonding[] = {"vereffening aangesloten op de HAR", "Bonding conductor", "Potentialausgleichsleiter",
                             "Connexion au Liaison équipotent", "Conexión en Enlace equipotencl",
                             "соединение на шине бар земли"};
    for (int language = 0; language <= 5; ++language) {
        SCOPED_TRACE(language);
        services::taal = language;
        const QStringList lines = part2();
        // The earth conductor line exists in Dutch, English and German only.
        EXPECT_EQ(lines.size(), language <= 2 ? 8 : 7);  // with the heading
        EXPECT_EQ(squeezed(value_of(lines, QString::fromUtf8(bonding[language]))), QStringLiteral(" 6"));
    }
}

TEST_F(EarthingSections, SecondBlockOnlyForLowVoltageCircuitsAboveSixAmps)
{
    struct Case {
        double current;
        int voltage;
        bool printed;
    };
    for (const Case &c : std::vector<Case>{{5.99, 400, false}, {6.0, 400, true}, {72, 1500, true}, {72, 1501, false}}) {
        SCOPED_TRACE(c.current * 10000 + c.voltage);
        b.nom_stroom = c.current;
        b.Unet = c.voltage;
        EXPECT_EQ(part2().isEmpty(), !c.printed);
    }
}

} // namespace
} // namespace velmo::print::earthing_test
