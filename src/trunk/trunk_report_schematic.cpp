// The schematic that closes the trunk report: the trunk as one vertical line in box-drawing
// characters, the feed device at its top, each segment's text and each branch's line, the totals
// at the bottom. The vertical line stands in the eleventh character of every line, so the report
// font must have one width for every character.
#include "trunk/trunk_print.h"

#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheid_range.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "print/station_schema.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"
#include "trunk/trunk_report_lines.h"
#include "trunk/trunk_result.h"
#include "trunk/trunk_run.h"
#include "trunk/trunk_totals.h"

#include <type_traits>

namespace velmo::trunk {

namespace {

using namespace rapport;

void schema_regel(const QString &text = QString()) { regel(text, 0); }

QString expo0(double value) { return services::double_to_label(value, true, false, 0, 0); }

// A result as the trunk window shows it.
QString venster_waarde(const std::optional<double> &value)
{
    return value ? services::double_to_label(*value, false, false, 0, 1) : QStringLiteral(" -");
}

QString fasen_tekst(bool drie)
{
    return tekst(drie ? u"trunk.schema.drie_fasen" : u"trunk.schema.een_fase");
}

} // namespace

template <typename Trunk>
void print_trunk_schema(const TrunkRapportBron<Trunk> &bron, const QString &titel, bool kort_rapport)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    const int v = bron.v;
    const Trunk &T = bron.T;
    const model::lijst1 &B = bron.B;
    const model::lijst1 &Bb = bron.Bb;
    const model::lijst5 &S = bron.S;
    model::lijst5 &Sb = bron.Sb;
    const QString &eenheid = model::conductor_tables().sizes.mm2AWG_caption;
    if (bron.voedingsschema && !kort_rapport) {
        model::DataModel &m = model::data_model();
        print::print_trafo_schema(4, 0, 0.0, 0.0, model::program_state().trafomodule_verbonden_stamvelmo[v], B, S);
        print::print_veiligheid_stepup_ups_extravelmos(4, B, m.zlk_trunk[v], S, m.schakeling_trunk_r2[v], false);
    } else {
        kop(u"print.station_schema.heading");
        regel();
    }
    const QString lettertype = print::printer_letterfont();
    printer->set_regelafstand_correctie(1.1);
    printer->set_font(lettertype, 8);
    if (kort_rapport) {
        QString woord;
        if (tekst(u"trunk.schema.titel", woord) && !woord.isEmpty()) {
            printer->set_bold(true);
            schema_regel(woord + titel);
            printer->set_bold(false);
            schema_regel();
        }
    }
    // Fed by the station, the trunk is calculated on the current at its feed device, not on the
    // strength entered for a supply of its own. That calculated largest current is rounded up
    // (the device must break it); an entered strength stays as typed, where the run took it: not
    // without a short-circuit calculation, nor on a DC trunk whose supply gives no strength in kA.
    const bool station = bron.wisselstroom && model::program_state().trafomodule_verbonden_stamvelmo[v];
    const bool ingevoerd_gebruikt =
        !B.doeGeenKortsluitberekening && (bron.wisselstroom || model::given_in_kA(B));
    const QString ik_voeding = !station ? (ingevoerd_gebruikt ? getal(B.kortsluitvermogen_voeding_max) : QStringLiteral("-"))
                               : S.kortsluitvastheid_automaat > 0.001
                                   ? services::double_to_label_naar_boven(S.kortsluitvastheid_automaat / 1000, false, 0, 0)
                                                                      : QStringLiteral("-");
    schema_regel(QStringLiteral("    Ik = ") + ik_voeding + QStringLiteral(" kA"));
    // A DC trunk's feed device has no calculated rating while none is set.
    const bool geen_zekering = !bron.wisselstroom && T.main_zekering < 0.0001;
    QString D = (geen_zekering ? QStringLiteral("-")
                               : engineering::parallel_voorvoegsel(model::fuse_parallel_totaal(S, 67856)) + expo0(T.main_zekering)) +
                QStringLiteral(" A") + QStringLiteral(",  ");
    const int type = S.veiligheidtype_volgnr;
    if (type >= 1 && type <= model::max_veiligheidtypen && services::taal >= 0 && services::taal <= 6)
        D += model::veiligheidtypen()[type].omschr[services::taal];
    if (bron.wisselstroom)
        D += fasen_tekst(B.fasen_is_3);
    schema_regel(QStringLiteral("        ──┬──"));
    if (bron.hoofdbeveiliging) {
        if (type <= 2) {
            schema_regel(QStringLiteral("         ┌┴┐"));
            schema_regel(QStringLiteral("        ─┼─┼─ ") + D);
            schema_regel(QStringLiteral("         └┬┘  ──────"));
        } else {
            schema_regel(QStringLiteral("          X   "));
            schema_regel(QStringLiteral("         \\  ") + D);
            schema_regel(QStringLiteral("          │"));
        }
    }
    schema_regel(QStringLiteral("          │"));

