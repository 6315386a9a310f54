#include "list/walk/list_hierarchy.h"

#include "list/cells/list_cell_helpers.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/value_query.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace velmo::list {

namespace {

constexpr int max_kasten = 150;

std::function<void()> &hierarchie_view()
{
    static std::function<void()> view;
    return view;
}
const platform::StateReset hierarchie_view_reset{[] { hierarchie_view() = {}; }};

// Without building the capital forms: the hierarchy and the report headers compare board codes
// with every row of the table.
bool kast_gelijk(const QString &a, const QString &b) { return services::strupr_gelijk(a, b); }

// The boards of a level while the hierarchy is built, slots 1..count (slot 0 unused); a level
// may hold more boards than `kast` has room for until the build refuses them.
struct Laag {
    std::vector<QString> code{QString()};
    std::vector<QString> voedingvan{QString()};
    int aantal = 0;

    void voeg_toe(const QString &text)
    {
        code.push_back(text);
        voedingvan.emplace_back();
        ++aantal;
    }
    void verwijder(int slot)
    {
        code.erase(code.begin() + slot);
        voedingvan.erase(voedingvan.begin() + slot);
        --aantal;
    }
    int zoek(const QString &text) const
    {
        for (int s = 1; s <= aantal; ++s)
            if (kast_gelijk(code[std::size_t(s)], text))
                return s;
        return 0;
    }
};

int zoek_in(const model::PArray<QString, 0, 150> &codes, int aantal, const QString &text)
{
    for (int s = 1; s <= aantal; ++s)
        if (kast_gelijk(codes[s], text))
            return s;
    return 0;
}

// The levels into `kast`. With `controleren` a level of more than 150 boards is refused, naming
// the level and its first board too many; without, what fits is written (for the view).
bool naar_kast(KastHierarchie &k, const Laag &l1, const Laag &l2, bool controleren)
{
    if (controleren)
        for (const auto &[laag, level] : {std::pair{1, &l1}, std::pair{2, &l2}})
            if (level->aantal > max_kasten) {
                services::toon_bericht(u"list.kast.te_veel_kasten",
                                       {QString::number(laag), QString::number(max_kasten), level->code[max_kasten + 1]});
                return false;
            }
    const auto write = [](const Laag &level, model::PArray<QString, 0, 150> &codes, model::PArray<QString, 0, 150> &feeders,
                          std::int32_t &count) {
        count = std::min(level.aantal, max_kasten);
        for (int s = 0; s <= max_kasten; ++s) {
            codes[s] = s <= count ? level.code[std::size_t(s)] : QString();
            feeders[s] = s <= count ? level.voedingvan[std::size_t(s)] : QString();
        }
    };
    write(l1, k.coden_1stelaag, k.coden_1stelaag_voedingvan, k.coden_1stelaag_aantal);
    write(l2, k.coden_2delaag, k.coden_2delaag_voedingvan, k.coden_2delaag_aantal);
    return true;
}

int rijen_in_gebruik() { return model::program_state().stringgrid_regels_aantal; }

// The tags and boards of the rows in use, upper-cased once for the many comparisons.
struct RijCodes {
    std::vector<QString> tag{QString()};
    std::vector<QString> kast{QString()};
    explicit RijCodes(const ListCells &cells)
    {
        for (int r = 1; r <= rijen_in_gebruik(); ++r) {
            tag.push_back(services::strupr(cells.text(r, kolom::tag)));
            kast.push_back(services::strupr(cells.text(r, kolom::kast)));
        }
    }
    int rijen() const { return int(tag.size()) - 1; }
    // The first row whose tag is the code, or 0.
    int voedende_rij(const QString &code) const
    {
        const QString wanted = services::strupr(code);
        for (int r = 1; r <= rijen(); ++r)
            if (tag[std::size_t(r)] == wanted)
                return r;
        return 0;
    }
};

QString kast_item(const ListCells &cells, const QString &code)
{
    return services::stringRechtsAanvullen(code, 14) + QLatin1Char(' ') + zoek_omschrijving_bij_kastcode(cells, code);
}

// The boards of the hierarchy in its order, with their entries: main board, level 1, level 2.
struct KastItem {
    int laag;
    int nummer;
    QString code;
};
QList<KastItem> kast_items(const KastHierarchie &k)
{
    QList<KastItem> items;
    if (k.coden_0delaag_aantal == 1)
        items.append({0, 1, k.coden_0delaag});
    for (int s = 1; s <= k.coden_1stelaag_aantal; ++s)
        items.append({1, s, k.coden_1stelaag[s]});
    for (int s = 1; s <= k.coden_2delaag_aantal; ++s)
        items.append({2, s, k.coden_2delaag[s]});
    return items;
}

void alle_kasten(KastHierarchie &k)
{
    k.allekasten = true;
    k.codenr_2delaag = 0;
    k.kast_te_berekenen_is_laag0 = k.kast_te_berekenen_is_laag1 = k.kast_te_berekenen_is_laag2 = false;
}

// The board choice of the outputs; false when it was left without OK.
bool kies_kast(const ListCells &cells, KastHierarchie &k, bool meer_kasten)
{
    const QList<KastItem> boards = kast_items(k);
    QStringList entries = {services::interface_text(u"list.kast.alle_kasten")};
    for (const KastItem &b : boards)
        entries.append(kast_item(cells, b.code));
    services::WaardeOpvragen query;
    query.set_title(u"list.kast.kiezen_titel");
    query.help_key = QStringLiteral("u5.kast_kiezen");
    query.cancel_shown = false;
    query.rows[0].shown = true;
    query.rows[0].items = entries;
    query.rows[0].text = entries.first();
    query.rows[0].set_left_label(u"list.kast.welke");
    QStringList extra = entries;
    extra[0] = QString();
    for (int row = 1; row <= 2 && meer_kasten; ++row) {
        query.rows[std::size_t(row)].shown = true;
        query.rows[std::size_t(row)].items = extra;
        query.rows[std::size_t(row)].set_left_label(row == 1 ? u"list.kast.tweede" : u"list.kast.derde");
    }
    if (!services::do_vqmwaardeopvragen(query)) {
        alle_kasten(k);
        return false;
    }
    const QString chosen = query.rows[0].text;
    if (chosen == entries.first()) {
        alle_kasten(k);
    } else {
        k.allekasten = false;
        const qsizetype at = entries.indexOf(chosen);
        // A typed board that is no entry is taken for the main board.
        const KastItem item = at > 0 ? boards[at - 1] : KastItem{0, 1, QString()};
        k.codenr_0delaag = item.laag == 0 ? 1 : 0;
        k.codenr_1stelaag = item.laag == 1 ? item.nummer : 0;
        k.codenr_2delaag = item.laag == 2 ? item.nummer : 0;
        k.kast_te_berekenen_is_laag0 = item.laag == 0;
        k.kast_te_berekenen_is_laag1 = item.laag == 1;
        k.kast_te_berekenen_is_laag2 = item.laag == 2;
    }
    // A board entry stands for its code: the outputs compare the chosen boards with the Panel
    // cells and name their files after them, which the entry's description would defeat.
    const auto code_van = [&](const QString &text) {
        const qsizetype at = entries.indexOf(text);
        return services::strupr(at > 0 ? boards[at - 1].code : text);
    };
    kast_actueel_in_berekening(1) = code_van(chosen);
    for (int n = 2; n <= 3; ++n)
        kast_actueel_in_berekening(n) = meer_kasten ? code_van(query.rows[std::size_t(n - 1)].text) : QString();
    return true;
}

} // namespace

