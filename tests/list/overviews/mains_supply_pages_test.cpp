// The mains supply pages of the list report after one calculation of a station of one 630 kVA
// transformer (uk 4 %, 400 V) and one 200 kVA generator, and the supply side the overviews by
// board print of it: the title with its plural endings, the short-circuit and transformer lines
// against the busbar record and by hand, what each condition adds or leaves out, and the
// generators' names.
#include "list/overviews/recorded_report.h"
#include "transformer/station_fixture.h"

#include "list/overviews/three_level_network.h"
#include "list/report/list_board_overviews.h"
#include "list/report/list_mains_supply_pages.h"
#include "model/list_table.h"
#include "services/number_text.h"
#include "transformer/bereken_transformator.h"

#include <cmath>
#include <optional>

namespace velmo::list {
namespace {

using fixtures::record_report;
using fixtures::RecordedReport;

struct Printed {
    RecordedReport pages, pages_nl, pages_de, plural, no_generator, no_generator_de, without_transformer_section,
        with_sub, protections, cables, protections_two, cables_two, gap, cables_gap;
    model::lijst31 rail;
    model::lijst1 trafo;
    double trafo_drop = 0;
};

class MainsSupplyPages : public transformer::fixtures::StationProject {
protected:
    void SetUp() override
    {
        if (printed())
            return;
        StationProject::SetUp();
        calculate_and_print();
    }
    void TearDown() override
    {
        if (calculating_)
            StationProject::TearDown();
        calculating_ = false;
    }
    static std::optional<Printed> &printed()
    {
        static std::optional<Printed> p;
        return p;
    }
    static const Printed &p() { return *printed(); }

    void calculate_and_print()
    {
        calculating_ = true;
        model::DataModel &m = model::data_model();
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_generator_is_actief = 1;
        g.trafoform_gensub_is_actief = 0;
        station({630, 4, 4600}, 10000, 500, 250);
        fixtures::one_generator(200);
        ASSERT_TRUE(transformer::bereken_transformator(0, 0, QString(), false, 3, true));
        ASSERT_TRUE(user->messages().empty()) << user->messages().front().line1.toStdString();
        ASSERT_EQ(m.rail.aantal_generators, 1);
        model::program_state().trafomodule_verbonden_netwerk = true;
        // A list without rows or boards: the overviews print only their supply side.
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        m.kast = {};

        Printed r;
        r.rail = m.rail;
        r.trafo = m.basis_geg_trafo;
        r.trafo_drop = m.zlk_trafo.du_over_velmo;
        const ListCells cells = project_cells();
        bool gestopt = false;
        r.pages = record_report(printen_hoofdvoeding_paginas);
        r.protections = record_report([&] { printen_overzicht_beveiligingen(cells); });
        r.cables = record_report([&] { printen_overzicht_velmos(cells, gestopt); });
        services::taal = 0;
        r.pages_nl = record_report(printen_hoofdvoeding_paginas);
        services::taal = 2;
        r.pages_de = record_report(printen_hoofdvoeding_paginas);
        services::taal = 1;

        // The same records told as two transformers and two generators: only the words and the
        // sections printed change.
        const model::lijst31 kept = m.rail;
        m.rail.aantal_trafos = 2;
        m.rail.aantal_generators = 2;
        m.rail.kVA_generator[2] = 150;
        m.basis_geg_generator[2] = m.basis_geg_generator[1];
        m.zlk_generator[2] = m.zlk_generator[1];
        m.schakeling_generator[2] = m.schakeling_generator[1];
        r.plural = record_report(printen_hoofdvoeding_paginas);
        r.protections_two = record_report([&] { printen_overzicht_beveiligingen(cells); });
        r.cables_two = record_report([&] { printen_overzicht_velmos(cells, gestopt); });
        // The second generator in slot 3, slot 2 left empty.
        m.rail.kVA_generator[3] = m.rail.kVA_generator[2];
        m.rail.kVA_generator[2] = 0;
        m.basis_geg_generator[3] = m.basis_geg_generator[1];
        m.zlk_generator[3] = m.zlk_generator[1];
        m.schakeling_generator[3] = m.schakeling_generator[1];
        r.gap = record_report(printen_hoofdvoeding_paginas);
        r.cables_gap = record_report([&] { printen_overzicht_velmos(cells, gestopt); });
        m.rail.kVA_generator[3] = 0;
        m.rail.aantal_trafos = 1;
        m.rail.aantal_generators = 0;
        r.no_generator = record_report(printen_hoofdvoeding_paginas);
        services::taal = 2;
        r.no_generator_de = record_report(printen_hoofdvoeding_paginas);
        services::taal = 1;
        m.rail = kept;

        g.trafoform_trafo_is_actief = 0;
        r.without_transformer_section = record_report(printen_hoofdvoeding_paginas);
        g.trafoform_trafo_is_actief = 1;
        // The sub-distributor's feeder as if calculated: the first generator's device and zuded.
        g.trafoform_gensub_is_actief = 1;
        m.basis_geg_gensub = m.basis_geg_generator[1];
        m.zlk_gensub = m.zlk_generator[1];
        m.schakeling_gensub = m.schakeling_generator[1];
        r.with_sub = record_report(printen_hoofdvoeding_paginas);
        g.trafoform_gensub_is_actief = 0;
        EXPECT_FALSE(gestopt);
        printed() = std::move(r);
    }

