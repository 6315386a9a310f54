// A shipped New (the kept one put back) with a small zuded list: a 400 V three-phase main board "MCC1" and rows that
// take parameter set 1 of the New, each filled as a user types them.
#pragma once

#include "list/walk/list_run_state.h"
#include "list/walk/list_walk.h"
#include "model/data_model.h"
#include "model/list_table.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "services/number_text.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"

#include <gtest/gtest.h>

#include <map>

namespace velmo::list::fixtures {

class ListProject : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        list_run_state() = {};
        services::taal = 1;
        model::DataModel &dm = model::data_model();
        dm.basis_geg_supply.Unet = 400;
        dm.basis_geg_supply.fasen_is_3 = true;
        dm.basis_geg_supply.acdc_is_ac = true;
        dm.basis_geg_supply.doeGeenKortsluitberekening = false;
        dm.zlk_supply.overdimensionering = 0;
        dm.kast = {};
        dm.kast.coden_0delaag = QStringLiteral("MCC1");
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        model::program_state().trafomodule_verbonden_netwerk = false;
    }

    static model::ListTable &table() { return model::list_table(); }
    static QString &cell(int row, int column) { return table().cells[row][column]; }

    // A complete row of parameter set 1 under MCC1; `changes` overwrite cells by column.
    void row(int r, const char *tag, const char *typical, const char *kw, std::map<int, QString> changes = {})
    {
        const model::DataModel &dm = model::data_model();
        const auto &set_device = std::as_const(dm.schakeling_paramset)[1];
        const auto &set_zuded = std::as_const(dm.zlk_paramset)[1];
        auto &c = table().cells[r];
        c[kolom::tag] = QString::fromUtf8(tag);
        c[kolom::kw] = QString::fromUtf8(kw);
        c[kolom::l123] = QStringLiteral("-");
        c[kolom::spanning] = QStringLiteral("400");
        c[kolom::fasen] = QStringLiteral("3");
        c[kolom::cos] = QStringLiteral("0,85");
        c[kolom::kast] = QStringLiteral("MCC1");
        c[kolom::typical] = QString::fromUtf8(typical);
        c[kolom::veiligheid] = QString::number(set_device.veiligheidtype_serienr);
        c[kolom::veiligheid2] = QStringLiteral("-");
        // The magnetic cell as the set's device takes it: a run says where it replaces a value.
        c[kolom::magnetisch] = magnetic_cell(set_device);
        c[kolom::lengte] = QStringLiteral("50");
        c[kolom::param] = QStringLiteral("1");
        c[kolom::afgeschermd] = QString::number(set_zuded.afgeschermd);
        c[kolom::opties] = QStringLiteral("300");  // a motor of its own rating and power factor
        c[kolom::belasting] = QStringLiteral("0,8");
        c[kolom::gelijktijdigheid] = QStringLiteral("1");
        c[kolom::uren] = QStringLiteral("8");
        c[kolom::noodvoeding] = QStringLiteral("0");
        for (const auto &[column, text] : changes)
            c[column] = text;
        model::program_state().stringgrid_regels_aantal = std::max(model::program_state().stringgrid_regels_aantal, r);
    }

    // What a row of `device` shows in its magnetic cell after a run: "-" for a device without a
    // magnetic setting, its own multiple for a fixed one, else the usual 10.
    static QString magnetic_cell(const model::lijst5 &device)
    {
        if (model::automaat_heeft_magn_vaste_waarde(5, 52, QString(), device))
            return services::input_number_text(model::veiligheidtypen()[device.veiligheidtype_volgnr].magnetisch);
        return model::automaat_is_magn_instelbaar(5, 52, QString(), device) ? QStringLiteral("10") : QStringLiteral("-");
    }

    // A walk over every board in reading mode (no evaluator) unless told otherwise.
    static ListWalk whole_walk(int mode = 0)
    {
        ListWalk walk;
        walk.modus = mode;
        walk.filter_0delaag = walk.filter_1stelaag = walk.filter_2delaag = true;
        return walk;
    }

    static const model::lijst1 &basis(int r) { return std::as_const(model::data_model().basis_geg_grid)[r]; }
    static const model::lijst2 &zuded(int r) { return std::as_const(model::data_model().zlk_grid)[r]; }
    static const model::lijst5 &device(int r) { return std::as_const(model::data_model().schakeling_grid)[r]; }
    static bool stopped() { return list_run_state().stop_direct; }
};

}  // namespace velmo::list::fixtures
