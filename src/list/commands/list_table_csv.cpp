#include "list/commands/list_table_csv.h"

#include "files/csv_fields.h"
#include "files/csv_file.h"
#include "list/cells/list_cell_readers.h"
#include "list/commands/list_csv_value_checks.h"
#include "list/walk/list_hierarchy.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/list_table.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "sizing/two_wire_return.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <iterator>

namespace velmo::list {

namespace {

// The columns that hold numbers take the settings' decimal sign; the others are texts and are
// written as they stand ("Pump 1.5 kW" keeps its point).
constexpr int csv_getal_kolommen[] = {kolom::kw, kolom::spanning, kolom::cos, kolom::magnetisch, kolom::lengte,
                                      kolom::rendement, kolom::belasting, kolom::gelijktijdigheid, kolom::uren,
                                      kolom::noodvoeding, kolom::typeplaat_rendement};

bool is_csv_getal_kolom(int row, int column)
{
    return row > 0 && std::find(std::begin(csv_getal_kolommen), std::end(csv_getal_kolommen), column)
                          != std::end(csv_getal_kolommen);
}

bool rij_houdt_tekst(const ListCells &cells, int row)
{
    for (int column = 0; column < model::list_columns; ++column)
        if (!cells.text(row, column).trimmed().isEmpty())
            return true;
    return false;
}

// A single-phase or DC row whose parameter set holds a return thinner than its line. The set
// stays as it is, for three-phase rows may share it; every calculation takes the row's return at
// the line's size (IEC 60364-5-52 524.2.1).
bool dunnere_terugleider_van_rij(const ListCells &cells, int r)
{
    bool ok = false;
    const int set = cells.text(r, kolom::param).trimmed().toInt(&ok);
    if (!ok || set < 1 || set > model::max_paramset)
        return false;
    const model::DataModel &dm = model::data_model();
    model::lijst1 basis = dm.basis_geg_paramset[set];
    overnemen_spanning_geg_uit_stringgrid(cells, r, basis);
    return sizing::is_tweedraads(basis) && (sizing::is_dunnere_terugleider(dm.zlk_paramset[set].nul) ||
                                            sizing::is_dunnere_terugleider(dm.zlk_paramset_r2[set].nul));
}

} // namespace

QString lijst_tabel_naar_csv(const ListCells &cells)
{
    QString text;
    QTextStream stream(&text);
    for (int row = 0; row <= model::list_rows; ++row) {
        if (row > 0 && (model::regel_u5_is_ingevuld(cells.table(), row) != 0 || !rij_in_gekozen_kasten(cells, row)))
            continue;
        for (int column = 0; column < model::list_columns; ++column) {
            if (column > 0)
                stream << files::CSV_seperator;
            files::write_letters_to_csv(stream, cells.text(row, column), is_csv_getal_kolom(row, column));
        }
        stream << QStringLiteral("\r\n");
    }
    stream.flush();
    return text;
}

bool tabel_houdt_tekst(const ListCells &cells)
{
    for (int row = 1; row <= model::list_rows; ++row)
        if (rij_houdt_tekst(cells, row))
            return true;
    return false;
}

int begin_rij_na_huidige_regels(const ListCells &cells)
{
    int r = 1;
    int empty_run = 0;
    for (; r < model::list_rows; ++r) {
        empty_run = model::regel_u5_is_ingevuld(cells.table(), r) == -1 ? empty_run + 1 : 0;
        if (empty_run == 5)
            break;
    }
    if (r >= model::list_rows)
        r = 1;
    return std::max(1, r - 3);
}

LijstCsvImport lijst_tabel_van_csv(ListCells &cells, QIODevice &file, bool overschrijven, const QString &bestandsnaam)
{
    const int first = overschrijven ? 1 : begin_rij_na_huidige_regels(cells) + 1;  // after the name row
    // Only the lines the table can hold are split; the rest is counted.
    files::CsvFileRows read = files::read_csv_rows(file, std::max(0, model::list_rows - first + 1), model::list_columns);
    std::vector<QStringList> &lines = read.lines;
    if (!lines.empty())
        lines.erase(lines.begin());  // the title line, whatever it holds
    // Blank lines after the last row fill nothing.
    while (!lines.empty() && std::all_of(lines.back().cbegin(), lines.back().cend(),
                                         [](const QString &f) { return f.trimmed().isEmpty(); }))
        lines.pop_back();

    LijstCsvImport result;
    result.rijen_gelezen = int(lines.size());
    // A file that gives no rows, or whose reading ended on a fault, replaces nothing: the rows
    // before a fault are not the file the user meant to take over.
    const auto refused = [&result](const QString &why) {
        result.geweigerd = true;
        result.fout = why;
        return result;
    };
    if (!read.fault.isEmpty())
        return refused(read.fault);
    if (lines.empty())
        return refused(services::interface_text(u"list.csv.geen_rijen"));
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const std::optional<CsvWaardeFout> fout = csv_rij_buiten_grenzen(lines[i])) {
            // Line i + 2: the title line comes first.
            const int line = read.line_numbers.size() > i + 1 ? read.line_numbers[i + 1] : int(i) + 2;
            QString heading = cells.text(0, fout->kolom);
            if (heading.trimmed().isEmpty())
                heading = QString::number(fout->kolom + 1);
            return refused(services::interface_text(u"list.csv.buiten_grenzen",
                                                    {QString::number(line), heading, fout->waarde, fout->grenzen}));
        }
    int row = overschrijven ? 1 : begin_rij_na_huidige_regels(cells);
    // An append fills rows that are free; one that would land on a row holding anything (a list
    // with circuits further down, or without room, where it starts at the top) would overwrite
    // it unseen.
    if (!overschrijven) {
        const int last = std::min(model::list_rows, row + int(lines.size()));
        for (int r = row; r <= last; ++r)
            if (rij_houdt_tekst(cells, r))
                return refused(services::interface_text(
                    u"list.csv.rij_bezet", {QString::number(r), cells.text(r, kolom::tag).trimmed(),
                                            QString::number(lines.size())}));
    }
    result.eerste_rij = row;
    const ListRow empty{};
    if (overschrijven) {
        for (int r = 1; r <= model::list_rows; ++r)
            cells.set_row(r, empty);
    } else {
        QString name = services::strupr(QFileInfo(bestandsnaam).fileName());
        name.chop(4);
        ListRow name_row{};
        name_row[std::size_t(kolom::omschrijving)] = QLatin1Char('[') + name + QStringLiteral("]:");
        cells.set_row(row, name_row);
        result.laatste_rij = row;
        ++row;
    }
    result.niet_gelezen = read.lines_after;
    for (const QStringList &line : lines) {
        if (row > model::list_rows) {
            ++result.niet_gelezen;
            continue;
        }
        ListRow cells_of_row{};
        for (int column = 0; column < model::list_columns && column < line.size(); ++column)
            cells_of_row[std::size_t(column)] = line[column];
        cells.set_row(row, cells_of_row);
        result.laatste_rij = row;
        if (dunnere_terugleider_van_rij(cells, row)) {
            const QString tag = cells.text(row, kolom::tag).trimmed();
            result.terugleiders_op_lijnmaat << (tag.isEmpty() ? QString::number(row) : tag);
        }
        ++row;
    }
    return result;
}

LijstCsvImport lijst_tabel_van_csv(ListCells &cells, const QString &text, bool overschrijven,
                                   const QString &bestandsnaam)
{
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return lijst_tabel_van_csv(cells, buffer, overschrijven, bestandsnaam);
}

} // namespace velmo::list
