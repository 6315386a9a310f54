#include "zuded/list_size_check.h"

#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "zuded/afgaand_display.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/list_row_supply.h"
#include "zuded/results_load_device.h"

#include <cmath>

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

QString lijst_maat_regel(const Maat &lijst)
{
    return services::catalogue_text(u"zuded.list_sheet.andere_maat", services::taal,
                                    {lijst.doorsnede, model::conductor_tables().sizes.mm2AWG_caption, lijst.beveiliging});
}

} // namespace

std::optional<LijstMaatUitkomst> bereken_op_de_maat_van_de_lijst(const std::function<bool()> &bereken,
                                                                 const model::lijst_regelbron *lijstmaat)
{
    model::DataModel &m = model::data_model();
    if (lijstmaat && lijstmaat->doorsnedenr >= 1 && lijstmaat->parallel >= 1) {
        m.zlk_afgaand.doorsnedenr = lijstmaat->doorsnedenr;
        m.zlk_afgaand.parallel = lijstmaat->parallel;
        m.schakeling_afgaand.zekering = lijstmaat->zekering;
    }
    const Maat lijst = Maat::van_de_records();
    if (lijst.doorsnedenr < 1 || lijst.parallel < 1)
        return std::nullopt;
    LijstMaatUitkomst uit;
    double nodig = 0;
    {
        const MaatVanDeRecords vast;
        const model::lijst202 kriterium = m.zlk_afgaand.kriteriumgrens;
        uit.berekend = bereken();
        nodig = MaatVanDeRecords::nodige_zekering();
        // Nothing raised the list's size: what decided it is the list's criterion.
        if (m.zlk_afgaand.kriteriumgrens.s_keuze.isEmpty() && m.zlk_afgaand.doorsnedenr == lijst.doorsnedenr
            && m.zlk_afgaand.parallel == lijst.parallel) {
            m.zlk_afgaand.kriteriumgrens = kriterium;
            // The window shows it too: the run wrote its own, empty, before.
            toon_kriterium(afgaand_display());
        }
    }
    if (!uit.berekend)
        return uit;
    const Maat nu = Maat::van_de_records();
    if (!nu.zelfde(lijst)) {
        const QString mm2 = model::conductor_tables().sizes.mm2AWG_caption;
        uit.melding << lijst_maat_regel(lijst)
                    << services::catalogue_text(u"zuded.list_sheet.andere_maat_reden", services::taal,
                                                {m.zlk_afgaand.kriteriumgrens.s_keuze.trimmed(), nu.doorsnede, mm2, nu.beveiliging});
    }
    // The list's device is kept; where the rules ask a larger one, the lines say so.
    if (nodig > lijst.zekering + 1e-6) {
        if (uit.melding.isEmpty())
            uit.melding << lijst_maat_regel(lijst);
        uit.melding << services::catalogue_text(u"zuded.list_sheet.grotere_beveiliging", services::taal,
                                                {services::double_to_label(nodig, false, false, 0, 0)});
    }
    return uit;
}

LijstMaatUitkomst bereken_in_het_venster(const std::function<bool()> &bereken)
{
    model::DataModel &m = model::data_model();
    std::optional<LijstMaatUitkomst> uit;
    if (m.afgaand_maat_van_de_lijst && afgaand_is_lijstregel())
        uit = bereken_op_de_maat_van_de_lijst(bereken, &m.afgaand_lijstbron);
    const bool op_lijstmaat = uit.has_value();
    if (!uit)
        uit = LijstMaatUitkomst{bereken(), {}};
    // The run fills the window's results afresh: the line is set after it.
    ControlWaarde &regel = afgaand_display().velmou1.lijstmaat;
    regel = {};
    regel.text = QString();
    regel.visible = false;
    if (!op_lijstmaat || !uit->berekend)
        return *uit;
    const model::lijst_regelbron &lijst = m.afgaand_lijstbron;
    QString text = uit->melding.join(u' ');
    if (text.isEmpty()) {
        const Maat nu = Maat::van_de_records();
        text = services::catalogue_text(u"zuded.list_sheet.lijstmaat_gehouden", services::taal,
                                        {nu.doorsnede, model::conductor_tables().sizes.mm2AWG_caption,
                                         services::double_to_label(lijst.zekering, true, false, 0, 0)});
    }
    regel.text = text;
    regel.visible = true;
    return *uit;
}

} // namespace velmo::zuded