KastHierarchie &kast_hierarchie() { return model::data_model().kast; }

QString &kast_actueel_in_berekening(int n)
{
    static QString chosen[3];
    return chosen[std::clamp(n, 1, 3) - 1];
}

bool rij_in_gekozen_kasten(const ListCells &cells, int row)
{
    const KastHierarchie &kast = kast_hierarchie();
    if (kast.allekasten || !kast.er_is_een_tweede_laag)
        return true;
    const QString board = services::strupr(cells.text(row, kolom::kast));
    for (int n = 1; n <= 3; ++n)
        if (!kast_actueel_in_berekening(n).isEmpty() && board == kast_actueel_in_berekening(n))
            return true;
    return false;
}

bool test_cel_ingevuld(const QString &text)
{
    const QString t = services::strupr(text);
    return !t.isEmpty() && t != QLatin1String(" ") && t != QLatin1String("-") && t != QLatin1String("_");
}

namespace {

void hierarchie_leegmaken(KastHierarchie &k)
{
    k.allekasten = false;
    k.coden_0delaag.clear();
    k.coden_0delaag_aantal = k.coden_1stelaag_aantal = k.coden_2delaag_aantal = 0;
    k.er_is_een_tweede_laag = false;
    k.codenr_0delaag = k.codenr_1stelaag = k.codenr_2delaag = 0;
    for (int n = 1; n <= 3; ++n)
        kast_actueel_in_berekening(n).clear();
}

// Every board once, as first written, in order of first appearance.
Laag kasten_in_volgorde(const ListCells &cells, const RijCodes &rows)
{
    Laag kasten;
    QSet<QString> gezien;
    for (int r = 1; r <= rows.rijen(); ++r) {
        const QString &panel = cells.text(r, kolom::kast);
        if (!test_cel_ingevuld(panel) || gezien.contains(rows.kast[std::size_t(r)]))
            continue;
        gezien.insert(rows.kast[std::size_t(r)]);
        kasten.voeg_toe(panel);
    }
    return kasten;
}

// The main board: a board no row feeds. Every slot is examined, the one moved into a freed
// slot too, so that a second unfed board is always noticed. True when there was a second.
bool hoofdkast_nemen(KastHierarchie &k, Laag &l2, const RijCodes &rows)
{
    bool tweede_kandidaat = false;
    for (int s = 1; s <= l2.aantal;) {
        if (rows.voedende_rij(l2.code[s]) != 0) {
            ++s;
            continue;
        }
        tweede_kandidaat = tweede_kandidaat || !k.coden_0delaag.isEmpty();
        k.coden_0delaag = l2.code[s];
        k.codenr_0delaag = 1;
        ++k.coden_0delaag_aantal;
        l2.verwijder(s);
    }
    return tweede_kandidaat;
}

// Level 1: the boards fed from the main board. Without any board left below them, the boards
// below the main board are the lowest level (two levels).
void laag1_afsplitsen(const ListCells &cells, KastHierarchie &k, Laag &l1, Laag &l2, const RijCodes &rows)
{
    for (int s = 1; s <= l2.aantal;) {
        bool naar_laag1 = false;
        const QString code = services::strupr(l2.code[s]), hoofd = services::strupr(k.coden_0delaag);
        for (int r = 1; r <= rows.rijen() && !naar_laag1; ++r)
            naar_laag1 = rows.tag[std::size_t(r)] == code && rows.kast[std::size_t(r)] == hoofd;
        if (!naar_laag1) {
            ++s;
            continue;
        }
        if (!l1.zoek(l2.code[std::size_t(s)]))
            l1.voeg_toe(l2.code[std::size_t(s)]);
        l2.verwijder(s);
    }
    if (l2.aantal == 0) {
        l2 = l1;
        l1 = Laag();
        k.er_is_een_tweede_laag = false;
    } else {
        k.er_is_een_tweede_laag = true;
    }
    for (int s = 1; s <= l2.aantal; ++s) {
        const int r = rows.voedende_rij(l2.code[s]);
        l2.voedingvan[s] = r ? cells.text(r, kolom::kast) : QString();
    }
}

// A chain of three boards on the lowest level is one level too many (compared without case,
// as every board code is).
bool te_veel_niveaus(const Laag &l2)
{
    for (int s = 1; s <= l2.aantal; ++s)
        if (const int y = l2.zoek(l2.voedingvan[s]); y != 0 && l2.zoek(l2.voedingvan[y]) != 0)
            return true;
    return false;
}

// Level 1's boards all take the feeder of the first that has one (MCC when none has).
void laag1_voeding(const ListCells &cells, Laag &l1, const RijCodes &rows)
{
    for (int s = 1; s <= l1.aantal; ++s) {
        const int r = rows.voedende_rij(l1.code[s]);
        l1.voedingvan[s] = r ? cells.text(r, kolom::kast) : QString();
    }
    if (l1.aantal == 0)
        return;
    QString feeder = l1.voedingvan[l1.aantal];
    for (int s = 1; s < l1.aantal; ++s)
        if (!l1.voedingvan[s].isEmpty()) {
            feeder = l1.voedingvan[s];
            break;
        }
    if (feeder.isEmpty())
        feeder = QStringLiteral("MCC");
    for (int s = 1; s <= l1.aantal; ++s)
        l1.voedingvan[s] = feeder;
}

void meld_ontbrekende_aansluitingen(const Laag &l2)
{
    if (l2.aantal == 1)
        return;
    for (int s = 1; s <= l2.aantal; ++s)
        if (l2.voedingvan[s].isEmpty()) {
            services::toon_bericht(u"list.kast.aansluiting_ontbreekt", {l2.code[s]});
            services::aantal_opgegeven_zoek_woorden = 1;
            services::opgegeven_zoek_woorden[1] = services::strupr(l2.code[s]);
        }
}

// With three levels, the lowest level loses the boards level 1 is fed from; the first of
// them is the main board.
void laag1_voeders_uit_laag2(KastHierarchie &k, const Laag &l1, Laag &l2)
{
    if (!k.er_is_een_tweede_laag)
        return;
    bool eerste = true;
    for (int p = 1; p <= l1.aantal; ++p)
        for (int s = 1; s <= l2.aantal && l2.aantal > 1;) {
            if (kast_gelijk(l2.code[s], l1.voedingvan[p])) {
                if (std::exchange(eerste, false))
                    k.coden_0delaag = l1.voedingvan[p];
                l2.verwijder(s);
            } else {
                ++s;
            }
        }
}

// The rows that feed the boards, and their parameter sets; a later row with the tag wins.
void voedende_rijen_vastleggen(const ListCells &cells, KastHierarchie &k, const Laag &l1, const Laag &l2,
                               const RijCodes &rows)
{
    const QString hoofd = services::strupr(k.coden_0delaag);
    QHash<QString, QList<int>> slots1, slots2;
    for (int s = 1; s <= l1.aantal; ++s)
        slots1[services::strupr(l1.code[s])].append(s);
    for (int s = 1; s <= l2.aantal; ++s)
        slots2[services::strupr(l2.code[s])].append(s);
    for (int r = 1; r <= std::max(1, rows.rijen()); ++r) {
        const QString tag = r <= rows.rijen() ? rows.tag[std::size_t(r)] : services::strupr(cells.text(r, kolom::tag));
        const int param = lijst_geheel_getal(cells.text(r, kolom::param));
        if (tag == hoofd) {
            k.coden_0delaag_gridregel = r;
            k.coden_0delaag_paramset = param;
        } else {
            for (int s : slots1.value(tag)) {
                k.coden_1stelaag_gridregel[s] = r;
                k.coden_1stelaag_paramset[s] = param;
            }
        }
        for (int s : slots2.value(tag)) {
            k.coden_2delaag_gridregel[s] = r;
            k.coden_2delaag_paramset[s] = param;
        }
    }
}

}  // namespace