    model::lijst2 &K = bron.K;
    model::lijst2 &Kb = bron.Kb;
    const int n = T.aantal_aftakkingen;
    // The segments' and branches' design currents (Ib; In is a device's rating). A DC current has
    // no phase count.
    const QString in3 = bron.wisselstroom ? QStringLiteral("  Ib = 3x") : QStringLiteral("  Ib = "),
                  in1 = bron.wisselstroom ? QStringLiteral("  Ib = 1x") : QStringLiteral("  Ib = ");
    bool fout = false;
    for (int i = 1; i <= n && i <= 55; ++i) {
        K.doorsnedenr = T.main_doorsnedenr[1][i];
        K.parallel = T.main_parallel[1][i];
        const QString G = getal(T.main_lengte[i]) + QStringLiteral(" m") + (B.fasen_is_3 ? in3 : in1) + getal(T.main_stroom[i]) +
            QStringLiteral(" A  ") +
            engineering::maak_string_van_velmo_doorsnede(bron.module, bron.context_trunk, QString(), 67819, B, K, S, true, fout) +
            QLatin1Char(' ') + eenheid + (bron.toont_spanningsverlies() ? QStringLiteral("  dU = ") + getal(T.main_du[i]) + QLatin1Char('%') : QString());
        schema_regel(QStringLiteral("          │ "));
        schema_regel(QStringLiteral("          /── ") + G);
        schema_regel(QStringLiteral("          │ "));
        // Branches carry the numbers the window and the tables give them, from the first pole on.
        const QString N = services::StringLinksAanvullen(QString::number(qint64(T.nummerfirstpole) - 1 + i), 2);
        const double lengte = T.sub_lengte[i], zekering = T.sub_zekering[i];
        const QString parallel = engineering::parallel_voorvoegsel(T.sub_zekering_parallel[i]);
        QString H;
        if (lengte > 0.01 && zekering > 0.001)
            H = getal(lengte) + QStringLiteral(" m  ") + parallel + expo0(zekering) + QStringLiteral(" A");
        else if (lengte > 0.01)
            H = getal(lengte) + QStringLiteral(" m");
        else if (zekering > 0.0001)
            H = parallel + expo0(zekering) + QStringLiteral(" A");
        H += (Bb.fasen_is_3 ? in3 : in1) + getal(T.sub_stroom[i]) + QStringLiteral(" A");
        if (lengte > 0.01 && T.sub_doorsnedenr[i] >= 1) {
            Kb.doorsnedenr = T.sub_doorsnedenr[i];
            Kb.parallel = T.sub_parallel[i];
            H += QStringLiteral("  ") +
                engineering::maak_string_van_velmo_doorsnede(bron.module, bron.context_tak + i, QString(), 67820, Bb, Kb, Sb, true, fout) +
                QLatin1Char(' ') + eenheid;
        }
        if (lengte >= 0.01 && bron.toont_spanningsverlies()) {
            H += QStringLiteral("  dU = ") + getal(T.sub_du[i]) + QLatin1Char('%');
            if constexpr (std::is_same_v<Trunk, model::lijst41>)
                if (lengte > 0.01 && T.sub_circuit[i] != 66)
                    H += services::catalogue_text(u"trunk.schema.du_vanaf_oorsprong", services::taal,
                                                  {getal(T.sub_du_vanaf_oorsprong[i])});
        }
        const bool sub = T.sub_circuit[i] == 66 && T.sub_stamvelmonr_aftakking[i] > 0;
        QString C;
        if (sub && tekst(u"trunk.schema.verbonden_met_sub", C) && !C.isEmpty())
            C += QString::number(T.sub_stamvelmonr_aftakking[i]);
        else
            C.clear();
        const QString E = bron.branchomschr && !T.sub_omschr[i].isEmpty()
            ? QStringLiteral(", ") + T.sub_omschr[i].left(25)
            : QString();
        if (n < 10)
            schema_regel(QStringLiteral("          │"));
        const bool laatste = i == n;
        const QString zeven(7, QLatin1Char(' '));
        if (T.subs_met_beveiliging && T.sub_circuit[i] != 66 && model::is_zekering(Sb)) {
            schema_regel(QStringLiteral("          │  ┌──┼───┐ "));
            schema_regel(zeven + N + (laatste ? QStringLiteral(" └──┤  │   ├─────  ") : QStringLiteral(" ├──┤  │   ├─────  ")) + H + E);
            schema_regel(laatste ? QStringLiteral("             └──┼───┘ ") : QStringLiteral("          │  └──┼───┘ "));
        } else if (T.subs_met_beveiliging && T.sub_circuit[i] != 66) {
            const QString last = model::is_motor(T.sub_circuit[i]) ? QStringLiteral("(M)") : QStringLiteral("█");
            schema_regel(zeven + N + (laatste ? QStringLiteral(" └──X \\──────") : QStringLiteral(" ├──X \\──────")) + last +
                         QStringLiteral("  ") + H + E);
        } else if (sub) {
            schema_regel(zeven + N + (laatste ? QStringLiteral(" └──────────────►  ") : QStringLiteral(" ├──────────────►  ")) + C + E);
        } else {
            schema_regel(zeven + N + (laatste ? QStringLiteral(" └────  ") : QStringLiteral(" ├────  ")) + H + E);
        }
        if (n < 10 && !laatste)
            schema_regel(QStringLiteral("          │"));
    }

