#include "list/ui/list_table_model.h"

#include "list/cells/list_cell_input.h"
#include "model/ui/record_binding.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"

#include <QFont>

#include <algorithm>

namespace velmo::list {

namespace {

// A length is a plain number the list reads; a marker or text stays as it is.
bool getoonde_eenheid_is_metrisch() { return services::GradenCF_is_C; }

} // namespace

QString lengte_getoond(const QString &stored)
{
    if (getoonde_eenheid_is_metrisch())
        return stored;
    const std::optional<double> metres = services::typed_number(stored);
    if (!metres)
        return stored;
    return services::input_number_text(model::to_shown_unit(model::Unit::length, *metres));
}

std::optional<QString> lengte_opgeslagen(const QString &typed)
{
    if (getoonde_eenheid_is_metrisch() || typed.isEmpty())
        return typed;
    const std::optional<double> shown = services::typed_number(typed);
    if (!shown)
        return std::nullopt;
    return services::input_number_text(model::from_shown_unit(model::Unit::length, *shown));
}

ListTableModel::ListTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int ListTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : model::list_rows; }

int ListTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : model::list_columns; }

QVariant ListTableModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.column() == kolom::kw && (role == Qt::FontRole || role == Qt::ToolTipRole)
        && !opgeteld_.isEmpty() && opgeteld_.contains(model::list_table().cells[index.row() + 1][kolom::tag].toUpper())) {
        if (role == Qt::ToolTipRole)
            return services::interface_text(u"list.table.kw_opgeteld");
        QFont font;
        font.setItalic(true);
        return font;
    }
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QString &text = model::list_table().cells[index.row() + 1][index.column()];
    return index.column() == kolom::lengte ? lengte_getoond(text) : text;
}

bool ListTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    QString text = value.toString();
    if (!cel_invoer_toegestaan(index.column(), text))
        return false;
    if (index.column() == kolom::lengte) {
        const std::optional<QString> metres = lengte_opgeslagen(text);
        if (!metres)
            return false;
        text = *metres;
    }
    QString &cell = model::list_table().cells[index.row() + 1][index.column()];
    if (cell != text) {
        cell = text;
        Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        Q_EMIT cel_bewerkt();
        if (index.column() == kolom::tag)
            Q_EMIT tag_gewijzigd(index.row() + 1, text);
    }
    return true;
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= model::list_columns)
        return {};
    return model::list_table().cells[0][section];
}

bool ListTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= model::list_columns)
        return false;
    model::list_table().cells[0][section] = value.toString();
    Q_EMIT headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

Qt::ItemFlags ListTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void ListTableModel::rijen_gewijzigd(int first, int last)
{
    first = std::max(first, 1);
    last = std::min(last, model::list_rows);
    if (last < first)
        return;
    Q_EMIT dataChanged(index(first - 1, 0), index(last - 1, model::list_columns - 1), {Qt::DisplayRole, Qt::EditRole});
}

void ListTableModel::rijen_gewijzigd(const RijResultaat &result)
{
    if (result.gedaan)
        rijen_gewijzigd(result.eerste, result.laatste);
}

void ListTableModel::zet_opgetelde_rijen(const QSet<QString> &tags)
{
    if (tags == opgeteld_)
        return;
    opgeteld_ = tags;
    Q_EMIT dataChanged(index(0, kolom::kw), index(model::list_rows - 1, kolom::kw), {Qt::FontRole, Qt::ToolTipRole});
}

void ListTableModel::alles_vernieuwd()
{
    // Other cells: no roll-up has calculated any of them yet.
    opgeteld_.clear();
    beginResetModel();
    endResetModel();
}

} // namespace velmo::list
