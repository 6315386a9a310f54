#include "list/checks/list_table_checks.h"

#include "list/walk/list_run_state.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/string_helpers.h"

namespace velmo::list {

namespace {

TrunkGroupChecks &trunk_group_checks()
{
    static TrunkGroupChecks checks;
    return checks;
}

ListFind &list_find()
{
    static ListFind find;
    return find;
}

void status(const char *nl, const char *en, const char *de)
{
    const int t = services::taal;
    if (t < 0 || t > 2)
        return;
    platform::interaction().set_status(QString::fromUtf8(t == 0 ? nl : t == 1 ? en : de));
}

QString rij_woord(int r)
{
    switch (services::taal) {
    case 0: return QStringLiteral("regel ") + QString::number(r);
    case 1: return QStringLiteral("line ") + QString::number(r);
    case 2: return QStringLiteral("Zeile ") + QString::number(r);
    default: return QString::number(r);
    }
}

QString zoek_knop(const QString &text)
{
    switch (services::taal) {
    case 0: return QStringLiteral("Zoek '") + text + QLatin1Char('\'');
    case 2: return QStringLiteral("Suche '") + text + QLatin1Char('\'');
    default: return QStringLiteral("Search '") + text + QLatin1Char('\'');
    }
}

int meld_check(const char *key, const QStringList &arguments = {})
{
    return services::toon_bericht(QString::fromLatin1(key), arguments);
}

bool stop_en_vlag()
{
    list_run_state().stop_direct = true;
    return false;
}

bool compleet(const ListCells &cells, int r) { return model::regel_u5_is_ingevuld(cells.table(), r) == 0; }

}  // namespace

// A message whose third button searches for `text`.
int met_zoekknop(const char *key, const QStringList &arguments, const QString &text, int button)
{
    services::Boodschap b = services::catalogue_message(QString::fromLatin1(key), arguments);
    const QString caption = zoek_knop(text);
    for (int language = 0; language < 3; ++language)
        b.captions[std::size_t(language * 3 + button - 1)] = caption;
    return services::boodschap(b);
}

void set_trunk_group_checks(TrunkGroupChecks checks) { trunk_group_checks() = std::move(checks); }
void set_list_find(ListFind find) { list_find() = std::move(find); }

void zoek_in_tabel(const QString &text)
{
    services::bepaal_woorden_uit_string(text, false, false, false, false);
    if (list_find())
        list_find()();
}

void kopieer_naar_zoekveld(const QString &text)
{
    services::aantal_opgegeven_zoek_woorden = 1;
    services::opgegeven_zoek_woorden[1] = text;
}

bool diverse_checks_op_tabel_goedingevuld(bool zonder_kastchecks, bool eerst_info_tonen)
{
    ListCells cells;
    return diverse_checks_op_tabel_goedingevuld(zonder_kastchecks, eerst_info_tonen, cells);
}

namespace {

// One pass of the checks over the table.
struct TabelCheckRonde {
    ListCells &cells;
    bool zonder_kastchecks;
    int n;        // the table's rows
    int laatste;  // row 1 is examined even in an empty table