    schema_regel();
    schema_regel();
    QString lengte_woord;
    if (tekst(u"trunk.schema.lengte", lengte_woord) && !lengte_woord.isEmpty())
        schema_regel(lengte_woord + services::double_to_label(bron.totale_lengte(), false, false, 0, 1) +
                     QStringLiteral(" m"));
    schema_regel(QStringLiteral("     ∑dU     =") + venster_waarde(bron.dU_totaal) + QStringLiteral(" %"));
    // The largest current is what the trunk's devices must break: rounded up, never down.
    schema_regel(QStringLiteral("     Ik max  =")
                 + (bron.kortsluitstroom_max ? services::double_to_label_naar_boven(*bron.kortsluitstroom_max, false, 0, 1)
                                             : QStringLiteral(" -"))
                 + QStringLiteral(" kA"));
    schema_regel(QStringLiteral("     Ik min  =") + venster_waarde(bron.kortsluitstroom_min) + QStringLiteral(" kA"));
    schema_regel(QStringLiteral("     kW      =") + services::double_to_label(T.totale_vermogen_stamvelmo, false, false, 0, 1) +
                 QStringLiteral(" kW"));
    schema_regel(QStringLiteral("     Inom    =") + venster_waarde(bron.A_totaal) + QStringLiteral(" A"));
    schema_regel();
    printer->set_regelafstand_correctie(1.1);
    printer->set_font(print::printer_letterfont(), 10);
}

template void print_trunk_schema(const TrunkRapportBron<model::lijst41> &, const QString &, bool);
template void print_trunk_schema(const TrunkRapportBron<model::lijst21> &, const QString &, bool);

void print_stamvelmo_schema(const StamvelmoRun &run, const QString &titel, bool kort_rapport, bool vanuit_venster)
{
    print_trunk_schema(ac_rapport_bron(run, vanuit_venster), titel, kort_rapport);
}

} // namespace velmo::trunk
