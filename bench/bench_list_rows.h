#pragma once
// A complete list row as the list benchmarks type it: a three-phase 400 V circuit on parameter
// set 1 with its protection and screen, 50 m long, loaded 0.8 for 8 hours a day.
#include "model/data_model.h"
#include "model/list_table.h"

#include <QString>

namespace velmo::bench {

inline void fill_row(int r, const QString &tag, const QString &kw, const QString &kast, const QString &typical)
{
    const model::DataModel &m = model::data_model();
    auto &c = model::list_table().cells[r];
    c[0] = tag;
    c[4] = kw;
    c[5] = QStringLiteral("-");
    c[6] = QStringLiteral("400");
    c[7] = QStringLiteral("3");
    c[8] = QStringLiteral("0,85");
    c[9] = kast;
    c[10] = typical;
    c[11] = QString::number(std::as_const(m.schakeling_paramset)[1].veiligheidtype_serienr);
    c[12] = QStringLiteral("-");
    c[13] = QStringLiteral("10");
    c[14] = QStringLiteral("50");
    c[15] = QStringLiteral("1");
    c[18] = QString::number(std::as_const(m.zlk_paramset)[1].afgeschermd);
    c[21] = QStringLiteral("300");
    c[24] = QStringLiteral("0,8");
    c[25] = QStringLiteral("1");
    c[26] = QStringLiteral("8");
    c[27] = QStringLiteral("0");
}

} // namespace velmo::bench
