// The result block of a supply zuded. The records are copies: the type check may correct the
// device's type index for the block, never in the caller's records.
#include "list/network/list_supply_result_block.h"

#include "engineering/circuit_texts.h"
#include "engineering/conductor_sections.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "engineering/zuded_type_row.h"
#include "engineering/fire_class.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/user_interaction.h"
#include "print/print_job_choices.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"
#include "services/words.h"

#include <cmath>

namespace velmo::list {

namespace {

class SupplyResultBlock {
public:
    SupplyResultBlock(QStringList &regels, const model::lijst1 &b, const model::lijst2 &k, const model::lijst2 &k2,
                      const model::lijst5 &s)
        : regels_(regels), B(b), K(k), K2(k2), S(s), marge_(print::marge_kantlijn(2))
    {
    }
    bool kop(int foutnummer);
    void voeding();
    void beveiliging(const QString &opmerking);
    void velmo(const QString &kriterium);
    void route();
    void vereffening();
    void opmerkingen();
    void extra_velmos();

private:
    QString tekst(QStringView key) const { return services::catalogue_text(key, services::taal); }
    // A line is written in the languages that have a text for its label.
    bool heeft(QStringView key) const { return !tekst(key).isEmpty(); }
    // A labelled line: the margin, the label and the value.
    void regel(QStringView label, const QString &waarde)
    {
        if (heeft(label))
            regels_ << marge_ + tekst(label) + waarde;
    }
    void kopregel(QStringView key)
    {
        if (heeft(key))
            regels_ << marge_ + tekst(key);
    }
    static QString getal(double v) { return services::double_to_label(v, false, false, 0, 0); }
    static QString getal_e(double v) { return services::double_to_label(v, true, false, 0, 0); }
    static QString grootste(double v) { return services::double_to_label_naar_boven(v, false, 0, 0); }
    static QString meters(double m) { return QString::number(std::nearbyint(m), 'f', 0); }
    static QString ja_nee(bool v) { return services::ja_nee_naar_tekst(v, 0); }
    // A material text of the zuded type that says something: not empty, "-" or a blank.
    static bool gevuld(const QString &t) { return !t.isEmpty() && t != QLatin1String("-") && t != QLatin1String(" "); }
    QString temperatuur(const model::lijst2 &k) const
    {
        return services::GradenCF_is_C ? QString::number(k.temp_amb) + QStringLiteral(" °C")
                                       : QString::number(std::lround(services::CtoF(k.temp_amb))) + QStringLiteral(" °F");
    }
    int taal_index(int hoogste) const { return std::clamp(services::taal, 0, hoogste); }
    bool velmo_fout_ = false;

