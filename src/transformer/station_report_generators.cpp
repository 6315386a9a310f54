// The generator part and the generator sub-distributor's sections of the station report.
#include "engineering/electrical_formulas.h"
#include "engineering/generator_impedance.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/module_records.h"
#include "print/earthing_section.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/short_circuit_extremes.h"
#include "transformer/station_report_lines.h"
#include "transformer/station_report_parts.h"
#include "transformer/station_results.h"

#include <cmath>
#include <vector>

namespace velmo::transformer::report {

namespace {

// The titles of generator k's sections; `nr` is its number, empty when it is the only one.
PartSections generator_sections(const QString &nr)
{
    const QString g = QStringLiteral("GENERATOR") + nr;
    return {{g + QStringLiteral(", BEVEILIGING"), g + QStringLiteral(", PROTECTION DEVICE"),
             g + QStringLiteral(", SCHUTZEINRICHTUNG"), g + QStringLiteral("  DISPOSITIF DE PROTECTION"),
             g + QStringLiteral(", DISPOSITIVO DE PROTECCIÓN"), QString()},
            false,
            {g + QStringLiteral(", VELMO"), g + QStringLiteral(", ZUDED"), g + QStringLiteral(", VELMO"),
             g + QStringLiteral(", VARAD"), g + QStringLiteral(", ZUDED"), QString()},
            12301,
            {QStringLiteral("GENERATORVELMO, "), QStringLiteral("GENERATOR ZUDED, "), QStringLiteral("GENERATORVELMO, "),
             QStringLiteral("GENERATOR ZUDED, "), QStringLiteral("GENERATOR ZUDED, "), QString()},
            {QStringLiteral("GENERATORVELMO, GEGEVENS KORTSLUITING"), QStringLiteral("GENERATOR, ZUDED SHORTCIRCUIT DATA"),
             QStringLiteral("GENERATORMATORVELMO, KURZSCHLUSS DATEN"),
             QStringLiteral("GENERATORATOR, DONNEES DE COURT-CIRCUIT DE ZUDED"),
             QStringLiteral("GENERADOR, ZUDED DATOS DE CIRCUITO CORTO"), QString()},
            true};
}

void print_generator_lines(int k)
{
    const model::DataModel &dm = model::data_model();
    const model::lijst5 &device = dm.schakeling_generator[k];
    QString label;
    if (word(model::is_PV_kw(device) ? u"transformer.station_report.pv_power" : u"transformer.station_report.generator_power",
             {QString::number(k)}, label))
        value_line_with_label(label, left_filled(QString::number(dm.rail.kVA_generator[k])), QStringLiteral("   [kVA]"));
    if (engineering::er_is_een_stepup(device)) {
        value_line(u"transformer.station_report.stepup_rating", display(device.stepup.kVA), QStringLiteral("   [kVA]"));
        const double ratio = device.stepup.overzet;
        value_line(u"transformer.station_report.generator_side_voltage",
                   integer(ratio != 0 ? int(std::nearbyint(dm.basis_geg_trafo.Unet / ratio)) : 0),
                   QStringLiteral("   [VAC]"));
    }
    value_line(u"engineering.calculator.preset.caption.current", whole(dm.basis_geg_generator[k].nom_stroom),
               QStringLiteral("   [A]"));
    // Its own largest current beside what the other sources drive into a fault on its own side
    // of its device; the device's section prints the breaking capacity it is asked.
    if (const GeneratorResultaat &rij = station_resultaat().generatoren[k]; rij.ik_eigen_zijde) {
        value_line(u"transformer.station_report.generator_own_ik",
                   fault_current(dm.basis_geg_generator[k].kortsluitstroom_max / 1000.0), QStringLiteral("   [kA]"));
        value_line(u"transformer.station_report.generator_own_side_ik", fault_current(*rij.ik_eigen_zijde / 1000.0),
                   QStringLiteral("   [kA]"));
    }
    if (model::is_PV_kw(device))
        return;
    // The sustained current the generator's smallest fault currents are checked on.
    const model::lijst1 &b = dm.basis_geg_generator[k];
    const double i_rated = engineering::bereken_stroom_uit_kVA_en_U(dm.rail.kVA_generator[k] * 1000.0, b.Unet, true,
                                                                    true, false, 91912);
    QString herkomst;
    word(u"transformer.station_report.generator_lambda_own", {engineering::generator_lambda_herkomst(b, services::taal)},
         herkomst);
    value_line(u"transformer.station_report.generator_lambda", display(engineering::generator_lambda_van(b)), herkomst);
    value_line(u"transformer.station_report.generator_sustained",
               display(sizing::generator_aanhoudende_stroom(b, i_rated)), QStringLiteral("   [A]"));
}

} // namespace

PartSections sub_distributor_sections()
{
    return {{QStringLiteral("GENERATOR SUBVERDELER, BEVEILIGING"), QStringLiteral("GENERATOR SUBDISTRIBUTOR, PROTECTION DEVICE"),
             QStringLiteral("GENERATOR UNTERVERTEILER, SCHUTZEINRICHTUNG"),
             QStringLiteral("GENERATOR SUBDISTRIBUTOR, DISPOSITIF DE PROTECTION"),
             QStringLiteral("GENERATOR SUBDISTRIBUIDOR, DISPOSITIVO DE PROTECCIÓN"), QString()},
            false,
            {QStringLiteral("GENERATOR SUBVERDELER, VELMO"), QStringLiteral("GENERATOR SUBDISTRIBUTOR, ZUDED"),
             QStringLiteral("GENERATOR UNTERVERTEILER, VELMO"), QStringLiteral("GENERATOR SUBDISTRIBUTOR, VARAD"),
             QStringLiteral("GENERATOR SUBDISTRIBUIDOR, ZUDED"), QString()},
            12301,
            {QStringLiteral("GENERATOR SUBVERDELER VELMO, "), QStringLiteral("GENERATOR SUBDISTRIBUTOR ZUDED, "),
             QStringLiteral("GENERATOR UNTERVERTEILERVELMO, "), QStringLiteral("GENERATOR SUBDISTRIBUTOR ZUDED, "),
             QStringLiteral("GENERATOR SUBDISTRIBUIDOR ZUDED, "), QString()},
            {QStringLiteral("GEGEVENS KORTSLUITING"), QStringLiteral("SHORTCIRCUIT DATA"),
             QStringLiteral("KURZSCHLUSS DATEN"), QStringLiteral("DATES COURT-CIRCUIT"),
             QStringLiteral("DATOS CORRIENTE DEL CIRCUITO"), QString()}};
}

void print_generator_part(bool with_info)
{
    model::DataModel &dm = model::data_model();
    const QString empty;
    const std::vector<int> generatoren = engineering::aanwezige_generatoren();
    // The part's own lines are those of its first present generator, whatever slot it holds.
    const int g1 = generatoren.empty() ? 1 : generatoren.front();
    if (!generatoren.empty()) {
        new_page_unless_just_made();
        part_heading(32, generator_entry());
        line();
        QString title;
        if (word(model::is_PV_kw(dm.schakeling_generator[g1]) ? u"transformer.station_report.solar_data"
                                                              : u"transformer.station_report.generator_data",
                 title))
            bold_line(1, title);
        // Every generator present, as the lines after it list them.
        double cables = 0;
        for (int k = 1; k <= model::max_generator; ++k)
            if (engineering::er_is_een_generator(k))
                cables += dm.basis_geg_generator[k].nom_stroom;
        value_line(u"transformer.station_report.generator_zuded_current", whole(cables), QStringLiteral("   [A]"));
        for (int k = 1; k <= 6; ++k)
            if (engineering::er_is_een_generator(k))
                print_generator_lines(k);
        // The generators-alone operation the coupled circuits are checked on, or that it is left out.
        const StationResults &r = station_resultaat();
        if (r.generatoren_alleen_weggelaten) {
            QString tekst;
            if (word(u"transformer.generators_alone.left_out", tekst))
                line(tekst);
        } else if (!r.generatoren_alleen_set.empty() && r.Ik_min_generatoren_alleen) {
            value_line(u"transformer.station_report.generators_alone_set",
                       engineering::generatorset_tekst(r.generatoren_alleen_set));
            value_line(u"transformer.station_report.generators_alone_ik_min", display(*r.Ik_min_generatoren_alleen),
                       QStringLiteral("   [A]"));
        }
    }
    print::printen_aarding_gegevens_deel1(3, 33, empty, {}, dm.basis_geg_generator[g1], dm.zlk_generator[g1],
                                          dm.zlk_generator_r2[g1], dm.schakeling_generator[g1]);
    if (dm.rail.aantal_generators >= 1)
        for (int k = 1; k <= 6; ++k) {
            if (dm.rail.kVA_generator[k] < 2)
                continue;
            const QString nr = dm.rail.aantal_generators == 1 ? QString() : QLatin1Char(' ') + QString::number(k);
            print_part_sections(generator_sections(nr), 330 + k, dm.basis_geg_generator[k], dm.zlk_generator[k],
                                dm.zlk_generator_r2[k], dm.schakeling_generator[k], dm.schakeling_generator_r2[k],
                                with_info);
        }
    print::printen_aarding_gegevens_deel2({3, 33, empty}, true, dm.basis_geg_generator[g1], dm.zlk_generator[g1],
                                          dm.schakeling_generator[g1]);
}

} // namespace velmo::transformer::report
