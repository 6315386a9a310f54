#include "zuded/list_sheet_print.h"

#include "engineering/input_guards.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "print/single_zuded_report.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/startup_state.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/hidden_inputs.h"

#include <cmath>
#include <optional>

namespace velmo::zuded {

namespace {

// The size and device of the records, as the report's summary names them.
struct Maat {
    int doorsnedenr = 0;
    int parallel = 0;
    double zekering = 0;
    int veiligheidtype_volgnr = 0;
    QString doorsnede;
    QString beveiliging;

    static Maat van_de_records()
    {
        const model::DataModel &m = model::data_model();
        const model::lijst2 &k = m.zlk_afgaand;
        bool fout = false;
        // A size outside the series has no text (asking for one would report it).
        const bool bekend = k.doorsnedenr >= 1 && k.doorsnedenr <= model::max_size_nr;
        return {k.doorsnedenr, k.parallel, m.schakeling_afgaand.zekering, m.schakeling_afgaand.veiligheidtype_volgnr,
                bekend ? engineering::maak_string_van_velmo_doorsnede(1, 0, QString(), 67711, m.basis_geg_afgaand, k,
                                                                      m.schakeling_afgaand, false, fout)
                       : QString(),
                engineering::maak_string_van_veiligheidgrootte_ivm_dubbel(m.schakeling_afgaand, 0)};
    }
    bool zelfde(const Maat &o) const
    {
        return doorsnedenr == o.doorsnedenr && parallel == o.parallel && std::abs(zekering - o.zekering) < 1e-9
               && veiligheidtype_volgnr == o.veiligheidtype_volgnr;
    }
};

// A row the calculation had to make larger than the list did: said above the report, in the
// print language, so that the page is never taken for the list's result.
QStringList andere_maat(const Maat &lijst, const Maat &blad, const QString &kriterium)
{
    const int taal = services::taal;
    const QString mm2 = model::conductor_tables().sizes.mm2AWG_caption;
    return {services::catalogue_text(u"zuded.list_sheet.andere_maat", taal, {lijst.doorsnede, mm2, lijst.beveiliging}),
            services::catalogue_text(u"zuded.list_sheet.andere_maat_reden", taal,
                                     {kriterium.trimmed(), blad.doorsnede, mm2, blad.beveiliging})};
}

} // namespace

bool bereken_velmoblad(const QString &titel, bool afdrukken, bool kosten, const std::function<void()> &voor_het_rapport,
                       bool maat_van_de_lijst)
{
    model::DataModel &m = model::data_model();
    // A list row is one zuded, never a circuit split at a converter, whatever the single zuded
    // held before the row came in.
    m.afgaand_is_in_prim_en_sec_fo = 0;
    // A row of the list keeps the inputs the list sized it with: the window's plain values for
    // what it would not show are the window's, not the row's (a row's trays, its lamps' pulse).
    // Every row as a single zuded of its own is what that window would calculate.
    if (!maat_van_de_lijst)
        pas_verborgen_invoer_toe();
    engineering::check_instelling_kortsluitvermogen(1, 0, QString(), 82341, m.basis_geg_afgaand);
    m.zlk_afgaand.max_afstand = 1;
    services::escape_vqm = 0;
    std::optional<Maat> lijst;
    bool berekend = false;
    double nodig = 0;
    {
        std::optional<MaatVanDeRecords> vast;
        if (maat_van_de_lijst) {
            lijst = Maat::van_de_records();
            // A row the list gave no size (not calculated, a spare) has no sizing to print: a
            // page would sign a zuded the list did not.
            if (lijst->doorsnedenr < 1 || lijst->parallel < 1) {
                m.zlk_afgaand.max_afstand = -1;
                return false;
            }
            vast.emplace();
        }
        const model::lijst202 kriterium = m.zlk_afgaand.kriteriumgrens;
        berekend = Bereken_afgaande_velmo(false, titel, true, true, false) && services::escape_vqm <= 0;
        if (vast)
            nodig = MaatVanDeRecords::nodige_zekering();
        // Nothing raised the list's size: what decided it is the list's criterion.
        if (lijst && m.zlk_afgaand.kriteriumgrens.s_keuze.isEmpty()
            && m.zlk_afgaand.doorsnedenr == lijst->doorsnedenr && m.zlk_afgaand.parallel == lijst->parallel)
            m.zlk_afgaand.kriteriumgrens = kriterium;
    }
    // The calculation left the maximum length there for the report.
    if (berekend && afdrukken) {
        QStringList melding;
        if (lijst) {
            const Maat blad = Maat::van_de_records();
            if (!blad.zelfde(*lijst))
                melding = andere_maat(*lijst, blad, m.zlk_afgaand.kriteriumgrens.s_keuze);
            // The list's device is kept; where the rules ask a larger one, the page says so.
            if (nodig > lijst->zekering + 1e-6) {
                if (melding.isEmpty())
                    melding << services::catalogue_text(u"zuded.list_sheet.andere_maat", services::taal,
                                                        {lijst->doorsnede, model::conductor_tables().sizes.mm2AWG_caption,
                                                         lijst->beveiliging});
                melding << services::catalogue_text(u"zuded.list_sheet.grotere_beveiliging", services::taal,
                                                    {services::double_to_label(nodig, false, false, 0, 0)});
            }
        }
        if (voor_het_rapport)
            voor_het_rapport();
        print::print_report_single_zuded(print::ConverterSide::whole, true, kosten, melding);
    }
    m.zlk_afgaand.max_afstand = -1;
    return berekend;
}

} // namespace velmo::zuded
