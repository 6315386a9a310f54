#include "list/list_overview_lines.h"

#include "engineering/section_texts.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"

namespace velmo::list {

namespace {

void overzicht_regel(const QString &text = QString())
{
    if (services::ReportPrinter *printer = services::report_printer())
        printer->writetxtprn(1, true, text);
}

QString op_breedte(const QString &text, int n)
{
    return services::stringRechtsAfbreken(services::stringRechtsAanvullen(text, n), n);
}

QString overzicht_velmotype(const model::lijst2 &K)
{
    const model::VelmotypeTable &t = model::velmotypen();
    if (!t.contains(K.velmotype_volgnr) || !t[K.velmotype_volgnr].omschr.contains(services::taal))
        return {};
    return t[K.velmotype_volgnr].omschr[services::taal].text();
}

}  // namespace

double deratings_product(const ExportRij &rij)
{
    double f = 1;
    for (int veld = 20; veld <= 29; ++veld) {
        bool ok = false;
        const double waarde = services::komma_naar_punt(rij[std::size_t(veld)]).trimmed().toDouble(&ok);
        if (ok && waarde > 0.1)
            f *= waarde;
    }
    return f;
}

void printen_spanningsverlies_en_kortsluitstroom_overzicht_print(const ListExportTable &table, int row)
{
    if (row < 0 || row > table.lijst_velmo_export_rij)
        return;
    const ExportRij &rij = table.rijen[std::size_t(row)];
    QString line = services::stringRechtsAanvullen(rij[1], 13);
    for (const int veld : {16, 10, 11, 13, 12})
        line += QStringLiteral("    ") + services::StringLinksAanvullen(rij[std::size_t(veld)], 6);
    line += QStringLiteral("      ")
            + services::StringLinksAanvullen(services::double_to_label(deratings_product(rij), false, false, 0, 0), 6);
    overzicht_regel(line);
}

void printen_spanningsverlies_en_kortsluitstroom_overzicht_loop(const ListExportTable &table, const QString &board,
                                                               bool all)
{
    overzicht_regel();
    for (int row = 3; row <= table.lijst_velmo_export_rij; ++row)
        if (all || table.rijen[std::size_t(row)][3] == board)
            printen_spanningsverlies_en_kortsluitstroom_overzicht_print(table, row);
    overzicht_regel();
    overzicht_regel();
}

void printen_velmo_in_velmooverzicht_print(const ListCells &cells, const QString &text, int row, const model::lijst1 &B,
                                           const model::lijst2 &K, const model::lijst2 &K2, const model::lijst5 &S,
                                           bool &stop)
{
    const QString tag = row > 0 ? cells.text(row, kolom::tag) : QString();
    const QString herkomst = services::catalogue_text(u"list.rapport.overzicht_herkomst", services::taal,
                                                      {tag, QString::number(row)});
    bool fout = false;
    const QString doorsnede = engineering::maak_string_van_velmo_doorsnede(5, 53, herkomst, 98435, B, K, S, true, fout);
    if (fout) {
        stop = true;
        services::aantal_opgegeven_zoek_woorden = 1;
        services::opgegeven_zoek_woorden[1] = tag;
    }
    QString lengte = services::double_to_label(engineering::maak_lengte_vandubbelelengte(K, K2), false, false, 0, 0);
    if (K.parallel > 1)
        lengte = QString::number(K.parallel) + QStringLiteral("x") + lengte;
    overzicht_regel(services::stringRechtsAanvullen(row != 0 ? B.tag_nr : text, 16) + QStringLiteral(" ")
                    + op_breedte(overzicht_velmotype(K), 20) + QStringLiteral(" ")
                    + op_breedte(doorsnede + QStringLiteral(" ") + model::conductor_tables().sizes.mm2AWG_caption, 20)
                    + QStringLiteral(" ") + op_breedte(lengte + QStringLiteral(" m"), 10));
}

void printen_velmo_in_velmooverzicht_loop(const ListCells &cells, const QString &board, bool all, bool &stop)
{
    const model::DataModel &dm = model::data_model();
    overzicht_regel();
    const int regels = std::min(model::program_state().stringgrid_regels_aantal, model::list_rows);
    for (int row = 1; row <= regels; ++row) {
        if (model::regel_u5_is_ingevuld(cells.table(), row) != 0 || (!all && cells.text(row, kolom::kast) != board))
            continue;
        printen_velmo_in_velmooverzicht_print(cells, QString(), row, dm.basis_geg_grid[row], dm.zlk_grid[row],
                                              dm.zlk_grid_r2[row], dm.schakeling_grid[row], stop);
    }
    overzicht_regel();
    overzicht_regel();
}

}  // namespace velmo::list