    QStringList &regels_;
    model::lijst1 B;
    model::lijst2 K, K2;
    model::lijst5 S;
    QString marge_;
};

bool SupplyResultBlock::kop(int foutnummer)
{
    regels_ << QString() << QString();
    if (!model::check_veiligheidtype_volgnr(5, 50, QString(), S, 55337, foutnummer))
        return false;
    kopregel(u"list.result.hoofdvoeding");
    return true;
}

void SupplyResultBlock::voeding()
{
    regel(u"list.result.spanning", engineering::maak_string_van_spanning_ivm_3of1_fase(B, 3, false, true, true, true));
    regel(u"list.result.stroom", getal(B.nom_stroom) + tekst(u"list.result.stroom_eenheid"));
    regel(u"list.result.vermogen", getal_e(B.kW) + QStringLiteral(" [kW]"));
    if (B.acdc_is_ac) {
        regel(u"list.result.cosphi", getal_e(B.cosphi));
        regel(u"list.result.frequentie", QString::number(B.freq) + QStringLiteral(" [Hz]"));
        regel(u"list.result.fasen", B.fasen_is_3 ? QStringLiteral("3") : QStringLiteral("1"));
    }
    // An earthing code the program does not know shows as unknown, as other unknown codes do.
    QString stelsel = QStringLiteral("-");
    if (model::is_TN(B))
        stelsel = QStringLiteral("TN");
    else if (model::is_TT(B))
        stelsel = QStringLiteral("TT");
    else if (model::is_IT(B))
        stelsel = QStringLiteral("IT");
    if (B.lichaamsvochtigheid == 3)
        stelsel += tekst(u"list.result.nat");
    regel(u"list.result.stelsel", stelsel);
    QString veilig = services::ja_nee_naar_tekst(engineering::is_aanraakveilig(B, K, S), 0);
    if (B.lichaamsvochtigheid == 2)
        veilig += tekst(u"list.result.vochtig_bb2");
    else if (B.lichaamsvochtigheid == 3)
        veilig += tekst(u"list.result.nat_bb3");
    regel(u"list.result.aanraakveilig", veilig);
    if (model::is_TT(B))
        regel(u"list.result.aardelektrode_weerstand", getal(K.aardverspreidingsweerstand) + tekst(u"list.result.ohm"));
    if (!B.doeGeenKortsluitberekening)
        // The busbar's fault current its switchgear must withstand: never printed below it.
        regel(u"list.result.rail_ik", grootste(B.kortsluitvermogen_voeding_max) + QStringLiteral(" [kA]"));
    else
        regel(u"list.result.kortsluitlengte", services::ja_nee_naar_tekst(false, 0));
    regel(u"list.result.asymmetrie", QString::number(B.asymmetrie) + QStringLiteral(" %"));
    regel(u"list.result.harmonischen", QString::number(K.harmonischen) + QStringLiteral(" %"));
}

void SupplyResultBlock::beveiliging(const QString &opmerking)
{
    regels_ << QString() << QString();
    kopregel(u"list.result.hoofdveiligheid");
    QString type = model::veiligheidtypen()[S.veiligheidtype_volgnr].omschr[std::clamp(services::taal, 0, 6)];
    if (S.selektiviteit == 3)
        type += tekst(u"list.result.im_vertraagd");
    else if (S.selektiviteit == 4)
        type += tekst(u"list.result.ir_vertraagd");
    else if (S.selektiviteit == 5)
        type += tekst(u"list.result.irim_vertraagd");
    regel(u"list.result.type", type);
    QString nominaal = engineering::maak_string_van_veiligheidgrootte_ivm_dubbel(S, 0) + QStringLiteral(" [A]");
    if (!opmerking.isEmpty())
        nominaal += QStringLiteral("  (") + opmerking + QLatin1Char(')');
    regel(u"list.result.nominaal", nominaal);
    regel(u"list.result.therm_instelbaar", ja_nee(model::automaat_is_therm_instelbaar(5, 13214, QString(), 0, S, true)));
    if (model::automaat_is_magn_instelbaar(5, 50, QString(), S))
        regel(u"list.result.magn_instelling", getal(S.magnetische_instelling) + QStringLiteral(" x In (+/-")
                                                  + QString::number(S.automaat_tolerantie_magnetisch) + QStringLiteral("%)"));
    if (model::automaat_is_tripclass(5, 50, QString(), S))
        regel(u"list.result.tripclass", QString::number(S.Tripclass));
    regel(u"list.result.aardlek", ja_nee(model::automaat_is_met_aardlek(5, 504, QString(), S, true)));
    if (K.parallel > 1)
        regel(u"list.result.parallel_beveiliging",
              // The single zuded's report words these values alike.
              tekst(S.parallel_gezamenlijk_beveiligd ? u"services.word.ja"
                                                     : u"print.protection_device_curve.v_together_no"));
    if (model::automaat_is_invers(5, 50, QString(), S)) {
        regel(u"list.result.invers_type", engineering::maak_string_van_inverse_veiligheidtype(S.inversetimetype));
        regel(u"list.result.invers_k", services::StringLinksAanvullen(getal(S.inverse_k_waarde), 23));
    }
    if (S.Tr_timeshift > 0 && model::automaat_heeft_tijdverschuiving(S))
        regel(u"list.result.timeshift", services::StringLinksAanvullen(getal(S.Tr_timeshift), 23) + tekst(u"print.report_lines.seconds_unit"));
    regel(u"list.result.im_tijd", ja_nee(S.selektiviteit == 3));
    regel(u"list.result.ir_tijd", ja_nee(S.selektiviteit == 4));
    regel(u"list.result.irim_tijd", ja_nee(S.selektiviteit == 5));
    if (model::automaat_is_met_electronictrip(5, 50, QString(), S)) {
        const auto punt = [this](QStringView label, double t, double i) {
            regel(label, QString::number(std::lround(t)) + tekst(u"list.result.s_komma") + QString::number(std::lround(i))
                             + QStringLiteral(" [xIn]"));
        };
        punt(u"list.result.etrip_1", S.dt_t1, S.dt_i1);
        punt(u"list.result.etrip_2", S.dt_t2, S.dt_i2);
        punt(u"list.result.etrip_3", S.dt_t3, S.dt_i2);  // the record has no third current
        punt(u"list.result.etrip_4", S.dt_t4, S.dt_i4);
    }
    // The largest currents are what the devices must break and withstand: never printed below them.
    regel(u"list.result.ik_max", grootste(B.kortsluitstroom_max / 1000) + QStringLiteral(" [kA]"));
    regel(u"list.result.ik_min", getal(B.kortsluitstroom_min / 1000) + QStringLiteral(" [kA]"));
    // Behind a station whose generators can feed alone, both operations' smallest currents.
    if (B.kortsluitstroom_min_generatoren > 0) {
        regel(u"list.result.ik_min_trafo", getal(B.kortsluitstroom_min_trafozijde / 1000) + QStringLiteral(" [kA]"));
        regel(u"list.result.ik_min_gen", getal(B.kortsluitstroom_min_generatoren / 1000) + QStringLiteral(" [kA]"));
    }
    regel(u"list.result.ik_piek", grootste(B.kortsluitstroom_piek / 1000) + QStringLiteral(" [kAp]"));
}

void SupplyResultBlock::velmo(const QString &kriterium)
{
    regels_ << QString();
    kopregel(u"list.result.velmo_gegevens");
    const QString doorsnede =
        engineering::maak_string_van_velmo_doorsnede(5, 50, QString(), 67824, B, K, S, true, velmo_fout_);
    const model::velmotype &type = engineering::velmotype_of(K);
    regel(u"list.result.velmotype", type.omschr[taal_index(6)].text() + QStringLiteral("  ") + doorsnede
                                        + QStringLiteral(" [") + model::conductor_tables().sizes.mm2AWG_caption
                                        + QStringLiteral("]  "));
    if (gevuld(type.kern_materiaal.text()))
        regel(u"list.result.kernmateriaal", type.kern_materiaal.text());
    if (const QString isolatie = type.isolatie_materiaal[taal_index(5)].text(); gevuld(isolatie))
        regel(u"list.result.isolatie", isolatie);
    if (const QString mantel = type.mantelmateriaal[taal_index(5)].text(); gevuld(mantel))
        regel(u"list.result.mantel", mantel);
    regel(u"list.result.aderig", tekst(K.een_aderig ? u"print.zuded_construction_lines.v_single" : u"print.zuded_construction_lines.v_multi"));
    if (K.brandklassen.printen)
        regel(u"list.result.brandklasse", engineering::bereken_brand_en_rookklasse_algemeen(K.brandklassen, services::taal));
    if (!K.dubbele_legwijze) {
        regel(u"list.result.lengte", meters(K.lengte) + QStringLiteral(" [m]"));
    } else {
        regel(u"list.result.lengte_1", meters(K.lengte) + QStringLiteral(" [m]"));
        regel(u"list.result.lengte_2", meters(K2.lengte) + QStringLiteral(" [m]"));
    }
    regel(u"list.result.kriterium", kriterium.left(50));
    regel(u"list.result.spanningsverlies", getal_e(K.du_over_velmo) + QStringLiteral(" %"));
    if (!velmo_fout_ && model::program_state().berekenen_incl_prijsinformatie) {
        regel(u"list.result.prijs", getal(K.netto_prijs) + QStringLiteral(" [") + model::program_state().currency_symbol
                                        + QLatin1Char(']'));
        regel(u"list.result.montage", getal(K.montage_tijd) + tekst(u"list.result.uur"));
    }
}

void SupplyResultBlock::route()
{
    regels_ << QString();
    kopregel(u"list.result.route_kop");
    const bool twee = K.dubbele_legwijze;
    const auto legwijze = [](const model::lijst2 &k) { return engineering::legwijze_nr_naar_text(k.legwijze, 2, false); };
    if (!twee) {
        regel(u"list.result.legwijze", legwijze(K));
        if (K.legwijze != 6)
            regel(u"list.result.configuratie", engineering::velmoconfiguratie_nr_naar_text(K.configuratie));
        regel(u"list.result.temperatuur", temperatuur(K));
        regel(u"list.result.naast_elkaar", QString::number(K.naast_elkaar));
    } else {
        regel(u"list.result.legwijze_1", legwijze(K) + QStringLiteral(" (") + getal(K.lengte) + QStringLiteral(" m)"));
        if (K.legwijze != 6)
            regel(u"list.result.configuratie_1", engineering::velmoconfiguratie_nr_naar_text(K.configuratie));
        regel(u"list.result.legwijze_2", legwijze(K2) + QStringLiteral(" (") + getal(K2.lengte) + QStringLiteral(" m)"));
        if (K2.legwijze != 6)
            regel(u"list.result.configuratie_2", engineering::velmoconfiguratie_nr_naar_text(K2.configuratie));
        regel(u"list.result.temperatuur_1", temperatuur(K));
        regel(u"list.result.temperatuur_2", temperatuur(K2));
        regel(u"list.result.naast_elkaar_1", QString::number(K.naast_elkaar));
        regel(u"list.result.naast_elkaar_2", QString::number(K2.naast_elkaar));
    }
    // At most one distance line.
    if (K.naast_elkaar >= 2 && !twee)
        regel(u"list.result.afstand", engineering::maak_string_van_onderlinge_afstand(K));
    else if (K.naast_elkaar >= 2)
        regel(u"list.result.afstand_1", engineering::maak_string_van_onderlinge_afstand(K));
    else if (twee && K2.naast_elkaar >= 2)
        regel(u"list.result.afstand_2", engineering::maak_string_van_onderlinge_afstand(K2));
    // A zuded in the ground: the ground data of route 1.
    if (K.legwijze == 6 || (twee && K2.legwijze == 6)) {
        regel(u"list.result.grondweerstand", getal(K.grondweerstand_d) + QStringLiteral(" [K•m/W]"));
        regel(u"list.result.cyclisch", ja_nee(K.grond_intermittend_keuze >= 1));
        regel(u"list.result.diepte", getal(K.grondvelmodiepte) + QStringLiteral(" [m]"));
        regel(u"list.result.buis", ja_nee(K.grondvelmo_is_in_buis));
    }
}

// The minimum sizes of the bonding conductors, the protective conductor and earth bar by the zuded.
void SupplyResultBlock::vereffening()
{
    regels_ << marge_;
    kopregel(u"list.result.vereffening_kop");
    const bool koper = engineering::is_koper(K.velmotype_volgnr);
    int parallel = K.parallel;
    double pe = engineering::bepaal_nul_doorsnede_bij_fasedoorsnede({5, 50, QString()}, 2, K.velmotype_volgnr,
                                                                    K.doorsnedenr, K.nulvastedoorsnedenr, parallel,
                                                                    koper, velmo_fout_);
    if (model::is_TT(B))
        pe = std::min(pe, koper ? 25.0 : 35.0);
    double rail = K.parallel > 1 ? pe * K.parallel : pe;
    if (B.nom_stroom > 200 && rail < 50)
        rail = 50;
    const auto kort = [](QString t) {
        if (t.size() > 2 && t.endsWith(QStringLiteral(",0")))
            t.chop(2);
        return services::StringLinksAanvullen(t, 2);
    };
    const QString pe_tekst = kort(K.parallel > 1 ? QString::number(K.parallel) + QLatin1Char('x') + getal(pe) : getal(pe));
    const QString rail_tekst = kort(getal(rail));
    const QString eenheid = QStringLiteral(" [") + model::conductor_tables().sizes.mm2AWG_caption + QStringLiteral("] ");
    const QString materiaal = koper ? QStringLiteral("Cu") : QStringLiteral("Al");
    kopregel(u"list.result.minimum_doorsneden");
    regel(u"list.result.metalen_delen", QStringLiteral(" 4") + eenheid + QStringLiteral("Cu"));
    regel(u"list.result.har", QStringLiteral(" 6") + eenheid + QStringLiteral("Cu"));
    regel(u"list.result.app_har", QStringLiteral("10") + eenheid + QStringLiteral("Cu"));
    regel(u"list.result.pe", pe_tekst + eenheid + materiaal);
    regel(u"list.result.aardrail", rail_tekst + eenheid + materiaal);
    regel(u"list.result.aardelektrode", (model::is_TT(B) ? QStringLiteral(" 6") : QStringLiteral("16")) + eenheid
                                            + QStringLiteral("Cu"));
}

// Step 9: the remarks on the costs, when the print-job dialog includes cost information.
void SupplyResultBlock::opmerkingen()
{
    if (!print::print_job_choices().kosten)
        return;
    kopregel(u"list.result.opmerkingen");
    // One text of lines: the languages do not break their remarks alike.
    if (heeft(u"list.result.opmerking_regels"))
        for (const QString &r : tekst(u"list.result.opmerking_regels").split(QLatin1Char('\n')))
            regels_ << marge_ + r;
}

void SupplyResultBlock::extra_velmos()
{
    model::lijst5 &supply = model::data_model().schakeling_supply;
    if (engineering::er_is_een_extra_velmo(supply) < 1)
        return;
    bool bruikbaar = false;
    for (int i = 1; i <= 3; ++i) {
        int nr = supply.extravelmo[i].doorsnedenr;
        if (supply.extravelmo[i].lengte > 0 && model::check_doorsnedenr(5, 501, QString(), 0, 2458, 1348, nr, false))
            bruikbaar = true;
    }
    if (bruikbaar)
        regels_ << QString();
    kopregel(u"list.result.extra_kop");
    const model::SizeSystems &maten = model::conductor_tables().sizes;
    for (int i = 1; i <= 3; ++i) {
        auto &extra = supply.extravelmo[i];
        if (extra.lengte <= 0
            || !model::check_doorsnedenr(5, 501, QString(), 0, 2458, 1348, extra.doorsnedenr, true))
            continue;
        QString maat = extra.parallel > 1 ? QString::number(extra.parallel) + QLatin1Char('x') : QString();
        maat = services::StringLinksAanvullen(maat + maten.mm2AWG_s[extra.doorsnedenr], 5);
        const QString materiaal = QStringLiteral("[") + maten.mm2AWG_caption + QLatin1Char(' ')
                                + (extra.cu_ipv_al ? QStringLiteral("Cu") : QStringLiteral("Al")) + QLatin1Char(']');
        int parallel = extra.parallel;
        bool fout = false;
        const double nul = engineering::bepaal_nul_doorsnede_bij_fasedoorsnede({5, 50, QString()}, extra.nul, 10,
                                                                               extra.doorsnedenr, 1, parallel,
                                                                               extra.cu_ipv_al, fout);
        if (heeft(u"list.result.extra_doorsnede"))
            regels_ << marge_ + services::catalogue_text(u"list.result.extra_doorsnede", services::taal, {QString::number(i)})
                        + maat + QLatin1Char(' ') + materiaal;
        regel(u"list.result.extra_nul", services::StringLinksAanvullen(getal_e(nul), 5) + QLatin1Char(' ') + materiaal);
        regel(u"list.result.extra_lengte",
              services::StringLinksAanvullen(QString::number(extra.lengte), 5) + QStringLiteral(" [m]"));
    }
}

}  // namespace

void print_resultaat_naar_memo_mainvelmo_voor_script_velmo(QStringList &regels, bool blok_1, bool blok_2,
                                                           bool extra_velmos, const QString &opmerking,
                                                           const QString &kriterium, const RowRecords &records,
                                                           int foutnummer)
{
    const model::lijst1 &basis = records.basis;
    const model::lijst2 &route1 = records.zlk, &route2 = records.zlk_r2;
    const model::lijst5 &apparaat = records.schakeling;
    if (services::taal >= 0 && services::taal <= 2)
        platform::interaction().set_status(services::catalogue_text(u"list.result.status", services::taal));
    SupplyResultBlock blok(regels, basis, route1, route2, apparaat);
    if (blok_1 || blok_2) {
        if (!blok.kop(foutnummer))
            return;
        blok.voeding();
        blok.beveiliging(opmerking);
        blok.velmo(kriterium);
        blok.route();
        blok.vereffening();
        blok.opmerkingen();
    }
    if (extra_velmos)
        blok.extra_velmos();
}

}  // namespace velmo::list
