#include "engineering/transformer_choice.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "services/catalogue.h"
#include "model/conductor_tables.h"
#include "model/data_folders.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/module_records.h"
#include "model/supply_chain.h"
#include "model/trafo_table.h"
#include "platform/file_paths.h"

#include <cmath>

namespace velmo::engineering {

namespace {

QString hele_kva(double kva) { return QString::number(std::nearbyint(kva), 'f', 0); }

void meld_trafo_te_groot(const QString &origin, double benodigd, double grootste, int hoger, bool is_stepup,
                         bool giethars)
{
    const bool meer = hoger > 1;
    const QString key = !meer ? QStringLiteral("engineering.transformer_choice.too_large")
                        : is_stepup ? QStringLiteral("engineering.transformer_choice.too_large_stepup_steps")
                                    : QStringLiteral("engineering.transformer_choice.too_large_steps");
    meld(kind_information, origin, bericht_teksten_per_taal(key, [&](int language) {
             // The second line's advice (after a line break) only for a cast-resin transformer.
             const QString oil = giethars
                 ? services::catalogue_text(u"engineering.transformer_choice.oil_filled", language)
                 : QString();
             return QStringList{hele_kva(benodigd), hele_kva(grootste), oil, QString::number(hoger)};
         }));
}

// The table of oil-filled (1) or cast-resin (2) transformers.
auto trafo_tabel_lezen(int tabel_type)
{
    return model::lees_trafo_tabel(platform::join_path(model::dir_data_alg, model::trafo_tabel_naam(tabel_type)), 881);
}

} // namespace

double station_verliesfactor(const model::lijst31 &rail, bool met_motoren)
{
    double f = rail.verliezen_tgv_hogere_harmonischen * rail.verliezen_schakelkast;
    if (met_motoren && rail.gemiddeld_rendement_motoren_default != 0)
        f = f * rail.verliezen_motorvelmos * rail.verliezen_frequentie_omvormer_zelf_en_motor /
            (rail.gemiddeld_rendement_motoren_default / 100.0);
    return f;
}

double station_diverse_verliezen_procent(const model::lijst31 &rail)
{
    return (rail.verliezen_tgv_hogere_harmonischen * rail.verliezen_schakelkast * rail.verliezen_motorvelmos
                * rail.verliezen_frequentie_omvormer_zelf_en_motor
            - 1)
           * 100;
}

std::optional<double> standaard_trafovermogen(double benodigd_kVA, int hoger, int type_trafo)
{
    const auto tabel = trafo_tabel_lezen(type_trafo == 1 ? 1 : 2);
    if (!tabel)
        return std::nullopt;
    const model::TrafoKeuze k = model::kies_trafo_uit_tabel(*tabel, benodigd_kVA, hoger);
    if (k.te_groot)
        return std::nullopt;
    return k.rij.kVA;
}

bool selekteer_trafo(const engineering::Origin &origin, double voeding_V, double benodigd_kVA,
                     int hoger, GekozenTrafo &trafo, int type_trafo, bool is_stepup, bool &te_groot)
{
    te_groot = false;
    int tabel_type = type_trafo == 1 ? 1 : 2;
    if (is_stepup && trafo.kVA > 4000.0001)
        tabel_type = 1;
    const auto tabel = trafo_tabel_lezen(tabel_type);
    if (!tabel)
        return false;
    const model::TrafoKeuze k = model::kies_trafo_uit_tabel(*tabel, benodigd_kVA, hoger);
    trafo.kVA = k.rij.kVA;
    trafo.nullastverlies = k.rij.nullastverlies;
    trafo.kortsluitverlies = k.rij.kortsluitverlies;
    trafo.uk = k.rij.uk;
    trafo.inrush = k.rij.inrush;
    trafo.overig = k.rij.overig;
    if (k.te_groot) {
        meld_trafo_te_groot(maak_string_vanafmodule(origin.module, origin.context, origin.text), benodigd_kVA,
                            k.grootste_kVA, hoger, is_stepup, tabel_type == 2);
        te_groot = true;
    }
    return true;
}

void berekenen_impedantie_stepup(const engineering::Origin &origin, const model::lijst1 &basis,
                                 model::lijst5 &schakeling, bool &fout)
{
    model::lijst510 &su = schakeling.stepup;
    if (!er_is_een_stepup(schakeling)) {
        do_clear_stepup(false, schakeling);
        return;
    }
    const QString origin_line = maak_string_vanafmodule(origin.module, origin.context, origin.text);
    const double u = basis.Unet;
    double s_kva = su.kVA;
    if (!su.keuze_RX_opgegeven && !su.keuze_RX_berekenen_uitUK) {
        // The table's uk rules concern the higher winding: the primary voltage is the circuit
        // voltage times the transfer ratio.
        const double voeding = std::max(u, u * std::nearbyint(su.overzet));
        GekozenTrafo trafo;
        trafo.kVA = su.kVA;
        bool te_groot = false;
        if (!selekteer_trafo(origin, voeding, su.kVA, 0, trafo, su.type_stepuptrafo, true,
                             te_groot))
            return;
        if (te_groot) {
            meld(kind_error, origin_line,
                 engineering::bericht_teksten(QStringLiteral("engineering.stepup_transformer.impedance_error")));
            return;
        }
        s_kva = trafo.kVA;
        su.kortsluitverlies = trafo.kortsluitverlies;
        su.uk = trafo.uk;
    }
    if (su.keuze_RX_opgegeven)
        return;
    if (s_kva <= model::kleinste_trafo_kva - 0.0001)
        s_kva = su.kVA;
    if (s_kva < 0.00001)
        s_kva = 8000;
    const double va = s_kva * 1000;
    const double z = su.uk / 100 * u * u / va;
    su.R_stepup = su.kortsluitverlies * u * u / (va * va);
    if (su.R_stepup * su.R_stepup - 0.00001 > z * z) {
        const QString kva = getal_tekst(su.kVA), volt = QString::number(basis.Unet);
        const QString zr = QStringLiteral("Z=") + getal_tekst(z) + QStringLiteral(", R=") + getal_tekst(su.R_stepup) +
                           QStringLiteral(")");
        meld(kind_error, origin_line,
             engineering::bericht_teksten(QStringLiteral("engineering.program_error.stepup_impedance_z_below_r"), {kva, volt, zr}));
        su.X_stepup = su.R_stepup;
        fout = true;
        return;
    }
    su.X_stepup = std::sqrt(std::max(0.0, z * z - su.R_stepup * su.R_stepup));
}

double bereken_kontaktweerstand(int, int, const QString &, const model::lijst2 &zuded)
{
    return bereken_kontaktweerstand(zuded, zuded.doorsnedenr, zuded.parallel);
}

double bereken_kontaktweerstand(const model::lijst2 &zuded, int doorsnedenr, int parallel)
{
    const auto &sizes = model::conductor_tables().sizes;
    const double a = (doorsnedenr >= 1 && doorsnedenr <= model::max_size_nr) ? sizes.mm2AWG[doorsnedenr] : 0;
    if (a <= 0.1)
        return 0;
    double r = a < 0.49 ? 0.015 : a < 4.1 ? 0.0015 : a < 20 ? 0.00015 : a < 120 ? 0.000015 : 0.000001;
    if (!is_koper(zuded.velmotype_volgnr))
        r *= 2;
    return r / std::max(1, parallel);
}

double Freq_omv_rendement(double kw, double kw_nominaal)
{
    const double p0 = kw_nominaal > 100 ? 0.1 : kw_nominaal > 10 ? 0.05 : kw_nominaal > 1 ? 0.02 : 0.01;
    const double verlies = p0 + 0.01 * kw_nominaal + (1 - 0.98) * kw;
    return 1 - verlies / kw;
}

double transformator_rendement(double kva, double kva_nominaal, bool extra_reductie)
{
    double eta = kva_nominaal > 900   ? 0.989
                 : kva_nominaal > 600 ? 0.988
                 : kva_nominaal > 180 ? 0.985
                 : kva_nominaal > 90  ? 0.98
                 : kva_nominaal > 10  ? 0.97
                                      : 0.96;
    const double belasting = kva / kva_nominaal;
    if (belasting > 0.8 || belasting < 0.6)
        eta *= 0.9;
    if (extra_reductie)
        eta *= 0.98;
    return eta;
}

} // namespace velmo::engineering