    QString tag(int r) const { return cells.text(r, kolom::tag); }
    QString kast(int r) const { return cells.text(r, kolom::kast); }
    bool groep(int step) const { return !trunk_group_checks() || trunk_group_checks()(step, zonder_kastchecks, cells); }
};

// 1. Complete rows after the end of the table.
bool tabelcheck_na_einde(const TabelCheckRonde &t)
{
    status("Controleren op ingevulde regels na einde", "Verifying presence filled lines after last line",
           "Kontrollieren ob es ausgefüllte Zeile gibt nach die Letzte");
    for (int f = t.n + 1; f <= model::list_rows; ++f) {
        if (!compleet(t.cells, f))
            continue;
        const int antwoord = met_zoekknop("list.checks.na_einde", {QString::number(f), t.tag(f)}, t.tag(f));
        if (antwoord == 7)
            return false;
        if (antwoord == 2) {
            zoek_in_tabel(t.tag(f));
            return false;
        }
        break;
    }
    return true;
}

// 2. PV present.
void tabelcheck_pv(const TabelCheckRonde &t)
{
    status("Controleren of PV aanwezig", "Verifying presence of PV", "Kontrollieren ob PV vorhanden ist.");
    for (int r = 1; r <= t.laatste; ++r) {
        if (t.cells.text(r, kolom::typical).toUpper() == QLatin1String("PV")) {
            model::toon_melding(model::NoticeFlag::getoond_PV_aanwezig_innetwerktabel,
                                services::catalogue_message(u"list.checks.pv"));
            break;
        }
    }
}

// 4. Rows without tag, power or board. A single complete row is a valid list.
bool tabelcheck_ontbrekende_tags(const TabelCheckRonde &t)
{
    status("Zoeken naar ontbrekende tagnummers", "Search for missing tagnumbers", "Suchen nach fehlenden Tagnummern");
    int complete_rows = 0;
    for (int r = 1; r <= t.laatste; ++r) {
        const int klasse = model::regel_u5_is_ingevuld(t.cells.table(), r);
        if (klasse == 2 || klasse == 3) {
            meld_check("list.checks.geen_tag", {rij_woord(r), t.tag(r)});
            return stop_en_vlag();
        }
        if (klasse == 1) {
            meld_check("list.checks.geen_vermogen_kast", {rij_woord(r), t.tag(r)});
            return stop_en_vlag();
        }
        if (klasse == 0)
            ++complete_rows;
    }
    if (complete_rows == 0) {
        meld_check("list.checks.geen_regels");
        return stop_en_vlag();
    }
    return true;
}

// 5. A board that feeds one row and is no row's tag.
bool tabelcheck_kast_eenmaal(const TabelCheckRonde &t)
{
    if (t.zonder_kastchecks || model::getoond(model::NoticeFlag::getoond_kastnaamkomtmaar1keervoor) != 0)
        return true;
    status("Zoeken naar verdeler die maar éénmaal voorkomt en tevens niet als tagnr.",
           "Search for distributor which is once in the the list and also not as tagnr.",
           "Suchen nach Verteiler der nur einmal vor kommt und dann auch nicht als Tagnr.");
    QHash<QString, int> gevoed;
    QSet<QString> tags;
    for (int r = 1; r <= t.laatste; ++r)
        if (compleet(t.cells, r)) {
            gevoed[t.kast(r).toUpper()] += 1;
            tags.insert(t.tag(r).toUpper());
        }
    for (int i = 1; i <= t.laatste; ++i) {
        if (!compleet(t.cells, i))
            continue;
        const QString k = t.kast(i).toUpper();
        if (gevoed.value(k) != 1 || tags.contains(k))
            continue;
        const int antwoord = met_zoekknop("list.checks.kast_eenmaal", {k, rij_woord(i)}, k);
        if (antwoord == 1)
            kopieer_naar_zoekveld(k);
        else if (antwoord == 7)
            model::zet_getoond(model::NoticeFlag::getoond_kastnaamkomtmaar1keervoor, 1);
        else {
            zoek_in_tabel(k);
            return false;
        }
        break;
    }
    return true;
}

// 6. Duplicate and look-alike codes.
bool tabelcheck_dubbele_codes(const TabelCheckRonde &t)
{
    status("Zoeken naar dubbele tagnummers", "Search for double tagnumbers", "Suchen nach identischen Tagnummern");
    return dubbele_en_gelijkende_codes(t.zonder_kastchecks, t.cells) != CheckFlow::stop;
}

// 7. Parameter sets: a number outside 1..2000 is a missing set too.
bool tabelcheck_parametersets(const TabelCheckRonde &t, bool eerst_info_tonen)
{
    status("Zoeken naar ontbrekende parametersets", "Search for missing parametersets", "Suchen nach fehlende Parametersätzen");
    const model::DataModel &dm = model::data_model();
    for (int r = 1; r <= t.laatste; ++r) {
        if (!compleet(t.cells, r))
            continue;
        const QString p = t.cells.text(r, kolom::param);
        bool ok = false;
        const int set = p.toInt(&ok);
        const bool missing = p == QLatin1String("0") || p == QLatin1String("o") || p == QLatin1String("O")
            || p == QLatin1String("-") || p == QLatin1String(" ") || !ok || set < 1 || set > model::max_paramset
            || dm.tabel_paramsets_omschr[set].isEmpty();
        if (!missing)
            continue;
        if (eerst_info_tonen)
            meld_check("list.checks.eerst_info");
        meld_check("list.checks.geen_paramset", {rij_woord(r), t.tag(r)});
        kopieer_naar_zoekveld(t.tag(r));
        return stop_en_vlag();
    }
    return true;
}

// 8 to 11. Trunk zuded phases, motors on one converter or soft starter, loads on one transformer.
bool tabelcheck_groepen(const TabelCheckRonde &t)
{
    status("De kolom met de spanning in de tabel controleren", "Checking the column with the voltages in the table",
           "Spalte Spannungen in der Tabelle kontrollieren");
    if (!t.groep(8))
        return false;
    status("Controleren meerdere motoren op één frequentie omvormer", "Check for more then one motor on a single variable speed drive",
           "Kontrollieren auf mehrere Motoren auf einen Frequenzumrichter angeschlossen");
    if (!t.groep(9))
        return false;
    status("Controleren meerdere motoren op één softstarter", "Check for more then one motor on a single softstarter",
           "Kontrollieren auf mehrere Motoren auf einen Softstarter angeschlossen");
    if (!t.groep(10))
        return false;
    status("Controleren meerdere belastingen op één trafo", "Check for more then one load on a single transformer",
           "Kontrollieren auf nach mehrere Belastungen auf einen Trafo angeschlossen");
    return t.groep(11);
}

// 12. Several boards need a row that feeds a distributor.
bool tabelcheck_hoofdverdeler(const TabelCheckRonde &t)
{
    QSet<QString> kasten;
    QSet<QString> tags;
    for (int r = 1; r <= t.laatste; ++r)
        if (compleet(t.cells, r)) {
            if (!t.kast(r).isEmpty())
                kasten.insert(t.kast(r).toUpper());
            tags.insert(t.tag(r).toUpper());
        }
    if (kasten.size() <= 1)
        return true;
    bool hoofd = false;
    for (const QString &k : kasten)
        hoofd = hoofd || tags.contains(k);
    if (hoofd)
        return true;
    meld_check("list.checks.geen_hoofdverdeler");
    model::data_model().kast.allekasten = true;
    return stop_en_vlag();
}

// 13. A board code used as its own row's tag.
bool tabelcheck_kast_is_eigen_tag(const TabelCheckRonde &t)
{
    for (int r = 1; r <= t.laatste; ++r) {
        if (!compleet(t.cells, r) || t.tag(r).toUpper() != t.kast(r).toUpper())
            continue;
        const QString code = t.kast(r);
        meld_check("list.checks.kast_is_eigen_tag", {code, QString::number(r)});
        t.cells.set_text(r, kolom::kast, QStringLiteral("XXXXX"));
        kopieer_naar_zoekveld(t.tag(r));
        return stop_en_vlag();
    }
    return true;
}

// 14. A board code of one character.
bool tabelcheck_kast_te_kort(const TabelCheckRonde &t)
{
    for (int r = 1; r <= t.laatste; ++r) {
        if (!compleet(t.cells, r) || t.kast(r).size() > 1)
            continue;
        meld_check("list.checks.kast_te_kort", {t.kast(r)});
        kopieer_naar_zoekveld(t.kast(r));
        return stop_en_vlag();
    }
    return true;
}

// 12 to 14, the board structure.
bool tabelcheck_kaststructuur(const TabelCheckRonde &t)
{
    if (t.zonder_kastchecks)
        return true;
    status("controleren voor aanwezigheid hoofdkast", "Check for presence main distributor", "Kontrollieren auf Haupt Verteiler");
    return tabelcheck_hoofdverdeler(t) && tabelcheck_kast_is_eigen_tag(t) && tabelcheck_kast_te_kort(t);
}

}  // namespace

bool diverse_checks_op_tabel_goedingevuld(bool zonder_kastchecks, bool eerst_info_tonen, ListCells &cells)
{
    platform::interaction().set_busy(true);
    const int n = std::clamp(model::program_state().stringgrid_regels_aantal, 0, model::list_rows);
    const TabelCheckRonde t{cells, zonder_kastchecks, n, std::max(n, 1)};

    if (!tabelcheck_na_einde(t))
        return false;
    tabelcheck_pv(t);
    if (!t.groep(3))  // trunk-zuded links
        return false;
    if (!tabelcheck_ontbrekende_tags(t) || !tabelcheck_kast_eenmaal(t) || !tabelcheck_dubbele_codes(t)
        || !tabelcheck_parametersets(t, eerst_info_tonen) || !tabelcheck_groepen(t) || !tabelcheck_kaststructuur(t))
        return false;

    // 15. Factor ranges.
    if (list_run_state().stop_direct)
        return true;
    return factoren_controleren(cells) == CheckFlow::verder;
}

}  // namespace velmo::list
