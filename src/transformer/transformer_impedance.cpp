#include "transformer/transformer_impedance.h"

#include "engineering/circuit_texts.h"
#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "engineering/transformer_choice.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "transformer/station_working_values.h"

#include <cmath>

namespace velmo::transformer {

namespace {

// The power factor of a copy, with the program-error message and 0.85 when it is zero.
double bewaakte_cosphi(double cosphi)
{
    engineering::check_double_delen_door_nul(54543, 0, cosphi, 0.85,
        QStringLiteral("arbeidsfactor tijdens berekenden transformatorgegevens."),
        QStringLiteral("powerfactor while calculation transformerspecifications."),
        QStringLiteral("Leistungsfaktor während berechnen Transformatordaten."));
    return cosphi;
}

void meld_ontbrekende_gegevens(const engineering::Origin &origin, bool altijd_tonen, bool r_boven_z)
{
    const QString key = r_boven_z ? QStringLiteral("transformer.impedance.no_properties_set_maximum")
                                  : QStringLiteral("transformer.impedance.no_properties");
    const QString origin_line = engineering::maak_string_vanafmodule(origin.module, origin.context, origin.text);
    const model::NoticeFlag flag = model::NoticeFlag::getoond_trafo_impedanties_naar_maximaal;
    if (altijd_tonen) {
        services::boodschap(services::catalogue_message(key, {}, origin_line, services::soort_fout, 1));
        return;
    }
    if (!model::mag_tonen(flag))
        return;
    services::Boodschap b = services::catalogue_message(key, {}, origin_line, services::soort_waarschuwing, 1);
    b.set_captions(0, QStringLiteral("OK"), QStringLiteral("niet meer tonen"));
    model::toon_melding(flag, b);
}

} // namespace

double bereken_verliezen_voor_berekening_trafo(const model::lijst31 &rail, bool met_motoren)
{
    return engineering::station_verliesfactor(rail, met_motoren);
}

double bereken_trafo_derating_en_max_load(const model::lijst1 &basis, const model::lijst31 &rail)
{
    const double max_load = rail.max_trafo_load > 0 ? rail.max_trafo_load : 100;
    return (1 / (max_load / 100.0)) * (basis.derating / 100.0 + 1) * rail.gemiddelde_load_werktuigen / 100.0;
}

double bereken_benodigd_trafovermogen(const model::lijst1 &basis, const model::lijst31 &rail)
{
    const double f = bereken_verliezen_voor_berekening_trafo(rail, true) * bereken_trafo_derating_en_max_load(basis, rail);
    const double cosphi = bewaakte_cosphi(basis.cosphi);
    double p = f * basis.kW / cosphi;
    if (rail.aantal_trafos > 1)
        p /= rail.aantal_trafos;
    return p;
}

std::optional<double> gekozen_trafovermogen(const model::lijst1 &basis, const model::lijst31 &rail)
{
    if (basis.cosphi <= 0)
        return std::nullopt;
    if (std::abs(basis.Unet - model::data_model().basis_geg_MS.Unet) <= 1)
        return basis.kW / basis.cosphi;
    if (!rail.trafoimpedantie_door_programma_berekend)
        return rail.kVA_trafo;
    return engineering::standaard_trafovermogen(bereken_benodigd_trafovermogen(basis, rail), rail.trafo_plus,
                                                rail.type_trafo);
}

void zet_trafo_impedanties_op_nul(model::lijst31 &rail)
{
    rail.trafo_R = trafo_impedantie_maximaal;
    rail.trafo_X = trafo_impedantie_maximaal;
}

void bepaal_transformator_impedantie(int module, int context, const QString &origin_text, model::lijst1 &basis,
                                     model::lijst2 &zuded, model::lijst31 &rail, bool altijd_tonen, bool &stop)
{
    stop = false;
    const model::DataModel &m = model::data_model();
    if (std::abs(basis.Unet - m.basis_geg_MS.Unet) <= 1) {
        // No transformer between the two voltages: the load itself is the rating.
        rail.kVA_benodigd = basis.kW / bewaakte_cosphi(basis.cosphi);
        rail.kVA_trafo = rail.kVA_benodigd;
        rail.Uk_trafo = 0;
        rail.Nullastverlies_trafo = 0;
        rail.Kortsluitverlies_trafo = 0;
        return;
    }
    if (rail.trafoimpedantie_door_programma_berekend) {
        rail.Uk_trafo = 5;
        rail.kVA_benodigd = bereken_benodigd_trafovermogen(basis, rail);
        engineering::GekozenTrafo gekozen;
        gekozen.kVA = rail.kVA_trafo;
        bool te_groot = false;
        if (engineering::selekteer_trafo({module, context, origin_text}, m.basis_geg_MS.Unet, rail.kVA_benodigd,
                                         rail.trafo_plus, gekozen, rail.type_trafo, false, te_groot)) {
            rail.kVA_trafo = gekozen.kVA;
            rail.Nullastverlies_trafo = gekozen.nullastverlies;
            rail.Kortsluitverlies_trafo = gekozen.kortsluitverlies;
            rail.Uk_trafo = gekozen.uk;
            rail.inrushcurrent_trafo = gekozen.inrush;
        } else {
            te_groot = true; // the table could not be read: no unit can be chosen
        }
        stop = te_groot;
    } else {
        rail.kVA_benodigd = bereken_benodigd_trafovermogen(basis, rail);
    }
    // A power factor of 1 stays 1: the reactive power is then zero, which nothing divides by.
    rail.kVAr_trafo = std::sqrt(std::max(0.0, 1 - basis.cosphi * basis.cosphi)) * rail.kVA_trafo;
    if (stop) {
        const int taal = engineering::huidige_taal_ruw();
        if (taal >= 0 && taal <= 2)
            zuded.kriteriumgrens.s_keuze = services::catalogue_text(u"transformer.caption.transformer_power", taal);
        rail.kVA_trafo = 0;
        const QString key = rail.type_trafo == 2 ? QStringLiteral("transformer.power.too_large_try_oil_filled")
                                                 : QStringLiteral("transformer.power.too_large_to_select");
        services::boodschap(services::catalogue_message(
            key, {}, engineering::maak_string_vanafmodule(module, context, origin_text), services::soort_fout, 1));
    }
    if (rail.kVA_trafo <= 1 || stop) {
        zet_trafo_impedanties_op_nul(rail);
        return;
    }
    if (rail.Kortsluitverlies_trafo < 0.0001 || rail.Uk_trafo < 1 || basis.Unet < 1) {
        meld_ontbrekende_gegevens({module, context, origin_text}, altijd_tonen, false);
        zet_trafo_impedanties_op_nul(rail);
        return;
    }
    const double u = basis.Unet;
    const double s = rail.kVA_trafo * 1000;
    const double z = (rail.Uk_trafo / 100) * u * u / s;
    const double r = rail.Kortsluitverlies_trafo * u * u / (s * s);
    if (r > z) {
        meld_ontbrekende_gegevens({module, context, origin_text}, altijd_tonen, true);
        zet_trafo_impedanties_op_nul(rail);
        return;
    }
    rail.trafo_R = r;
    rail.trafo_X = std::sqrt(z * z - r * r);
}

} // namespace velmo::transformer
