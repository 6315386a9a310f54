#include "sizing/rating_rank.h"

#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "engineering/message_origin.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/veiligheid_voorstellen.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/catalogue.h"
#include "sizing/characteristic_file.h"
#include "sizing/device_services.h"

namespace velmo::sizing {

using engineering::getal_tekst;
using engineering::kind_error;
using engineering::meld;

namespace {

QString rank_type_description(int type_row)
{
    if (!model::VeiligheidtypeTable::contains(type_row))
        return QString();
    return model::veiligheidtypen()[type_row].omschr[engineering::huidige_taal()];
}

// Messages 6990, 6991 and 6994: the required current lies beyond the series.
void report_beyond_series(const QString &origin, int number, bool fuse, int place_number, double current,
                          const QString &type_text, bool selectivity)
{
    const QString n = QString::number(number) + QLatin1Char(',') + QString::number(place_number);
    // One row per device kind, with or without the selectivity note.
    const char16_t *key = fuse ? (selectivity ? u"sizing.fuse.out_of_range_for_selectivity" : u"sizing.fuse.out_of_range")
                               : (selectivity ? u"sizing.breaker.out_of_range_for_selectivity" : u"sizing.breaker.out_of_range");
    meld(kind_error, origin, engineering::bericht_teksten(key, {n, getal_tekst(current), type_text}));
}

} // namespace

int bepaal_zekering_rang_nummer(const engineering::Origin &from, int type_row, double current,
                                model::lijst2 &zuded, model::lijst5 &device, bool selectivity, bool show,
                                int place_number, bool &stop)
{
    const model::ProgramState &p = model::program_state();
    const int n = haal_beveiliging_aantal_uit_range(device);
    const bool trafo_fuse = model::is_zekering_trafo(device);
    const bool fuse = model::is_zekering_gewoon(device) || trafo_fuse;
    const model::RatingSeries &series = trafo_fuse ? p.zekering_trafo : fuse ? p.zekering : p.automaat;
    const double margin = engineering::marge_zekeringkeuze(current, trafo_fuse);
    int i = 1;
    if (fuse) {
        while (i < n && i < 300 && series.range[static_cast<std::size_t>(i)] + margin < current)
            ++i;
    } else {
        while (i < n && i < 300 && series.range[static_cast<std::size_t>(i)] < current - margin)
            ++i;
    }
    // Asked for every candidate; the origin line is composed only for a message.
    engineering::zet_zoekwoord_vanafmodule(from);
    const auto origin = [&from] { return engineering::vanafmodule_tekst(from); };
    const QString type_text = rank_type_description(type_row);
    if (n < 1 || current > series.range[static_cast<std::size_t>(i)] + margin) {
        zuded.kriteriumgrens.s_keuze = model::zekeringautomaat_naar_tekst(device, false, false)
                                       + (fuse ? QStringLiteral("...") : QStringLiteral("."));
        zuded.kriteriumgrens.i_keuze = 4;
        if (show) {
            if (!trafo_fuse)
                engineering::zet_voortgang_fout();
            report_beyond_series(origin(), trafo_fuse ? 6994 : fuse ? 6990 : 6991, fuse, place_number, current, type_text,
                                 selectivity);
        }
        stop = true;
        return i;
    }
    if (!model::check_veiligheidtype_volgnr(from.module, from.context, from.text, device, 75675, 0))
        return i;
    if (!model::is_zekering_uitgebreid(device))
        return i;
    // A fuse type with its own sizes: its file must offer the rating found in the series.
    // The place's number is written out for a message only.
    const auto n_text = [place_number] { return QString::number(place_number); };
    const QString file_name = model::VeiligheidtypeTable::contains(type_row) ? model::veiligheidtypen()[type_row].filename_l
                                                                              : QString();
    const Karakteristiek *sizes = lees_veiligheidtype_karakteristiek(file_name, 951);
    if (sizes == nullptr) {
        const QString word = model::zekeringautomaat_naar_tekst(device, false, false);
        zuded.kriteriumgrens.s_keuze = word + services::interface_text(u"sizing.error.not_in_range_suffix");
        zuded.kriteriumgrens.i_keuze = 4;
        if (show) {
            engineering::zet_voortgang_fout();
            meld(kind_error, origin(),
                 engineering::bericht_teksten(QStringLiteral("sizing.fuse.type_not_available"), {n_text(), type_text}));
        }
        stop = true;
        return i;
    }
    const double wanted = series.range[static_cast<std::size_t>(i)];
    double offered = 0;
    for (const std::vector<double> &line : sizes->regels) {
        offered = line[0];
        if (offered + 0.0001 >= wanted)
            break;
    }
    if (wanted - margin > offered) {
        zuded.kriteriumgrens.s_keuze = model::zekeringautomaat_naar_tekst(device, false, false) + QLatin1Char('.');
        zuded.kriteriumgrens.i_keuze = 4;
        if (show) {
            const QString size = getal_tekst(current);
            const QString have = getal_tekst(offered);
            engineering::zet_voortgang_fout();
            meld(kind_error, origin(),
                 engineering::bericht_teksten(QStringLiteral("sizing.fuse.size_out_of_range"), {n_text(), size, have, type_text}));
        }
        stop = true;
    }
    return i;
}

} // namespace velmo::sizing
