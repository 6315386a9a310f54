#include "list/report/list_mains_supply_pages.h"

#include "engineering/supply_topology.h"
#include "list/report/list_overview_lines.h"
#include "model/data_model.h"
#include "model/module_records.h"
#include "model/project_globals.h"
#include "print/protection_device_section.h"
#include "print/report_lines.h"
#include "print/zuded_section.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"
#include "services/words.h"

#include <algorithm>

namespace velmo::list {

namespace {

// The error-site number the zuded sections of these pages show in their messages.
constexpr int velmo_referentie_hoofdvoeding = 67705;

// A value line: the row's label (44 characters with its ":  "), the value as formatted and the unit.
void waarde_regel(const char16_t *label, const QString &waarde, const QString &eenheid)
{
    lijstrapport_regel(lijstrapport_woord(label) + waarde + eenheid);
}

QString hoofdvoeding_getal(double value) { return services::double_to_label(value, false, false, 0, 0); }
// A largest current, what the busbar's devices must break and withstand: never printed below it.
QString hoofdvoeding_grootste(double value) { return services::double_to_label_naar_boven(value, false, 0, 0); }
QString hoofdvoeding_waarde(double value) { return services::double_to_label(value, false, false, 19, 0); }

QString meervoudsuitgang(int aantal) { return aantal >= 2 ? services::naar_meervoud() : QString(); }

QString hoofdvoeding_titel()
{
    const model::lijst31 &rail = model::data_model().rail;
    const bool duits = services::taal == 2;
    const QString pt = meervoudsuitgang(rail.aantal_trafos), pg = meervoudsuitgang(rail.aantal_generators);
    if (rail.aantal_generators != 0)
        return lijstrapport_woord(u"list.hoofdvoeding.titel_met_generator",
                                  {services::transformator(false) + pt, services::generator(duits) + pg});
    return lijstrapport_woord(u"list.hoofdvoeding.titel", {services::transformator(duits) + pt});
}

// The protection and zuded sections of one element of the station.
void beveiliging_en_velmo(const model::lijst1 &B, const model::lijst2 &K, const model::lijst2 &K2,
                          const model::lijst5 &S, const print::LanguageTexts &beveiliging_kop,
                          const print::LanguageTexts &velmo_kop)
{
    print::ProtectionDeviceFlags flags;
    flags.print_kastgegevens = true;
    print::printen_beveiliging({1, 0, QString()}, B, K, S, S, print::titles_of(beveiliging_kop), flags, QString(), true);
    lijstrapport_regel();
    print::printen_velmo(1, 0, QString(), B, K, K2, S,
                         {.titles = print::titles_of(velmo_kop),
                          .cost = false,
                          .results = true,
                          .bold_length = true,
                          .reference = velmo_referentie_hoofdvoeding});
}

void kortsluitvermogen_hoofdverdeler()
{
    const model::DataModel &dm = model::data_model();
    lijstrapport_regel(lijstrapport_woord(u"list.hoofdvoeding.kortsluitvermogen"), true);
    waarde_regel(u"list.hoofdvoeding.ik_max_min",
                 services::StringLinksAanvullen(hoofdvoeding_grootste(dm.rail.Ik / 1000) + QStringLiteral(" / ") +
                                                    hoofdvoeding_getal(dm.rail.Ik_min / 1000),
                                                19),
                 QStringLiteral("   [kA]"));
    waarde_regel(u"list.hoofdvoeding.ik_piek",
                 services::StringLinksAanvullen(hoofdvoeding_grootste(dm.basis_geg_trafo.kortsluitstroom_piek / 1000), 19),
                 QStringLiteral("   [kA]"));
    if (model::project_globals().trafoform_trafo_is_actief == 1)
        waarde_regel(u"list.hoofdvoeding.secundaire_spanning", services::int_to_label(dm.basis_geg_trafo.Unet, 19, 0),
                     dm.basis_geg_trafo.acdc_is_ac ? QStringLiteral("   [VAC]") : QStringLiteral("   [VDC]"));
}

void transformator_deel()
{
    const model::DataModel &dm = model::data_model();
    if (model::project_globals().trafoform_trafo_is_actief == 1) {
        lijstrapport_lege_regels(2);
        lijstrapport_regel(QString(33, QLatin1Char(' ')) + services::strupr(services::transformator(false)) +
                               QLatin1Char(' ') + services::strupr(services::secundair()),
                           false, true);
    }
    lijstrapport_regel();
    waarde_regel(u"list.hoofdvoeding.vermogen_transformator", hoofdvoeding_waarde(dm.rail.kVA_trafo),
                 QStringLiteral("   [kVA]"));
    if (dm.rail.aantal_trafos > 1)
        waarde_regel(u"list.hoofdvoeding.aantal_transformatoren", QString::number(dm.rail.aantal_trafos), QString());
    waarde_regel(u"list.hoofdvoeding.secundaire_stroom", hoofdvoeding_waarde(dm.basis_geg_trafo.nom_stroom),
                 QStringLiteral("   [A]"));
    waarde_regel(u"list.hoofdvoeding.spanningsdaling",
                 hoofdvoeding_waarde(dm.rail.dU_trafovelmo_plus_extra_velmos_plus_ups + dm.zlk_trafo.du_over_velmo),
                 QStringLiteral("   [%]"));
    lijstrapport_regel();
    beveiliging_en_velmo(dm.basis_geg_trafo, dm.zlk_trafo, dm.zlk_trafo_r2, dm.schakeling_trafo,
                         u"list.hoofdvoeding.hoofdveiligheid", u"list.hoofdvoeding.hoofdvoedingsvelmo");
}

void generator_delen()
{
    const model::DataModel &dm = model::data_model();
    const int aantal = std::clamp(dm.rail.aantal_generators, 0, model::max_generator);
    for (const int l : engineering::aanwezige_generatoren()) {
        lijstrapport_lege_regels(3);
        lijstrapport_regel(
            lijstrapport_woord(u"list.hoofdvoeding.generator_kop", {aantal >= 2 ? QString::number(l) : QString()}),
            false, true);
        lijstrapport_regel();
        waarde_regel(u"list.hoofdvoeding.vermogen_generator", hoofdvoeding_waarde(dm.rail.kVA_generator[l]),
                     QStringLiteral("   [kVA]"));
        beveiliging_en_velmo(dm.basis_geg_generator[l], dm.zlk_generator[l], dm.zlk_generator_r2[l],
                             dm.schakeling_generator[l], u"print.single_zuded_protection.t_device",
                             u"list.hoofdvoeding.voedingsvelmo");
    }
}

void generator_subverdeler()
{
    const model::DataModel &dm = model::data_model();
    lijstrapport_lege_regels(3);
    lijstrapport_regel(lijstrapport_woord(u"list.hoofdvoeding.subverdeler_generatoren"), false, true);
    lijstrapport_regel();
    beveiliging_en_velmo(dm.basis_geg_gensub, dm.zlk_gensub, dm.zlk_gensub_r2, dm.schakeling_gensub,
                         u"print.single_zuded_protection.t_device", u"list.hoofdvoeding.voedingsvelmo");
}

}  // namespace

void printen_hoofdvoeding_paginas()
{
    if (!services::report_printer())
        return;
    lijstrapport_nieuwe_pagina(true);
    lijstrapport_regel(hoofdvoeding_titel(), true);
    lijstrapport_lege_regels(3);
    kortsluitvermogen_hoofdverdeler();
    transformator_deel();
    const model::ProjectGlobals &pg = model::project_globals();
    if (pg.trafoform_generator_is_actief == 1)
        generator_delen();
    if (pg.trafoform_gensub_is_actief == 1)
        generator_subverdeler();
}

}  // namespace velmo::list
