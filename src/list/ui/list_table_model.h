#pragma once
// The zuded list as a table model: rows 1..2000 of the list's cells are the view's rows 0..1999,
// row 0's titles the horizontal header, 28 columns. It reads and writes the cells themselves, so
// the project's table stays the one home of the list's input; the row commands change cells
// through it, and it signals only the rows they touched.
#include "list/cells/list_cells.h"
#include "list/commands/list_row_commands.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QString>

namespace velmo::list {

class ListTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A typed text is stored as typed when the column takes it; otherwise false and the cell
    // keeps its text. The length column takes feet under imperial units and stores metres.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The horizontal titles are row 0 of the cells.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    ListCells cells() const { return project_cells(); }
    // The list rows first..last (1-based) changed behind the model.
    void rijen_gewijzigd(int first, int last);
    void rijen_gewijzigd(const RijResultaat &result);
    // The cells were replaced as a whole (New, Open).
    void alles_vernieuwd();
    // The rows (tags in capitals) whose kW a roll-up calculated: that cell shows in italics with
    // a tip saying so. Set from the user-interface thread once a run has ended.
    void zet_opgetelde_rijen(const QSet<QString> &tags);

private:
    QSet<QString> opgeteld_;

Q_SIGNALS:
    // The user's entry changed a cell; for a tag the row and the new tag.
    void cel_bewerkt();
    void tag_gewijzigd(int rij, const QString &nieuw);
};

// The text the length column shows for a stored length: feet under imperial units.
QString lengte_getoond(const QString &stored);
// The stored metres of a typed length in the shown unit; nothing when it is no number.
std::optional<QString> lengte_opgeslagen(const QString &typed);

} // namespace velmo::list
