// The four factor columns of every complete row: load factor, simultaneity, hours per day and
// the emergency-supply share. A value out of range is reported with a proposal.
#include "list/checks/list_table_checks.h"

#include "list/walk/list_hierarchy.h"
#include "list/walk/list_run_state.h"
#include "model/list_rows.h"
#include "model/program_state.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"

namespace velmo::list {

namespace {

QString factor_tekst(double value) { return services::double_to_label(value, false, false, 0, 0); }

}  // namespace

void controleer_factor_tussen_0_en_n(ListCells &cells, int row, int column, double maximum, const QString &name_nl,
                                     const QString &name_en, const QString &name_de, bool zero_allowed, bool &stop)
{
    const QString text = cells.text(row, column);
    // The placeholder of a factor not known yet; the roll-up's "∑" comes back from the project
    // file as "_" (the file keeps no character above 128), and must not stop the list after Open.
    const bool som_teken = text == QStringLiteral("\u2211") || text == QLatin1String("_");
    if (som_teken || text == QLatin1String("?")) {
        // On the row that feeds a sub-distributor the mark stays: the roll-up gives that row its
        // board's power, and the walk counts none of its factors.
        if (som_teken && (zoek_kastnr_bij_kastnaam(1, cells.text(row, kolom::tag)) > 0
                          || zoek_kastnr_bij_kastnaam(2, cells.text(row, kolom::tag)) > 0))
            return;
        // 0.85 is a load or simultaneity factor; as hours a day or a generator share it would be
        // a value nobody typed, so those columns take 0, as any other text there does.
        const bool nul = column == kolom::uren || column == kolom::noodvoeding;
        cells.set_text(row, column, nul ? QStringLiteral("0") : QStringLiteral("0.85"));
        return;
    }
    const std::optional<double> value = services::typed_number(text);
    if (!value) {
        // Text is refused with its row and column named, the column by the heading the user
        // sees over it, and left as typed.
        const QString kop = cells.text(0, column).simplified();
        services::toon_bericht(u"list.factor.geen_getal",
                               {QString::number(row), cells.text(row, kolom::tag), kop.isEmpty() ? name_en : kop, text,
                                QString::number(column + 1)});
        stop = true;
        return;
    }
    const double v = *value;
    if (!(v > maximum || (v < 0.1 && !zero_allowed) || (v < 0 && zero_allowed)))
        return;
    double p;
    if (v > maximum && maximum != 24 && v <= 100)
        p = v / 100;  // typed as a percentage
    else if (zero_allowed)
        p = 0;
    else
        p = maximum == 1 ? 0.85 : maximum == 24 ? 8 : v;
    const QString low = zero_allowed ? QStringLiteral("0") : services::punt_naar_komma(QStringLiteral("0.1"));
    const QString proposal = factor_tekst(p);
    const QString tag = cells.text(row, kolom::tag);
    const QString high = factor_tekst(maximum);
    const int antwoord = services::boodschap(services::catalogue_message_per_language(u"list.factor.buiten_bereik", [&](int language) {
        const QString &name = language == 0 ? name_nl : language == 2 ? name_de : name_en;
        return QStringList{name, QString::number(row), tag, low, high, proposal};
    }));
    if (antwoord == 1)
        cells.set_text(row, column, services::input_number_text(p));
    else if (antwoord == 7)
        stop = true;
}

CheckFlow factoren_controleren(ListCells &cells)
{
    struct Factor {
        int column;
        double maximum;
        bool zero;
        QString nl, en, de;
    };
    // The names are made once: every complete row passes its four factors.
    static const Factor factoren[] = {
        {kolom::belasting, 1.0, false, QStringLiteral("belastingsfactor"), QStringLiteral("Load factor"),
         QStringLiteral("Belastungsfaktor")},
        {kolom::gelijktijdigheid, 1.0, true, QStringLiteral("gelijktijdigheidsfactor"), QStringLiteral("simultaneous factor"),
         QStringLiteral("Gleichzeitigkeitsfaktor")},
        {kolom::uren, 24.0, true, QStringLiteral("aantal uren per dag"), QStringLiteral("number of hours per day"),
         QStringLiteral("Anzahl von Stunden pro Tag")},
        {kolom::noodvoeding, 1.0, true, QStringLiteral("factor voor de generator"), QStringLiteral("factor for the generator"),
         QStringLiteral("faktor für den Generator")},
    };
    bool &stop = list_run_state().stop_direct;
    const int n = std::max(std::clamp(model::program_state().stringgrid_regels_aantal, 0, model::list_rows), 1);
    for (int r = 1; r <= n; ++r) {
        if (model::regel_u5_is_ingevuld(cells.table(), r) != 0)
            continue;
        for (const Factor &f : factoren)
            if (!stop)
                controleer_factor_tussen_0_en_n(cells, r, f.column, f.maximum, f.nl, f.en, f.de, f.zero, stop);
        if (stop)
            return CheckFlow::stop;
    }
    return CheckFlow::verder;
}

}  // namespace velmo::list
