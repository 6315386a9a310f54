// The result block of a supply zuded. The records are copies: the type check may correct the
// device's type index for the block, never in the caller's records.
#include "list/list_supply_result_block.h"

#include "engineering/circuit_texts.h"
#include "engineering/conductor_sections.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/user_interaction.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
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
    void extra_velmos();

private:
    bool met_tekst() const { return services::taal >= 0 && services::taal <= 2; }
    QString tekst(QStringView key) const { return services::catalogue_text(key, services::taal); }
    // A labelled line: the margin, the label and the value.
    void regel(QStringView label, const QString &waarde)
    {
        if (met_tekst())
            regels_ << marge_ + tekst(label) + waarde;
    }
    void kopregel(QStringView key)
    {
        if (met_tekst())
            regels_ << marge_ + tekst(key);
    }
    static QString getal(double v) { return services::double_to_label(v, false, false, 0, 0); }
    static QString getal_e(double v) { return services::double_to_label(v, true, false, 0, 0); }
    static QString meters(double m) { return QString::number(std::nearbyint(m), 'f', 0); }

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
        regel(u"list.result.aardelektrode_weerstand", getal(K.aardverspreidingsweerstand) + QStringLiteral(" [ohm]"));
    if (!B.doeGeenKortsluitberekening)
        regel(u"list.result.rail_ik", getal(B.kortsluitvermogen_voeding_max) + QStringLiteral(" [kA]"));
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
    regel(u"list.result.ik_max", getal(B.kortsluitstroom_max / 1000) + QStringLiteral(" [kA]"));
    regel(u"list.result.ik_min", getal(B.kortsluitstroom_min / 1000) + QStringLiteral(" [kA]"));
    regel(u"list.result.ik_piek", getal(B.kortsluitstroom_piek / 1000) + QStringLiteral(" [kAp]"));
}

void SupplyResultBlock::velmo(const QString &kriterium)
{
    regels_ << QString();
    kopregel(u"list.result.velmo_gegevens");
    bool fout = false;
    const QString doorsnede = engineering::maak_string_van_velmo_doorsnede(5, 50, QString(), 67824, B, K, S, true, fout);
    const int type_nr = std::clamp(K.velmotype_volgnr, 1, model::max_velmotypen);
    const QString omschrijving = model::velmotypen()[type_nr].omschr[std::clamp(services::taal, 0, 6)].text();
    regel(u"list.result.velmotype", omschrijving + QStringLiteral("  ") + doorsnede + QStringLiteral(" [")
                                        + model::conductor_tables().sizes.mm2AWG_caption + QStringLiteral("]  "));
    if (!K.dubbele_legwijze) {
        regel(u"list.result.lengte", meters(K.lengte) + QStringLiteral(" [m]"));
    } else {
        regel(u"list.result.lengte_1", meters(K.lengte) + QStringLiteral(" [m]"));
        regel(u"list.result.lengte_2", meters(K2.lengte) + QStringLiteral(" [m]"));
    }
    regel(u"list.result.kriterium", kriterium.left(50));
    regel(u"list.result.spanningsverlies", getal_e(K.du_over_velmo) + QStringLiteral(" %"));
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
        const double nul = engineering::bepaal_nul_doorsnede_bij_fasedoorsnede(5, 50, QString(), extra.nul, 10,
                                                                               extra.doorsnedenr, 1, parallel,
                                                                               extra.cu_ipv_al, fout);
        if (met_tekst()) {
            regels_ << marge_ + services::catalogue_text(u"list.result.extra_doorsnede", services::taal, {QString::number(i)})
                        + maat + QLatin1Char(' ') + materiaal;
            regels_ << marge_ + tekst(u"list.result.extra_nul")
                        + services::StringLinksAanvullen(getal_e(nul), 5) + QLatin1Char(' ') + materiaal;
            regels_ << marge_ + tekst(u"list.result.extra_lengte")
                        + services::StringLinksAanvullen(QString::number(extra.lengte), 5) + QStringLiteral(" [m]");
        }
    }
}

}  // namespace

void print_resultaat_naar_memo_mainvelmo_voor_script_velmo(QStringList &regels, bool blok_1, bool blok_2,
                                                           bool extra_velmos, const QString &opmerking,
                                                           const QString &kriterium, const model::lijst1 &basis,
                                                           const model::lijst2 &route1, const model::lijst2 &route2,
                                                           const model::lijst5 &apparaat, int foutnummer)
{
    if (services::taal >= 0 && services::taal <= 2)
        platform::interaction().set_status(services::catalogue_text(u"list.result.status", services::taal));
    SupplyResultBlock blok(regels, basis, route1, route2, apparaat);
    if (blok_1 || blok_2) {
        if (!blok.kop(foutnummer))
            return;
        blok.voeding();
        blok.beveiliging(opmerking);
        blok.velmo(kriterium);
    }
    if (extra_velmos)
        blok.extra_velmos();
}

}  // namespace velmo::list