bool kast_kiezen(const ListCells &cells, bool kiezen, bool meer_kasten, bool &gestopt)
{
    KastHierarchie &k = kast_hierarchie();
    gestopt = false;
    hierarchie_leegmaken(k);
    const RijCodes rows(cells);
    Laag l1, l2 = kasten_in_volgorde(cells, rows);
    if (l2.aantal == 1) {
        naar_kast(k, l1, l2, false);
        k.codenr_2delaag = 1;
        k.kast_te_berekenen_is_laag2 = true;
        return true;
    }

    if (hoofdkast_nemen(k, l2, rows)) {
        naar_kast(k, l1, l2, false);
        const bool stop = services::toon_bericht(u"list.kast.hoofdverdeler_ontbreekt") != platform::ResultFirst;
        Hierarchie_tonen();
        if (stop)
            return false;
    }
    laag1_afsplitsen(cells, k, l1, l2, rows);
    if (te_veel_niveaus(l2) && model::getoond(model::NoticeFlag::getoond_melding_teveel_nivos) == 0
        && services::toon_bericht(u"list.kast.te_veel_niveaus") != platform::ResultFirst) {
        gestopt = true;
        return true;
    }
    laag1_voeding(cells, l1, rows);
    meld_ontbrekende_aansluitingen(l2);
    laag1_voeders_uit_laag2(k, l1, l2);

    if (!naar_kast(k, l1, l2, true))
        return false;
    if (l2.aantal == 0) {
        services::toon_bericht(u"list.kast.geen_code");
        k.allekasten = false;
        return false;
    }
    bool result = true;
    if (!kiezen)
        alle_kasten(k);
    else
        result = kies_kast(cells, k, meer_kasten);
    voedende_rijen_vastleggen(cells, k, l1, l2, rows);
    return result;
}

