// The rows a type list's last complete reading gave, with the text they were read from: a New
// that meets the same text again copies the rows instead of parsing them. The whole text is the
// key (with what else the rows depend on), so a list edited by the type editor or by hand is
// read afresh; a reading that failed or reported anything is not kept, so that its messages
// come again with the next New that meets it.
#pragma once

#include "model/checked_array.h"
#include "model/type_tables.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace velmo::model {

template <class Row, int High>
class KeptTypeRows {
public:
    // True, with rows 1 to the kept count those of the kept reading and the rows after them
    // fresh, when `text` and `context` are those of the kept reading; false (the table as it
    // was) otherwise.
    bool give(const QByteArray& text, const QString& context, PArray<Row, 1, High>& table, std::int32_t& count) const
    {
        if (text.isEmpty() || rows_.empty() || context != context_ || text != text_)
            return false;
        for (std::size_t r = 0; r < rows_.size(); ++r)
            table[long(r) + 1] = rows_[r];
        renew_rows_from(table, int(rows_.size()) + 1);
        count = std::int32_t(rows_.size());
        return true;
    }
    // Keeps rows 1 to `count` of `table`, read from `text`.
    void keep(const QByteArray& text, const QString& context, const PArray<Row, 1, High>& table, std::int32_t count)
    {
        text_ = text;
        context_ = context;
        rows_.assign(table.begin(), table.begin() + count);
    }
    void forget()
    {
        text_.clear();
        context_.clear();
        rows_.clear();
    }

private:
    QByteArray text_;
    QString context_;
    std::vector<Row> rows_;
};

}  // namespace velmo::model