    static double value_of(const RecordedReport &r, const QString &label)
    {
        const int at = r.find(label);
        EXPECT_GE(at, 0) << label.toStdString();
        if (at < 0)
            return -1;
        const QString line = r.at(at).text;
        EXPECT_EQ(line.indexOf(QStringLiteral(":  ")), 41) << line.toStdString();
        return services::typed_number(line.mid(44, 19)).value_or(-1);
    }

private:
    bool calculating_ = false;
};

// A new page with its page header, the bold title with the bare words for one of each, the
// plural endings for two of each, the transformer alone without generators, in the three
// languages (German capitalises the word that ends the title).
TEST_F(MainsSupplyPages, TheTitleNamesTransformersAndGenerators)
{
    ASSERT_TRUE(printed());
    const struct {
        const RecordedReport *report;
        const char *title;
    } cases[] = {
        {&p().pages, "                 MAINS SUPPLY:    (transformer and generator)"},
        {&p().plural, "                 MAINS SUPPLY:    (transformers and generators)"},
        {&p().pages_nl, "                 HOOFDVOEDING:   (transformator en generator)"},
        {&p().pages_de, "                 HAUPT EINSPEISUNG:    (transformator und Generator)"},
        {&p().no_generator, "                 MAINS SUPPLY:    (transformer)"},
        {&p().no_generator_de, "                 HAUPT EINSPEISUNG:    (Transformator)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        const int at = c.report->find(QString::fromUtf8(c.title));
        ASSERT_GE(at, 0);
        EXPECT_EQ(c.report->at(at).text, QString::fromUtf8(c.title));
        EXPECT_TRUE(c.report->at(at).bold);
        EXPECT_EQ(c.report->at(at).page, 2) << "on a page of its own";
    }
}

// The value lines in each language: the label of 44 characters, the value in the same place.
TEST_F(MainsSupplyPages, TheValueLinesInEachLanguage)
{
    ASSERT_TRUE(printed());
    const struct {
        const RecordedReport *report;
        std::vector<const char *> labels;
    } cases[] = {
        {&p().pages_nl,
         {"KORTSLUITVERMOGEN HOOFDVERDELER",
          "Secundaire spanning transformator        :  ", "Vermogen transformator                   :  ",
          "Secundaire stroom transformator          :  ", "Spanningsdaling einde transformatorvelmo :  ",
          "Vermogen generator                       :  ", "HOOFDVEILIGHEID", "HOOFDVOEDINGSVELMO", "VEILIGHEID",
          "VOEDINGSVELMO", "                                 TRANSFORMATOR SECUNDAIR"}},
        {&p().pages_de,
         {"KURZSCHLUSSLEISTUNG HAUPTVERTEILER",
          "Sekundärspannungstransformator           :  ", "Leistung Transformator                   :  ",
          "Sekundäre Strom Transformator            :  ", "Spannungsabfall Ende Transformatorvelmo  :  ",
          "Leistung generator                       :  ", "HAUPTSCHUTZEINRICHTUNG", "HAUPTEINSPEISUNGSVELMO",
          "SCHUTZEINRICHTUNG", "EINSPEISUNGSVELMO", "                                 TRANSFORMATOR SEKUNDÄR"}},
    };
    for (const auto &c : cases)
        for (const char *label : c.labels) {
            SCOPED_TRACE(label);
            const int at = c.report->find(QString::fromUtf8(label));
            ASSERT_GE(at, 0);
            if (QString::fromUtf8(label).endsWith(QStringLiteral(":  "))) {
                EXPECT_EQ(c.report->at(at).text.indexOf(QString::fromUtf8(label)), 0);
            }
        }
    EXPECT_EQ(services::typed_number(
                  p().pages_nl.at(p().pages_nl.find(QStringLiteral("Vermogen transformator"))).text.mid(44, 19)),
              630);
}

// The busbar's currents as the station left them, in kA, and the transformer's secondary lines:
// 630 kVA, its rated current by hand and the drop at the end of its zuded.
TEST_F(MainsSupplyPages, TheShortCircuitAndTransformerLines)
{
    ASSERT_TRUE(printed());
    const RecordedReport &r = p().pages;
    const int title = r.find(QStringLiteral("SHORT CIRCUIT POWER MAIN DISTRIBUTOR"));
    ASSERT_GE(title, 0);
    EXPECT_TRUE(r.at(title).bold);
    EXPECT_EQ(r.find(QStringLiteral("MAINS SUPPLY:")) + 4, title) << "three empty lines";

    const QString ik_line = r.at(r.find(QStringLiteral("Ik max/min "))).text;
    const QStringList ik = ik_line.mid(44, 19).split(QStringLiteral(" / "));
    ASSERT_EQ(ik.size(), 2) << ik_line.toStdString();
    EXPECT_TRUE(ik_line.endsWith(QStringLiteral("   [kA]")));
    const auto shown = [](double amps) { return services::double_to_label(amps / 1000, false, false, 0, 0); };
    EXPECT_EQ(ik[0].trimmed(), shown(p().rail.Ik));
    EXPECT_EQ(ik[1], shown(p().rail.Ik_min));
    const double ik_max = p().rail.Ik / 1000, ik_min = p().rail.Ik_min / 1000;
    // By hand: no more than the transformer's and the generator's bolted currents together
    // (In/uk and In/x"d at 1.10 U, cmax), and more than the transformer's alone behind a 500 MVA net
    // at the smallest voltage factor.
    const double in_t = 630e3 / (std::sqrt(3.0) * 400), in_g = 200e3 / (std::sqrt(3.0) * 400);
    EXPECT_LT(ik_max, 1.10 * (in_t / 0.04 + in_g / 0.12) / 1000);
    EXPECT_GT(ik_max, 0.9 * in_t / 0.045 / 1000);
    EXPECT_LT(ik_min, ik_max);
    const QString peak = r.at(r.find(QStringLiteral("Ikpeak "))).text;
    EXPECT_EQ(peak.mid(44, 19).trimmed(), shown(p().trafo.kortsluitstroom_piek));
    EXPECT_GT(p().trafo.kortsluitstroom_piek / 1000, std::sqrt(2.0) * ik_max);

    EXPECT_EQ(value_of(r, QStringLiteral("Secondary voltage transformer")), 400);
    EXPECT_TRUE(
        r.at(r.find(QStringLiteral("Secondary voltage transformer"))).text.endsWith(QStringLiteral("   [VAC]")));
    const int italic = r.find(QStringLiteral("TRANSFORMER SECONDARY"));
    ASSERT_GE(italic, 0);
    EXPECT_TRUE(r.at(italic).italic);
    EXPECT_EQ(r.at(italic).text, QString(33, QLatin1Char(' ')) + QStringLiteral("TRANSFORMER SECONDARY"));
    EXPECT_EQ(value_of(r, QStringLiteral("Power transformer")), 630);
    // The rated secondary current, 630 kVA / (√3 · 400 V) = 909.3 A.
    EXPECT_NEAR(value_of(r, QStringLiteral("Secondary current transformer")), in_t, 0.5);
    EXPECT_NEAR(value_of(r, QStringLiteral("Voltage drop end of transformer zuded")),
                p().rail.dU_trafovelmo_plus_extra_velmos_plus_ups + p().trafo_drop, 0.01);
    EXPECT_EQ(r.count(QStringLiteral("Number of transformers")), 0);
    EXPECT_GE(r.find(QStringLiteral("MAINS PROTECTION DEVICE")), 0);
    EXPECT_GE(r.find(QStringLiteral("MAINS POWERCABLE")), 0);
}

// One generator: "GENERATOR " without a number, its power and its sections; two: numbered, each
// with its own power, and the count of transformers.
TEST_F(MainsSupplyPages, EachGeneratorWithItsOwnPower)
{
    ASSERT_TRUE(printed());
    const RecordedReport &one = p().pages;
    const int heading = one.find(QStringLiteral("GENERATOR "));
    ASSERT_GE(heading, 0);
    EXPECT_EQ(one.at(heading).text, QString(35, QLatin1Char(' ')) + QStringLiteral("GENERATOR "));
    EXPECT_TRUE(one.at(heading).italic);
    EXPECT_EQ(value_of(one, QStringLiteral("Power generator")), 200);
    EXPECT_GT(one.find(QStringLiteral("PROTECTION DEVICE"), heading), heading);
    EXPECT_GT(one.find(QStringLiteral("POWERCABLE"), heading), heading);

    const RecordedReport &two = p().plural;
    EXPECT_EQ(two.at(two.find(QStringLiteral("Number of transformers"))).text.mid(44), QStringLiteral("2"));
    const int first = two.find(QStringLiteral("GENERATOR 1")), second = two.find(QStringLiteral("GENERATOR 2"));
    ASSERT_TRUE(first > 0 && second > first);
    EXPECT_EQ(services::typed_number(two.at(two.find(QStringLiteral("Power generator"), first)).text.mid(44, 19)), 200);
    EXPECT_EQ(services::typed_number(two.at(two.find(QStringLiteral("Power generator"), second)).text.mid(44, 19)),
              150);
}

// Generators in slots 1 and 3 with slot 2 empty: each under its own slot's number, none for the
// empty slot, on the pages and in the overview.
TEST_F(MainsSupplyPages, AnEmptySlotBetweenGeneratorsKeepsTheirNumbers)
{
    ASSERT_TRUE(printed());
    const RecordedReport &gap = p().gap;
    const int first = gap.find(QStringLiteral("GENERATOR 1")), third = gap.find(QStringLiteral("GENERATOR 3"));
    ASSERT_TRUE(first > 0 && third > first);
    EXPECT_EQ(gap.count(QStringLiteral("GENERATOR 2")), 0);
    EXPECT_EQ(services::typed_number(gap.at(gap.find(QStringLiteral("Power generator"), third)).text.mid(44, 19)), 150);
    EXPECT_GE(p().cables_gap.find(QStringLiteral("Generator 3 ")), 0);
    EXPECT_EQ(p().cables_gap.count(QStringLiteral("Generator 2 ")), 0);
}

// The secondary voltage and the italic transformer line only while the transformer section is in
// use; the power, current and drop lines and the transformer's sections always; the generator
// sub-distribution only while it is in use.
TEST_F(MainsSupplyPages, WhatEachSectionOfTheStationAdds)
{
    ASSERT_TRUE(printed());
    const RecordedReport &without = p().without_transformer_section;
    EXPECT_EQ(without.count(QStringLiteral("Secondary voltage transformer")), 0);
    EXPECT_EQ(without.count(QStringLiteral("TRANSFORMER SECONDARY")), 0);
    for (const char *label : {"Power transformer", "Secondary current transformer", "Voltage drop end of transformer",
                              "MAINS PROTECTION DEVICE", "MAINS POWERCABLE"})
        EXPECT_EQ(without.count(QString::fromLatin1(label)), 1) << label;

    EXPECT_EQ(p().pages.count(QStringLiteral("SUB DISTRIBUTOR GENERATORS")), 0);
    const RecordedReport &sub = p().with_sub;
    const int at = sub.find(QStringLiteral("SUB DISTRIBUTOR GENERATORS"));
    ASSERT_GT(at, sub.find(QStringLiteral("GENERATOR ")));
    EXPECT_TRUE(sub.at(at).italic);
    EXPECT_GT(sub.find(QStringLiteral("PROTECTION DEVICE"), at), at);
    EXPECT_GT(sub.find(QStringLiteral("POWERCABLE"), at), at);
}

// The overviews' supply side with the transformer module: the transformer's and each generator's
// device and zuded, the generators named by the bare word when there is one and numbered when
// there are more, in both overviews.
TEST_F(MainsSupplyPages, TheOverviewsSupplySideNamesTheStationsSections)
{
    ASSERT_TRUE(printed());
    const RecordedReport &cables = p().cables;
    const int sec = cables.find(QStringLiteral("Transfo sec "));
    const int gen = cables.find(QStringLiteral("Generator "));
    ASSERT_TRUE(sec > 0 && gen > sec);
    EXPECT_EQ(cables.at(gen).text.left(17), QStringLiteral("Generator        "));
    EXPECT_EQ(cables.count(QStringLiteral("Transfo prim")), 0) << "the medium-voltage section is not in use";
    const int mains = cables.find(QStringLiteral("Mains"));
    EXPECT_EQ(mains, -1) << "the supply zuded is not the source";

    const RecordedReport &protections = p().protections;
    EXPECT_EQ(protections.count(QStringLiteral("Transformerprotection device secondary")), 1);
    const int g = protections.find(QStringLiteral("Generator"));
    ASSERT_GT(g, 0);
    EXPECT_EQ(protections.at(g).text, QStringLiteral("Generator"));
    EXPECT_EQ(protections.count(QStringLiteral("Icu  ")), 2) << "one after each device of the supply";

    EXPECT_GE(p().cables_two.find(QStringLiteral("Generator 1 ")), 0);
    EXPECT_GE(p().cables_two.find(QStringLiteral("Generator 2 ")), 0);
    EXPECT_EQ(p().protections_two.count(QStringLiteral("Generator 1")), 1);
    EXPECT_EQ(p().protections_two.count(QStringLiteral("Generator 2")), 1);
}

}  // namespace
}  // namespace velmo::list