QString kastnaam_kiezen_eenvoudig(const ListCells &cells, int current_row)
{
    bool gestopt = false;
    if (!kast_kiezen(cells, false, false, gestopt) || gestopt)
        return QString();
    const QList<KastItem> boards = kast_items(kast_hierarchie()).mid(0, max_kasten);
    services::WaardeOpvragen query;
    query.set_title(u"list.kast.naam_titel");
    query.help_key = QStringLiteral("u5.kastnaam_kiezen_eenvoudig");
    query.cancel_shown = true;
    query.colour = 62708;
    services::WaardeRij &row = query.rows[0];
    row.shown = true;
    for (const KastItem &b : boards)
        row.items.append(kast_item(cells, b.code));
    row.set_left_label(u"list.kast.naam");
    row.set_hint(u"list.kast.naam_hint");
    if (!row.items.isEmpty()) {
        row.text = row.items.first();
        for (qsizetype i = 0; i < boards.size(); ++i)
            if (kast_gelijk(boards[i].code, cells.text(current_row, kolom::tag))) {
                row.text = row.items[i];
                break;
            }
    }
    if (!services::do_vqmwaardeopvragen(query))
        return QString();
    const qsizetype at = row.items.indexOf(row.text);
    return at >= 0 ? boards[at].code : cells.text(current_row, kolom::kast);
}

bool testje_of_er_meerdere_kasten_zijn(const ListCells &cells)
{
    const int in_gebruik = rijen_in_gebruik();
    int first = 0;
    for (int r = 1; r <= in_gebruik && first == 0; ++r)
        if (!cells.text(r, kolom::kast).isEmpty())
            first = r;
    if (first == 0 || first == in_gebruik)
        return false;
    for (int r = first + 1; r <= in_gebruik; ++r)
        if (!kast_gelijk(cells.text(r, kolom::kast), cells.text(first, kolom::kast)))
            return true;
    return false;
}

QString zoek_omschrijving_bij_kastcode(const ListCells &cells, const QString &kastcode)
{
    for (int r = 1; r <= model::list_rows; ++r)
        if (kast_gelijk(cells.text(r, kolom::tag), kastcode))
            return cells.text(r, kolom::omschrijving);
    return QString();
}

int zoek_kastnr_bij_kastnaam(int laag, const QString &kastnaam)
{
    KastHierarchie &k = kast_hierarchie();
    switch (laag) {
    case 0: return kast_gelijk(k.coden_0delaag, kastnaam) ? 1 : 0;
    case 1: return zoek_in(k.coden_1stelaag, k.coden_1stelaag_aantal, kastnaam);
    case 2: return zoek_in(k.coden_2delaag, k.coden_2delaag_aantal, kastnaam);
    default: return 0;
    }
}

QString zoek_kastnaam_bij_tagnr_in_grid(const ListCells &cells, const QString &tagnr)
{
    for (int r = 1; r <= model::list_rows; ++r)
        if (kast_gelijk(cells.text(r, kolom::tag), tagnr))
            return cells.text(r, kolom::tag);
    return QString();
}

QStringList hierarchie_regels()
{
    if (services::taal < 0 || services::taal > 2)
        return {};
    const KastHierarchie &k = kast_hierarchie();
    const auto text = [](const char16_t *key) { return services::interface_text(QStringView(key)); };
    QStringList lines = {text(u"list.hierarchie.laag1"), QStringLiteral("  ") + k.coden_0delaag, QString(), text(u"list.hierarchie.laag2")};
    for (int s = 1; s <= k.coden_1stelaag_aantal; ++s)
        lines.append(QStringLiteral("  %1 %2").arg(s).arg(k.coden_1stelaag[s]) + text(u"list.hierarchie.gevoed_door")
                     + k.coden_1stelaag_voedingvan[s]);
    lines.append(QString());
    lines.append(text(u"list.hierarchie.laag3"));
    for (int s = 1; s <= k.coden_2delaag_aantal; ++s)
        lines.append(k.coden_2delaag_voedingvan[s].isEmpty()
                         ? QStringLiteral("  %1").arg(s)
                         : QStringLiteral("  %1 %2").arg(s).arg(k.coden_2delaag[s]) + text(u"list.hierarchie.gevoed_door_3")
                               + k.coden_2delaag_voedingvan[s]);
    return lines;
}

void installeer_hierarchie_tonen(std::function<void()> tonen) { hierarchie_view() = std::move(tonen); }

void Hierarchie_tonen()
{
    if (hierarchie_view())
        hierarchie_view()();
}

} // namespace velmo::list
